/*
 * Checks what a mesh keeps beside its triangle list: the vertex list, the edges, the sampler
 * length and the layer a triangle can carry. The tests change a cube of 12 triangles on 8 corners,
 * or a set of loose edges, and read counts and positions back. UpdateState or AddVertex builds the
 * vertex list, so one of them runs before a test relies on it. Where two meshes list the same
 * triangles, one drops its entries without freeing them.
 */
#include "mesh_fixture.h"

#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace svgeom {
namespace {

TEST(MeshState, ARebuildDeletesTheVerticesNoTriangleUsesAnyMore)
{
    Mesh mesh;
    test::AddCube(mesh);
    Vertex* extra = mesh.CreateTempVertex();
    extra->SetPoint(SMat(5, 5, 5));
    // The new triangle shares two corners with the cube, so the rebuild lists 8 + 1 = 9 vertices.
    mesh.AddTriangle(mesh.GetHead()->GetVtx(0), mesh.GetHead()->GetVtx(1), extra);
    mesh.UpdateState(false, true);
    ASSERT_EQ(mesh.m_listVtx.GetCount(), 9);
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        EXPECT_FALSE(mesh.m_listVtx.GetNext(pos)->GetFlag(Vertex::eFlagListed));
    }
    mesh.RemoveSimplexAt(mesh.GetTailPosition(), true);
    mesh.UpdateState(true, true); // extra goes; the sanitizers check it is freed once
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 8);
    EXPECT_TRUE(mesh.IsValid(0, true));
}

TEST(MeshState, TheSamplerIsTheLongestEdgeAndTheStatisticItsShortestPercent)
{
    Mesh mesh;
    std::vector<Vertex*> ends;
    for (int i = 0; i < 200; ++i) {
        Vertex* a = mesh.CreateTempVertex();
        Vertex* b = mesh.CreateTempVertex();
        b->SetPoint(SMat(i < 150 ? 1.0 : 2.0, 0, 0));
        mesh.AddSegment(a, b, false);
        ends.push_back(a);
        ends.push_back(b);
    }
    EXPECT_EQ(mesh.GetMinSegmLengthStat(), 1.025);
    EXPECT_EQ(mesh.GetSampler(false), 2.0);

    // A sampler already known is answered without the statistic.
    mesh.SetSampler(2.0);
    // This marker would be overwritten if CalcSampler gathered the statistic again; finding it
    // unchanged shows that the stored 2.0 was returned directly.
    mesh.m_dMinSegmLength = Mesh::kMinSegmNone;
    EXPECT_EQ(mesh.CalcSampler(true, false), 2.0);
    EXPECT_EQ(mesh.m_dMinSegmLength, Mesh::kMinSegmNone);
    // The edges refer to these vertices, so they go first. No triangle or vertex list holds the
    // vertices, which leaves their deletion to the test.
    mesh.Clear(Mesh::kListSegments);
    for (Vertex* v : ends) {
        delete v;
    }
}

TEST(MeshState, WithoutEdgesTheSamplerIsTheLargestTriangle)
{
    Mesh mesh;
    test::AddCube(mesh);
    // The cube has no edges. With the second argument true that gives -1.0; with false the
    // triangles are measured, and the longest side of a unit right triangle is the square root of
    // 2.
    EXPECT_EQ(mesh.CalcSampler(false, true), -1.0);
    EXPECT_NEAR(mesh.CalcSampler(false, false), std::sqrt(2.0), 1e-12);
}

TEST(MeshState, AddingAndFindingVertices)
{
    Mesh mesh;
    const auto v = test::AddCube(mesh);
    EXPECT_EQ(mesh.FindVertexEx(v[2], false, true), mesh.FindVertexEx(v[2], true, false));
    EXPECT_NE(mesh.FindVertexEx(v[2], false, true), nullptr);
    // With both flags false nothing is found, although triangles use v[2], because the vertex list
    // is not built yet.
    EXPECT_EQ(mesh.FindVertexEx(v[2], false, false), nullptr);

    EXPECT_EQ(mesh.AddVertex(v[0]), nullptr); // builds the list, in which v[0] is
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 8);
    EXPECT_EQ(mesh.GetVertexIndex(v[0]), 0u);
    // The point (1, 1, 0.5) is 0.5 away from its nearest corners and the tolerance is exclusive:
    // 0.5 finds nothing, 0.5 + 1e-9 finds v[3].
    EXPECT_EQ(mesh.FindVertex(1.0, 1.0, 0.5, 0.5), nullptr);
    EXPECT_EQ(mesh.m_listVtx.GetAt(mesh.FindVertex(1.0, 1.0, 0.5, 0.5 + 1e-9)), v[3]);

    Vertex* lone = mesh.CreateTempVertex();
    EXPECT_NE(mesh.AddVertex(lone), nullptr);
    EXPECT_EQ(mesh.GetVertexIndex(lone), 8u);
    EXPECT_EQ(mesh.GetVertexIndex(nullptr), Mesh::kNoIndex);

    // A vertex appended as just made is known to the next membership test all the same.
    Vertex* made = mesh.CreateTempVertex();
    const POSITION at = mesh.AddMadeVertex(made);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(mesh.AddVertex(made), nullptr);
    EXPECT_EQ(mesh.m_listVtx.FindPosition(made), at);
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 10);
    EXPECT_EQ(mesh.AddMadeVertex(nullptr), nullptr);
}

