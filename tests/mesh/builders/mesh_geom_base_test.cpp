/*
 * Runs the mesh builder on small meshes whose counts, areas and coordinates can be worked out by
 * hand: grids, fans, loose triangles and a unit cube. Each test hands its own Mesh to a
 * MeshGeomBase, which works on that mesh directly, so the checks read either the mesh afterwards
 * or the arrays and maps that were filled. Arrays that come out of GetPatchData belong to the
 * caller, who frees them with delete[] before the pointers are used again. Triangles that are
 * taken out of a mesh but not freed are likewise deleted by the test.
 */
#include "mesh/mesh_fixture.h"

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace svgeom {
namespace {

/// One triangle in z = 0 on new vertices without normals.
Simplex* AddFlatTriangle(Mesh& mesh, double x)
{
    Vertex* v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = mesh.CreateTempVertex();
        // The corners are (x, 0), (x + 1, 0) and (x, 1). They run counter-clockwise seen from +z,
        // so the face normal is +z, which the patch data checks rely on.
        v[i]->SetPoint(SMat(x + (i == 1 ? 1 : 0), i == 2 ? 1 : 0, 0));
    }
    return mesh.AddTriangle(v[0], v[1], v[2]);
}

TEST(MeshGeomBase, RectangularGridsHaveAQuadInEveryCell)
{
    struct Case
    {
        unsigned nu;
        unsigned nv;
        int triangles;
    };
    // A grid of nu by nv nodes has (nu − 1)(nv − 1) cells with two triangles each: 3 by 2 gives 2
    // · 1 · 2 = 4 and 3 by 3 gives 8. A single row of nodes has no cell, so 1 by 4 keeps its four
    // vertices but gets no triangle.
    for (const Case c : {Case{3, 2, 4}, Case{1, 4, 0}, Case{3, 3, 8}}) {
        SCOPED_TRACE(c.nu * 10 + c.nv);
        std::vector<double> pos;
        std::vector<double> nrm;
        // The second index runs fastest: node (a, b) is number a · nv + b in both arrays, so in
        // the 3 by 2 grid node (2, 1) is number 5, the last.
        for (unsigned a = 0; a < c.nu; ++a) {
            for (unsigned b = 0; b < c.nv; ++b) {
                pos.insert(pos.end(), {double(a), double(b), 0.0});
                nrm.insert(nrm.end(), {0.0, 0.0, 1.0});
            }
        }
        Mesh mesh;
        MeshGeomBase(&mesh).ConstructRectangularMesh(pos.data(), nrm.data(), c.nu, c.nv);
        EXPECT_EQ(mesh.m_listVtx.GetCount(), static_cast<int>(c.nu * c.nv));
        EXPECT_EQ(mesh.GetCount(), c.triangles);
        // The cells are unit squares, so the area equals the number of cells, and it is 0 for the
        // single row.
        EXPECT_NEAR(test::AuditMesh(mesh).area, (c.nu - 1.0) * (c.nv - 1.0), 1e-12);
        SMat n;
        mesh.m_listVtx.GetHead()->GetNormal(0, n);
        EXPECT_EQ(n[2], 1.0);
    }
}

TEST(MeshGeomBase, FansStandOnTheOriginOrOnTheChord)
{
    for (const bool bSector : {true, false}) {
        SCOPED_TRACE(bSector);
        Mesh mesh;
        // Two steps over a quarter circle of radius 1 give three arc points, which make four
        // vertices with the centre. The sector's centre is the origin; the chord from (1, 0) to
        // (0, 1) has its middle at (0.5, 0.5).
        MeshGeomBase(&mesh).ConstructSectorOrChord(bSector, 1.0, std::numbers::pi / 2, 2);
        ASSERT_EQ(mesh.m_listVtx.GetCount(), 4);
        EXPECT_EQ(mesh.GetCount(), 2);
        const SMat& centre = mesh.m_listVtx.GetHead()->GetPoint();
        EXPECT_NEAR(centre[0], bSector ? 0.0 : 0.5, 1e-15);
        EXPECT_NEAR(centre[1], bSector ? 0.0 : 0.5, 1e-15);
        // The centre is vertex 0, so vertex 2 is the second arc point, at 45 degrees. It is the
        // same for both kinds of fan.
        const SMat& middle = mesh.m_listVtx.GetAt(mesh.m_listVtx.FindIndex(2))->GetPoint();
        EXPECT_NEAR(middle[0], std::sqrt(0.5), 1e-15);
        EXPECT_NEAR(middle[1], std::sqrt(0.5), 1e-15);
    }
}

TEST(MeshGeomBase, PatchDataOfOneTriangle)
{
    Mesh mesh;
    AddFlatTriangle(mesh, 0.0);
    MeshGeomBase geom(&mesh);
    float* verts = nullptr;
    unsigned char* indices = nullptr;
    unsigned n = 0;
    // An index size of 3 is refused: the answer is 0 triangles and the pointer stays null, so
    // nothing has to be freed before the next call.
    EXPECT_EQ(geom.GetPatchData(&verts, n, 3, &indices, false, nullptr, nullptr), 0U);
    EXPECT_EQ(verts, nullptr);

    ASSERT_EQ(geom.GetPatchData(&verts, n, MeshGeomBase::kIndexSize16, &indices, false, nullptr, nullptr), 1U);
    ASSERT_EQ(n, 3U);
    // Corners without a normal take the face normal.
    for (unsigned k = 0; k < n; ++k) {
        // Without colour or texture a row is six floats, the point and then the normal, so offset
        // 5 is the normal's z.
        EXPECT_EQ(verts[k * 6 + 5], 1.0F);
    }
    // Each 16-bit index is stored with its low byte first.
    EXPECT_EQ(indices[0] | indices[1] << 8, 0);
    EXPECT_EQ(indices[2] | indices[3] << 8, 1);
    EXPECT_EQ(indices[4] | indices[5] << 8, 2);
    delete[] verts;
    delete[] indices;

    // The mirror plane z = 1 takes the points from z = 0 to 2 · 1 − 0 = 2 and turns the normal to
    // −z. The corners are then named in the order 0, 2, 1, since the old order would wind against
    // the new normal.
    Plane mirror(SMat(0, 0, 1), SMat(0, 0, 1));
    ASSERT_EQ(geom.GetPatchData(&verts, n, MeshGeomBase::kIndexSize32, &indices, false, nullptr, &mirror), 1U);
    // The low two of the four bytes are enough here, as the indices are 0 to 2.
    const auto index = [&](int i) { return indices[4 * i] | indices[4 * i + 1] << 8; };
    EXPECT_EQ(index(0), 0);
    EXPECT_EQ(index(1), 2);
    EXPECT_EQ(index(2), 1);
    EXPECT_EQ(verts[2], 2.0F);
    EXPECT_EQ(verts[5], -1.0F);
    delete[] verts;
    delete[] indices;
}

TEST(MeshGeomBase, PatchDataCarriesColourOrTexture)
{
    Mesh mesh;
    // Colour is switched on before the fan is built, because vertices made earlier would have no
    // colour word.
    mesh.SetShading(true);
    MeshGeomBase geom(&mesh);
    // Three steps give four arc points, and with the centre five vertices.
    geom.ConstructSectorOrChord(true, 1.0, 1.0, 3);
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        Vertex* v = mesh.m_listVtx.GetNext(pos);
        v->GetParam()[0] = v->GetPoint()[0];
        v->GetParam()[1] = 2.0 * v->GetPoint()[1];
    }
    float* verts = nullptr;
    unsigned char* indices = nullptr;
    unsigned n = 0;
    ASSERT_EQ(geom.GetPatchData(&verts, n, MeshGeomBase::kIndexSize16, &indices, false, nullptr, nullptr), 3U);
    EXPECT_EQ(n, 5U); // rows of 7 floats, the last a colour word, read from coloured vertices
    delete[] verts;
    delete[] indices;
    ASSERT_EQ(geom.GetPatchData(&verts, n, MeshGeomBase::kIndexSize16, &indices, true, nullptr, nullptr), 3U);
    for (unsigned k = 0; k < n; ++k) {
        // With texture a row has eight floats, and the pair at offsets 6 and 7 stands where the
        // colour word was. The parameters were set to (x, 2y), so each row can be checked against
        // its own point.
        EXPECT_FLOAT_EQ(verts[k * 8 + 6], verts[k * 8]);
        EXPECT_FLOAT_EQ(verts[k * 8 + 7], 2.0F * verts[k * 8 + 1]);
    }
    delete[] verts;
    delete[] indices;
}

