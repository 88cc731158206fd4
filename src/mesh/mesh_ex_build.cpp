// The mesh extension layer: taking triangles in, and the segment list ordered by distance to a plane.

#include "svgeom/foundation/math/plane.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_ex.h"
#include "svgeom/meshelem/simplex.h"
#include "svgeom/meshelem/triangle_ex.h"
#include "svgeom/meshelem/vertex_segment.h"

#include <algorithm>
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
    POSITION before = nullptr;
    if (key >= 0.0) {
        for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos)) {
            if (GetKey(list.GetAt(pos)->GetEx()) < stored) {
                before = pos;
                break;
            }
        }
    }
    const bool indexed = m_nIndexed == list.GetCount();
    seg->SetListPosn(before ? list.InsertBefore(before, seg->GetBase()) : list.AddTail(seg->GetBase()));
    if (indexed) {
        IndexSegment(seg->GetBase());
        ++m_nIndexed;
    }
}

void MeshEx::SortSegmentsByDistance(const Plane& pl)
{
    SegmentList& list = m_pMesh->m_listSegm;
    std::vector<VertexSegmentBase*> edges;
    edges.reserve(static_cast<std::size_t>(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        edges.push_back(list.GetNext(pos));
    }
    list.RemoveAll();
    m_nIndexed = -1;
    // Inserting one by one puts the keys of 0 or more in falling order, equal keys in arrival
    // order, and the negative keys after them in arrival order; a stable sort gives that order
    // without a search per edge.
    std::vector<std::pair<double, VertexSegmentBase*>> keyed;
    keyed.reserve(edges.size());
    for (VertexSegmentBase* e : edges) {
        double key = kKeyStart;
        if (VertexSegment* seg = e->GetEx()) {
            for (const Vertex* end : {e->GetP(), e->GetQ()}) {
                if (end) {
                    key = std::max(key, pl.SignedDist(end->GetPoint()));
                }
            }
            m_keys[seg] = static_cast<float>(key);
        }
        keyed.emplace_back(key, e);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [this](const auto& a, const auto& b) {
        if (a.first < 0.0) {
            return false;
        }
        return b.first < 0.0 || GetKey(a.second->GetEx()) > GetKey(b.second->GetEx());
    });
    for (const auto& [key, e] : keyed) {
        const POSITION pos = list.AddTail(e);
        if (VertexSegment* seg = e->GetEx()) {
            seg->SetListPosn(pos);
        }
    }
}

} // namespace svgeom
