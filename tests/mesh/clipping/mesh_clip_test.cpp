/*
 * Cuts small meshes with Mesh::Clip and measures what is left, with expected numbers that follow
 * from plain geometry. Clip keeps the side the plane's normal points to, puts new vertices where
 * sides cross the plane and hands them out through an optional list. The tests read the result
 * from outside: area and triangle counts come from test::AuditMesh, the rim from BoundaryLoops.
 * The last argument chooses a plain or a sorted clip; both must keep the same surface, but they
 * answer differently when the whole mesh is kept.
 */
#include "mesh/mesh_fixture.h"

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/sv_scale.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace svgeom {
namespace {

/// The lengths of the boundary loops: chains of sides that no other triangle runs back along.
std::vector<double> BoundaryLoops(const Mesh& mesh)
{
    // Sides are directed pairs of vertex pointers. Neighbours that turn the same way run along
    // their common side in opposite directions, so a side without its reverse lies on the
    // boundary. Two vertices at one place but at different addresses would show up as a gap.
    std::set<std::pair<const Vertex*, const Vertex*>> sides;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            sides.emplace(s->GetVtx(i), s->GetVtx((i + 1) % 3));
        }
    }
    std::map<const Vertex*, const Vertex*> next;
    for (const auto& [a, b] : sides) {
        if (!sides.count({b, a})) {
            // Each vertex has one successor here: a second boundary side leaving the same vertex
            // would replace the first, so loops that touch at a vertex cannot be told apart.
            next[a] = b;
        }
    }
    std::vector<double> loops;
    while (!next.empty()) {
        const Vertex* start = next.begin()->first;
        double length = 0.0;
        for (const Vertex* a = start; next.count(a);) {
            const Vertex* b = next[a];
            // Erasing the entry before stepping on is what ends the walk: back at the start, its
            // entry is gone. It also empties the map for the outer loop.
            next.erase(a);
            length += (b->GetPoint() - a->GetPoint()).Norm();
            a = b;
        }
        loops.push_back(length);
    }
    return loops;
}

Plane ThroughCentre()
{
    // The plane x + y + z = 1.5; dividing (1, 1, 1) by its length √3 gives a unit normal.
    return Plane(SMat(0.5, 0.5, 0.5), SMat(1.0, 1.0, 1.0) * (1.0 / std::sqrt(3.0)));
}

/// No triangle keeps a layer of the clip's, and the edge list stays unbuilt.
void ExpectNoWorkTopology(const Mesh& mesh)
{
    EXPECT_TRUE(mesh.m_listSegm.IsEmpty());
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        EXPECT_EQ(mesh.GetNext(pos)->GetEx(), nullptr);
    }
}

TEST(MeshClip, TheCubeThroughItsCentreKeepsHalfItsSurfaceWithAHexagonalRim)
{
    Mesh mesh;
    test::AddCube(mesh);
    VertexListBase created;
    const Plane pl = ThroughCentre();
    Vertex* last = mesh.Clip(pl, &created, false);

    const test::MeshAudit audit = test::AuditMesh(mesh);
    // The cube's surface is 6 and the plane through its centre halves it by symmetry.
    EXPECT_NEAR(audit.area, 3.0, 1e-12);
    EXPECT_EQ(audit.degenerate, 0U);
    const std::vector<double> loops = BoundaryLoops(mesh);
    ASSERT_EQ(loops.size(), 1U);
    // The rim joins the midpoints of six cube edges. Each of its sides crosses one face and is
    // √(0.5² + 0.5²) = √2 / 2 long, so six make 3√2; extra vertices along a side would not change
    // the sum.
    EXPECT_NEAR(loops[0], 3.0 * std::sqrt(2.0), 1e-12);
    ASSERT_FALSE(created.IsEmpty());
    // When triangles are cut, Clip answers with the vertex it created last, which is also the tail
    // of the list.
    EXPECT_EQ(last, created.GetTail());
    for (POSITION pos = created.GetHeadPosition(); pos;) {
        EXPECT_NEAR(pl.SignedDist(created.GetNext(pos)->GetPoint()), 0.0, 1e-12);
    }
    EXPECT_TRUE(mesh.IsValid(0, false));
    ExpectNoWorkTopology(mesh);

    // A cut triangle goes; clipping again by the same plane changes nothing more.
    Simplex* cut = nullptr;
    for (POSITION pos = mesh.GetHeadPosition(); pos && !cut;) {
        Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            // A corner among the created vertices marks a triangle at the rim.
            if (created.Find(s->GetVtx(i))) {
                cut = s;
            }
        }
    }
    ASSERT_NE(cut, nullptr);
    // Area() is halved to compare with the audited area, and read before the triangle is deleted.
    const double cutArea = 0.5 * cut->Area();
    mesh.RemoveSimplex(cut);
    delete cut;
    // The rim already lies in the plane, so the second clip makes no vertex and a plain clip then
    // answers null.
    EXPECT_EQ(mesh.Clip(pl, nullptr, false), nullptr);
    EXPECT_NEAR(test::AuditMesh(mesh).area, 3.0 - cutArea, 1e-12);
    // Taking out one triangle at the rim dents the boundary but leaves it in one loop.
    EXPECT_EQ(BoundaryLoops(mesh).size(), 1U);
}

