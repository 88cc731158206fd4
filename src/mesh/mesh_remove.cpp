// Taking triangles, edges and vertices out of a mesh.

#include "mesh/buffers/texture_rows.h"
#include "svgeom/foundation/containers/list_position.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/buffers/mesh_texture_rows.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/flat/mesh2df_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_mods_record.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <memory>
#include <utility>
#include <vector>

namespace svgeom {

void Mesh::UnlistSimplexAt(POSITION pos)
{
    Simplex* s = GetAt(pos);
    if (m_pTexMesh) {
        const int row = PositionToIndex(pos);
        if (row >= 0) {
            m_pTexMesh->RemoveSimplex(static_cast<std::size_t>(row));
        }
        if (Mesh2DfEx* free = m_pTexMesh->GetFreeForm()) {
            free->RemoveMapped(s);
        }
    }
    if (!m_listSimplexCreated.IsEmpty()) {
        if (const POSITION created = m_listSimplexCreated.Find(s)) {
            m_listSimplexCreated.RemoveAt(created);
        }
    }
    UnlinkSimplexNode(pos);
}

void Mesh::UnlinkSimplexNode(POSITION pos)
{
    if (m_pMods) {
        m_pMods->OnRemoving(pos);
    }
    RemoveAt(pos);
}

void Mesh::RemoveSimplexAt(POSITION pos, bool bDelete)
{
    if (!pos) {
        return;
    }
    Simplex* s = GetAt(pos);
    if (SimplexEx* x = s->GetEx()) {
        // The caller named the node: a layer whose stored position is stale or missing must not
        // leave a deleted triangle in the list.
        SimplexEx::SetPosition(s, pos);
        // The layer hears of the removal first; the mesh then takes the triangle out itself, so that
        // a layer that does nothing with the notice leaves no removed triangle listed.
        if (m_pEx) {
            m_pEx->RemoveSimplex3(x, true);
        }
        RemoveSimplex(x);
    } else {
        UnlistSimplexAt(pos);
    }
    if (bDelete) {
        delete s;
    }
}

bool Mesh::RemoveSimplex(Simplex* s)
{
    if (!s) {
        return false;
    }
    if (SimplexEx* x = s->GetEx()) {
        RemoveSimplex(x);
        return true;
    }
    const POSITION pos = Find(s);
    if (!pos) {
        return false;
    }
    UnlistSimplexAt(pos);
    return true;
}

void Mesh::RemoveSimplex(SimplexEx* x)
{
    for (int i = 0; i < 3; ++i) {
        VertexSegment* side = x->GetSideSegment(i);
        if (side && !side->Detach(x->GetSimplex())) {
            RemoveSegment(side);
        }
    }
    RemoveSimplexMin(x);
}

bool Mesh::RemoveSimplexMin(SimplexEx* x)
{
    const POSITION pos = x ? x->GetPosition() : nullptr;
    if (!pos) {
        return false;
    }
    UnlistSimplexAt(pos);
    return true;
}

void Mesh::RemoveSimplexes(TWPtrListBase2<Simplex>& list, bool bDelete)
{
    // The rows are put back once, rather than removed one by one.
    MeshTextureRows rows(*this);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        Simplex* s = list.GetNext(pos);
        RemoveSimplex(s);
        if (bDelete) {
            delete s;
        }
    }
}

void Mesh::RemoveSegment(VertexSegment* s)
{
    if (!s) {
        return;
    }
    if (m_pEx) {
        m_pEx->DetachSegment(s->GetBase(), false);
    }
    const POSITION pos = s->GetListPosn();
    if (!pos) {
        return;
    }
    if (!m_listSegm.IsEmpty()) {
        if (m_listSegm.GetAt(pos) != s->GetBase()) {
            return;
        }
        m_listSegm.RemoveAt(pos);
    }
    s->SetListPosn(nullptr);
}

void Mesh::RemoveVertex(Vertex* v)
{
    if (const POSITION pos = m_listVtx.Find(v)) {
        m_listVtx.RemoveAt(pos);
    }
}

void Mesh::UnlistVertexAt(POSITION pos)
{
    Vertex* v = m_listVtx.GetAt(pos);
    m_listVtx.RemoveAt(pos);
    if (!v || v->IsArrayMember()) {
        return;
    }
    if (IsCornerOfAny(v)) {
        m_bUnlistedCorners = true;
        return;
    }
    // A vertex that the mesh made for itself is also on the list of those it destroys at the end.
    if (const POSITION made = m_listVtxCreated.Find(v)) {
        m_listVtxCreated.RemoveAt(made);
    }
    NoteVerticesReleased();
    DisposeVertex(v);
}

void Mesh::RelistUnlistedCorners()
{
    if (!m_bUnlistedCorners) {
        return;
    }
    m_bUnlistedCorners = false;
    if (m_listVtx.IsEmpty()) {
        return; // listing from the triangles takes them all
    }
    m_listVtx.MarkListed();
    for (POSITION pos = GetHeadPosition(); pos;) {
        const Simplex* s = GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            Vertex* v = s->GetVtx(i);
            if (v && !v->GetFlag(Vertex::eFlagListed)) {
                v->SetFlag(Vertex::eFlagListed, true);
                m_listVtx.AddTail(v);
            }
        }
    }
    m_listVtx.ClearListedMarks();
}

