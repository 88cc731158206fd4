// The host's mesh builder: numbering, quads, the current normal, and resets.

#include "mesh/mesh_fixture.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/mesh/builders/mesh_builder_interface.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace svgeom::test {
namespace {

ComPtr<IMeshBuilder_SV> BuilderOf(Mesh& mesh)
{
    return Query<IMeshBuilder_SV>(&mesh);
}

void AddSquare(IMeshBuilder_SV* b)
{
    b->AddVertex(0, 0, 0, nullptr);
    b->AddVertex(1, 0, 0, nullptr);
    b->AddVertex(1, 1, 0, nullptr);
    b->AddVertex(0, 1, 0, nullptr);
}

std::array<const Vertex*, 3> Corners(const Simplex* s)
{
    return {s->GetVtx(0), s->GetVtx(1), s->GetVtx(2)};
}

TEST(MeshBuilder, QuadsSplitAlongTheSecondDiagonal)
{
    Mesh mesh;
    ComPtr<IMeshBuilder_SV> b = BuilderOf(mesh);
    ASSERT_EQ(b->SetCurrentNormal(0, 0, 2), status::kOk);
    LONG index = -1;
    b->AddVertex(0, 0, 0, &index);
    EXPECT_EQ(index, 0);
    b->AddVertex(1, 0, 0, nullptr);
    b->AddVertex(1, 1, 0, nullptr);
    b->AddVertex(0, 1, 0, &index);
    EXPECT_EQ(index, 3);
    ASSERT_EQ(b->AddQuad(0, 1, 2, 3), status::kOk);
    ASSERT_EQ(mesh.GetCount(), 2);
    const auto first = Corners(mesh.GetHead());
    const auto second = Corners(mesh.GetTail());
    EXPECT_EQ(first[2]->GetPoint().Dist(SMat(0, 1, 0)), 0.0);  // (a, b, d)
    EXPECT_EQ(second[0]->GetPoint().Dist(SMat(1, 0, 0)), 0.0); // (b, c, d)
    EXPECT_EQ(second[2], first[2]);
    // The normal is kept as given, not normalised.
    SMat n;
    first[0]->GetNormal(0, n);
    EXPECT_EQ(n.Dist(SMat(0, 0, 2)), 0.0);
    EXPECT_NEAR(AuditMesh(mesh).area, 1.0, 1e-12);
}

TEST(MeshBuilder, AZeroNormalIsRefusedWithOneMessage)
{
    Mesh mesh;
    ComPtr<IMeshBuilder_SV> b = BuilderOf(mesh);
    theState.ClearErrors();
    b->SetCurrentNormal(1, 0, 0);
    EXPECT_EQ(b->SetCurrentNormal(0, 0, 0), status::kBadArgument);
    EXPECT_EQ(theState.GetErrorCount(), 1);
    b->AddVertex(0, 0, 0, nullptr);
    b->AddVertex(1, 0, 0, nullptr);
    b->AddVertex(0, 1, 0, nullptr);
    b->AddTriangle(0, 1, 2);
    SMat n;
    mesh.GetHead()->GetVtx(0)->GetNormal(0, n);
    EXPECT_EQ(n.Dist(SMat(1, 0, 0)), 0.0);
    EXPECT_EQ(b->SetCurrentColor(1, 2, 3, 4), status::kNotImplemented);
}

TEST(MeshBuilder, EveryNumberSinceTheResetIsUsable)
{
    Mesh mesh;
    ComPtr<IMeshBuilder_SV> b = BuilderOf(mesh);
    b->AddVertex(0, 0, 0, nullptr);
    b->AddVertex(1, 0, 0, nullptr);
    b->AddVertex(0, 1, 0, nullptr);
    b->AddTriangle(0, 1, 2);
    b->AddVertex(1, 1, 0, nullptr);
    ASSERT_EQ(b->AddTriangle(1, 3, 2), status::kOk);
    EXPECT_EQ(mesh.GetCount(), 2);
    // A number never handed out is refused before anything is added, in a quad too.
    EXPECT_EQ(b->AddTriangle(0, 1, 4), status::kBadIndex);
    EXPECT_EQ(b->AddQuad(0, 1, 2, -1), status::kBadIndex);
    EXPECT_EQ(mesh.GetCount(), 2);
}

TEST(MeshBuilder, ResetKeepsTheVerticesThatTrianglesUse)
{
    Mesh mesh;
    ComPtr<IMeshBuilder_SV> b = BuilderOf(mesh);
    AddSquare(b.Get());
    b->AddVertex(5, 5, 5, nullptr); // never used: released by the reset
    b->AddQuad(0, 1, 2, 3);
    ASSERT_EQ(b->Reset(), status::kOk);
    // Numbering starts again, into the same mesh.
    LONG index = -1;
    b->AddVertex(2, 0, 0, &index);
    EXPECT_EQ(index, 0);
    b->AddVertex(3, 0, 0, nullptr);
    b->AddVertex(2, 1, 0, nullptr);
    b->AddTriangle(0, 1, 2);
    EXPECT_EQ(mesh.GetCount(), 3);
    EXPECT_NEAR(AuditMesh(mesh).area, 1.5, 1e-12);
    mesh.UpdateState(false, true);
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 7);
}