// A vertex made before its mesh took colour has no colour to give: its word is zero, however the
// memory after it reads.
TEST(MeshGeomBase, PatchDataColoursOnlyColouredVertices)
{
    Mesh mesh;
    mesh.SetShading(true);
    auto* red = dynamic_cast<VertexDword*>(mesh.CreateTempVertex());
    auto* green = dynamic_cast<VertexDword*>(mesh.CreateTempVertex());
    ASSERT_NE(red, nullptr);
    ASSERT_NE(green, nullptr);
    red->SetColor(0x11, 0x22, 0x33, 0x44);
    green->SetPoint(SMat(1, 0, 0));
    green->SetColor(0, 0xFF, 0, 0xFF);
    // The plain vertex is built in a block as large as a coloured one and filled with 0xFF. Code
    // that took it for a coloured vertex would read set bits there instead of giving 0, yet would
    // stay within the array.
    alignas(VertexDword) std::array<unsigned char, sizeof(VertexDword)> storage;
    storage.fill(0xFF);
    Vertex* plain = new (storage.data()) Vertex(0, 1, 0);
    Simplex* s = mesh.AddTriangle(red, green, plain);
    float* verts = nullptr;
    unsigned char* indices = nullptr;
    unsigned n = 0;
    ASSERT_EQ(
        MeshGeomBase(&mesh).GetPatchData(&verts, n, MeshGeomBase::kIndexSize16, &indices, false, nullptr, nullptr), 1U);
    ASSERT_EQ(n, 3U);
    const auto word = [&](unsigned k) {
        std::uint32_t w = 0;
        std::memcpy(&w, &verts[k * 7 + 6], sizeof w);
        return w;
    };
    EXPECT_EQ(word(0), 0x44112233U); // alpha, red, green, blue from the top byte down
    EXPECT_EQ(word(1), 0xFF00FF00U);
    EXPECT_EQ(word(2), 0U);
    delete[] verts;
    delete[] indices;
    // The mesh lets go of its elements without freeing them, because the plain vertex lives in a
    // local array and must not reach delete. The triangle goes before the vertices it points to,
    // and plain gets just its destructor call.
    mesh.RemoveAll(false, false);
    delete s;
    delete red;
    delete green;
    plain->~Vertex();
}

