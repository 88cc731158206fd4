// The advancing-front mesher on flat cells: triangle counts of small squares, the area and edge
// lengths of a larger rectangle, orientation against the patch normal and repeatability.

#include "surface/mesh_edge_cell_fixture.h"
#include "svgeom/foundation/geo2d/uni_quad.h"
#include "svgeom/surface/meshers/except_meshing.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace svgeom {
namespace {

using test::FlatCell;
using test::TriangleCorners;

constexpr double kSampler = 1.25;

struct Stats
{
    double area = 0.0;
    double longestEdge = 0.0;
    int against = 0;
};

// Area, longest edge and the triangles whose normal points away from the patch normal (−y).
Stats Measure(const std::vector<TriangleCorners>& triangles)
{
    Stats out;
    for (const auto& t : triangles) {
        const SMat a(t[0][0], t[0][1], t[0][2]);
        const SMat b(t[1][0], t[1][1], t[1][2]);
        const SMat c(t[2][0], t[2][1], t[2][2]);
        const SMat n = SMat().CrossProd(b - a, c - a);
        out.area += 0.5 * n.Norm();
        out.against += n[1] > 0.0 ? 1 : 0;
        out.longestEdge = std::max({out.longestEdge, a.Dist(b), b.Dist(c), c.Dist(a)});
    }
    return out;
}

void MeshCell(FlatCell& cell, double sampler)
{
    MeshEdge mesher(sampler, &cell.Cell());
    mesher.GenerateMeshEx();
    EXPECT_TRUE(mesher.IsEmpty());
}

struct SquareCase
{
    double side;
    std::size_t triangles;
};

TEST(MeshEdgeMesher, SmallSquaresGiveTheirTriangleCounts)
{
    for (const SquareCase c : {SquareCase{0.8, 2}, SquareCase{1.0, 4}}) {
        FlatCell cell(c.side, c.side, kSampler);
        MeshCell(cell, kSampler);
        const auto triangles = cell.Triangles();
        EXPECT_EQ(triangles.size(), c.triangles) << c.side;
        const Stats stats = Measure(triangles);
        EXPECT_NEAR(stats.area, c.side * c.side, 1e-9) << c.side;
        EXPECT_EQ(stats.against, 0) << c.side;
    }
}

TEST(MeshEdgeMesher, RectangleIsCoveredWithEdgesNearTheSampler)
{
    FlatCell cell(6.0, 10.0, kSampler);
    MeshCell(cell, kSampler);
    const auto triangles = cell.Triangles();
    const test::MeshAudit audit = test::Audit(triangles);
    const Stats stats = Measure(triangles);
    EXPECT_NEAR(audit.area, 60.0, 1e-9);
    EXPECT_EQ(stats.against, 0);
    EXPECT_EQ(audit.degenerate, 0u);
    EXPECT_LT(stats.longestEdge, 1.5 * kSampler);
    EXPECT_EQ(audit.euler, 1);
}

TEST(MeshEdgeMesher, TrapezoidAndTriangleLikeCellsAreCovered)
{
    struct Shape
    {
        double p0, p1, q0, q1;
        double area;
    };
    // A trapezoid, and a cell whose end side has collapsed to a point.
    for (const Shape s : {Shape{0.0, 2.0, 6.0, 5.0, 45.0}, Shape{0.0, 3.0, 6.0, 3.0, 30.0}}) {
        FlatCell cell(10.0, s.p0, s.p1, s.q0, s.q1, kSampler);
        MeshCell(cell, kSampler);
        const Stats stats = Measure(cell.Triangles());
        EXPECT_NEAR(stats.area, s.area, 1e-9) << s.area;
        EXPECT_EQ(stats.against, 0) << s.area;
    }
}

TEST(MeshEdgeMesher, MeshingTwiceGivesTheSameMesh)
{
    FlatCell first(7.0, 9.0, kSampler);
    FlatCell second(7.0, 9.0, kSampler);
    MeshCell(first, kSampler);
    MeshCell(second, kSampler);
    const auto a = first.Triangles();
    const auto b = second.Triangles();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i], b[i]) << i;
    }
}