TEST(MeshState, QuadsEdgesAndDuplicates)
{
    Mesh mesh;
    const auto v = test::AddCube(mesh);
    mesh.AddQuad(v[0], v[1], v[3], v[2]);
    const Simplex* second = mesh.GetTail();
    // The second triangle starts again at the quad's first corner, so the cut runs along the
    // diagonal from v[0] to v[3].
    EXPECT_EQ(second->GetVtx(0), v[0]);
    EXPECT_EQ(second->GetVtx(1), v[3]);
    EXPECT_EQ(second->GetVtx(2), v[2]);
    mesh.RemoveSimplexAt(mesh.GetTailPosition(), true);
    mesh.RemoveSimplexAt(mesh.GetTailPosition(), true);

    VertexSegmentBase* e = mesh.AddSegment(v[0], v[1], true);
    // With true, an edge on the same two vertices is reused whichever end is named first.
    EXPECT_EQ(mesh.AddSegment(v[1], v[0], true), e);
    EXPECT_NE(mesh.AddSegment(v[0], v[1], false), e);

    Simplex* s1 = mesh.GetHead();
    Simplex* s2 = mesh.GetAt(mesh.FindIndex(1));
    // Two objects are now listed twice, 14 entries in all. The earlier entries must stay, and the
    // triangles must not be freed with the later ones.
    mesh.AddTail(s1);
    mesh.AddTail(s2);
    mesh.RemoveDuplicates();
    EXPECT_EQ(mesh.GetCount(), 12);
    EXPECT_EQ(mesh.GetHead(), s1);
    EXPECT_EQ(mesh.GetAt(mesh.FindIndex(1)), s2);
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

TEST(MeshState, RemoveAllExceptKeepsTheTrianglesOfTheOtherMesh)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.UpdateState(false, true);
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        SimplexEx::Upgrade(mesh.GetNext(pos));
    }
    Mesh keep;
    POSITION pos = mesh.GetHeadPosition();
    for (int i = 0; i < 3; ++i) {
        keep.AddTail(mesh.GetNext(pos));
    }
    mesh.RemoveAllExcept(keep, true);
    EXPECT_EQ(mesh.GetCount(), 3);
    EXPECT_TRUE(mesh.IsSameComponent(&keep));
    EXPECT_EQ(SimplexEx::GetEx(mesh.GetHead())->GetPosition(), mesh.GetHeadPosition());
    // These three triangles are still listed in mesh, so keep lets go of them without freeing.
    keep.RemoveAll(false, false);

    mesh.ClearExLayer(Mesh::kListAll, false);
    EXPECT_EQ(mesh.GetHead()->GetEx(), nullptr);
    mesh.UpdateState(true, true); // the corners of the removed triangles go
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

TEST(MeshState, ATriangleWithALayerButNoStoredPositionStillLeavesTheList)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.UpdateState(false, true);
    // Just the last triangle gets a layer, and nothing here records a list position in it, so the
    // removal has to work from the position passed in.
    SimplexEx::Upgrade(mesh.GetTail());
    mesh.RemoveSimplexAt(mesh.GetTailPosition(), true);
    EXPECT_EQ(mesh.GetCount(), 11);
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

TEST(MeshState, ExtractMinMovesTheTrianglesThatMeetABox)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.UpdateState(false, true);
    BoxEx box;
    box.Include(SMat(-0.5, -0.5, -0.5));
    box.Include(SMat(1.5, 1.5, 0.25)); // meets every triangle but the two of the top face
    Mesh out;
    mesh.ExtractMin(box, true, out, nullptr, true);
    EXPECT_EQ(out.GetCount(), 10);
    EXPECT_EQ(mesh.GetCount(), 2);
    // The top corners belong to extracted side triangles too, so they leave as well.
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 0);
    // Merge leaves the entries in out, which then drops them without freeing. The rebuild puts the
    // corners back on the emptied vertex list, through which the mesh frees them.
    mesh.Merge(&out);
    out.RemoveAll(false, false);
    mesh.UpdateState(true, false);
}

TEST(MeshState, ExtractMinListsTheCornersLeavingTheBoxAsEachTriangleWould)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.UpdateState(false, true);
    BoxEx box;
    box.Include(SMat(-0.5, -0.5, -0.5));
    box.Include(SMat(1.5, 1.5, 0.25));
    // What asking each triangle in turn gives: a list in pointer order, a corner once, starting
    // from a vertex the caller listed.
    TWPtrList<Vertex> expected;
    TWPtrList<Vertex> listed;
    Vertex* first = mesh.m_listVtx.GetHead();
    expected.AddTail(first);
    listed.AddTail(first);
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        mesh.GetNext(pos)->IsIntersection(box, &expected, nullptr);
    }
    // More than two entries are needed for the comparison of the order below to mean something.
    ASSERT_GT(expected.GetCount(), 2);
    Mesh out;
    mesh.ExtractMin(box, false, out, &listed, false);
    out.RemoveAll(false, false);
    ASSERT_EQ(listed.GetCount(), expected.GetCount());
    for (POSITION a = listed.GetHeadPosition(), b = expected.GetHeadPosition(); a && b;) {
        EXPECT_EQ(listed.GetNext(a), expected.GetNext(b));
    }
}

} // namespace
} // namespace svgeom