// A vertex that a host unlisted while triangles still use it gets a row of its own after the
// listed ones: every corner names a row at its own vertex's place, and its data word comes back.
TEST(MeshGeomBase, PatchDataGivesUnlistedCornersARow)
{
    Mesh mesh;
    test::BuildCubeThroughInterfaces(mesh, 0);
    const POSITION head = mesh.m_listVtx.GetHeadPosition();
    Vertex* unlisted = mesh.m_listVtx.GetAt(head);
    unlisted->SetData(77);
    ASSERT_EQ(mesh.GetMeshTopol()->RemoveVertex(head), status::kOk);
    float* verts = nullptr;
    unsigned char* indices = nullptr;
    unsigned n = 0;
    const unsigned triangles =
        MeshGeomBase(&mesh).GetPatchData(&verts, n, MeshGeomBase::kIndexSize32, &indices, false, nullptr, nullptr);
    ASSERT_EQ(triangles, 12U);
    // Seven vertices are still listed, and the unlisted one adds the eighth row.
    EXPECT_EQ(n, 8U);
    std::size_t j = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos; ++j) {
        const Simplex* s = mesh.GetNext(pos);
        for (int c = 0; c < 3; ++c) {
            std::uint32_t k = 0;
            // Corner c of triangle j has index number 3j + c, four bytes each. Copying the bytes
            // avoids reading an integer through a byte pointer.
            std::memcpy(&k, indices + 4 * (3 * j + c), sizeof k);
            ASSERT_LT(k, n);
            const SMat at(verts[6 * k], verts[6 * k + 1], verts[6 * k + 2]);
            EXPECT_EQ(at.Dist(s->GetVtx(c)->GetPoint()), 0.0) << j << " " << c;
        }
    }
    EXPECT_EQ(unlisted->GetData(), 77U);
    delete[] verts;
    delete[] indices;
    mesh.m_listVtx.AddVertex(unlisted); // the mesh frees its vertices through the list
}

