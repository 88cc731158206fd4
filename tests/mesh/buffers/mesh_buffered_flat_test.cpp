// Flat vertex buffers: one row per vertex normal, triangles addressing the normal they use.

#include "mesh/mesh_fixture.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/mesh/buffers/mesh_buffered_flat.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <cstring>

namespace svgeom::test {
namespace {

float FloatField(const MeshBufferedFlat& flat, std::size_t row, std::size_t field)
{
    float f = 0;
    std::memcpy(&f, flat.GetFields().GetFieldData(row, field), sizeof f);
    return f;
}

/// One triangle whose vertices carry one normal each, (0, 0, 1).
std::array<Vertex*, 3> Triangle(Mesh& mesh)
{
    std::array<Vertex*, 3> v{};
    const SMat corners[3] = {SMat(1, 2, 3), SMat(2, 2, 3), SMat(1, 3, 3)};
    for (int i = 0; i < 3; ++i) {
        v[i] = mesh.CreateTempVertex();
        v[i]->SetPoint(corners[i]);
        v[i]->SetNormal(0, SMat(0, 0, 1));
    }
    mesh.AddTriangle(v[0], v[1], v[2]);
    return v;
}

TEST(MeshBufferedFlat, OneRowPerNormalAndCornersPickTheirNormal)
{
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    MeshBufferedFlat flat;
    flat.Copy(&mesh, false, nullptr);
    ASSERT_EQ(flat.GetVertexCount(), 24U);
    ASSERT_EQ(flat.GetSimplexCount(), 12U);
    EXPECT_EQ(flat.GetFields().GetFieldCount(), 6U);
    EXPECT_FALSE(flat.IsShading());
    EXPECT_FALSE(flat.IsTexture());
    // Each corner's row holds its vertex and the normal of the face it belongs to.
    std::size_t row = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos; ++row) {
        const Simplex* s = mesh.GetNext(pos);
        SMat face;
        s->GetFaceNormal(face);
        for (int c = 0; c < 3; ++c) {
            const DWORD r = flat.GetVertexIndex(row, c);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(FloatField(flat, r, k), static_cast<float>(s->GetVtx(c)->GetPoint()[k]));
                EXPECT_NEAR(FloatField(flat, r, 3 + k), face[k], 1e-6);
            }
        }
    }
}

TEST(MeshBufferedFlat, ColourAndMirror)
{
    Mesh mesh;
    mesh.SetShading(true);
    const auto v = Triangle(mesh);
    VertexDword::FromVertex(v[0])->SetColor(0x11, 0x22, 0x33, 0x44);
    MeshBufferedFlat flat;
    const Plane mirror(SMat(0, 0, 0), SMat(0, 0, 1));
    Plane copy = mirror;
    flat.Copy(&mesh, false, &copy);
    ASSERT_EQ(flat.GetVertexCount(), 3U);
    EXPECT_TRUE(flat.IsShading());
    const BYTE* colour = flat.GetFields().GetFieldData(0, 6);
    EXPECT_EQ(colour[0], 0x33);
    EXPECT_EQ(colour[1], 0x22);
    EXPECT_EQ(colour[2], 0x11);
    EXPECT_EQ(colour[3], 0x44);
    EXPECT_EQ(FloatField(flat, 0, 2), -3.0F);
    EXPECT_EQ(FloatField(flat, 0, 5), -1.0F);
    DWORD corners[3] = {};
    flat.GetSimplexIndecies(0, corners);
    EXPECT_EQ(corners[1], 1U); // the corner order stays
}

TEST(MeshBufferedFlat, TextureAndShadingTogetherReadTheColour)
{
    Mesh mesh;
    mesh.SetShading(true);
    const auto v = Triangle(mesh);
    VertexDword::FromVertex(v[1])->SetColor(1, 2, 3, 4);
    v[1]->GetParam().SetX(0.5);
    MeshBufferedFlat flat;
    flat.Copy(&mesh, true, nullptr);
    ASSERT_EQ(flat.GetFields().GetFieldCount(), 9U);
    EXPECT_TRUE(flat.IsTexture());
    EXPECT_EQ(FloatField(flat, 1, 6), 0.5F); // the vertex's own parameters without a texture mesh
    EXPECT_EQ(flat.GetFields().GetFieldData(1, 8)[2], 1);
}

TEST(MeshBufferedFlat, AVertexWithoutNormalsTakesItsFaceNormal)
{
    Mesh mesh;
    const auto v = Triangle(mesh);
    v[2]->SetRank(0, false);
    v[2]->Set(1, 2, 4); // the face leans now
    MeshBufferedFlat flat;
    flat.Copy(&mesh, false, nullptr);
    ASSERT_EQ(flat.GetVertexCount(), 3U);
    SMat face;
    mesh.GetHead()->GetFaceNormal(face);
    EXPECT_NEAR(FloatField(flat, 2, 4), face[1], 1e-6);
    EXPECT_EQ(flat.GetVertexIndex(0, 2), 2U);
}

// A listed vertex that has no normal and that no triangle uses (a host's `IMeshAlgor::AddVertex`)
// takes no row: the rows are counted as they are filled (it wrote one row past the buffer).
TEST(MeshBufferedFlat, AnUnusedVertexWithoutNormalsTakesNoRow)
{
    Mesh mesh;
    Triangle(mesh);
    mesh.UpdateState(false, true);
    Vertex* unused = mesh.CreateTempVertex();
    unused->Set(5, 5, 5);
    mesh.m_listVtx.AddVertex(unused);
    MeshBufferedFlat flat;
    flat.Copy(&mesh, false, nullptr);
    EXPECT_EQ(flat.GetVertexCount(), 3U);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(flat.GetVertexIndex(0, c), static_cast<DWORD>(c));
    }
}

TEST(MeshBufferedFlat, AnEmptyMeshLeavesTheBuffers)
{
    Mesh mesh;
    Triangle(mesh);
    MeshBufferedFlat flat;
    flat.Copy(&mesh, false, nullptr);
    Mesh empty;
    flat.Copy(&empty, true, nullptr);
    EXPECT_EQ(flat.GetVertexCount(), 3U);
    EXPECT_FALSE(flat.IsTexture());
}

} // namespace
} // namespace svgeom::test
