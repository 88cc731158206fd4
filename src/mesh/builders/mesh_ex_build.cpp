// The mesh extension layer: taking triangles in, and the segment list ordered by distance to a plane.

#include "svgeom/foundation/math/plane.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/triangle_ex.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace svgeom {

namespace {
/// Where the largest signed distance of an edge's ends starts.
constexpr double kKeyStart = -1e307;
} // namespace

void MeshEx::AddUpdate(Simplex* s)
{
    if (!m_pMesh || !s) {
        return;
    }
    delete s->DetachEx();
    auto* layer = new TriangleEx(s);
    bool isNew[3];
    for (int i = 0; i < 3; ++i) {
        isNew[i] = AddVertex(s->GetVtx(i), false) != nullptr;
    }
    for (int i = 0; i < 3; ++i) {
        const int j = SimplexEx::Z(i + 1);
        Vertex* a = s->GetVtx(i);
        Vertex* b = s->GetVtx(j);
        // Two corners new to the list cannot have an edge between them yet.
        VertexSegment* seg = AddSegmentEx(a, b, !(isNew[i] && isNew[j]));
        if (!seg) {
            return;
        }
        if (!seg->AttachSimplex(s) && seg->FindSimplex(s) < 0) {
            // A third triangle at an edge gets an edge of its own between the same vertices, so
            // that a division of the edge reaches it too.
            seg = AddSegmentEx(a, b, false);
            seg->AttachSimplex(s);
        }
        layer->CSide(i) = seg;
    }
    SimplexEx::SetPosition(s, m_pMesh->AddTail(s));
}

float MeshEx::GetKey(const VertexSegment* seg) const
{
    const auto it = m_keys.find(seg);
    return it == m_keys.end() ? kNoKey : it->second;
}

void MeshEx::AddSorted(VertexSegment* seg, const Plane& pl)
{
    const VertexSegmentBase* e = seg->GetBase();
    double key = kKeyStart;
    for (const Vertex* end : {e->GetP(), e->GetQ()}) {
        if (end) {
            key = std::max(key, pl.SignedDist(end->GetPoint()));
        }
    }
    Insert(seg, key);
}

void MeshEx::Insert(VertexSegment* seg, double key)
{
    const float stored = static_cast<float>(key);
    m_keys[seg] = stored;
    SegmentList& list = m_pMesh->m_listSegm;
    bool ordered = m_order.size() == static_cast<std::size_t>(list.GetCount());
    POSITION before = nullptr;
    if (stored >= 0.0F) {
        ordered = ordered && FindInsertionOrdered(stored, before);
        if (!ordered) {
            before = FindInsertionByScan(stored);
        }
    }
    const bool indexed = m_nIndexed == list.GetCount();
    const POSITION pos = before ? list.InsertBefore(before, seg->GetBase()) : list.AddTail(seg->GetBase());
    seg->SetListPosn(pos);
    if (ordered) {
        m_order.emplace(OrderKey(stored), std::make_pair(pos, seg->GetBase()));
    } else {
        m_order.clear();
    }
    if (indexed) {
        IndexSegment(seg->GetBase());
        ++m_nIndexed;
    }
}

POSITION MeshEx::FindInsertionByScan(float key) const
{
    const SegmentList& list = m_pMesh->m_listSegm;
    for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos)) {
        if (GetKey(list.GetAt(pos)->GetEx()) < key) {
            return pos;
        }
    }
    return nullptr;
}

bool MeshEx::FindInsertionOrdered(float key, POSITION& before) const
{
    // The first edge after every edge whose key is at least key: in a list in falling order that
    // is the first edge with a smaller key.
    const auto it = m_order.upper_bound(key);
    if (it == m_order.end()) {
        before = nullptr;
        return true;
    }
    before = it->second.first;
    // A node that holds another edge tells that the list was changed behind the layer's back.
    return m_pMesh->m_listSegm.GetAt(before) == it->second.second;
}

float MeshEx::OrderKey(float key)
{
    // Negative keys trail in arrival order, so they share one place in the order.
    return key >= 0.0F ? key : -std::numeric_limits<float>::infinity();
}

void MeshEx::SortSegmentsByDistance(const Plane& pl)
{
    SegmentList& list = m_pMesh->m_listSegm;
    std::vector<std::pair<float, VertexSegmentBase*>> keyed;
    keyed.reserve(static_cast<std::size_t>(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        VertexSegmentBase* e = list.GetNext(pos);
        float key = kNoKey;
        if (VertexSegment* seg = e->GetEx()) {
            double distance = kKeyStart;
            for (const Vertex* end : {e->GetP(), e->GetQ()}) {
                if (end) {
                    distance = std::max(distance, pl.SignedDist(end->GetPoint()));
                }
            }
            key = static_cast<float>(distance);
            m_keys[seg] = key;
        }
        keyed.emplace_back(OrderKey(key), e);
    }
    list.RemoveAll();
    m_nIndexed = -1;
    // Inserting one by one puts the keys of 0 or more in falling order, equal keys in arrival
    // order, and the negative keys after them in arrival order; a stable sort gives that order
    // without a search per edge.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    m_order.clear();
    for (const auto& [key, e] : keyed) {
        const POSITION pos = list.AddTail(e);
        m_order.emplace_hint(m_order.end(), key, std::make_pair(pos, e));
        if (VertexSegment* seg = e->GetEx()) {
            seg->SetListPosn(pos);
        }
    }
}

} // namespace svgeom