TEST(MeshGeomBase, SixteenBitIndicesRefuseMoreVerticesThanTheyCanName)
{
    Mesh mesh;
    // 21846 triangles with three vertices of their own make 65538 vertices, numbered up to 65537,
    // while 16 bits end at 65535. One triangle fewer would still fit.
    for (int i = 0; i < 21846; ++i) {
        AddFlatTriangle(mesh, 2.0 * i);
    }
    MeshGeomBase geom(&mesh);
    float* verts = nullptr;
    unsigned char* indices = nullptr;
    unsigned n = 0;
    EXPECT_EQ(geom.GetPatchData(&verts, n, MeshGeomBase::kIndexSize16, &indices, false, nullptr, nullptr), 0U);
    EXPECT_EQ(indices, nullptr);
    ASSERT_EQ(geom.GetPatchData(&verts, n, MeshGeomBase::kIndexSize32, &indices, false, nullptr, nullptr), 21846U);
    const unsigned char* last = indices + (21846 * 3 - 1) * 4;
    // 65537 is 0x10001, so the third byte has to be read as well; the low two alone would give 1.
    EXPECT_EQ(last[0] | last[1] << 8 | last[2] << 16, 65537);
    delete[] verts;
    delete[] indices;
}

TEST(MeshGeomBase, VertexMapsGivePositionsOrZero)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.UpdateVertexList();
    MeshGeomBase geom(&mesh);
    CMapPtrToPtr map;
    geom.GetVertexMap(map, MeshGeomBase::eVertexMapPosition);
    ASSERT_EQ(map.size(), 8U);
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the vertex's own position has to be kept first.
        const POSITION at = pos;
        EXPECT_EQ(map[mesh.m_listVtx.GetNext(pos)], at);
    }
    geom.GetVertexMap(map, MeshGeomBase::eVertexMapZero);
    for (const auto& [vertex, value] : map) {
        EXPECT_EQ(value, nullptr);
    }
    geom.GetSimplexMap(map);
    // The keys are pointers, so 12 entries rather than 20 show that the eight vertices from the
    // earlier calls are gone from the map.
    EXPECT_EQ(map.size(), 12U);
}

TEST(MeshGeomBase, BackFacesLeaveTheListAlive)
{
    Mesh mesh;
    test::AddCube(mesh);
    // The triangles are noted before the call, because the removed ones are not freed and could no
    // longer be reached through the mesh.
    std::vector<Simplex*> all;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        all.push_back(mesh.GetNext(pos));
    }
    SMat up(0, 0, 1);
    MeshGeomBase(&mesh).RemoveNegativeSimplexes(up, false, false);
    // Only the two triangles of the bottom face point away from +z. The eight on the sides have a
    // normal with z = 0 and stay, so 12 − 2 = 10 remain.
    EXPECT_EQ(mesh.GetCount(), 10);
    for (Simplex* s : all) {
        if (!mesh.Find(s)) {
            SMat n;
            s->GetFaceNormalEx(n);
            EXPECT_LT(n[2], 0.0);
            delete s;
        }
    }
}

TEST(MeshGeomBase, ASharedVertexIsClonedOnceForBothItsTriangles)
{
    Mesh mine;
    Mesh other;
    // The vertex is other's; this mesh uses it without a reference of its own.
    Vertex* shared = other.CreateTempVertex();
    std::vector<Vertex*> own;
    for (int i = 0; i < 4; ++i) {
        own.push_back(mine.CreateTempVertex());
        own.back()->SetPoint(SMat(i, 1, 0));
    }
    mine.AddTriangle(shared, own[0], own[1]);
    mine.AddTriangle(shared, own[2], own[3]);
    Vertex* a = other.CreateTempVertex();
    Vertex* b = other.CreateTempVertex();
    other.AddTriangle(shared, a, b);
    other.UpdateVertexList();

    MeshGeomBase(&mine).CloneSharedVertices(other);
    Vertex* clone = mine.GetHead()->GetVtx(0);
    EXPECT_NE(clone, shared);
    // Both triangles must get the same copy; one copy per corner would tear them apart at the
    // vertex they share.
    EXPECT_EQ(mine.GetTail()->GetVtx(0), clone);
    EXPECT_EQ(mine.GetHead()->GetVtx(1), own[0]);
    // Cloning does not enter the new vertex in this mesh's vertex list, which was never built
    // here.
    EXPECT_TRUE(mine.m_listVtx.IsEmpty());
}