TEST(MeshEdgeMesher, ExhaustedBudgetIsRetriedInGridModeAndThenReported)
{
    FlatCell cell(6.0, 10.0, kSampler);
    MeshEdge mesher(kSampler, &cell.Cell());
    // One simplex per dimension: a budget of 15 steps, far too few for this cell.
    mesher.SetSectionSize(kSampler);
    EXPECT_EQ(mesher.GetAdjustedSimplPerDim(), 1);
    try {
        mesher.GenerateMeshEx();
        FAIL() << "the run cannot finish";
    } catch (const ExceptMeshing& e) {
        EXPECT_EQ(e.GetCause(), ExceptMeshing::eCauseNoProgress);
    }
    EXPECT_TRUE(mesher.IsGridMode());
}

TEST(MeshEdgeMesher, InvalidSamplerFailsBeforeMeshing)
{
    FlatCell cell(6.0, 10.0, kSampler);
    for (const double s : {0.0, -1.0, std::nan("")}) {
        MeshEdge mesher(s, &cell.Cell());
        EXPECT_THROW(mesher.GenerateMesh(false), GeometryException) << s;
        EXPECT_EQ(cell.GetMesh().GetCount(), 0);
    }
}

TEST(MeshEdgeMesher, CylinderPatchIsMeshedOnTheCylinderFacingOutward)
{
    constexpr double kRadius = 3.0;
    test::CylinderPatch cylinder(kRadius, 0.0, 0.5 * kRulePi, false);
    CellQuad cell;
    cell.SetPatch(&cylinder.Patch());
    cell.CreateTopologicalAttrib(false);
    cell.SetCornerVertexes();
    MeshEdge mesher(1.0, &cell);
    mesher.GenerateMeshEx();
    Mesh& mesh = cell.GetMeshRef();
    ASSERT_GT(mesh.GetCount(), 0);
    double area = 0.0;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        SMat centre;
        for (int i = 0; i < 3; ++i) {
            const Vertex* v = s->GetVtx(i);
            const SMat& p = v->GetPoint();
            EXPECT_NEAR(std::hypot(p[0], p[1]), kRadius, 1e-9);
            // The points the mesher placed carry the surface normal; the sides' are the cell's.
            if (UniQuad::IsInsideOpen(v->GetParam())) {
                SMat n;
                v->GetNormal(0, n);
                EXPECT_NEAR(n.Prod(SMat(p[0] / kRadius, p[1] / kRadius, 0.0)), 1.0, 1e-9);
            }
            centre = centre + p;
        }
        const SMat& a = s->GetVtx(0)->GetPoint();
        const SMat face = SMat().CrossProd(s->GetVtx(1)->GetPoint() - a, s->GetVtx(2)->GetPoint() - a);
        EXPECT_GT(face.Prod(SMat(centre[0], centre[1], 0.0)), 0.0);
        area += 0.5 * face.Norm();
    }
    // The chords cut a little off the quarter cylinder of length 10.
    const double surface = 0.5 * std::numbers::pi * kRadius * test::kBundleLength;
    EXPECT_LT(area, surface);
    EXPECT_GT(area, 0.98 * surface);
}

// The placement in the parameter square walks along its ray to the border ahead of the corner;
// a ray that leaves the square at once has no border ahead and no walk backwards either.
TEST(MeshEdgeMesher, TheParameterPlacementNeedsTheBorderAheadOfItsCorner)
{
    FlatCell cell(10.0, 10.0, kSampler);
    MeshEdge mesher(kSampler, &cell.Cell());
    C2DPoint out;
    try {
        mesher.CalcNewPointParam(C2DPoint(0.0, 0.5), C2DPoint(0.0, 0.6), C2DPoint(0.0, 0.4), out);
        ADD_FAILURE() << "placed at " << out.X() << " " << out.Y();
    } catch (const ExceptMeshing& e) {
        EXPECT_EQ(e.GetCause(), ExceptMeshing::eCauseNoProgress);
    }
    // Turned the other way round, the same corner opens into the square.
    mesher.CalcNewPointParam(C2DPoint(0.0, 0.5), C2DPoint(0.0, 0.4), C2DPoint(0.0, 0.6), out);
    EXPECT_GT(out.X(), 0.0);
    EXPECT_LE(out.X(), 1.0);
}

} // namespace
} // namespace svgeom
