// Tests of the planar mesher: regions filled exactly and never overlapped, the corner and segment
// steps, the front's preparation and its failures.

#include "planar_fixture.h"

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/surface/meshers/except_meshing.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

class MeshEdge2DTest : public ::testing::Test
{
protected:
    void SetUp() override { m_mesher.SetMesh(&m_mesh); }
    ~MeshEdge2DTest() override { m_mesh.ClearAll(); }

    void Add(const std::vector<C2DPoint>& corners, double step = 0.0) { AddOutline(m_mesher, corners, step); }
    bool Mesh(double s)
    {
        m_mesher.SetSamplingDist(s);
        return m_mesher.GenerateMesh();
    }

    Mesh2D m_mesh;
    MeshEdge2D m_mesher;
};

// Without the crossing test the thin strip fails and the star folds a triangle over.
TEST_F(MeshEdge2DTest, RegionsAreFilledExactlyAndNeverOverlap)
{
    struct Run
    {
        double s;
        double boundaryStep; ///< 0: the corners alone
    };
    for (const Outline& outline : Outlines()) {
        for (const Run run : {Run{1.0, 1.0}, Run{0.5, 0.5}, Run{0.3, 1.0}, Run{1.0, 0.25}, Run{0.5, 0.0}}) {
            SCOPED_TRACE(outline.name + " s=" + std::to_string(run.s) + " step=" + std::to_string(run.boundaryStep));
            m_mesher.ClearFront();
            Add(outline.corners, run.boundaryStep);
            const int boundary = static_cast<int>(m_mesher.GetCount());
            ASSERT_TRUE(Mesh(run.s));
            const PlanarAudit planar = AuditPlanar(m_mesh);
            EXPECT_EQ(planar.negative, 0u);
            EXPECT_EQ(planar.audit.degenerate, 0u);
            EXPECT_NEAR(planar.audit.area, outline.area, 1e-9 * outline.area);
            EXPECT_EQ(planar.audit.euler, 1);
            EXPECT_EQ(planar.audit.boundaryEdges, static_cast<std::size_t>(boundary));
            EXPECT_TRUE(m_mesher.IsEmpty());
        }
    }
}

TEST_F(MeshEdge2DTest, EveryStepKeepsTheFrontAndItsSortedListConsistent)
{
    for (const Outline& outline : Outlines()) {
        SCOPED_TRACE(outline.name);
        m_mesher.ClearFront();
        m_mesh.ClearAll();
        Add(outline.corners, 0.5);
        m_mesher.SetSamplingDist(0.5);
        ASSERT_TRUE(m_mesher.Init());
        int steps = 0;
        while (m_mesher.GetCount() > 3) {
            ASSERT_TRUE(m_mesher.IsValid()) << "after step " << steps;
            ASSERT_TRUE(m_mesher.MakeStep());
            ++steps;
        }
        EXPECT_FALSE(m_mesher.MakeStep());
        EXPECT_NEAR(AuditPlanar(m_mesh).audit.area, outline.area, 1e-9 * outline.area);
    }
}

/// The corners of the mesh's triangles in list order.
std::vector<double> CornersOf(const Mesh2D& mesh)
{
    std::vector<double> xy;
    for (POSITION pos = mesh.GetHeadPosition(); pos != nullptr;) {
        const Triangle2D* t = mesh.GetNext(pos);
        for (int k = 0; k < Triangle2D::kCorners; ++k) {
            xy.push_back(t->GetCorner(k)->X());
            xy.push_back(t->GetCorner(k)->Y());
        }
    }
    return xy;
}

/// The outline meshed at s, by a whole run or (stepwise) by single steps after `Init`.
std::vector<double> MeshCorners(const Outline& outline, double s, bool stepwise)
{
    Mesh2D mesh;
    MeshEdge2D mesher;
    mesher.SetMesh(&mesh);
    AddOutline(mesher, outline.corners, s);
    mesher.SetSamplingDist(s);
    if (stepwise) {
        EXPECT_TRUE(mesher.Init());
        while (mesher.MakeStep()) {
        }
    } else {
        EXPECT_TRUE(mesher.GenerateMesh());
    }
    std::vector<double> xy = CornersOf(mesh);
    mesh.ClearAll();
    return xy;
}

TEST(MeshEdge2DRepeat, MeshingTheSameBoundaryTwiceGivesTheSameMesh)
{
    for (const Outline& outline : Outlines()) {
        SCOPED_TRACE(outline.name);
        EXPECT_EQ(MeshCorners(outline, 0.4, false), MeshCorners(outline, 0.4, false));
    }
}

// A run finds the front near a step through its point grid; single steps outside a run visit the
// whole front. Both must take the same steps, also where the grid has many cells.
TEST(MeshEdge2DRepeat, ARunAndSingleStepsGiveTheSameMesh)
{
    for (const Outline& outline : Outlines()) {
        for (const double s : {1.0, 0.4, 0.2}) {
            SCOPED_TRACE(outline.name + " s=" + std::to_string(s));
            const std::vector<double> run = MeshCorners(outline, s, false);
            EXPECT_FALSE(run.empty());
            EXPECT_EQ(run, MeshCorners(outline, s, true));
        }
    }
}