bool Mesh::IsCornerOfAny(const Vertex* v) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const Simplex* s = GetNext(pos);
        if (s->GetVtx(0) == v || s->GetVtx(1) == v || s->GetVtx(2) == v) {
            return true;
        }
    }
    for (POSITION pos = m_listSegm.GetHeadPosition(); pos;) {
        const VertexSegmentBase* e = m_listSegm.GetNext(pos);
        if (e && (e->GetP() == v || e->GetQ() == v)) {
            return true;
        }
    }
    return false;
}

void Mesh::DisposeVertex(Vertex* v)
{
    if (m_bOwnVertexes) {
        VertexAdaptor::DeleteVertex(v, m_format);
    } else {
        v->Release();
    }
}

void Mesh::RemoveAllExcept(Mesh& keep, bool bDelete)
{
    MeshTextureRows rows(*this);
    ClearPositions(kListSimplexes);
    keep.UpdatePositions(kListSimplexes);
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION at = pos;
        Simplex* s = GetNext(pos);
        const SimplexEx* x = s->GetEx();
        if (!x) {
            break;
        }
        if (x->GetPosition()) {
            continue;
        }
        UnlistSimplexAt(at);
        if (bDelete) {
            delete s;
        }
    }
    UpdatePositions(kListSimplexes);
}

void Mesh::RemoveSubMesh(Mesh& sub, bool bCloneShared, bool bUpdate)
{
    MeshTextureRows rows(*this);
    if (IsEmpty() || sub.IsEmpty()) {
        return;
    }
    KeepBracketMarkOutside(sub);
    if (!RemoveSubList(sub)) {
        return;
    }
    if (bCloneShared) {
        // Shared are the vertices that the remaining triangles still use.
        EmptyVertexList();
        UpdateVertexList();
        MeshGeomBase(&sub).CloneSharedVertices(*this);
    }
    m_listSegm.RemoveAll();
    EmptyVertexList();
    if (bUpdate) {
        UpdateVertexList();
        UpdateSegmentList();
    }
}

void Mesh::RemoveDuplicates()
{
    if (GetCount() < 2) {
        return;
    }
    MeshTextureRows rows(*this);
    std::unordered_set<const Simplex*> seen;
    TWPtrList<Simplex> unique;
    for (POSITION pos = GetHeadPosition(); pos;) {
        Simplex* s = GetNext(pos);
        if (seen.insert(s).second) {
            unique.AddTail(s);
        }
    }
    // Every node is new: an open bracket counts on from the first entry of its last old triangle.
    const Simplex* lastOld = m_pMods && m_pMods->m_posLast ? GetAt(m_pMods->m_posLast) : nullptr;
    SimplexList::RemoveAll();
    AddTail(unique);
    if (m_pMods) {
        m_pMods->m_posLast = lastOld ? Find(lastOld) : nullptr;
    }
}

void Mesh::KeepBracketMarkOutside(const SimplexList& sub)
{
    if (!m_pMods || !m_pMods->m_posLast) {
        return;
    }
    CMapPtrToPtr leaving;
    sub.CompileMap(leaving);
    while (m_pMods->m_posLast && leaving.contains(GetAt(m_pMods->m_posLast))) {
        GetPrev(m_pMods->m_posLast);
    }
}

void Mesh::ExtractMin(BoxEx& box, bool bRemove, Mesh& out, TWPtrList<Vertex>* list, bool bRemoveVertices)
{
    out.m_format.Copy(m_format);
    const POSITION firstOut = out.GetTailPosition();
    const auto outCount = static_cast<std::size_t>(out.GetCount());
    ExpandTextureMeshFree(false);
    // The texture mesh stays aside while triangles leave, and each keeps its row on either side.
    std::unique_ptr<Mesh2Df> texture = std::move(m_pTexMesh);
    std::vector<DWORD> outRows;
    std::vector<DWORD> keptRows;
    DWORD row = 0;
    // The corners that cross the box's faces are ordered into the list once, after the walk.
    std::vector<Vertex*> crossing;
    for (POSITION pos = GetHeadPosition(); pos; ++row) {
        const POSITION at = pos;
        Simplex* s = GetNext(pos);
        const bool meets = list ? s->IsIntersection(box, crossing, nullptr) : s->IsIntersection(box, nullptr, nullptr);
        if (!meets) {
            keptRows.push_back(row);
            continue;
        }
        out.AddTail(s);
        outRows.push_back(row);
        if (bRemove) {
            UnlistSimplexAt(at);
        } else {
            keptRows.push_back(row);
        }
    }
    if (list) {
        Simplex::InsertOrdered(*list, std::move(crossing));
    }
    if (texture || out.m_pTexMesh) {
        const Mesh2Df none;
        out.ExpandTextureMeshFree(false);
        out.AppendTextureRows(texture_rows::SelectRows(texture ? *texture : none, outRows).get(), outCount,
                              outRows.size());
    }
    if (texture) {
        m_pTexMesh = texture_rows::SelectRows(*texture, keptRows);
    }
    if (!bRemoveVertices) {
        return;
    }
    // Every vertex of an extracted triangle leaves this vertex list, shared ones too.
    std::unordered_set<const Vertex*> extracted;
    POSITION pos = PositionAfter(out, firstOut);
    while (pos) {
        const Simplex* s = out.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            extracted.insert(s->GetVtx(i));
        }
    }
    for (POSITION at = m_listVtx.GetHeadPosition(); at;) {
        const POSITION here = at;
        if (extracted.count(m_listVtx.GetNext(at))) {
            m_listVtx.RemoveAt(here);
        }
    }
}

} // namespace svgeom
