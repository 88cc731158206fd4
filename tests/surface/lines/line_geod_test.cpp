#include "surface/patch_fixture.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/lines/line_geod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace svgeom {
namespace {

using test::CylinderPatch;
using test::FlatPatch;

TEST(LineGeod, InteriorPointCountFollowsTheSurfaceLength)
{
    FlatPatch flat(0.0, 4.0);
    LineGeod line;
    line.SetCarrier(&flat.Patch());
    struct Case
    {
        double stepsAlong; ///< the line's length in steps
        int interior;
    };
    // Along the axis the line is 10 long.
    for (const auto& [stepsAlong, interior] : {Case{3.5, 3}, Case{1.07, 0}, Case{1.2, 1}, Case{10.0, 10}}) {
        line.SetEnds(C2DPoint(0.0, 0.5), C2DPoint(1.0, 0.5));
        EXPECT_EQ(line.Sample(10.0 / stepsAlong), interior) << stepsAlong;
        EXPECT_NEAR(line.GetLength(), 10.0, 1e-9);
    }
    // Far more samples than a fixed scratch table of 1500 would hold.
    line.SetEnds(C2DPoint(0.0, 0.5), C2DPoint(1.0, 0.5));
    EXPECT_EQ(line.Sample(0.005), 2000);
    ASSERT_NE(line.GetTable(), nullptr);
    EXPECT_GT(line.GetTable()->GetCount(), 1500);
    EXPECT_NEAR(line.GetLength(), 10.0, 1e-9);
    line.SetEnds(C2DPoint(0.3, 0.3), C2DPoint(0.3, 0.3));
    EXPECT_EQ(line.Sample(1.0), 0);
    EXPECT_EQ(line.GetLength(), 0.0);
    for (const double bad : {0.0, -1.0, std::nan("")}) {
        EXPECT_THROW(line.Sample(bad), GeometryException) << bad;
    }
}

/// On a cylinder the line across is the arc: its sample points lie at even arc lengths, which the
/// refinement and the even length table make exact to the chord error.
TEST(LineGeod, SampledPointsLieAtEvenSurfaceDistances)
{
    CylinderPatch cylinder(3.0, 0.0, 0.5 * kRulePi, false);
    std::unique_ptr<Vertex[]> verts;
    const int n = cylinder.Patch().SampleGeod(C2DPoint(0.5, 0.0), C2DPoint(0.5, 1.0), 0.5, false, verts, 0);
    const double arc = 1.5 * kRulePi;
    ASSERT_EQ(n, static_cast<int>(std::floor(arc / 0.5)));
    for (int i = 0; i < n; ++i) {
        const SMat& p = verts[static_cast<std::size_t>(i)].GetPoint();
        const double angle = std::atan2(p[1], p[0]);
        EXPECT_NEAR(angle * 3.0, (i + 1) * arc / (n + 1), 2e-3) << i;
        EXPECT_NEAR(std::hypot(p[0], p[1]), 3.0, 1e-9);
    }

    Vertex* kept = verts.get();
    const double firstAngle = std::atan2(verts[0].GetPoint()[1], verts[0].GetPoint()[0]);
    ASSERT_EQ(cylinder.Patch().SampleGeod(C2DPoint(0.5, 0.0), C2DPoint(0.5, 1.0), 0.5, true, verts, n), n);
    EXPECT_EQ(verts.get(), kept);
    const SMat& last = verts[static_cast<std::size_t>(n - 1)].GetPoint();
    EXPECT_NEAR(std::atan2(last[1], last[0]), firstAngle, 1e-9);
    EXPECT_NEAR(verts[static_cast<std::size_t>(n - 1)].GetParam().X(), 0.5, 1e-12);
}

TEST(LineGeod, PointAtDistancesFromTheStartAndAPoint)
{
    FlatPatch flat(0.0, 4.0);
    LineGeod line;
    line.SetCarrier(&flat.Patch());
    line.SetEnds(C2DPoint(0.0, 0.0), C2DPoint(1.0, 0.0));
    C2DPoint q;
    // Q beside the line at z = 1: the farthest sample within 3 of Q lies below z = 1 + √5, at
    // most one step of 10/18 short of it.
    line.GetPointAtDist(5.0, 0.0, 0.0, SMat(2.0, 0.0, 1.0), 3.0, q);
    SMat p;
    flat.Patch().GetPointAt(q.X(), q.Y(), p);
    const double reach = 1.0 + std::sqrt(5.0);
    EXPECT_LE(p[2], reach);
    EXPECT_GT(p[2], reach - 10.0 / 18.0);

    try {
        line.GetPointAtDist(12.0, 0.0, 0.0, SMat(0.0, 0.0, 10.5), 1.0, q);
        FAIL() << "no exception";
    } catch (const GeometryException& failure) {
        EXPECT_EQ(failure.GetType(), GeometryException::eOutOfRange);
        EXPECT_EQ(failure.m_nCode, LineGeod::kOutsideCode);
        EXPECT_NEAR(failure.m_dValue, 10.0, 1e-12);
    }
    // No point near the start comes within dQ of a far Q: the search gives up instead of halving
    // for ever, with a code that asks for no retry.
    try {
        line.GetPointAtDist(5.0, 0.0, 0.0, SMat(50.0, 0.0, 0.0), 1.0, q);
        FAIL() << "no exception";
    } catch (const GeometryException& failure) {
        EXPECT_EQ(failure.GetType(), GeometryException::eOutOfRange);
        EXPECT_EQ(failure.m_nCode, LineGeod::kNoPointCode);
        EXPECT_NE(failure.m_nCode, LineGeod::kOutsideCode);
    }
}

// However many simplexes a section asks for, the search starts with a count that an int holds, and
// finds the same point to within its step.
TEST(LineGeod, PointAtDistancesUnderAnyResolution)
{
    FlatPatch flat(0.0, 4.0);
    LineGeod line;
    line.SetCarrier(&flat.Patch());
    line.SetEnds(C2DPoint(0.0, 0.0), C2DPoint(1.0, 0.0));
    const double reach = 1.0 + std::sqrt(5.0);
    for (const int resolution : {7, 1000000, 900000000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(resolution);
        nglSiplexPerDim = resolution;
        C2DPoint q;
        line.GetPointAtDist(5.0, 0.0, 0.0, SMat(2.0, 0.0, 1.0), 3.0, q);
        SMat p;
        flat.Patch().GetPointAt(q.X(), q.Y(), p);
        const double step = 10.0 / std::min(2.5 * resolution, static_cast<double>(LineGeod::kMaxSearchCount));
        EXPECT_LE(p[2], reach);
        EXPECT_GT(p[2], reach - step - 1e-9);
    }
}

/// A straight carrier 10 long along the axis that counts its evaluations.
class CountingCarrier : public CLnLine
{
public:
    void GetPointAt(double r, double /*t*/, SMat& v) override
    {
        ++evaluations;
        v = SMat(0.0, 0.0, 10.0 * r);
    }

    int evaluations = 0;
};

// When the first step has to shrink, the walk stops at once: its second sample is the step that
// failed last, so a first step halved twenty times costs twenty evaluations, not millions.
TEST(LineGeod, AShrunkFirstStepEndsTheWalkAtOnce)
{
    nglSiplexPerDim = 7;
    CountingCarrier carrier;
    LineGeod line;
    line.SetCarrier(&carrier);
    line.SetEnds(C2DPoint(0.0, 0.5), C2DPoint(1.0, 0.5));
    const double dQ = 1e-6;
    C2DPoint q;
    line.GetPointAtDist(5.0, 0.0, 0.0, SMat(0.0, 0.0, 0.0), dQ, q);
    // 18 steps halved until one is at most dQ long: 18 * 2^20 steps of 10 / 18874368.
    const int halvings = 20;
    EXPECT_DOUBLE_EQ(q.X(), 1.0 / (18 << halvings));
    EXPECT_LE(10.0 * q.X(), dQ);
    // Both ends, the first step and each halving, and one sample of the walk.
    EXPECT_EQ(carrier.evaluations, 2 + 1 + halvings + 1);
}

/// A carrier whose lines along the axis wind round a circle of radius 3 by `turn` over the
/// interval: a twisted surface whose lines nearly close.
class WindingCarrier : public CLnLine
{
public:
    explicit WindingCarrier(double turn) : m_dTurn(turn) {}
    void GetPointAt(double r, double /*t*/, SMat& v) override
    {
        v = SMat(3.0 * std::cos(m_dTurn * r), 3.0 * std::sin(m_dTurn * r), 0.0);
    }

private:
    double m_dTurn;
};

// A line whose image nearly closes has a short chord: its first sampling must not take it for a
// short line. Lines that turn less keep the sampling their chord gives.
TEST(LineGeod, ALineThatNearlyClosesIsSampledAlongItsLength)
{
    for (const double turn : {0.5 * kRulePi, kRulePi, 1.5 * kRulePi, 1.999 * kRulePi}) {
        SCOPED_TRACE(turn);
        WindingCarrier carrier(turn);
        LineGeod line;
        line.SetCarrier(&carrier);
        line.SetEnds(C2DPoint(0.0, 0.5), C2DPoint(1.0, 0.5));
        const double arc = 3.0 * turn;
        EXPECT_EQ(line.Sample(0.5), static_cast<int>(std::floor(arc / 0.5)));
        // The polyline of samples at most 1.16 steps apart is within 2e-3 of the arc.
        EXPECT_NEAR(line.GetLength(), arc, 2e-3 * arc);
    }
}

} // namespace
} // namespace svgeom