TEST(MeshClip, AScaledCubeIsClippedByItsNewSize)
{
    Mesh mesh;
    test::AddCube(mesh);
    // The sampler and the bounding box are built at size 1 on purpose, before scaling. A box still
    // of that size would place the whole cube behind the plane z = 3 used below.
    mesh.CalcSampler(false, false);
    mesh.CreateBoundBox(true);
    mesh.UpdateBoundBox();
    SVScale scale(10.0, 10.0, 10.0);
    mesh.DoScale(scale);
    Box box;
    mesh.GetDimensions(box);
    for (int axis = 0; axis < 3; ++axis) {
        // The flag true asks for the lower limit of the axis, false for the upper one.
        EXPECT_NEAR(box.GetLimit(axis, true), 0.0, 1e-12);
        EXPECT_NEAR(box.GetLimit(axis, false), 10.0, 1e-12);
    }
    mesh.Clip(Plane(SMat(0, 0, 3), SMat(0, 0, 1)), nullptr, false);
    // The top keeps 10 × 10 = 100 and each of the four walls 10 × 7 = 70, together 380; the bottom
    // is gone and the cut is not capped.
    EXPECT_NEAR(test::AuditMesh(mesh).area, 380.0, 1e-9);
    Box clipped;
    mesh.GetDimensions(clipped);
    EXPECT_NEAR(clipped.GetLimit(2, true), 3.0, 1e-12);
}

