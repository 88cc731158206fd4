// A tetrahedron whose six edges are all divided stays a closed solid of the same volume, and a host
// walks its triangles and edges through the mesh's extension interfaces.

#include "mesh/mesh_fixture.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/edge_interface.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/simplex/simplex_ex_interface.h"
#include "svgeom/meshelem/simplex/triangle_ex.h"
#include "svgeom/meshelem/simplex/triangle_ex_info.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

namespace svgeom::test {
namespace {

// Base area 1/2 times height 1, divided by 3.
constexpr double kTetrahedronVolume = 1.0 / 6.0;

// Adds the corner piece of the unit cube and returns its vertices in the order of the corners
// array, so that a pair of indexes names an edge.
std::array<Vertex*, 4> AddTetrahedron(Mesh& mesh)
{
    const SMat corners[4] = {SMat(0, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0), SMat(0, 0, 1)};
    std::array<Vertex*, 4> v{};
    for (int i = 0; i < 4; ++i) {
        v[static_cast<std::size_t>(i)] = mesh.CreateTempVertex();
        v[static_cast<std::size_t>(i)]->SetPoint(corners[i]);
    }
    // All four faces are wound outwards, which makes the signed volume positive. The first runs
    // (0,0,0), (0,1,0), (1,0,0), and its cross product points along -z, away from the solid.
    mesh.AddTriangle(v[0], v[2], v[1]);
    mesh.AddTriangle(v[0], v[1], v[3]);
    mesh.AddTriangle(v[0], v[3], v[2]);
    mesh.AddTriangle(v[1], v[2], v[3]);
    return v;
}

/// The topological edge between a and b, found through a triangle that has both.
VertexSegment* EdgeBetween(Mesh& mesh, const Vertex* a, const Vertex* b)
{
    // A triangle without an extension is passed over, so a mesh that was not upgraded gives null,
    // as does a pair of vertices that no triangle joins.
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        if (VertexSegment* edge = s->GetEx() ? s->GetEx()->GetSide(a, b, nullptr) : nullptr) {
            return edge;
        }
    }
    return nullptr;
}

/// Divides the edge at its middle and lists what the division made in the mesh.
void DivideAtMiddle(Mesh& mesh, VertexSegment* edge)
{
    Vertex* middle = edge->CreateVertex(0.5, &mesh.GetFormat());
    // A failed ASSERT leaves this helper but not the test that called it, and it needs a function
    // returning void.
    ASSERT_NE(middle, nullptr);
    mesh.AddVertex(middle);
    // One record for each triangle beside the edge. In a closed solid there are two, so both
    // records must come back filled.
    TriangleExInfo made[2];
    VertexSegment* second = edge->Divide(middle, nullptr, made);
    ASSERT_NE(second, nullptr);
    // Divide does not enter its results in the mesh's lists, so it is done here. One division adds
    // three edges, the second half of the old one and a new one across each neighbouring triangle,
    // and two triangles.
    mesh.m_listSegm.AddTail(second->GetBase());
    for (const TriangleExInfo& record : made) {
        ASSERT_NE(record.m_pNew, nullptr);
        mesh.AddTail(record.m_pNew->GetSimplex());
        mesh.m_listSegm.AddTail(record.m_pNewSegment->GetBase());
    }
}

TEST(TetrahedronDivision, EveryEdgeDividedKeepsAClosedSolid)
{
    Mesh mesh;
    const auto corners = AddTetrahedron(mesh);
    IMeshEx* ex = mesh.GetMeshEx();
    ASSERT_EQ(ex->Upgrade(), status::kOk);
    ASSERT_EQ(mesh.m_listSegm.GetCount(), 6);

    // The pairs with i < j are the six original edges: 01, 02, 03, 12, 13, 23. Dividing one leaves
    // the others whole between their corners, though perhaps on another triangle, so each is
    // looked up afresh.
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            VertexSegment* edge =
                EdgeBetween(mesh, corners[static_cast<std::size_t>(i)], corners[static_cast<std::size_t>(j)]);
            ASSERT_NE(edge, nullptr) << i << " " << j;
            DivideAtMiddle(mesh, edge);
        }
    }
    // Six divisions give 4 + 6 * 2 = 16 triangles and 6 + 6 * 3 = 24 edges.
    EXPECT_EQ(mesh.GetCount(), 16);
    EXPECT_EQ(mesh.m_listSegm.GetCount(), 24);
    const MeshAudit audit = AuditMesh(mesh);
    // Four corners and six middles. With them 10 - 24 + 16 = 2, as Euler's formula asks of a
    // closed solid without holes.
    EXPECT_EQ(audit.vertices, 10u);
    EXPECT_EQ(audit.edges, 24u);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.degenerate, 0u);
    EXPECT_NEAR(audit.signedVolume, kTetrahedronVolume, 1e-15);

    // The host's view: upgraded already, every triangle internal, every edge between two triangles.
    ASSERT_EQ(ex->Upgrade(), status::kOk);
    std::set<CObject*> edges;
    // The position moves on in the loop's last clause because the body needs it unchanged for
    // GetSimplex.
    for (POSITION pos = mesh.GetHeadPosition(); pos; mesh.GetNext(pos)) {
        ComPtr<ISimplex> simplex;
        ASSERT_EQ(ex->GetSimplex(pos, simplex.Put()), status::kOk);
        ComPtr<ISimplexEx_SV> topological = Query<ISimplexEx_SV>(simplex.Get());
        ASSERT_TRUE(topological);
        VARIANT_BOOL internal = 0;
        topological->IsInternal(&internal);
        EXPECT_EQ(internal, kVariantTrue);
        for (int side = 0; side < 3; ++side) {
            ComPtr<IUnknown> unknown;
            ASSERT_EQ(topological->GetEdge(side, unknown.Put()), status::kOk);
            ComPtr<IEdge_SV> edge = Query<IEdge_SV>(unknown.Get());
            ASSERT_TRUE(edge);
            edge->IsInternal(&internal);
            EXPECT_EQ(internal, kVariantTrue);
            ComPtr<IUnknown> left;
            ComPtr<IUnknown> right;
            edge->GetAdjacent(0, left.Put());
            edge->GetAdjacent(1, right.Put());
            EXPECT_TRUE(left && right);
            // The set is keyed by the object behind the interface, so the 16 * 3 = 48 visits fold
            // into 24 entries, each edge being met from both its triangles.
            edges.insert(ObjectFromInterface(edge.Get()));
        }
    }
    EXPECT_EQ(edges.size(), 24u);
}

} // namespace
} // namespace svgeom::test
