/*
 * Checks that a mesh's texture stays in step with its triangles while they are reordered, removed,
 * merged, cut and clipped. The texture has two forms: the compact one of GetTexMesh, whose rows
 * follow the triangle list by index, and the free one of GetFreeTexture, whose 2D triangles are
 * looked up by mesh triangle. ExpandTextureMeshFree(true) goes from the first to the second, and
 * false goes back. A typical test builds a grid with AddGrid, changes the mesh and hands it to
 * ExpectTextureFollows.
 */
#include "mesh/textured_grid.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/buffers/mesh_texture_rows.h"
#include "svgeom/mesh/buffers/mesh_to_buffer_map.h"
#include "svgeom/mesh/flat/mesh2df_ex.h"
#include "svgeom/mesh/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace svgeom::test {
namespace {

/// The triangle at index i of the list.
Simplex* TriangleAt(Mesh& mesh, int i)
{
    // The index counts the list as it stands, so after a removal or insertion it can name another
    // triangle.
    return mesh.GetAt(mesh.FindIndex(i));
}

TEST(MeshTexture, TextureMeshAndFreeFormOnRequest)
{
    Mesh mesh;
    EXPECT_EQ(mesh.GetTexMesh(false), nullptr);
    EXPECT_EQ(mesh.GetFreeTexture(false), nullptr);
    EXPECT_FALSE(mesh.ExpandTextureMeshFree(true));
    Mesh2Df* texture = mesh.GetTexMesh(true);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(mesh.GetTexMesh(true), texture);
    mesh.ClearTexMesh();
    EXPECT_EQ(mesh.GetTexMesh(false), nullptr);

    // A free form made on request goes with its mesh, and a copy takes its source's texture or none.
    Mesh textured;
    AddGrid(textured, 1, 1, true);
    ASSERT_NE(textured.GetFreeTexture(true), nullptr);
    Mesh copy(false);
    copy.m_bClearOnDestroy = false;
    // A texture made beforehand shows that copying an untextured mesh takes away the one already
    // there.
    copy.GetTexMesh(true);
    Mesh plain(false);
    plain.m_bClearOnDestroy = false;
    copy.Copy(plain);
    EXPECT_EQ(copy.GetTexMesh(false), nullptr);
    copy.Copy(textured);
    ExpectTextureFollows(copy);
    copy.RemoveAll(false, true);
}

TEST(MeshTexture, ExpandingAndCompactingKeepTheRows)
{
    Mesh mesh;
    AddGrid(mesh, 2, 1, true);
    EXPECT_FALSE(mesh.ExpandTextureMeshFree(false)) << "compact only";
    EXPECT_TRUE(mesh.ExpandTextureMeshFree(true));
    EXPECT_FALSE(mesh.ExpandTextureMeshFree(true)) << "the free form is still valid";
    Mesh2DfEx* free = mesh.GetFreeTexture(false);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(mesh.GetFreeTexture(true), free);
    EXPECT_EQ(free->GetCount(), 4);
    // Two cells give four triangles, so index 3 is the last one and its 2D triangle must be the
    // tail: expanding keeps the list order.
    EXPECT_EQ(free->GetMappedTriangle(TriangleAt(mesh, 3)), free->GetTail());
    EXPECT_TRUE(mesh.ExpandTextureMeshFree(false));
    EXPECT_EQ(mesh.GetFreeTexture(false), nullptr);
    ExpectTextureFollows(mesh);
}

TEST(MeshTexture, MapAndRebuildAfterReordering)
{
    Mesh mesh;
    AddGrid(mesh, 2, 1, true);
    MeshToBufferMap map;
    mesh.CreateTextureMap(&map);
    for (int i = 0; i < 4; ++i) {
        DWORD row = 99;
        ASSERT_TRUE(map.FindRow(TriangleAt(mesh, i), row));
        EXPECT_EQ(row, static_cast<DWORD>(i));
    }
    // Swap the first two triangles in the list: their texture rows must swap with them.
    Simplex* first = mesh.RemoveHead();
    // The list 0, 1, 2, 3 becomes 1, 0, 2, 3. The map was filled before the swap and still gives
    // each triangle's old row, which RebuildTexMesh needs to reorder the rows.
    mesh.InsertAfter(mesh.GetHeadPosition(), first);
    mesh.RebuildTexMesh(&map);
    ExpectTextureFollows(mesh);
}

TEST(MeshTexture, SubMeshTakesItsRows)
{
    Mesh whole;
    AddGrid(whole, 3, 2, true);
    MeshToBufferMap map;
    whole.CreateTextureMap(&map);
    Mesh sub(false);
    sub.m_bClearOnDestroy = false; // the triangles are whole's
    // Rows 0, 1 and 2 of sub must come from rows 5, 1 and 8 of whole. Three triangles have at most
    // nine distinct points, while the whole grid has 4 x 3 = 12.
    for (int i : {5, 1, 8}) {
        sub.AddTail(TriangleAt(whole, i));
    }
    sub.BuildSubMeshTexture(whole.GetTexMesh(), &map);
    ExpectTextureFollows(sub);
    EXPECT_LE(sub.GetTexMesh()->GetVertexCount(), 9U) << "points no row uses are dropped";
}

TEST(MeshTexture, ProjectionOntoTheXyPlaneKeepsXAndY)
{
    Mesh mesh;
    AddGrid(mesh, 2, 2, false);
    struct Owning : Mesh2DfEx
    {
        ~Owning() override { ClearAll(); }
    } out;
    MFrame frame;
    mesh.Project(frame, out);
    ASSERT_EQ(out.GetCount(), mesh.GetCount());
    // The 2 by 2 grid has 3 x 3 = 9 points but its eight triangles have 24 corners, so corners at
    // one point must share a texel.
    EXPECT_EQ(out.m_listTexels.GetCount(), 9);
    POSITION t = out.GetHeadPosition();
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        const Triangle2D* triangle = out.GetNext(t);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(triangle->GetCorner(i)->X(), (*s->GetVtx(i))[0]);
            EXPECT_EQ(triangle->GetCorner(i)->Y(), (*s->GetVtx(i))[1]);
        }
    }
}