TEST_F(MeshEdge2DTest, ATriangleGivesOneTriangleEitherWayRound)
{
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        m_mesher.ClearFront();
        std::vector<C2DPoint> corners{{0, 0}, {4, 0}, {0, 3}};
        if (reversed) {
            std::swap(corners[1], corners[2]);
        }
        Add(corners);
        ASSERT_TRUE(Mesh(1.0));
        EXPECT_EQ(m_mesh.GetCount(), 1);
        EXPECT_EQ(m_mesher.GetRetiredCount(), 3);
    }
}

TEST_F(MeshEdge2DTest, CornerStepsPlaceTheirPointOnTheBisector)
{
    // Four points: where the bisector meets the chord, here the square's centre.
    Add({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    m_mesher.SetSamplingDist(1.0);
    ASSERT_TRUE(m_mesher.Init());
    const POSITION corner = m_mesher.GetSortedList().GetHead();
    MeshEdgePoint2D* x = nullptr;
    ASSERT_TRUE(m_mesher.CreatePointCorn(corner, x));
    EXPECT_NEAR(x->X(), 1.0, 1e-12);
    EXPECT_NEAR(x->Y(), 1.0, 1e-12);
    delete x;

    // More points: at 0.95 s from the corner, or at the mean of its two sides when that is less.
    m_mesher.ClearFront();
    Add({{0, 0}, {3, 0}, {3, 3}, {1.5, 3}, {0, 3}});
    ASSERT_TRUE(m_mesher.Init());
    struct Corner
    {
        C2DPoint R, N;
        double reach;
    };
    for (const auto& [R, N, reach] : {Corner{{0, 3}, {3, 0}, 0.95}, Corner{{0, 0.4}, {1, 0}, 0.7}}) {
        C2DPoint out;
        EXPECT_DOUBLE_EQ(m_mesher.CalcNewPointCorn(C2DPoint(0, 0), R, N, out), reach);
        EXPECT_NEAR(out.X(), reach / std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(out.Y(), reach / std::sqrt(2.0), 1e-12);
    }
}

TEST_F(MeshEdge2DTest, ACornerWhoseNeighboursAreCloserThanTheSamplingIsClosed)
{
    Add({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 0.5}});
    m_mesher.SetSamplingDist(2.0);
    ASSERT_TRUE(m_mesher.Init());
    const POSITION head = m_mesher.GetSortedList().GetHead();
    const int before = static_cast<int>(m_mesher.GetCount());
    EXPECT_TRUE(m_mesher.MakeStepCorner(head));
    EXPECT_EQ(m_mesh.GetCount(), 1);
    EXPECT_EQ(static_cast<int>(m_mesher.GetCount()), before - 1);
    EXPECT_TRUE(m_mesher.IsValid());
}

// A cap on a wall's rim: the rim is sampled at a little under half the cap's sampling distance, so
// that every rim point's neighbours are closer than s. Closing such a flat corner over its
// neighbours would leave a triangle of three rim points, as thin as the rim is fine.
TEST_F(MeshEdge2DTest, AFinelySampledCircleGetsNoSliverAtItsRim)
{
    constexpr double kMinAngle = 15.0 * kRulePi / 180.0;
    for (const int n : {24, 64, 128, 256}) {
        SCOPED_TRACE(n);
        m_mesher.ClearFront();
        std::vector<C2DPoint> rim;
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * kRulePi * i / n;
            rim.emplace_back(std::cos(a), std::sin(a));
        }
        Add(rim);
        const double spacing = rim[0].Dist(rim[1]);
        ASSERT_TRUE(Mesh(2.04 * spacing));
        const PlanarAudit planar = AuditPlanar(m_mesh);
        EXPECT_EQ(planar.negative, 0u);
        EXPECT_EQ(planar.audit.euler, 1);
        EXPECT_EQ(planar.audit.boundaryEdges, static_cast<std::size_t>(n));
        EXPECT_GT(planar.smallestAngle, kMinAngle);
    }
}

TEST_F(MeshEdge2DTest, CoincidentPointsAreMergedBeforeMeshing)
{
    // The pair inside the loop and the pair that closes it, closer than 1e-10 of the extent 4.
    Add({{0, 0}, {4, 0}, {4, 2e-10}, {4, 4}, {0, 4}, {1e-10, 0}});
    EXPECT_TRUE(m_mesher.CheckEdge());
    EXPECT_EQ(m_mesher.GetCount(), 4);
    ASSERT_TRUE(Mesh(1.0));
    EXPECT_NEAR(AuditPlanar(m_mesh).audit.area, 16.0, 1e-9);
}

TEST_F(MeshEdge2DTest, CoincidenceIsJudgedAtTheFrontsOwnSize)
{
    // A chamfer of 5e-7 is a feature of a square of side 4, and so is one of 5e-13 of a square of
    // side 4e-6: the same shape keeps the same points at any size.
    for (const double side : {4.0, 4e-6}) {
        SCOPED_TRACE(side);
        m_mesher.ClearFront();
        const double cut = 1.25e-7 * side;
        Add({{0, 0}, {side, 0}, {side, side - cut}, {side - cut, side}, {0, side}});
        EXPECT_TRUE(m_mesher.CheckEdge());
        EXPECT_EQ(m_mesher.GetCount(), 5);
    }
}

TEST_F(MeshEdge2DTest, AFrontOfTooFewPointsLeavesNoMeshNotAnOldOne)
{
    Add({{0, 0}, {4, 0}, {0, 4}});
    ASSERT_TRUE(Mesh(1.0));
    ASSERT_EQ(m_mesh.GetCount(), 1);

    m_mesher.ClearFront();
    Add({{0, 0}, {4, 0}, {4, 1e-10}});
    EXPECT_FALSE(m_mesher.GenerateMesh());
    EXPECT_TRUE(m_mesh.IsEmpty());
    EXPECT_TRUE(m_mesher.IsEmpty());
}

TEST_F(MeshEdge2DTest, AReversedBoundaryHasNoConvexCorner)
{
    Add({{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    try {
        Mesh(1.0);
        FAIL() << "meshed a reversed boundary";
    } catch (const GeometryException& e) {
        EXPECT_EQ(e.GetMessage(), "Invalid edge");
        EXPECT_FALSE(e.GetReason().empty()) << "the host reads no reason";
        EXPECT_EQ(e.GetClassName(), "MeshEdge2D");
        EXPECT_EQ(e.GetFunction(), "MakeStep()");
    }
    EXPECT_TRUE(m_mesh.IsEmpty());
}

TEST_F(MeshEdge2DTest, TheOtherOrientationMeshesAClockwiseBoundary)
{
    for (const Outline& outline : Outlines()) {
        SCOPED_TRACE(outline.name);
        m_mesher.ClearFront();
        m_mesher.SetOrientation(false);
        Add({outline.corners.rbegin(), outline.corners.rend()}, 0.5);
        ASSERT_TRUE(Mesh(0.5));
        const PlanarAudit planar = AuditPlanar(m_mesh);
        EXPECT_EQ(planar.negative, m_mesh.GetCount());
        EXPECT_NEAR(planar.audit.area, outline.area, 1e-9 * outline.area);
        EXPECT_EQ(planar.audit.euler, 1);
    }
}

TEST_F(MeshEdge2DTest, ASelfCrossingBoundaryFailsWithoutAMesh)
{
    // A bow tie: every way of filling it overlaps or leaves the outline.
    Add({{0, 0}, {4, 4}, {4, 0}, {0, 4}}, 0.5);
    EXPECT_THROW(Mesh(0.5), GeometryException);
    EXPECT_TRUE(m_mesh.IsEmpty());
}

TEST_F(MeshEdge2DTest, SamplingDistances)
{
    Add({{0, 0}, {6, 0}, {6, 2}, {0, 2}});
    m_mesher.SetSamplingDist(0.0);
    EXPECT_DOUBLE_EQ(m_mesher.GetSamplingDist(), 6.0);
    m_mesher.SetSamplingDist(0.5);
    EXPECT_DOUBLE_EQ(m_mesher.GetSamplingDist(), 0.5);
    EXPECT_THROW(m_mesher.SetSamplingDist(std::nan("")), GeometryException);
    MeshEdge2D empty;
    EXPECT_EQ(empty.GetMaxDist(), -1e307);

    // A region far too large for its step is refused rather than counted past any budget.
    m_mesher.ClearFront();
    Add({{0, 0}, {1e12, 0}, {1e12, 1e12}, {0, 1e12}});
    EXPECT_THROW(Mesh(0.01), GeometryException);
    EXPECT_TRUE(m_mesh.IsEmpty());
}

TEST_F(MeshEdge2DTest, TheSortedListFollowsTheAngles)
{
    Add({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
    ASSERT_TRUE(m_mesher.Init());
    EXPECT_TRUE(m_mesher.IsValid());
    double prev = -1.0;
    for (POSITION sort = m_mesher.GetSortedList().GetHeadPosition(); sort != nullptr;) {
        const double angle = m_mesher.GetAngle(m_mesher.GetSortedList().GetNext(sort));
        EXPECT_GE(angle, prev);
        prev = angle;
    }
    // The reflex corner at (2, 1) comes last.
    const POSITION last = m_mesher.GetSortedList().GetTail();
    EXPECT_DOUBLE_EQ(m_mesher.GetAt(last)->X(), 2.0);
    EXPECT_GT(m_mesher.GetAngle(last), kRulePi);
}

} // namespace
} // namespace svgeom::test