TEST(MeshClip, PlanesThatMissTheMeshKeepOrDropItWhole)
{
    // One horizontal plane with its normal up. Below the cube it keeps all 12 triangles, above the
    // cube it keeps none.
    struct Case
    {
        const char* name;
        double height;
        bool bSorted;
        std::size_t kept;
        bool answered;
    };
    const Case cases[] = {
        {"below, plain", -1.0, false, 12, false},
        {"above, plain", 2.0, false, 0, false},
        {"below, sorted", -1.0, true, 12, true},
        {"above, sorted", 2.0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        test::AddCube(mesh);
        VertexListBase created;
        Vertex* answer = mesh.Clip(Plane(SMat(0, 0, c.height), SMat(0, 0, 1)), &created, c.bSorted);
        EXPECT_EQ(static_cast<std::size_t>(mesh.GetCount()), c.kept);
        // Only the sorted clip reports a mesh kept whole, through the marker kClipKept. A plain
        // clip answers null both for kept and for dropped, so the count has to tell them apart.
        EXPECT_EQ(answer, c.answered ? Mesh::kClipKept : nullptr);
        EXPECT_TRUE(created.IsEmpty());
    }
}

TEST(MeshClip, SortedAndPlainClipsKeepTheSameSurface)
{
    for (const bool bSorted : {false, true}) {
        SCOPED_TRACE(bSorted);
        Mesh mesh;
        test::AddCube(mesh);
        VertexListBase created;
        // Both ways cut triangles here, so both have a created vertex to answer with.
        EXPECT_NE(mesh.Clip(ThroughCentre(), &created, bSorted), nullptr);
        EXPECT_NEAR(test::AuditMesh(mesh).area, 3.0, 1e-12);
        EXPECT_EQ(BoundaryLoops(mesh).size(), 1U);
        ExpectNoWorkTopology(mesh);
    }
}

TEST(MeshClip, NewVerticesInterpolateColourAndParameters)
{
    Mesh mesh;
    // Shading is set before the vertices are created, since the casts to VertexDword below need
    // vertices that carry a colour.
    mesh.SetShading(true);
    Vertex* a = mesh.CreateTempVertex();
    Vertex* b = mesh.CreateTempVertex();
    Vertex* c = mesh.CreateTempVertex();
    a->SetPoint(SMat(0, 0, -1));
    b->SetPoint(SMat(2, 0, 1));
    c->SetPoint(SMat(0, 2, -1));
    for (Vertex* v : {a, b, c}) {
        // With parameters equal to x and y, linear interpolation must give each new vertex its own
        // x and y again, wherever it lies.
        v->GetParam()[0] = v->GetPoint()[0];
        v->GetParam()[1] = v->GetPoint()[1];
    }
    static_cast<VertexDword*>(a)->SetColor(0, 0, 0, 255);
    static_cast<VertexDword*>(b)->SetColor(200, 100, 50, 255);
    static_cast<VertexDword*>(c)->SetColor(0, 0, 0, 255);
    mesh.AddTriangle(a, b, c);
    VertexListBase created;
    // Only b is in front. The sides a–b and b–c cross z = 0 at (1, 0, 0) and (1, 1, 0), so two
    // vertices are created and the triangle at b remains.
    mesh.Clip(Plane(SMat(0, 0, 0), SMat(0, 0, 1)), &created, false);
    ASSERT_EQ(created.GetCount(), 2);
    for (POSITION pos = created.GetHeadPosition(); pos;) {
        Vertex* v = created.GetNext(pos);
        EXPECT_NEAR(v->GetParam()[0], v->GetPoint()[0], 1e-12);
        EXPECT_NEAR(v->GetParam()[1], v->GetPoint()[1], 1e-12);
    }
    // Halfway from a to b.
    Vertex* mid = created.GetHead()->GetPoint()[1] == 0.0 ? created.GetHead() : created.GetTail();
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char bl = 0;
    unsigned char al = 0;
    static_cast<VertexDword*>(mid)->GetColor(&r, &g, &bl, &al);
    // Half of (200, 100, 50) over black is (100, 50, 25); the tolerance of 1 allows for rounding
    // to whole bytes.
    EXPECT_NEAR(r, 100, 1);
    EXPECT_NEAR(g, 50, 1);
    EXPECT_NEAR(bl, 25, 1);
    EXPECT_EQ(test::AuditMesh(mesh).triangles, 1U);
}

TEST(MeshClip, EveryTriangleAtACrossingEdgeIsCutAtOneVertex)
{
    // Three fins on the edge from (0,0,-1) to (0,0,1), their apexes in front of z = 0.
    Mesh mesh;
    Vertex* a = mesh.CreateTempVertex();
    Vertex* b = mesh.CreateTempVertex();
    a->SetPoint(SMat(0, 0, -1));
    b->SetPoint(SMat(0, 0, 1));
    for (const SMat& apex : {SMat(1, 0, 0.5), SMat(-1, 1, 0.5), SMat(-1, -1, 0.5)}) {
        Vertex* c = mesh.CreateTempVertex();
        c->SetPoint(apex);
        mesh.AddTriangle(a, b, c);
    }
    VertexListBase created;
    mesh.Clip(Plane(SMat(0, 0, 0), SMat(0, 0, 1)), &created, false);
    EXPECT_EQ(created.GetCount(), 4); // one on the shared edge, one on each fin's lower side
    std::set<const Vertex*> atAxis;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            // The set counts vertices by address, so cutting the shared edge anew for each fin
            // would give three entries at the origin instead of one.
            if (s->GetVtx(i)->GetPoint().Norm() < 1e-12) {
                atAxis.insert(s->GetVtx(i));
            }
        }
    }
    EXPECT_EQ(atAxis.size(), 1U);
    // A fin whose apex lies d from the axis has area d; below z = 0 lies the triangle from a to the
    // axis point and to two thirds up its lower side, of area d / 3.
    const double d = 1.0 + 2.0 * std::sqrt(2.0);
    // d is the sum for all three fins, whose apexes lie 1, √2 and √2 from the axis; what is kept
    // is d − d / 3.
    EXPECT_NEAR(test::AuditMesh(mesh).area, 2.0 * d / 3.0, 1e-12);
}

