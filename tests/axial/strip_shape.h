#pragma once
/// What a profile strip shows along its axis, for comparing two strips: the points of its
/// cross-sections and the bends of their elements at a few positions.

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/foundation/geo2d/c2d_point.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom::test {

/// First end x, y and curvature of every cross-section element at positions 0, 2.5, 5, 6 and 10.
inline std::vector<double> StripShape(const PrLineStrip& strip)
{
    std::vector<double> values;
    for (double t : {0.0, 2.5, 5.0, 6.0, 10.0}) {
        MLineStrip ms;
        strip.CreateCrossection(t, ms);
        for (POSITION pos = ms.GetHeadPosition(); pos;) {
            const CMLine* line = ms.GetNext(pos);
            values.insert(values.end(), {line->GetP()->X(), line->GetP()->Y(), line->GetCurvature()});
        }
    }
    return values;
}

/// Equal shapes; exactly equal for a tolerance of 0.
inline void ExpectSameShape(const std::vector<double>& expected, const std::vector<double>& actual, double tolerance)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (tolerance == 0.0) {
            EXPECT_EQ(expected[i], actual[i]) << i;
        } else {
            EXPECT_NEAR(expected[i], actual[i], tolerance) << i;
        }
    }
}

} // namespace svgeom::test
