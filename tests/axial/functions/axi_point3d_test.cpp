/*
 * Tests a surface point that stores no coordinates itself but reads and writes them through two
 * axial points it is bound to. The kind of the second axial point decides whether the pair is
 * Cartesian or polar, and with it how conversion and modification work. Edits, copies and undo all
 * go to both axial points, and an unbound point must ignore them.
 */
#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/functions/axi_point3d.h"
#include "svgeom/axial/functions/axi_point_s1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/smat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom::testing {
namespace {

/// A surface point bound to two axial points of its own.
template <typename Second>
struct Bound
{
    // The surface point refers to the members x and y beside it, so a copied Bound would still
    // refer to the points of its source.
    Bound(double first, double second) : x(1), y(1)
    {
        x.SetVal(first, false);
        y.SetVal(second, false);
        point.SetFirst(&x);
        point.SetSecond(&y);
    }
    CAxiPoint x;
    // CAxiPoint here makes the pair Cartesian; CAxiPointS1 makes it polar, with x as the radius
    // and y as the angle.
    Second y;
    AxiPoint3D point;
};

TEST(AxiPoint3D, EqualityIsIdentityOfTheAxialPoints)
{
    Bound<CAxiPoint> a(1.0, 2.0);
    Bound<CAxiPoint> b(1.0, 2.0);
    AxiPoint3D same;
    same.SetFirst(&a.x);
    same.SetSecond(&a.y);
    EXPECT_TRUE(same == a.point);
    // `b` holds the same numbers in different axial points and is therefore not equal.
    EXPECT_FALSE(b.point == a.point);
    EXPECT_EQ(a.point.GetKnotNumber(), 1);
    EXPECT_EQ(a.point.GetCoordType(), eCoordCartesian);
}

TEST(AxiPoint3D, PolarPointsReadNativeOrCartesian)
{
    Bound<CAxiPointS1> polar(2.0, 0.5);
    EXPECT_EQ(polar.point.GetCoordType(), eCoordPolar);
    C2DPoint native;
    polar.point.To2DPoint(native, true);
    EXPECT_DOUBLE_EQ(native[0], 2.0);
    EXPECT_DOUBLE_EQ(native[1], 0.5);
    C2DPoint cartesian;
    polar.point.To2DPoint(cartesian, false);
    EXPECT_NEAR(cartesian[0], 2.0 * std::cos(0.5), 1e-12);
    EXPECT_NEAR(cartesian[1], 2.0 * std::sin(0.5), 1e-12);
    SMat v;
    polar.point.ToSMat(v);
    EXPECT_DOUBLE_EQ(v[0], 2.0);
    EXPECT_DOUBLE_EQ(v[1], 0.5);
}

TEST(AxiPoint3D, ModifyConvertsOnlyWhenAsked)
{
    Bound<CAxiPointS1> polar(1.0, 0.0);
    // Cartesian (0, 3) becomes radius 3 and angle π/2. Repeating it finds those values in place
    // and returns 0, so the result reports a change, not success.
    EXPECT_EQ(polar.point.Modify(C2DPoint(0.0, 3.0), true), 1); // taken as Cartesian
    EXPECT_NEAR(polar.x.GetVal(false), 3.0, 1e-12);
    EXPECT_NEAR(polar.y.GetVal(false), M_PI / 2, 1e-12);
    EXPECT_EQ(polar.point.Modify(C2DPoint(0.0, 3.0), true), 0);
    EXPECT_EQ(polar.point.Modify(C2DPoint(1.5, 0.25), false), 1); // stored as it stands
    EXPECT_DOUBLE_EQ(polar.x.GetVal(false), 1.5);
    EXPECT_DOUBLE_EQ(polar.y.GetVal(false), 0.25);
}

TEST(AxiPoint3D, CopiesAndUndoReachBothAxialPoints)
{
    Bound<CAxiPoint> source(4.0, 5.0);
    Bound<CAxiPoint> target(0.0, 0.0);
    EXPECT_TRUE(target.point.Copy(source.point, false));
    EXPECT_DOUBLE_EQ(target.x.GetVal(false), 4.0);
    EXPECT_DOUBLE_EQ(target.y.GetVal(false), 5.0);
    EXPECT_FALSE(target.point.Copy(source.point, false));

    const C2DPoint moved(7.0, 8.0);
    // `true` saves both old values first, so a single Pop brings back 4 and 5.
    EXPECT_TRUE(target.point.Copy(&moved, true));
    EXPECT_DOUBLE_EQ(target.y.GetVal(false), 8.0);
    target.point.Pop();
    EXPECT_DOUBLE_EQ(target.x.GetVal(false), 4.0);
    EXPECT_DOUBLE_EQ(target.y.GetVal(false), 5.0);
}

// A connector that the strip has not bound yet is harmless: nothing changes and nothing is read.
TEST(AxiPoint3D, AnUnboundPointChangesAndReadsNothing)
{
    AxiPoint3D unbound;
    EXPECT_FALSE(unbound.IsBound());
    C2DPoint pt(3.0, 4.0);
    // The caller's point keeps 3 and 4: without axial points the conversion does not touch its
    // output.
    unbound.To2DPoint(pt, false);
    EXPECT_EQ(pt.X(), 3.0);
    EXPECT_EQ(pt.Y(), 4.0);
    EXPECT_FALSE(unbound.Copy(&pt, true));
    EXPECT_EQ(unbound.Modify(pt, true), 0);
    EXPECT_EQ(unbound.GetAxiPosn(), 0.0);
    EXPECT_EQ(unbound.GetKnotNumber(), AxiPoint3D::kNoKnot);
    EXPECT_EQ(unbound.GetCoordType(), eCoordCartesian);
    unbound.Pop();
    unbound.PopModified();
    unbound.DiscardModified();
}

} // namespace
} // namespace svgeom::testing
