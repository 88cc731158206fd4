#include "svgeom/foundation/geo2d/line3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace svgeom {
namespace {

/// (t, t², 0): its length over [0, 1] is (2√5 + asinh 2) / 4.
class Parabola : public Line3D
{
public:
    void GetPoint(double t, SMat& p) const override { p.Set(t, t * t, 0.0); }
};

/// From a to b as t runs over [0, 1].
class Straight : public Line3D
{
public:
    Straight(SMat a, SMat b) : m_a(a), m_b(b) {}
    void GetPoint(double t, SMat& p) const override { p.Combine(m_a, m_b, t); }

private:
    SMat m_a;
    SMat m_b;
};

std::vector<double> Ramp(int pieces)
{
    std::vector<double> params;
    for (int i = 0; i <= pieces; ++i) {
        params.push_back(static_cast<double>(i) / pieces);
    }
    return params;
}

TEST(Line3D, SamplingBuildsTheNaturalLengthTable)
{
    Parabola line;
    EXPECT_DOUBLE_EQ(line.GetLength(), std::sqrt(2.0)); // unsampled: the chord
    ASSERT_TRUE(line.Init(Ramp(200)));
    EXPECT_TRUE(line.IsSampled());
    EXPECT_EQ(line.GetSampleCount(), 201);
    const double exact = (2.0 * std::sqrt(5.0) + std::asinh(2.0)) / 4.0;
    EXPECT_LT(line.GetLength(), exact); // chords cut the curve short
    EXPECT_NEAR(line.GetLength(), exact, 1e-5);
    EXPECT_DOUBLE_EQ(line.GetLinearLength(), std::sqrt(2.0));

    // Half the natural length is reached where the parabola's own arc length is half.
    SMat half;
    line.GetPointAtNatRatio(0.5, half);
    const double t = half[0];
    const double arc = (2.0 * t * std::sqrt(1.0 + 4.0 * t * t) + std::asinh(2.0 * t)) / 4.0;
    EXPECT_NEAR(arc, 0.5 * exact, 1e-4);
    EXPECT_NEAR(half[1], t * t, 1e-15);
}

TEST(Line3D, RefusesParametersThatDoNotAscend)
{
    Parabola line;
    ASSERT_TRUE(line.Init(Ramp(4)));
    EXPECT_FALSE(line.Init({0.0, 0.5, 0.4, 1.0}));
    EXPECT_FALSE(line.IsSampled());
    EXPECT_EQ(line.GetTable(), nullptr);
    EXPECT_FALSE(line.Init({0.5}));
}

TEST(LineBase, DistL2IsTheRootMeanSquareDistance)
{
    Straight a(SMat(0.0, 0.0, 0.0), SMat(1.0, 0.0, 0.0));
    Straight raised(SMat(0.0, 0.0, 3.0), SMat(1.0, 0.0, 3.0));
    Straight turned(SMat(0.0, 0.0, 0.0), SMat(0.0, 1.0, 0.0));
    ASSERT_TRUE(a.Init(Ramp(8)));
    ASSERT_TRUE(raised.Init(Ramp(3)));
    EXPECT_NEAR(a.DistL2(raised), 3.0, 1e-14);
    EXPECT_NEAR(a.DistL2(a), 0.0, 1e-15);
    // |a(r) − b(r)| = r√2, whose root mean square over [0, 1] is √(2/3).
    EXPECT_NEAR(a.DistL2(turned), std::sqrt(2.0 / 3.0), 1e-4);
    EXPECT_NEAR(turned.DistL2(a), a.DistL2(turned), 1e-15);
}

} // namespace
} // namespace svgeom
