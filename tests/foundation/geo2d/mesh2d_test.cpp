/*
 * Tests indexed triangle meshes: Mesh2Df with its 2D points, and MeshBufferedBase with rows of a
 * chosen size. Vertices and simplexes sit in separate buffers, and a simplex refers to vertices by
 * row number, so removing or merging vertices must renumber the simplexes and the map from outside
 * vertices to rows. Fan supplies the usual starting mesh, and SameMesh compares results by rows.
 */
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/mesh2df.h"

#include "foundation/base/xml_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace svgeom {
namespace {

using test::LoadedXml;
using test::XmlRoundTrip;
using Triple = std::array<DWORD, 3>;

Triple Simplex(const MeshBufferedBase& mesh, std::size_t row)
{
    // The corners start as zeros, so a failed read gives (0, 0, 0) along with the reported
    // failure.
    Triple corners{};
    EXPECT_TRUE(mesh.GetSimplexIndecies(row, corners.data()));
    return corners;
}

C2DPoint Vertex(const Mesh2Df& mesh, std::size_t i)
{
    C2DPoint p;
    EXPECT_TRUE(mesh.GetVertex(i, p));
    return p;
}

/// Two triangles over five points; point 4 is used by none.
Mesh2Df Fan()
{
    Mesh2Df mesh;
    // Each buffer gets its full row count before any row is set, because setting a row past the
    // end fails instead of growing the buffer.
    mesh.CreateVertexBuffer(5);
    const double uv[5][2] = {{0.0, 0.0}, {0.5, 0.0}, {0.5, 0.5}, {0.25, 0.75}, {0.9, 0.9}};
    for (std::size_t i = 0; i < 5; ++i) {
        mesh.SetVertex(i, uv[i][0], uv[i][1]);
    }
    mesh.CreateSimplexBuffer(2);
    mesh.SetSimplex(0, 0, 1, 2);
    mesh.SetSimplex(1, 0, 2, 3);
    return mesh;
}

// Compares points exactly and in order, so an equal shape with renumbered points counts as
// different. The vertex map is not compared. Checking the counts first keeps the row reads below
// within both meshes.
bool SameMesh(const Mesh2Df& a, const Mesh2Df& b)
{
    if (a.GetVertexCount() != b.GetVertexCount() || a.GetSimplexCount() != b.GetSimplexCount()) {
        return false;
    }
    for (std::size_t i = 0; i < a.GetVertexCount(); ++i) {
        if (Vertex(a, i).X() != Vertex(b, i).X() || Vertex(a, i).Y() != Vertex(b, i).Y()) {
            return false;
        }
    }
    for (std::size_t row = 0; row < a.GetSimplexCount(); ++row) {
        if (Simplex(a, row) != Simplex(b, row)) {
            return false;
        }
    }
    return true;
}

TEST(Mesh2Df, PointsAndTrianglesAreIndexedRows)
{
    Mesh2Df mesh = Fan();
    // A point row holds two 4-byte coordinates, and a triangle row holds three 4-byte indices.
    EXPECT_EQ(mesh.GetVertexBuffer().GetRowSize(), 8);
    EXPECT_EQ(mesh.GetSimplexBuffer().GetRowSize(), 12);
    EXPECT_DOUBLE_EQ(Vertex(mesh, 3).Y(), 0.75);
    EXPECT_EQ(Simplex(mesh, 1), (Triple{0, 2, 3}));
    EXPECT_EQ(mesh.GetVertexIndex(1, 2), 3u);
    // Only rows 0 and 1 exist, so a missing simplex yields kNoIndex and not a usable row number.
    EXPECT_EQ(mesh.GetVertexIndex(2, 0), MeshBufferedBase::kNoIndex);
    EXPECT_EQ(mesh.GetVertexData(1, 2), mesh.GetVertexBuffer().GetRow(3));
    EXPECT_EQ(mesh.GetVertexData(5, 0), nullptr);

    // Out of range writes and reads change nothing.
    EXPECT_FALSE(mesh.SetVertex(5, 1.0, 1.0));
    EXPECT_FALSE(mesh.SetSimplex(2, 0, 1, 2));
    C2DPoint untouched(7.0, 7.0);
    EXPECT_FALSE(mesh.GetVertex(5, untouched));
    EXPECT_EQ(untouched.X(), 7.0);

    EXPECT_TRUE(mesh.RemoveSimplex(0));
    // The surviving triangle has moved down to row 0, so row 1 no longer exists. Row numbers held
    // from before a removal may be stale.
    EXPECT_FALSE(mesh.RemoveSimplex(1));
    ASSERT_EQ(mesh.GetSimplexCount(), 1u);
    EXPECT_EQ(Simplex(mesh, 0), (Triple{0, 2, 3}));
}

TEST(Mesh2Df, BasicRectangleIsTheUnitSquareCounterClockwise)
{
    // Starting from a filled mesh shows that the rectangle replaces old content and does not add
    // to it.
    Mesh2Df mesh = Fan();
    mesh.CreateBasicRectangle();
    ASSERT_EQ(mesh.GetVertexCount(), 4u);
    ASSERT_EQ(mesh.GetSimplexCount(), 2u);
    double area = 0.0;
    for (std::size_t row = 0; row < 2; ++row) {
        const Triple t = Simplex(mesh, row);
        const C2DPoint a = Vertex(mesh, t[0]);
        const C2DPoint b = Vertex(mesh, t[1]);
        const C2DPoint c = Vertex(mesh, t[2]);
        // This cross product is twice the signed area, positive when a, b, c run
        // counter-clockwise. Two positive halves that add up to 1 match the unit square.
        const double twice = (b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X());
        EXPECT_GT(twice, 0.0);
        area += 0.5 * twice;
    }
    EXPECT_DOUBLE_EQ(area, 1.0);
}

TEST(Mesh2Df, NarrowIndicesWidenWhenAVertexNeedsIt)
{
    MeshBufferedBase mesh(4);
    mesh.CreateVertexBuffer(4, 70000);
    // The index width is picked here from the current vertex count, so the vertex buffer has to be
    // created first. 16 bits reach only row 65535.
    mesh.CreateSimplexBufferAuto(2);
    EXPECT_EQ(mesh.GetIndexSize(), 4) << "70000 rows do not fit 16 bits";

    mesh.CreateVertexBuffer(4, 10);
    mesh.CreateSimplexBufferAuto(2);
    EXPECT_EQ(mesh.GetIndexSize(), 2);
    mesh.SetSimplex(0, 1, 2, 3);
    // 65536 is the first index that 16 bits cannot hold. Widening changes the row layout, so the
    // row already stored with narrow indices must be converted too, as the check of row 0
    // confirms.
    mesh.SetSimplex(1, 4, 65536, 9);
    EXPECT_EQ(mesh.GetIndexSize(), 4);
    EXPECT_EQ(Simplex(mesh, 0), (Triple{1, 2, 3}));
    EXPECT_EQ(Simplex(mesh, 1), (Triple{4, 65536, 9}));
}

TEST(Mesh2Df, RemovingUnusedPointsRenumbersTrianglesAndMap)
{
    Mesh2Df mesh = Fan();
    mesh.SetSimplex(0, 1, 3, 2); // point 0 is now unused too
    mesh.SetSimplex(1, 3, 2, 1);
    const int vertexA = 0;
    const int vertexB = 0;
    // The map is keyed by address, so the equal values of vertexA and vertexB do not matter.
    // Passing true creates the map if there is none, and the reference is used again after the
    // removal, which must update this map in place.
    auto& map = *mesh.GetMapVtxToTexelInd(true);
    map[&vertexA] = 3;
    map[&vertexB] = 4;

    const std::vector<DWORD> oldToNew = mesh.RemoveUnusedVerticies();
    const DWORD none = MeshBufferedBase::kNoIndex;
    // Indexed by old row: points 1, 2 and 3 close up to 0, 1 and 2, while the unused 0 and 4 get
    // kNoIndex. Triangle (1, 3, 2) therefore becomes (0, 2, 1).
    EXPECT_EQ(oldToNew, (std::vector<DWORD>{none, 0, 1, 2, none}));
    ASSERT_EQ(mesh.GetVertexCount(), 3u);
    EXPECT_EQ(Simplex(mesh, 0), (Triple{0, 2, 1}));
    EXPECT_DOUBLE_EQ(Vertex(mesh, 2).Y(), 0.75);
    EXPECT_EQ(map.at(&vertexA), 2u);
    // An entry whose point was removed stays in the map with kNoIndex, so users of the map must
    // test for that value.
    EXPECT_EQ(map.at(&vertexB), none);
}

TEST(Mesh2Df, CopyIsDeepAndMergeAppends)
{
    Mesh2Df mesh = Fan();
    const int vertex = 0;
    (*mesh.GetMapVtxToTexelInd(true))[&vertex] = 2;
    Mesh2Df copy;
    mesh.CopyTo(copy);
    EXPECT_TRUE(SameMesh(copy, mesh));
    // Passing false asks for the map without creating one, so this check would expose a copy that
    // dropped it.
    ASSERT_NE(copy.GetMapVtxToTexelInd(false), nullptr);
    EXPECT_EQ(copy.GetMapVtxToTexelInd(false)->at(&vertex), 2u);
    copy.SetVertex(0, 0.125, 0.125);
    EXPECT_EQ(Vertex(mesh, 0).X(), 0.0) << "the copy owns its rows";

    Mesh2Df merged = Fan();
    Mesh2Df square;
    square.CreateBasicRectangle();
    const int squareVertex = 0;
    (*square.GetMapVtxToTexelInd(true))[&squareVertex] = 1;
    ASSERT_TRUE(merged.Merge(square));
    ASSERT_EQ(merged.GetVertexCount(), 9u);
    ASSERT_EQ(merged.GetSimplexCount(), 4u);
    // Appended indices shift by the 5 points already present, so (0, 2, 3) becomes (5, 7, 8), and
    // the mapped row 1 becomes 6.
    EXPECT_EQ(Simplex(merged, 3), (Triple{5, 7, 8}));
    EXPECT_DOUBLE_EQ(Vertex(merged, 7).X(), 1.0);
    EXPECT_EQ(merged.GetMapVtxToTexelInd(false)->at(&squareVertex), 6u);

    Mesh2Df empty;
    ASSERT_TRUE(empty.Merge(square));
    EXPECT_TRUE(SameMesh(empty, square));

    MeshBufferedBase other(12);
    other.CreateVertexBuffer(12, 1);
    // Rows of 12 bytes cannot join rows of 8. The refusal must come before anything is appended,
    // so the count stays at 9.
    EXPECT_FALSE(merged.Merge(other)) << "vertex rows of another layout";
    EXPECT_EQ(merged.GetVertexCount(), 9u);
}

TEST(Mesh2Df, XmlRoundTrip)
{
    const Mesh2Df mesh = Fan();
    XmlRoundTrip([&](PCExBase& pc) { EXPECT_TRUE(Mesh2Df(mesh).PersistXML(pc)); },
                 [&](PCExBase& pc) {
                     Mesh2Df loaded;
                     ASSERT_TRUE(loaded.PersistXML(pc));
                     EXPECT_TRUE(SameMesh(loaded, mesh));
                 });
    // An empty mesh comes back empty.
    XmlRoundTrip([&](PCExBase& pc) { EXPECT_TRUE(Mesh2Df().PersistXML(pc)); },
                 [&](PCExBase& pc) {
                     // Loading into a filled mesh proves that an empty record clears the old rows.
                     Mesh2Df loaded = Fan();
                     ASSERT_TRUE(loaded.PersistXML(pc));
                     EXPECT_EQ(loaded.GetVertexCount(), 0u);
                     EXPECT_EQ(loaded.GetSimplexCount(), 0u);
                 });
}

TEST(Mesh2Df, BadXmlLeavesTheMeshAsItWas)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    // "AQAAAAIAAAAFAAAA" is one row (1, 2, 5); "AAAAAAAAAAA=" is one 8-byte point.
    const Case cases[] = {
        {"no simplexes", R"(<D><VB N="1" RS="8">AAAAAAAAAAA=</VB></D>)"},
        {"index past the points",
         R"(<D><VB N="1" RS="8">AAAAAAAAAAA=</VB><SB N="1" RS="12">AQAAAAIAAAAFAAAA</SB></D>)"},
        {"odd index width", R"(<D><VB N="1" RS="8">AAAAAAAAAAA=</VB><SB N="1" RS="3">AAAA</SB></D>)"},
        {"count against bytes", R"(<D><VB N="2" RS="8">AAAAAAAAAAA=</VB><SB N="0" RS="12"></SB></D>)"},
    };
    // Each text breaks one rule: the simplex buffer is absent, index 5 points past a single
    // vertex, 3 bytes a row leave one byte per index, or two rows of 8 are declared over 8 bytes
    // of data.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedXml loaded(c.text);
        // A mesh with content reveals a load that replaces one buffer before finding the other
        // unusable.
        Mesh2Df mesh = Fan();
        EXPECT_FALSE(mesh.PersistXML(loaded.pc));
        EXPECT_TRUE(SameMesh(mesh, Fan()));
    }
}

} // namespace
} // namespace svgeom