TEST(MeshGeomBase, TextureFromSurfaceParameters)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.UpdateVertexList();
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        Vertex* v = mesh.m_listVtx.GetNext(pos);
        // On the unit cube the parameters are whole numbers from 0 to 2, which a float holds
        // exactly, so the comparisons below need no tolerance.
        v->GetParam()[0] = v->GetPoint()[0] + v->GetPoint()[2];
        v->GetParam()[1] = v->GetPoint()[1];
    }
    MeshGeomBase(&mesh).UpdateTextureMeshFromVertexParams(true);
    const Mesh2Df* tex = mesh.GetTexMesh();
    ASSERT_NE(tex, nullptr);
    ASSERT_EQ(tex->GetSimplexCount(), 12U);
    // Texture triangles have no link to their simplexes but their order, so row counts along with
    // the walk through the list.
    std::size_t row = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos; ++row) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            float u = 0.0F;
            float v = 0.0F;
            tex->GetVertex(tex->GetVertexIndex(row, k), u, v);
            EXPECT_EQ(u, s->GetVtx(k)->GetParam()[0]);
            EXPECT_EQ(v, s->GetVtx(k)->GetParam()[1]);
        }
    }
}

TEST(MeshGeomBase, HeightsOverARectangleCountOnlyVerticesStrictlyOverIt)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.UpdateVertexList();
    MeshGeomBase geom(&mesh);
    Rectangle3D rect;
    // The frame's origin lies one below the cube, so a vertex at height z counts as z + 1.
    rect.GetFrame().SetOrigin(SMat(0, 0, -1));
    rect.GetRange(0) = RangeR1(-0.5, 0.5);
    rect.GetRange(1) = RangeR1(-0.5, 0.5);
    const RangeR1 corner = geom.GetPrizmIntersectionRange(rect);
    EXPECT_EQ(corner.GetMin(), 1.0); // the corners at x = y = 0, at heights 1 and 2 in the frame
    EXPECT_EQ(corner.GetMax(), 2.0);

    rect.GetRange(0) = RangeR1(0.0, 1.0); // the vertices lie on its border
    rect.GetRange(1) = RangeR1(0.0, 1.0);
    EXPECT_TRUE(geom.GetPrizmIntersectionRange(rect).IsEmpty());
    rect.GetRange(0) = RangeR1(3.0, 4.0);
    EXPECT_TRUE(geom.GetPrizmIntersectionRange(rect).IsEmpty());
}

TEST(MeshGeomBase, BackFacesTakeTheirTextureRowsWithThem)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.UpdateVertexList();
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        Vertex* v = mesh.m_listVtx.GetNext(pos);
        // x + 2z is 0, 1, 2 or 3 for the four pairs of x and z, so together with y each cube
        // corner has parameters of its own. A row that belongs to another corner therefore cannot
        // pass unnoticed.
        v->GetParam()[0] = v->GetPoint()[0] + 2.0 * v->GetPoint()[2];
        v->GetParam()[1] = v->GetPoint()[1];
    }
    MeshGeomBase geom(&mesh);
    geom.UpdateTextureMeshFromVertexParams(true);
    std::vector<Simplex*> all;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        all.push_back(mesh.GetNext(pos));
    }
    SMat side(1, 0, 0);
    geom.RemoveNegativeSimplexes(side, false, false);
    ASSERT_EQ(mesh.GetCount(), 10);
    const Mesh2Df* tex = mesh.GetTexMesh();
    // Two triangles face −x and take two rows with them. If the rows stayed, those after the first
    // removed triangle would be matched with the wrong simplex.
    ASSERT_EQ(tex->GetSimplexCount(), 10U);
    std::size_t row = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos; ++row) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            float u = 0.0F;
            float v = 0.0F;
            tex->GetVertex(tex->GetVertexIndex(row, k), u, v);
            EXPECT_EQ(u, s->GetVtx(k)->GetParam()[0]);
            EXPECT_EQ(v, s->GetVtx(k)->GetParam()[1]);
        }
    }
    for (Simplex* s : all) {
        if (!mesh.Find(s)) {
            delete s;
        }
    }
}

} // namespace
} // namespace svgeom
