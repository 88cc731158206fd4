// The object-context queries that a mesh answers.

#include "mesh_fixture.h"
#include "svgeom/core/object_context.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom::test {
namespace {

// Here `in` travels in m_nResult and `object` in m_nParam, both set before the query. The answer
// comes back in m_nResult2, with m_bAnswered beside it, so the whole context is returned instead
// of one number.
ObjectContext Ask(Mesh& mesh, ObjectContext::EParam code, LONG_PTR in = 0, LONG_PTR object = 0)
{
    ObjectContext ctx(code);
    ctx.m_nResult = in;
    ctx.m_nParam = object;
    mesh.GetContext(ctx);
    return ctx;
}

/// A strip of n triangles whose vertices carry two normals each.
void Strip(Mesh& mesh, int n)
{
    // n triangles need n + 2 vertices, because a triangle shares two with the one before it. The i
    // % 2 terms swap the last two corners of odd triangles to keep one winding: triangle 0 takes
    // vertices 0, 1, 2 and triangle 1 takes 1, 3, 2.
    std::vector<Vertex*> v;
    for (int i = 0; i < n + 2; ++i) {
        v.push_back(mesh.CreateTempVertex());
        v.back()->Set(i / 2, i % 2, 0);
        v.back()->SetNormal(0, SMat(0, 0, 1));
        v.back()->SetNormal(1, SMat(0, 1, 0));
    }
    for (int i = 0; i < n; ++i) {
        mesh.AddTriangle(v[i], v[i + 1 + i % 2], v[i + 2 - i % 2]);
    }
}

TEST(MeshContext, ClosedStateAndVertexPosition)
{
    Mesh mesh;
    const auto v = AddCube(mesh);
    mesh.SetClosed(eTriTrue);
    const ObjectContext closed = Ask(mesh, ObjectContext::eParamMeshClosed);
    EXPECT_EQ(closed.m_nResult2, eTriTrue);
    EXPECT_TRUE(closed.m_bAnswered);

    // AddCube leaves the vertex list unbuilt, and the expected value below is a position in that
    // list.
    mesh.UpdateState(false, true);
    const auto vertex = reinterpret_cast<LONG_PTR>(v[3]);
    const ObjectContext found = Ask(mesh, ObjectContext::eParamFindVertex, vertex, 3);
    EXPECT_EQ(found.m_nResult2, reinterpret_cast<LONG_PTR>(mesh.m_listVtx.Find(v[3])));
    // The flag stays false although m_nResult2 holds a result, so for this code a caller has to
    // look at the result itself.
    EXPECT_FALSE(found.m_bAnswered);
    EXPECT_EQ(Ask(mesh, ObjectContext::eParamFindVertex, vertex, 2).m_nResult2, 0);
}

TEST(MeshContext, NormalCountsAndSmoothVertices)
{
    Mesh empty;
    // An empty mesh answers -1, which differs from the 0 of a mesh that has vertices but no smooth
    // one.
    EXPECT_EQ(Ask(empty, ObjectContext::eParamFindSmoothVertex).m_nResult2, -1);

    Mesh mesh;
    AddCube(mesh); // no normals anywhere
    const ObjectContext count = Ask(mesh, ObjectContext::eParamCountNormals);
    EXPECT_EQ(count.m_nResult2, 0);
    EXPECT_TRUE(count.m_bAnswered);
    const ObjectContext smooth = Ask(mesh, ObjectContext::eParamFindSmoothVertex);
    // The answer is the vertex pointer, not a list position as with eParamFindVertex.
    EXPECT_EQ(smooth.m_nResult2, reinterpret_cast<LONG_PTR>(mesh.m_listVtx.GetHead()));

    Mesh cube;
    BuildCubeThroughInterfaces(cube, IMeshMods::eModeCrease);
    // Three faces meet at right angles in a corner, well over the 30 degree crease, so a corner
    // keeps three normals: 8 * 3 = 24. No vertex is then smooth.
    EXPECT_EQ(Ask(cube, ObjectContext::eParamCountNormals).m_nResult2, 24);
    EXPECT_EQ(Ask(cube, ObjectContext::eParamFindSmoothVertex).m_nResult2, 0);
}

TEST(MeshContext, FacetedNeedsFortyTriangles)
{
    Mesh small;
    Strip(small, 39);
    EXPECT_EQ(Ask(small, ObjectContext::eParamIsFaceted).m_nResult2, 0);
    Mesh large;
    Strip(large, 40);
    const ObjectContext faceted = Ask(large, ObjectContext::eParamIsFaceted);
    EXPECT_EQ(faceted.m_nResult2, 1);
    EXPECT_TRUE(faceted.m_bAnswered);
}

TEST(MeshContext, VertexRecordsOnePerNormal)
{
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    CPtrList records;
    ObjectContext ctx(ObjectContext::eParamCollectVertices);
    // For this code m_nResult2 is an input, the list to fill, and the count comes back in
    // m_nParam. Ask sets neither that way, so the context is built by hand.
    ctx.m_nResult2 = reinterpret_cast<LONG_PTR>(&records);
    mesh.GetContext(ctx);
    EXPECT_EQ(records.GetCount(), 24);
    EXPECT_EQ(ctx.m_nParam, 24);
    EXPECT_FALSE(ctx.m_bAnswered);
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        // The receiver owns the records and frees them as float arrays. Floats 0 to 2 hold the
        // position and 3 to 5 the unit normal.
        std::unique_ptr<float[]> record(static_cast<float*>(records.GetNext(pos)));
        const float n2 = record[3] * record[3] + record[4] * record[4] + record[5] * record[5];
        EXPECT_NEAR(n2, 1.0F, 1e-6F);
        EXPECT_TRUE(record[0] == 0.0F || record[0] == 1.0F);
    }
}

} // namespace
} // namespace svgeom::test