TEST(MeshTexture, RowsFollowRemovalReversalAndExtraction)
{
    Mesh mesh;
    AddGrid(mesh, 4, 3, true);
    mesh.RemoveSimplexAt(mesh.FindIndex(5), true);
    ExpectTextureFollows(mesh);
    TWPtrListBase2<Simplex> some;
    some.AddTail(TriangleAt(mesh, 3));
    some.AddTail(TriangleAt(mesh, 10));
    mesh.RemoveSimplexes(some, true);
    ExpectTextureFollows(mesh);
    mesh.SwapOrientation();
    ExpectTextureFollows(mesh);

    Mesh sub(false);
    sub.m_bClearOnDestroy = false;
    sub.AddTail(TriangleAt(mesh, 0));
    sub.AddTail(TriangleAt(mesh, 7));
    // RemoveSubMesh leaves the two triangles undeleted, so these pointers take them over. They are
    // fetched before the call, while the indices still name the triangles that sub lists.
    std::unique_ptr<Simplex> first(TriangleAt(mesh, 0));
    std::unique_ptr<Simplex> seventh(TriangleAt(mesh, 7));
    mesh.RemoveSubMesh(sub, false, false);
    EXPECT_EQ(mesh.GetCount(), 19);
    ExpectTextureFollows(mesh);

    BoxEx box;
    box.Include(SMat(2.5, -1.0, -1.0));
    box.Include(SMat(10.0, 10.0, 1.0));
    Mesh out(false);
    out.m_bClearOnDestroy = false;
    // These two untextured triangles lie between x = -10 and -9, so the limit of -5.0 below keeps
    // them out of the check. The loop at the end relies on them staying at the head of the list.
    AddGrid(out, 1, 1, false, -10.0);
    mesh.ExtractMin(box, true, out, nullptr, false);
    ExpectTextureFollows(mesh);
    ExpectTextureFollows(out, -5.0);
    while (out.GetCount() > 2) {
        mesh.AddTail(out.RemoveTail()); // back to their owner
    }
    out.ClearLists();
}

TEST(MeshTexture, RowsFollowMergesOfTexturedAndPlainMeshes)
{
    struct Case
    {
        bool ownTextured;
        bool srcTextured;
        bool replica;
    };
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, false},
                         Case{false, true, true}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.ownTextured << c.srcTextured << c.replica);
        Mesh own;
        AddGrid(own, 2, 2, c.ownTextured, -10.0);
        Mesh src;
        AddGrid(src, 3, 1, c.srcTextured, 0.0);
        if (c.replica) {
            own.MergeReplica(&src, false, true, false, nullptr, nullptr, nullptr, false);
        } else {
            own.Merge(&src);
            src.RemoveAll(false, true); // own owns the shared triangles now
        }
        EXPECT_EQ(own.GetCount(), 14);
        // The limits keep the check to the textured part: own lies between x = -10 and -8, src
        // between 0 and 3, and -5 separates them. With own plain the check starts at -5; with src
        // plain it ends there.
        ExpectTextureFollows(own, c.ownTextured ? -1e300 : -5.0, c.srcTextured ? 1e300 : -5.0);
    }
}

