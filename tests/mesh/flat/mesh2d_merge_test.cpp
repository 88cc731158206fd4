/*
 * Merges a flat square of two triangles into a Mesh, either through a frame or at a height, and
 * checks the vertices, normals and lists that result. A merge leaves the address of each new
 * Vertex in the data word of its C2DPoint, and a later merge of the same points finds it there and
 * reuses the vertex. The two forms differ in ownership: vertices made at a height are recorded in
 * the mesh, those made through a frame are left to the caller.
 */
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/mesh/flat/mesh2d.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace svgeom {
namespace {

/// Two triangles sharing the diagonal of the unit square, and the mesh they merge into.
struct Square
{
    Square()
    {
        owned.emplace_back(flat.AddTriangle(&p[0], &p[1], &p[2]));
        owned.emplace_back(flat.AddTriangle(&p[0], &p[2], &p[3]));
    }
    ~Square()
    {
        // The mesh is emptied first, while the vertices its triangles point to still exist.
        mesh.RemoveAll(true, false);
        for (Vertex* v : frameVertices) {
            delete v;
        }
    }
    // Meaningful only after a merge has stored the vertex address in the point.
    Vertex* VertexOf(int i) const { return reinterpret_cast<Vertex*>(p[i].GetData()); }
    const Simplex* SimplexAt(int i) const { return mesh.GetAt(mesh.FindIndex(i)); }
    /// The frame form does not record its vertices in the mesh: the test deletes them.
    void KeepFrameVertices()
    {
        for (int i = 0; i < 4; ++i) {
            frameVertices.push_back(VertexOf(i));
        }
    }

    // Declared first and so destroyed last: the triangles hold pointers to these points.
    C2DPoint p[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Mesh2D flat;
    std::vector<std::unique_ptr<Triangle2D>> owned;
    std::vector<Vertex*> frameVertices;
    Mesh mesh;
};

TEST(Mesh2DMerge, AnEmptyMeshMergesNothing)
{
    Mesh2D empty;
    Mesh mesh;
    MFrame frame;
    empty.MergeTo(mesh, frame);
    empty.MergeTo(mesh, 1.0);
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_TRUE(mesh.m_listVtxCreated.IsEmpty());
}

TEST(Mesh2DMerge, TwoFramesShareTheVerticesWithANormalEach)
{
    Square s;
    MFrame first;
    first.SetOrigin(0, 0, 5);
    s.flat.MergeTo(s.mesh, first);
    // Called once, after the first merge; the second reuses the same four vertices, and listing
    // them again would delete them twice.
    s.KeepFrameVertices();
    ASSERT_EQ(s.mesh.GetCount(), 2);
    EXPECT_TRUE(s.mesh.m_listVtx.IsEmpty()); // not built before: stays unbuilt
    EXPECT_TRUE(s.mesh.m_listVtxCreated.IsEmpty());
    EXPECT_EQ(s.mesh.m_listSimplexCreated.GetCount(), 2);
    EXPECT_EQ(s.VertexOf(2)->GetPoint(), SMat(1, 1, 5));
    // The second triangle is (p0, p2, p3), so its corner 1 is the vertex of p[2].
    EXPECT_EQ(s.SimplexAt(1)->GetVtx(1), s.VertexOf(2));

    MFrame second;
    second.SetAxis(2, SMat(0, 0, -1));
    s.flat.SwapOrientation();
    s.flat.MergeTo(s.mesh, second);
    ASSERT_EQ(s.mesh.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // The rank counts a vertex's normals: one from each frame.
        EXPECT_EQ(s.VertexOf(i)->GetRank(), 2);
    }
    SMat n;
    s.VertexOf(0)->GetNormal(1, n);
    EXPECT_EQ(n, SMat(0, 0, -1));
    EXPECT_EQ(s.SimplexAt(0)->GetNormalIndex(0), 0);
    // Triangles of the second merge refer to the normal that merge added, at index 1; the earlier
    // ones keep index 0.
    EXPECT_EQ(s.SimplexAt(3)->GetNormalIndex(0), 1);
}

TEST(Mesh2DMerge, AtAHeightTheFirstTriangleOrientsTheNormals)
{
    Square s;
    s.flat.SwapOrientation(); // clockwise
    s.flat.MergeTo(s.mesh, 2.0, true, nullptr, false);
    EXPECT_EQ(s.mesh.m_listVtxCreated.GetCount(), 4);
    EXPECT_TRUE(s.mesh.m_listVtx.IsEmpty());
    for (int i = 0; i < 4; ++i) {
        SMat n;
        ASSERT_EQ(s.VertexOf(i)->GetRank(), 1);
        s.VertexOf(i)->GetNormal(0, n);
        // No normal was passed in, so the clockwise triangles decide that it points down.
        EXPECT_EQ(n, SMat(0, 0, -1));
    }
    EXPECT_EQ(s.VertexOf(3)->GetPoint(), SMat(0, 1, 2));
}

TEST(Mesh2DMerge, AtAHeightVerticesWithoutNormalsKeepTheFaceNormal)
{
    Square s;
    Vertex listed;
    // The vertex list holds one entry beforehand, so four new vertices make five.
    s.mesh.m_listVtx.AddTail(&listed);
    s.flat.MergeTo(s.mesh, 0.0, false, nullptr, true);
    EXPECT_EQ(s.VertexOf(0)->GetRank(), 0);
    EXPECT_EQ(s.SimplexAt(0)->GetNormalIndex(0), 0);
    EXPECT_EQ(s.mesh.m_listVtx.GetCount(), 5);

    // A second merge with a normal gives such vertices their first one; nothing is listed twice.
    double nz = -1.0;
    s.flat.MergeTo(s.mesh, 0.0, false, &nz, true);
    EXPECT_EQ(s.mesh.m_listVtx.GetCount(), 5);
    EXPECT_EQ(s.mesh.m_listVtxCreated.GetCount(), 4);
    ASSERT_EQ(s.VertexOf(1)->GetRank(), 1);
    SMat n;
    s.VertexOf(1)->GetNormal(0, n);
    // The given nz wins over the counterclockwise triangles, which would point up.
    EXPECT_EQ(n, SMat(0, 0, -1));
    // The stack vertex is taken off the list because it is destroyed before s, whose destructor
    // still works on the mesh.
    s.mesh.m_listVtx.RemoveHead();
}

} // namespace
} // namespace svgeom