TEST(MeshBuilder, VerticesTakeTheMeshFormatAndJoinABuiltList)
{
    Mesh mesh;
    mesh.SetShading(true);
    POSITION held = nullptr;
    mesh.m_xMeshAlgor.AddVertex(9, 9, 9, &held); // the vertex list is built now
    ComPtr<IMeshBuilder_SV> b = BuilderOf(mesh);
    b->AddVertex(0, 0, 0, nullptr);
    b->AddVertex(1, 0, 0, nullptr);
    b->AddVertex(0, 1, 0, nullptr);
    b->AddTriangle(0, 1, 2);
    EXPECT_NE(VertexDword::FromVertex(mesh.GetHead()->GetVtx(0)), nullptr);
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 4);
    EXPECT_EQ(mesh.m_listVtx.GetHeadPosition(), held);
}

// The builder does not hold its mesh: once the mesh is gone, every call that would reach it says so,
// and the vertices that no triangle took still go with the builder.
TEST(MeshBuilder, AMeshThatWentIsNotReached)
{
    auto* mesh = new Mesh();
    ComPtr<IMeshBuilder_SV> b = BuilderOf(*mesh);
    AddSquare(b.Get());
    b->AddTriangle(0, 1, 2);
    mesh->Release();
    LONG index = -1;
    EXPECT_EQ(b->AddVertex(0, 0, 0, &index), status::kUnexpected);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(b->AddTriangle(0, 1, 3), status::kUnexpected);
    EXPECT_EQ(b->AddQuad(0, 1, 2, 3), status::kUnexpected);
    EXPECT_EQ(b->SetCurrentNormal(0, 0, 1), status::kOk);
    EXPECT_EQ(b->Reset(), status::kOk);
}

// Once the mesh has let go of its triangles' vertices, their numbers name none; the builder goes
// on with the vertices that no triangle took and with new ones.
TEST(MeshBuilder, NumbersOfVerticesTheMeshLetGoNameNone)
{
    const std::pair<const char*, std::function<void(Mesh&)>> letGo[] = {
        {"cleared", [](Mesh& m) { m.GetMeshMods()->Clear(); }},
        {"moved",
         [](Mesh& m) {
             Mesh other;
             m.MoveTo(other);
         }},
    };
    for (const auto& [name, release] : letGo) {
        SCOPED_TRACE(name);
        Mesh mesh;
        ComPtr<IMeshBuilder_SV> b = BuilderOf(mesh);
        AddSquare(b.Get());
        b->AddTriangle(0, 1, 2);
        release(mesh);
        EXPECT_EQ(b->AddTriangle(0, 1, 3), status::kBadIndex);
        EXPECT_EQ(mesh.GetCount(), 0);
        b->AddVertex(0, 2, 0, nullptr);
        b->AddVertex(1, 2, 0, nullptr);
        ASSERT_EQ(b->AddTriangle(3, 5, 4), status::kOk);
        EXPECT_NEAR(AuditMesh(mesh).area, 0.5, 1e-12);
    }
}

} // namespace
} // namespace svgeom::test
