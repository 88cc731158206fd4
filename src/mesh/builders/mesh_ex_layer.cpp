// Removing the extension (topology) layer from a mesh's elements, and the list positions it keeps.

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

namespace svgeom {

namespace {

// Corners are reached through the triangle, so a vertex shared by several triangles is cleared
// once for each of them. A null corner is skipped.
void ClearCornerLayers(const Simplex* s)
{
    for (int i = 0; i < 3; ++i) {
        if (Vertex* v = s->GetVtx(i)) {
            v->ClearExLayer();
        }
    }
}

/// s's extension clears its layer data, leaves s and is deleted.
void DeleteSimplexLayer(Simplex* s)
{
    // A triangle without an extension is left alone, so a second pass over the same triangle does
    // nothing. The data is cleared while the extension is still attached, and what DetachEx
    // returns is deleted here.
    if (SimplexEx* x = s->GetEx()) {
        x->ClearExLayer();
        delete s->DetachEx();
    }
}

} // namespace

void Mesh::ClearExLayer(DWORD mask, bool bOnlyIfPopulated)
{
    // The probe looks at one vertex only, corner 0 of the head triangle. When the mesh is empty or
    // that vertex has no layer, the call ends before any list is touched, whatever the mask asks
    // for.
    if (bOnlyIfPopulated) {
        const Vertex* first = IsEmpty() ? nullptr : GetHead()->GetVtx(0);
        if (!first || !first->GetExLayer()) {
            return;
        }
    }
    if (mask & kListVertices) {
        // With no vertex list to walk, the vertices are found through the triangles' corners
        // instead.
        if (!m_listVtx.IsEmpty()) {
            for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
                m_listVtx.GetNext(pos)->ClearExLayer();
            }
        } else {
            for (POSITION pos = GetHeadPosition(); pos;) {
                ClearCornerLayers(GetNext(pos));
            }
        }
    }
    if (mask & kListSegments) {
        for (POSITION pos = m_listSegm.GetHeadPosition(); pos;) {
            m_listSegm.GetNext(pos)->ClearExLayer();
        }
    }
    if (mask & kListSimplexes) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            DeleteSimplexLayer(GetNext(pos));
        }
    }
}

// Softer than ClearExLayer: each triangle keeps its extension object and loses only the data in
// it. Vertices are reached through m_listVtx alone, so an empty list means that none are cleared.
void Mesh::ClearExLayer2(DWORD mask)
{
    if (mask & kListVertices) {
        for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
            m_listVtx.GetNext(pos)->ClearExLayer();
        }
    }
    if (mask & kListSegments) {
        for (POSITION pos = m_listSegm.GetHeadPosition(); pos;) {
            VertexSegmentBase* e = m_listSegm.GetNext(pos);
            e->ClearExLayer();
            e->AttachEx(nullptr);
        }
    }
    if (mask & kListSimplexes) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            if (SimplexEx* x = GetNext(pos)->GetEx()) {
                x->ClearExLayer();
            }
        }
    }
}

void Mesh::ClearExLayer3(DWORD mask)
{
    ClearExLayer(mask, false);
    // The segments go only when every bit of kListAll is set. A mask that lacks one of them clears
    // the layers it names and keeps the segment list.
    if ((mask & kListAll) == kListAll) {
        DeleteSegments();
    }
}

void Mesh::ClearExLayerIgnoreLists(POSITION from)
{
    // A null start means the whole mesh; otherwise triangles ahead of the given position are not
    // visited.
    for (POSITION pos = from ? from : GetHeadPosition(); pos;) {
        Simplex* s = GetNext(pos);
        ClearCornerLayers(s);
        // The edges are reached through the triangle's own extension, not through m_listSegm, so
        // this has to come before DeleteSimplexLayer destroys that extension.
        if (const SimplexEx* x = s->GetEx()) {
            for (int i = 0; i < 3; ++i) {
                if (VertexSegment* side = x->GetSideSegment(i)) {
                    // Both triangles forget the segment before its plain edge deletes it.
                    side->Detach();
                    if (VertexSegmentBase* e = side->GetBase()) {
                        e->ClearExLayer();
                    }
                }
            }
        }
        DeleteSimplexLayer(s);
    }
}

void Mesh::ClearPositions(DWORD mask)
{
    if (m_listSegm.IsEmpty()) {
        return;
    }
    if (mask & kListSegments) {
        for (POSITION pos = m_listSegm.GetHeadPosition(); pos;) {
            if (VertexSegment* x = m_listSegm.GetNext(pos)->GetEx()) {
                x->SetListPosn(nullptr);
            }
        }
    }
    if (mask & kListSimplexes) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            SimplexEx::SetPosition(GetNext(pos), nullptr);
        }
    }
}

void Mesh::UpdatePositions(DWORD mask)
{
    if (mask & kListSimplexes) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            // GetNext moves pos on to the following node, so the triangle's own position is saved
            // first.
            const POSITION at = pos;
            SimplexEx::SetPosition(GetNext(pos), at);
        }
    }
    if (mask & kListSegments) {
        for (POSITION pos = m_listSegm.GetHeadPosition(); pos;) {
            const POSITION at = pos;
            VertexSegmentBase* e = m_listSegm.GetNext(pos);
            // The walk ends at the first edge without an extension; edges behind it keep the
            // position they had.
            if (!e || !e->GetEx()) {
                break;
            }
            e->GetEx()->SetListPosn(at);
        }
    }
}

void Mesh::UpdateSegmentList()
{
    // The list is built only from empty; one that already has entries is kept as it stands.
    if (!m_listSegm.IsEmpty()) {
        return;
    }
    std::unordered_set<const VertexSegmentBase*> seen;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const SimplexEx* x = GetNext(pos)->GetEx();
        // A triangle without an extension ends the build, and edges gathered from earlier
        // triangles stay in the list.
        if (!x) {
            return;
        }
        for (int i = 0; i < 3; ++i) {
            const VertexSegment* side = x->GetSideSegment(i);
            VertexSegmentBase* e = side ? side->GetBase() : nullptr;
            // An edge between two triangles turns up once from each side, and the set lets only
            // the first through. Two triangles with one common edge offer six sides and give five
            // entries, in the order they are met.
            if (e && seen.insert(e).second) {
                m_listSegm.AddTail(e);
            }
        }
    }
}

void Mesh::UpdateSegmentOrientation()
{
    for (POSITION pos = m_listSegm.GetHeadPosition(); pos;) {
        if (VertexSegment* x = m_listSegm.GetNext(pos)->GetEx()) {
            x->MakeValdSideOrder();
        }
    }
}

} // namespace svgeom
