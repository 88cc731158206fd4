// Front splitting: a cut across a cell meshed as two fronts, the cut's own points in near-sides
// mode, and whole runs with the grid or the near-sides search forced on a tapering cell.

#include "surface/mesh_edge_cell_fixture.h"
#include "svgeom/surface/meshers/except_meshing.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

using test::FlatCell;
using test::ModedMeshEdge;

constexpr double kSampler = 1.25;

double Area(FlatCell& cell)
{
    return test::Audit(cell.Triangles()).area;
}

// The front position of the boundary point nearest to (x, z).
POSITION Nearest(const MeshEdge& mesher, double x, double z)
{
    POSITION best = nullptr;
    double dist = 1e300;
    for (POSITION pos = mesher.GetHeadPosition(); pos != nullptr;) {
        const POSITION at = pos;
        const SMat& p = mesher.GetNext(pos)->GetPoint();
        const double d = std::hypot(p[0] - x, p[2] - z);
        if (d < dist) {
            dist = d;
            best = at;
        }
    }
    return best;
}

TEST(MeshEdgeSplit, CutAcrossTheCellMeshesBothParts)
{
    FlatCell cell(6.0, 10.0, kSampler);
    MeshEdge mesher(kSampler, &cell.Cell());
    mesher.Init();
    const int before = mesher.GetCount();
    const POSITION a = Nearest(mesher, 0.0, 5.0);
    const POSITION b = Nearest(mesher, 6.0, 5.0);
    mesher.SetCollision(a, b);
    mesher.Bifurcate();
    // The parent keeps the cut's ends next to each other; the other part is meshed already.
    EXPECT_EQ(mesher.NextPos(a), b);
    EXPECT_LT(mesher.GetCount(), before);
    EXPECT_GT(cell.GetMesh().GetCount(), 0);
    mesher.GenerateMesh(true);
    EXPECT_NEAR(Area(cell), 60.0, 1e-9);
}

TEST(MeshEdgeSplit, NearSidesCutGetsPointsOfItsOwn)
{
    FlatCell cell(6.0, 10.0, kSampler);
    ModedMeshEdge mesher(kSampler, &cell.Cell(), false, 1.0);
    mesher.Init();
    const POSITION a = Nearest(mesher, 0.0, 5.0);
    const POSITION b = Nearest(mesher, 6.0, 5.0);
    mesher.SetCollision(a, b);
    mesher.Bifurcate();
    // 6 / 1.25 needs 5 steps: four points between the ends.
    int between = 0;
    for (POSITION pos = mesher.NextPos(a); pos != b; pos = mesher.NextPos(pos)) {
        ++between;
    }
    EXPECT_EQ(between, 4);
    mesher.GenerateMesh(true);
    EXPECT_NEAR(Area(cell), 60.0, 1e-9);
}

TEST(MeshEdgeSplit, ACollisionWithAMissingEndDoesNothing)
{
    FlatCell cell(6.0, 10.0, kSampler);
    MeshEdge mesher(kSampler, &cell.Cell());
    mesher.Init();
    const int count = mesher.GetCount();
    mesher.SetCollision(mesher.GetHeadPosition(), nullptr);
    mesher.Bifurcate();
    EXPECT_EQ(mesher.GetCount(), count);
    EXPECT_EQ(cell.GetMesh().GetCount(), 0);
}

TEST(MeshEdgeSplit, TaperingCellMeshesInEveryMode)
{
    // From a width of 10 down to 0.5 over a length of 12.
    struct Mode
    {
        bool grid;
        double nearSides;
    };
    for (const Mode m : {Mode{false, -1.0}, Mode{true, -1.0}, Mode{false, 3.0}}) {
        FlatCell cell(12.0, 0.0, 4.75, 10.0, 5.25, kSampler);
        ModedMeshEdge mesher(kSampler, &cell.Cell(), m.grid, m.nearSides);
        mesher.GenerateMesh(false);
        EXPECT_NEAR(Area(cell), 63.0, 1e-9) << m.grid << " " << m.nearSides;
        EXPECT_TRUE(mesher.IsEmpty());
    }
}

TEST(MeshEdgeSplit, ANearRangeWithoutABeginIsUsedUpInOneCircuit)
{
    // A cell shorter than two sampling distances: no point of its long sides lies a sampling
    // distance away from the start, so neither range gets a begin. With the sides never parting
    // by the threshold, the walk from the joined start meets no end of its own.
    FlatCell cell(6.0, 2.0, kSampler);
    ModedMeshEdge mesher(kSampler, &cell.Cell(), false, 100.0);
    mesher.SetJoinedEdgesFlags(true, false);
    mesher.Init();
    EXPECT_FALSE(mesher.IsNearSidesMode());
    EXPECT_GT(mesher.GetCount(), 3);
}

} // namespace
} // namespace svgeom
