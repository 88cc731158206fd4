/*
 * Checks the box fitted around a point cloud along its directions of greatest spread and,
 * separately, the principal axes found for a list of points. One table of clouds, from a turned
 * and elongated one down to a single point, runs through the same checks for axes, containment and
 * tightness. Further tests cover a section with a frame of its own and an empty cloud. Sampled
 * clouds get wider tolerances than those whose answer follows exactly from their geometry.
 */
#include "bounding_fixture.h"

#include "svgeom/foundation/math/principal_axes.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

constexpr double kTol = 1e-9;

struct FitCase
{
    const char* name;
    std::vector<SMat> points;
    /// The direction of greatest spread, or zero where the cloud has none.
    SMat spread;
    /// How far a sample's principal axis may stray from that direction (1 − |cos|).
    double spreadTol;
};

const double kTurn = 0.7;

std::vector<FitCase> FitCases()
{
    // The expected direction is turned by the same helper and angle as the points, so the two
    // can't drift apart if kTurn changes.
    const SMat turnedX = test::Turned({SMat(1.0, 0.0, 0.0)}, kTurn)[0];
    // A zero spread marks clouds without a direction of their own, for which the first axis is
    // left unchecked. Such clouds must still give a proper box.
    return {
        {"elongated and turned", test::Turned(test::SpreadPoints(200, 6.0, 1.5, 0.5, 11), kTurn), turnedX, 1e-2},
        {"flat", test::SpreadPoints(50, 1.0, 3.0, 0.0, 12), SMat(0.0, 1.0, 0.0), 1e-2},
        {"collinear", {SMat(1, 1, 1), SMat(2, 2, 2), SMat(5, 5, 5), SMat(-1, -1, -1)}, SMat(1, 1, 1), kTol},
        {"box corners", test::BoxCorners(5.0, 2.0, 1.0), SMat(1.0, 0.0, 0.0), kTol},
        {"one point", {SMat(3.0, -2.0, 8.0)}, SMat(), 0.0},
        {"one point twice", {SMat(3.0, -2.0, 8.0), SMat(3.0, -2.0, 8.0)}, SMat(), 0.0},
    };
}

TEST(PointFit, TheBoxIsRightHandedAlongTheSpreadAndTightAboutEveryPoint)
{
    for (const FitCase& c : FitCases()) {
        SCOPED_TRACE(c.name);
        PointArraySection cloud;
        test::FillCloud(cloud, c.points);
        BoxEx box;
        ASSERT_EQ(cloud.FitOrientedBoundingBoxAveragesMethod(box), PointArraySection::kFitDone);

        const MFrame& frame = box.GetFrame();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(frame.GetAxis(i).Norm(), 1.0, kTol);
            // The step (i + 1) % 3 covers the pairs 0-1, 1-2 and 2-0.
            EXPECT_NEAR(frame.GetAxis(i).Prod(frame.GetAxis((i + 1) % 3)), 0.0, kTol);
        }
        EXPECT_TRUE(frame.GetOrientation());
        for (const SMat& p : c.points) {
            // Some points lie on the faces, where rounding could put them just outside; hence the
            // tolerance.
            EXPECT_TRUE(box.IsInBox(p, /*bLocal=*/false, kTol));
        }
        // Each face of the box touches a point: shrinking any side by more than rounding loses one.
        for (int axis = 0; axis < 3; ++axis) {
            double lowest = 1e300;
            double highest = -1e300;
            // Taken by value, because ToLocal changes the point in place.
            for (SMat p : c.points) {
                box.GetFrame().ToLocal(p);
                lowest = std::min(lowest, p[axis]);
                highest = std::max(highest, p[axis]);
            }
            EXPECT_NEAR(box.GetRange(axis).GetMin(), lowest, kTol);
            EXPECT_NEAR(box.GetRange(axis).GetMax(), highest, kTol);
        }
        // A zero vector has no direction to normalise.
        if (!c.spread.IsZero()) {
            SMat direction = c.spread;
            direction.Normalize();
            // An axis may point either way along the spread, so the sign is dropped. A tolerance
            // of 1e-2 allows about 8 degrees.
            EXPECT_NEAR(std::fabs(frame.GetAxis(0).Prod(direction)), 1.0, c.spreadTol);
        }
    }
}

TEST(PointFit, TheBoxIsFittedInSectionCoordinates)
{
    PointArraySection cloud;
    cloud.SetFrame(test::PlacedFrame());
    test::FillCloud(cloud, test::BoxCorners(4.0, 2.0, 1.0));
    BoxEx box;
    ASSERT_EQ(cloud.FitOrientedBoundingBoxAveragesMethod(box), PointArraySection::kFitDone);
    // The corners give a centre at half the sizes, (2, 1, 0.5). If the section's frame were
    // applied, the origin would land elsewhere.
    EXPECT_TRUE(box.GetFrame().GetOrigin().IsSame(SMat(2.0, 1.0, 0.5), kTol));
    EXPECT_NEAR(box.GetDim(0), 4.0, kTol);
    EXPECT_NEAR(box.GetDim(1), 2.0, kTol);
    EXPECT_NEAR(box.GetDim(2), 1.0, kTol);
}

TEST(PointFit, AnEmptyCloudFailsAndLeavesTheBoxAlone)
{
    PointArraySection cloud;
    BoxEx box;
    // Holding one point beforehand makes a reset or an enlargement visible: afterwards the point
    // is still inside and the size exactly 0.
    box.Include(SMat(1.0, 2.0, 3.0));
    EXPECT_EQ(cloud.FitOrientedBoundingBoxAveragesMethod(box), PointArraySection::kFitEmptySet);
    EXPECT_TRUE(box.IsInBox(SMat(1.0, 2.0, 3.0), /*bLocal=*/true, 0.0));
    EXPECT_NEAR(box.GetSize(), 0.0, 0.0);
}

TEST(PrincipalAxes, VariancesDecreaseAndTheAxesAreOrthonormal)
{
    const PrincipalAxes principal = FindPrincipalAxes(test::Turned(test::SpreadPoints(300, 1.0, 4.0, 2.0, 5), 1.1));
    // The variances come back sorted, not in x, y, z order: half-widths 1, 4 and 2 give about
    // 16/3, 4/3 and 1/3.
    EXPECT_GE(principal.variances[0], principal.variances[1]);
    EXPECT_GE(principal.variances[1], principal.variances[2]);
    // A uniform spread over ±a has variance a²/3.
    EXPECT_NEAR(principal.variances[0], 16.0 / 3.0, 0.8);
    EXPECT_NEAR(principal.variances[2], 1.0 / 3.0, 0.1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(principal.axes[i].Norm(), 1.0, kTol);
        EXPECT_NEAR(principal.axes[i].Prod(principal.axes[(i + 1) % 3]), 0.0, kTol);
    }
    SMat third;
    // Equality with the cross product fixes the sign of the third axis too, so the axes form a
    // right-handed set.
    third.CrossProd(principal.axes[0], principal.axes[1]);
    EXPECT_TRUE(third.IsSame(principal.axes[2], kTol));
}

} // namespace
} // namespace svgeom
