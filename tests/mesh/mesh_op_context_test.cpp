// The mesh context that operations outside the mesh carry.

#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_op_context.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom::test {
namespace {

TEST(MeshOpContext, WithoutAMeshNothingHappens)
{
    // A context without a mesh must accept the calls and leave the target alone: red stays 0 in
    // `a` although `b` holds 9.
    const MeshOpContext none;
    EXPECT_EQ(none.GetFormat(), nullptr);
    EXPECT_FALSE(none.IsExtendedVertexData());
    VertexDword a;
    VertexDword b;
    b.SetColor(9, 9, 9, 9);
    none.CopyVertexData(&a, &b);
    none.InterpolateVertexExtensionData(&a, &b, &b, 0.5F);
    EXPECT_EQ(a.m_color[0], 0);
}

TEST(MeshOpContext, ColouredMeshesCopyAndMixColours)
{
    Mesh mesh;
    mesh.SetShading(true);
    MeshOpContext ctx;
    ctx = MeshOpContext(&mesh);
    // The addresses are compared: the context hands out the mesh's own format, not a copy, so the
    // mesh has to outlive it.
    EXPECT_EQ(ctx.GetFormat(), &mesh.GetFormat());
    EXPECT_TRUE(ctx.IsExtendedVertexData());
    // Temporary vertices that are never put in a triangle stay with the caller, hence the
    // unique_ptr.
    std::unique_ptr<Vertex> a(mesh.CreateTempVertex());
    std::unique_ptr<Vertex> b(mesh.CreateTempVertex());
    std::unique_ptr<Vertex> c(mesh.CreateTempVertex());
    VertexDword::FromVertex(a.get())->SetColor(0, 0, 0, 0);
    VertexDword::FromVertex(b.get())->SetColor(200, 100, 50, 250);
    ctx.CopyVertexData(c.get(), b.get());
    EXPECT_EQ(VertexDword::FromVertex(c.get())->m_color[1], 100);
    ctx.InterpolateVertexExtensionData(c.get(), a.get(), b.get(), 0.5F);
    // Halfway between 0 and 200 is 100, with 1 allowed for rounding. The copy above had left 200
    // here, so the mix must overwrite it.
    EXPECT_NEAR(VertexDword::FromVertex(c.get())->m_color[0], 100, 1);
    Mesh plain;
    EXPECT_FALSE(MeshOpContext(&plain).IsExtendedVertexData());
}

} // namespace
} // namespace svgeom::test
