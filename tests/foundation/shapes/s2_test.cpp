/*
 * Covers directions on the unit sphere, the great arcs between them and strips of such arcs. The
 * tests start with plain interpolation between two vectors, go on to single points and end with
 * strips built by Build. A recurring case is a pair of opposite directions: infinitely many great
 * circles join them, so the plane of the arc has to be given from outside.
 */
#include "svgeom/foundation/shapes/segment_strip_s2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace svgeom {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(SegmentS2, CombinationRunsAlongTheShorterGreatArc)
{
    struct Case
    {
        const char* name;
        SMat a;
        SMat b;
        double t;
        SMat expected;
    };
    // Component of a unit vector halfway between two axes.
    const double h = std::sqrt(0.5);
    // The inputs need not be unit vectors: (2, 0, 0) and (0, 0, 5) still meet halfway at 45
    // degrees, because their lengths carry no weight. Parallel inputs span no angle, so the common
    // direction is returned at unit length.
    const Case cases[] = {
        {"start", SMat(1, 0, 0), SMat(0, 1, 0), 0.0, SMat(1, 0, 0)},
        {"end", SMat(1, 0, 0), SMat(0, 1, 0), 1.0, SMat(0, 1, 0)},
        {"halfway", SMat(1, 0, 0), SMat(0, 1, 0), 0.5, SMat(h, h, 0)},
        {"unnormalised", SMat(2, 0, 0), SMat(0, 0, 5), 0.5, SMat(h, 0, h)},
        {"parallel", SMat(0, 0, 1), SMat(0, 0, 3), 0.3, SMat(0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SMat out;
        EXPECT_TRUE(SegmentS2::GetCombination(c.a, c.b, c.t, out).Is(c.expected, 1e-12));
    }
    // Opposite vectors pass through a direction at a right angle to both.
    SMat out;
    // Many directions are equally right here, so the test asks just for unit length and a right
    // angle to the z axis.
    SegmentS2::GetCombination(SMat(0, 0, 1), SMat(0, 0, -1), 0.5, out);
    EXPECT_NEAR(out.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(out[2], 0.0, 1e-12);
}

TEST(S2, PointsKeepDirectionDistanceAndGrade)
{
    // The vector points along -y and equally far up, which gives a longitude of -90 and a latitude
    // of 45 degrees.
    std::unique_ptr<S2> polar(S2::Create(S2::gradeSpherical, SMat(0.0, -2.0, 2.0)));
    EXPECT_TRUE(polar->IsValid());
    EXPECT_TRUE(polar->GetDirection().Is(SMat(0.0, -std::sqrt(0.5), std::sqrt(0.5)), 1e-15));
    EXPECT_DOUBLE_EQ(polar->GetLongitude(), -kPi / 2.0);
    EXPECT_DOUBLE_EQ(polar->GetLatitude(), kPi / 4.0);
    polar->SetDist(std::sqrt(8.0));
    // The argument is the centre: at distance sqrt(8) the direction adds (0, -2, 2) to (1, 1, 1).
    EXPECT_TRUE(polar->GetPoint(SMat(1.0, 1.0, 1.0)).Is(SMat(1.0, -1.0, 3.0), 1e-12));

    std::unique_ptr<S2> plain(S2::Create(S2::gradeDirection, SMat(0.0, -2.0, 2.0)));
    // The same vector as above, but with this grade the latitude stays 0 although the direction
    // points upwards.
    EXPECT_EQ(plain->GetLatitude(), 0.0);
    std::unique_ptr<S2> zero(S2::Create(S2::gradeDirection, SMat()));
    EXPECT_FALSE(zero->IsValid());
}

/// A strip over the given directions, closed or open, with its arcs made.
void Build(SegmentStripS2& strip, std::initializer_list<SMat> directions, bool closed)
{
    // Lets one strip be built several times within a test.
    strip.RemoveAll();
    for (const SMat& d : directions) {
        strip.AddConnector(S2::Create(S2::gradeDirection, d));
    }
    // Set before the arcs are made, because it decides whether one joins the last point to the
    // first: four points give four arcs when closed, three give two when open.
    strip.SetClosed(closed ? eTriTrue : eTriFalse);
    strip.CreateElements();
}

TEST(SegmentStripS2, ArcsJoinThePointsAndReportPlanesTheyCannotFix)
{
    SegmentStripS2 strip;
    Build(strip, {SMat(1, 0, 0), SMat(0, 1, 0), SMat(-1, 0, 0), SMat(0, -1, 0)}, true);
    ASSERT_EQ(strip.GetCount(), 4);
    EXPECT_TRUE(strip.IsValid());
    // Init(false) lists the arcs whose plane is still undetermined, and null means there are none.
    // Init(true) below lists all four.
    EXPECT_EQ(strip.Init(false), nullptr) << "every arc of the equator has its plane";
    for (POSITION pos = strip.GetHeadPosition(); pos != nullptr;) {
        const SegmentS2* arc = strip.GetNext(pos);
        EXPECT_TRUE(arc->GetNormal().Is(SMat(0, 0, 1), 1e-15));
        EXPECT_NEAR(arc->GetAngle(), kPi / 2.0, 1e-15);
    }
    const auto all = strip.Init(true);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->size(), 4u);

    // From the pole straight to the opposite pole: no plane follows from the ends.
    Build(strip, {SMat(1, 0, 0), SMat(0, 0, 1), SMat(0, 0, -1)}, false);
    ASSERT_EQ(strip.GetCount(), 2);
    const auto open = strip.Init(false);
    // The arc from +x to +z has a plane, so the list holds just the second one, at index 1. Its
    // entries are positions in the strip.
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->size(), 1u);
    EXPECT_EQ(strip.GetIndex(strip.GetAt(open->front())), 1);
    SegmentS2* half = strip.GetAt(open->front());
    // The normal may have any length. It picks the plane and the sense of turning, after which the
    // arc spans its half turn.
    ASSERT_TRUE(half->SetNormal(SMat(0, 2, 0)));
    EXPECT_NEAR(half->GetAngle(), kPi, 1e-12);
    SMat middle;
    half->GetPoint(0.5, middle);
    EXPECT_TRUE(middle.Is(SMat(1, 0, 0), 1e-12)) << "turning about +y from +z passes +x";

    // A single point has nothing to be joined to, so there are no arcs and nothing to report.
    Build(strip, {SMat(1, 0, 0)}, false);
    EXPECT_EQ(strip.GetCount(), 0);
    EXPECT_EQ(strip.Init(false), nullptr);
}

} // namespace
} // namespace svgeom
