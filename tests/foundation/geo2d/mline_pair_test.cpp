/*
 * Exercises a chain of two arcs whose three points are shared, so arc 0 ends on the same point
 * object where arc 1 starts. The tests look up the neighbours of a knot, return an edited pair to
 * its zero state, and shift the points' y values, taken as angles, by full turns.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/geo2d/lines/mline_pair.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(MLinePair, EachWorkKnotExposesItsNeighbours)
{
    MLinePair pair;
    struct Case
    {
        int knot;
        bool arcs[2];
        bool points[3];
    };
    // Arc i joins knots i and i + 1, and the points reported are the ends of the adjoining arcs.
    // Knot 0 therefore gives arc 0 with points 0 and 1, and a knot outside 0 to 2 gives nulls
    // only.
    const Case cases[] = {
        {0, {true, false}, {true, true, false}},     {1, {true, true}, {true, true, true}},
        {2, {false, true}, {false, true, true}},     {3, {false, false}, {false, false, false}},
        {-1, {false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knot);
        MLinePair::Arcs arcs;
        MLinePair::Points points;
        pair.GetAdjoinedAttributes(c.knot, arcs, points);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(arcs[i] != nullptr, c.arcs[i]);
            if (arcs[i]) {
                EXPECT_EQ(arcs[i], pair.GetArc(i));
            }
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(points[i] != nullptr, c.points[i]);
            if (points[i]) {
                EXPECT_EQ(points[i], pair.GetPoint(i));
            }
        }
    }
    EXPECT_EQ(pair.GetArc(0)->GetQ(), pair.GetPoint(1));
    EXPECT_EQ(pair.GetArc(1)->GetP(), pair.GetPoint(1));
}

TEST(MLinePair, ResetStraightensAndClearsTheSavedStates)
{
    MLinePair pair;
    pair.GetPoint(0)->Set(0.0, 1.0);
    pair.GetPoint(1)->Set(5.0, 2.0);
    pair.GetPoint(2)->Set(10.0, 1.0);
    pair.GetArc(0)->SetCurv(-0.1, false);
    ASSERT_EQ(pair.ModifyConnector(pair.GetPoint(1), C2DPoint(5.0, 3.0), true), eModsChanged);
    // Without a saved state here, the zero counts after Reset would prove nothing.
    EXPECT_GT(pair.GetPoint(1)->GetStackCount(), 0);

    pair.Reset();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pair.GetPoint(i)->X(), 0.0);
        EXPECT_EQ(pair.GetPoint(i)->Y(), 0.0);
        EXPECT_EQ(pair.GetPoint(i)->GetStackCount(), 0);
    }
    EXPECT_EQ(pair.GetArc(0)->GetCurv(), 0.0);
    EXPECT_EQ(pair.GetArc(0)->GetStackCount(), 0);
}

TEST(MLinePair, FixupS1MakesTheAnglesContinuous)
{
    MLinePair pair;
    pair.GetPoint(0)->Set(0.0, 3.0);
    pair.GetPoint(1)->Set(5.0, -3.0);
    pair.GetPoint(2)->Set(10.0, 3.1);
    pair.FixupS1();
    EXPECT_DOUBLE_EQ(pair.GetPoint(0)->Y(), 3.0);
    // From 3.0 down to -3.0 is a step of 6, more than π, so 2π is added and gives about 3.283. The
    // last angle, 3.1, is then only 0.183 away and stays.
    EXPECT_DOUBLE_EQ(pair.GetPoint(1)->Y(), -3.0 + kTwoPi);
    EXPECT_DOUBLE_EQ(pair.GetPoint(2)->Y(), 3.1);
}

} // namespace
} // namespace svgeom