TEST(MeshTexture, PiecesOfACutTriangleInterpolateTheirTexels)
{
    Mesh mesh;
    AddGrid(mesh, 2, 1, true);
    Simplex* cut = TriangleAt(mesh, 0); // (0,0), (1,0), (1,1)
    Vertex* mid = mesh.CreateTempVertex();
    mid->Set(1.0, 0.5, 0.0);
    {
        // The rows are set up while the mesh is unchanged, and AddPiece gets cut as the source of
        // each piece's texels before cut is removed. The block ends the life of rows before the
        // texture is checked.
        MeshTextureRows rows(mesh);
        ASSERT_TRUE(rows.IsActive());
        auto* a = new Simplex(cut->GetVtx(0), cut->GetVtx(1), mid);
        auto* b = new Simplex(cut->GetVtx(0), mid, cut->GetVtx(2));
        rows.AddPiece(a, cut);
        rows.AddPiece(b, cut);
        mesh.RemoveSimplexAt(mesh.GetHeadPosition(), true);
        mesh.AddTail(a);
        mesh.AddTail(b);
    }
    EXPECT_EQ(mesh.GetCount(), 5);
    ExpectTextureFollows(mesh);
}

TEST(MeshTexture, AGridKeepsUvAtEveryCornerThroughRemovalReversalMergeAndClip)
{
    Mesh mesh;
    AddGrid(mesh, 6, 4, true);
    mesh.RemoveSimplexAt(mesh.FindIndex(9), true);
    mesh.SwapOrientation();
    Mesh other;
    AddGrid(other, 2, 4, true, 6.0);
    mesh.Merge(&other);
    other.RemoveAll(false, true);
    ExpectTextureFollows(mesh);
    // 1 + 0.4 x 0.4 = 1.16, so dividing by its root gives unit length. The slanted plane crosses
    // cells, and the clip makes corners that are not grid points, with interpolated texels.
    const SMat normal = SMat(1.0, 0.4, 0.0) * (1.0 / std::sqrt(1.16));
    mesh.Clip(Plane(SMat(2.3, 1.1, 0.0), normal), nullptr, false);
    ExpectTextureFollows(mesh, -1e300, 1e300, 1e-5F);
}

TEST(MeshTexture, TheFreeFormLosesRemovedTrianglesAndLendsCopiesToASubMesh)
{
    Mesh mesh;
    AddGrid(mesh, 2, 2, true);
    mesh.UpdateVertexList(); // keeps the corner that only the removed triangle uses
    Mesh2DfEx* free = mesh.GetFreeTexture(true);
    ASSERT_EQ(free->GetCount(), 8);
    Simplex* gone = TriangleAt(mesh, 2);
    mesh.RemoveSimplexAt(mesh.FindIndex(2), true);
    EXPECT_EQ(free->GetCount(), 7);
    EXPECT_EQ(free->GetMappedTriangle(gone), nullptr);
    EXPECT_TRUE(free->IsValid(&mesh));

    Mesh sub(false);
    sub.m_bClearOnDestroy = false;
    sub.AddTail(TriangleAt(mesh, 4));
    sub.AddTail(TriangleAt(mesh, 0));
    Mesh2DfEx* subFree = sub.GetFreeTexture(true);
    // Emptied first, so that the two triangles counted below come from GetSubmesh alone.
    subFree->ClearAll();
    free->GetSubmesh(&mesh, &sub);
    ASSERT_EQ(subFree->GetCount(), 2);
    // sub lists triangle 4 before triangle 0, so the copy for 4 is the head and the one for 0 the
    // tail.
    EXPECT_NE(subFree->GetHead(), free->GetMappedTriangle(TriangleAt(mesh, 4))) << "a copy";
    EXPECT_EQ(subFree->GetHead()->GetCorner(1)->X(), free->GetMappedTriangle(TriangleAt(mesh, 4))->GetCorner(1)->X());
    EXPECT_EQ(subFree->GetMappedTriangle(TriangleAt(mesh, 0)), subFree->GetTail());
    sub.ExpandTextureMeshFree(false);
    ExpectTextureFollows(sub);
    mesh.ExpandTextureMeshFree(false);
    ExpectTextureFollows(mesh);
}

} // namespace
} // namespace svgeom::test
