#pragma once
// Small meshes with their topology built by hand: vertices, one layer a triangle and one mesh edge
// a pair of corners, so that the layers can be checked without a mesh.

#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace svgeom::testing {

class HandMesh
{
public:
    /// Corner triples index into the points; every pair of corners gets one shared mesh edge, running
    /// from the lower point index to the higher, which holds each triangle in the slot that its
    /// direction names.
    HandMesh(const std::vector<SMat>& points, const std::vector<std::array<int, 3>>& corners)
    {
        for (const SMat& p : points) {
            m_vertices.push_back(std::make_unique<Vertex>(p));
        }
        for (const auto& c : corners) {
            auto s = std::make_unique<Simplex>(V(c[0]), V(c[1]), V(c[2]));
            SimplexEx* layer = SimplexEx::Upgrade(s.get());
            for (int i = 0; i < 3; ++i) {
                layer->AttachSideEx(static_cast<BYTE>(i), Edge(c[i], c[(i + 1) % 3]));
            }
            m_simplexes.push_back(std::move(s));
        }
    }

    Vertex* V(int i) const { return m_vertices[i].get(); }
    Simplex* S(int i) const { return m_simplexes[i].get(); }
    SimplexEx* X(int i) const { return m_simplexes[i]->GetEx(); }
    /// The mesh edge joining points i and j, made when missing.
    VertexSegment* Edge(int i, int j)
    {
        const auto key = std::minmax(i, j);
        auto found = m_edges.find(key);
        if (found != m_edges.end()) {
            return found->second->GetEx();
        }
        auto* seg = new VertexSegment(V(key.first), V(key.second));
        m_edges[key].reset(seg->GetBase());
        return seg;
    }
    /// Adopts a mesh edge made elsewhere, with its plain edge.
    void Adopt(VertexSegment* seg) { m_extra.emplace_back(seg->GetBase()); }
    /// Adopts a triangle made elsewhere.
    void Adopt(Simplex* s) { m_simplexes.emplace_back(s); }

private:
    std::vector<std::unique_ptr<Vertex>> m_vertices;
    std::vector<std::unique_ptr<Simplex>> m_simplexes;
    std::map<std::pair<int, int>, std::unique_ptr<VertexSegmentBase>> m_edges;
    std::vector<std::unique_ptr<VertexSegmentBase>> m_extra;
};

/// The unit square a(0,0) b(1,0) c(1,1) d(0,1) as (a, b, c) and (a, c, d), both counter-clockwise.
inline HandMesh MakeSquare()
{
    return HandMesh({SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0), SMat(0, 1, 0)}, {{0, 1, 2}, {0, 2, 3}});
}

} // namespace svgeom::testing
