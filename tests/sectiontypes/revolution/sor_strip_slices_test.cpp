// The revolution strip's slices, angle table and angular range.

#include "revolution_fixture.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include <cmath>
#include <numbers>

namespace svgeom {
namespace {

using test::AddProfile;

constexpr double kPi = std::numbers::pi;

/// A straight line from (0, 10) to (10, 10) in a section of `resolution` simplexes per dimension.
struct RadiusTen
{
    explicit RadiusTen(int resolution)
    {
        owner.SetResolution(resolution);
        strip.SetOwnerSection(&owner);
        AddProfile(strip, {{0, 10}, {10, 10}});
        strip.Init(false);
    }
    Section owner;
    SORStrip strip;
};

TEST(SORStripSlices, SlicesAreARoundedMultipleOfTheWiresAndSurviveSmallResolutionChanges)
{
    RadiusTen fixture(15);
    SORStrip& strip = fixture.strip;
    strip.UpdateSlices();
    // w = ceil(2π·10 / 15) = 5; s = ceil(30 / 5)·5.
    EXPECT_EQ(strip.GetSliceCount(), 30);
    EXPECT_EQ(strip.GetWireCount(), 5);
    EXPECT_EQ(strip.GetHead()->GetSliceCount(), 30);

    // 2π·10/30 = 2.09 lies within 20 % of a maximum simplex size of 2: the table stays.
    strip.SetMaxSimplexSize(2.0);
    fixture.owner.SetResolution(20);
    strip.UpdateSlices();
    EXPECT_EQ(strip.GetSliceCount(), 30);
    // Not within 20 % of the default 1.25: the slices follow the new resolution.
    strip.SetMaxSimplexSize(SORStrip::kDefaultMaxSimplexSize);
    strip.UpdateSlices();
    EXPECT_EQ(strip.GetSliceCount(), 40);
}

TEST(SORStripSlices, ALargeSimplexRaisesTheGlobalWireFrameSegment)
{
    const double saved = oglMaxWireFrameSegm;
    RadiusTen fixture(15);
    fixture.strip.SetMaxSimplexSize(20.0);
    fixture.strip.UpdateSlices();
    EXPECT_DOUBLE_EQ(oglMaxWireFrameSegm, 30.0);
    // At 30 the wires are ceil(62.8 / 30) = 3, raised to the least of 4.
    EXPECT_EQ(fixture.strip.GetWireCount(), SORStrip::kMinWires);
    oglMaxWireFrameSegm = saved;
}

TEST(SORStripSlices, AProfileOnTheAxisHasNoSlices)
{
    SORStrip strip;
    AddProfile(strip, {{0, 0}, {3, 0}});
    strip.Init(false);
    strip.UpdateSlices();
    EXPECT_EQ(strip.GetSliceCount(), 0);
    EXPECT_EQ(strip.GetWireCount(), 0);
}

TEST(SORStripSlices, APartialRangeReachesItsEndAngleAndTheTableGrowsByHalfAgain)
{
    SORStrip strip;
    strip.UpdateTable(4);
    EXPECT_EQ(strip.GetTable().GetRows(), 5); // trunc(4 × 1.4)
    strip.UpdateTable(8);
    EXPECT_EQ(strip.GetTable().GetRows(), 11); // 8 rows needed: trunc(8 × 1.4)
    EXPECT_NEAR(strip.GetTable()(1, SORStrip::kTableColCos), -1.0, 1e-15) << "the full circle starts at −π";

    ASSERT_TRUE(strip.SetRange(0.0, kPi / 2));
    EXPECT_FALSE(strip.SetRange(0.0, kPi / 2));
    strip.UpdateTable(8);
    const Mat& table = strip.GetTable();
    // Nine angles from 0 to π/2: the last row holds the end angle.
    EXPECT_NEAR(table(1, SORStrip::kTableColSin), 0.0, 1e-15);
    EXPECT_NEAR(table(9, SORStrip::kTableColSin), 1.0, 1e-15);
    EXPECT_NEAR(table(9, SORStrip::kTableColCos), 0.0, 1e-15);
    EXPECT_NEAR(table(5, SORStrip::kTableColSin), std::sin(kPi / 4), 1e-15);
}

TEST(SORStripSlices, AdaptiveSlicesAreTheBlendedEdgesAnglesEachOnce)
{
    RadiusTen fixture(15);
    SORStrip& strip = fixture.strip;
    // An edge lists its first vertex again at its end.
    strip.SetAdaptiveAngles({0.3, 0.3 + kPi / 2, 0.3 + kPi, 0.3 - kPi / 2, 0.3});
    strip.SetAdaptive(true);
    strip.UpdateSlices();
    ASSERT_EQ(strip.GetSliceCount(), 4);
    EXPECT_TRUE(strip.IsValid());
    const Mat& table = strip.GetTable();
    for (int k = 0; k < 4; ++k) {
        const double angle = strip.GetAdaptiveAngles()[static_cast<std::size_t>(k)];
        EXPECT_NEAR(table(k + 1, SORStrip::kTableColSin), std::sin(angle), 1e-15);
        EXPECT_NEAR(table(k + 1, SORStrip::kTableColCos), std::cos(angle), 1e-15);
    }
}

IRange* QueryRange(SORStrip& strip)
{
    void* out = nullptr;
    EXPECT_EQ(strip.QueryInterface(IRange::kIid, &out), status::kOk);
    return static_cast<IRange*>(out);
}

TEST(SORStripSlices, IRangeTakesDegreesAndAnswersRadians)
{
    SORStrip strip;
    strip.UpdateTable(12);
    IRange* range = QueryRange(strip);
    ASSERT_NE(range, nullptr);
    double value = 0.0;
    EXPECT_EQ(range->Set(0.0, 90.0), status::kOk);
    EXPECT_EQ(range->GetMax(&value), status::kOk);
    // The degree factor is the stored 0.017453292519943278, 2e-17 short of π/180.
    EXPECT_DOUBLE_EQ(value, 90.0 * SORStrip::kRadiansPerDegree);
    EXPECT_NEAR(value, kPi / 2, 1e-14);
    EXPECT_EQ(range->GetMin(&value), status::kOk);
    EXPECT_EQ(value, 0.0);
    ASSERT_GE(strip.GetTable().GetRows(), 13) << "the table was rebuilt for the partial range";
    EXPECT_NEAR(strip.GetTable()(13, SORStrip::kTableColSin), 1.0, 1e-15);

    EXPECT_EQ(range->Set(30.0, 30.0), status::kBadArgument);
    EXPECT_EQ(range->GetMax(&value), status::kOk);
    EXPECT_DOUBLE_EQ(value, 90.0 * SORStrip::kRadiansPerDegree) << "a refused range changes nothing";
    // An angle that is no number, or infinite, is refused in the same way.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> kNoAngles[] = {{kNaN, 90.0}, {0.0, kNaN}, {0.0, kInf}, {-kInf, kInf}};
    for (const auto& [low, high] : kNoAngles) {
        EXPECT_EQ(range->Set(low, high), status::kBadArgument);
    }
    EXPECT_EQ(range->GetMax(&value), status::kOk);
    EXPECT_DOUBLE_EQ(value, 90.0 * SORStrip::kRadiansPerDegree);

    EXPECT_EQ(range->Set(-180.0, 180.0), status::kOk);
    RangeS1 full;
    strip.GetRange(full);
    EXPECT_TRUE(full.IsFull());
    EXPECT_EQ(range->GetMin(nullptr), status::kBadArgument);
    range->Release();
}

} // namespace
} // namespace svgeom
