// The mesh extension layer: its construction, the edge lookup and taking elements out.

#include "svgeom/mesh/builders/mesh_ex.h"

#include "svgeom/core/mmc_codes.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(MeshEx, CObject)

namespace {
/// The depth of the check that `IsValidEx` asks of every triangle layer.
constexpr EValidLevel kLayerCheckLevel = eValidLevelMove;
} // namespace

MeshEx::MeshEx(bool bCreate)
{
    if (bCreate) {
        m_pMesh = new Mesh();
    }
}

void MeshEx::AttachMesh(Mesh* m)
{
    m_pMesh = m;
    m_edges.clear();
    // No list has a count of -1, so the next search rebuilds the index for the new mesh.
    m_nIndexed = -1;
    m_order.clear();
}

POSITION MeshEx::AddVertex(Vertex* v, bool)
{
    return m_pMesh ? m_pMesh->AddVertexBasic(v) : nullptr;
}

MeshEx::EdgeKey MeshEx::MakeKey(const Vertex* a, const Vertex* b)
{
    // Ordering the ends by address gives (a, b) and (b, a) the same key. std::less is used because
    // plain < on unrelated pointers has no guaranteed order.
    return std::less<const Vertex*>()(a, b) ? EdgeKey(a, b) : EdgeKey(b, a);
}

void MeshEx::IndexSegment(VertexSegmentBase* e)
{
    if (e && e->GetEx()) {
        // The first edge in list order wins, as a search from the head would find it.
        m_edges.emplace(MakeKey(e->GetP(), e->GetQ()), e->GetEx());
    }
}

void MeshEx::IndexSegments()
{
    m_edges.clear();
    SegmentList& list = m_pMesh->m_listSegm;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        IndexSegment(list.GetNext(pos));
    }
    // Counts the whole list, including edges without a layer that IndexSegment passed over,
    // because it is compared with the list's own count.
    m_nIndexed = list.GetCount();
}

// The index is taken as current while its count equals the list's. A removal followed by an
// addition leaves that count equal, so code that removes an edge must set m_nIndexed to -1. Needs
// an attached mesh.
VertexSegment* MeshEx::FindSegment(const Vertex* a, const Vertex* b)
{
    if (m_nIndexed != m_pMesh->m_listSegm.GetCount()) {
        IndexSegments();
    }
    const auto it = m_edges.find(MakeKey(a, b));
    return it == m_edges.end() ? nullptr : it->second;
}

// With bFind false a new edge is made even if one already joins a and b.
VertexSegment* MeshEx::AddSegmentEx(Vertex* a, Vertex* b, bool bFind)
{
    if (!m_pMesh) {
        return nullptr;
    }
    if (bFind) {
        if (VertexSegment* found = FindSegment(a, b)) {
            return found;
        }
    }
    // Has to be read before AddTail changes the list's count. A current index is then extended by
    // one edge instead of being rebuilt.
    const bool indexed = m_nIndexed == m_pMesh->m_listSegm.GetCount();
    auto* seg = new VertexSegment(a, b);
    seg->SetListPosn(m_pMesh->m_listSegm.AddTail(seg->GetBase()));
    // The new edge went to the tail without a key, so the order by key no longer describes the
    // list.
    m_order.clear();
    if (indexed) {
        IndexSegment(seg->GetBase());
        ++m_nIndexed;
    }
    return seg;
}

void MeshEx::RemoveAtEx(POSITION pos)
{
    if (!pos) {
        return;
    }
    // The layer is fetched through the node, so it is detached before the node is unlinked.
    if (SimplexEx* x = m_pMesh->GetAt(pos)->GetEx()) {
        x->Detach();
    }
    m_pMesh->UnlinkSimplexNode(pos);
}

void MeshEx::RemoveSegmentAt(POSITION pos)
{
    VertexSegmentBase* e = m_pMesh->m_listSegm.GetAt(pos);
    VertexSegment* seg = e ? e->GetEx() : nullptr;
    if (!seg) {
        return;
    }
    seg->Detach();
    m_pMesh->m_listSegm.RemoveAt(pos);
    // The index may hold this edge; it is rebuilt at the next search.
    m_nIndexed = -1;
    m_order.clear();
}

void MeshEx::ClearMin()
{
    if (!m_pMesh) {
        return;
    }
    // GetNext moves pos on before the triangle is deleted. The nodes then hold dead pointers, so
    // the list is emptied before RemoveAll runs.
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos;) {
        delete m_pMesh->GetNext(pos);
    }
    m_pMesh->EmptySimplexList();
    m_pMesh->RemoveAll(true, true);
    m_nIndexed = -1;
    m_order.clear();
}

// A layer without a mesh, or with an empty one, counts as valid; a single triangle without its own
// layer makes the answer false.
bool MeshEx::IsValidEx() const
{
    if (!m_pMesh) {
        return true;
    }
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos;) {
        const SimplexEx* x = m_pMesh->GetNext(pos)->GetEx();
        if (!x || !x->IsValid(kLayerCheckLevel, false)) {
            return false;
        }
    }
    return true;
}

} // namespace svgeom