TEST(MeshClip, TextureRowsFollowTheirTriangles)
{
    // A 4 × 4 grid in z = 0 textured with uv = (x, y), clipped by an oblique plane.
    Mesh mesh;
    constexpr int kSide = 4;
    std::vector<Vertex*> v;
    for (int j = 0; j <= kSide; ++j) {
        for (int i = 0; i <= kSide; ++i) {
            Vertex* p = mesh.CreateTempVertex();
            p->SetPoint(SMat(i, j, 0));
            v.push_back(p);
        }
    }
    Mesh2Df* tex = mesh.CreateTexMesh();
    tex->CreateVertexBuffer(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        tex->SetVertex(k, v[k]->GetPoint()[0], v[k]->GetPoint()[1]);
    }
    std::vector<std::array<DWORD, 3>> rows;
    // Vertices were pushed row by row with five to a row, so (1, 2) has index 2 · 5 + 1 = 11.
    const auto at = [](int i, int j) { return static_cast<DWORD>(j * (kSide + 1) + i); };
    for (int j = 0; j < kSide; ++j) {
        for (int i = 0; i < kSide; ++i) {
            rows.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            rows.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    tex->CreateSimplexBuffer(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Triangle and texture row are written in the same order: row r belongs to the r-th
        // triangle of the list, and this pairing must survive the clip.
        mesh.AddTriangle(v[rows[r][0]], v[rows[r][1]], v[rows[r][2]]);
        tex->SetSimplex(r, rows[r][0], rows[r][1], rows[r][2]);
    }
    // The line x + 0.4y = 1.74 runs from (1.74, 0) to (0.14, 4) and meets no grid point, so it
    // cuts through triangles along its whole way.
    mesh.Clip(Plane(SMat(1.3, 1.1, 0), SMat(1.0, 0.4, 0.0) * (1.0 / std::sqrt(1.16))), nullptr, false);

    // The texture mesh is fetched again, so the checks do not rest on the pointer from before the
    // clip.
    tex = mesh.GetTexMesh();
    ASSERT_NE(tex, nullptr);
    ASSERT_EQ(tex->GetSimplexCount(), static_cast<std::size_t>(mesh.GetCount()));
    std::size_t row = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos; ++row) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            float tu = 0.0F;
            float tv = 0.0F;
            ASSERT_TRUE(tex->GetVertex(tex->GetVertexIndex(row, k), tu, tv));
            // Texture coordinates are floats, hence a wider tolerance than for the double
            // positions.
            EXPECT_NEAR(tu, s->GetVtx(k)->GetPoint()[0], 1e-5);
            EXPECT_NEAR(tv, s->GetVtx(k)->GetPoint()[1], 1e-5);
        }
    }
}

TEST(MeshClip, ATriangleInThePlaneStays)
{
    Mesh mesh;
    Vertex* v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = mesh.CreateTempVertex();
        v[i]->SetPoint(SMat(i == 1 ? 1 : 0, i == 2 ? 1 : 0, 0));
    }
    mesh.AddTriangle(v[0], v[1], v[2]);
    // All three corners are at distance 0, which counts as kept; the sorted clip therefore reports
    // the mesh as whole.
    EXPECT_EQ(mesh.Clip(Plane(SMat(0, 0, 0), SMat(0, 0, 1)), nullptr, true), Mesh::kClipKept);
    EXPECT_EQ(mesh.GetCount(), 1);
}

} // namespace
} // namespace svgeom
