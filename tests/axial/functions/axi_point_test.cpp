/*
 * Tests single axial points, plain scalars and angles on the circle: edits with a tolerance, the
 * stack of saved values, interpolation, copying and archiving. A point knows its knot only by
 * number, so its position, and part of its modified state, come from the base installed in the
 * global state.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/functions/axi_point_s1.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/c2d_point.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(AxiPoint, ScalarEditsPushAndPop)
{
    CAxiPoint point(2);
    point.SetVal(5.0, false);
    point.SetModifiedFlag(false);
    // Half of 1e-10 counts as no change. Nothing is pushed either, although saving was asked for,
    // so a caller should pop only after an edit that returned true.
    EXPECT_FALSE(point.SetVal(5.0 + 0.5e-10, true));
    EXPECT_EQ(point.GetStackCount(), 0);
    EXPECT_TRUE(point.SetVal(6.0, true));
    EXPECT_TRUE(point.IsModified());
    EXPECT_DOUBLE_EQ(point.GetVal(true), 5.0);
    EXPECT_DOUBLE_EQ(point.GetVal(false), 6.0);
    point.Pop();
    EXPECT_DOUBLE_EQ(point.GetVal(false), 5.0);
    EXPECT_EQ(point.GetStackCount(), 0);

    point.Push();
    // Right after Push the saved and present values agree, so PopDifferent returns false and keeps
    // the entry. Once the value is 6.5 it returns true and restores 5.
    EXPECT_FALSE(point.PopDifferent());
    EXPECT_EQ(point.GetStackCount(), 1);
    EXPECT_TRUE(point.ChangeVal(1.5, false));
    EXPECT_TRUE(point.PopDifferent());
    EXPECT_DOUBLE_EQ(point.GetVal(false), 5.0);
    EXPECT_FALSE(point.ChangeVal(1e-11, true));
}

TEST(AxiPoint, AngleEditsWorkOnTheCircle)
{
    CAxiPointS1 angle(0);
    angle.SetVal(1.0, false);
    angle.SetModifiedFlag(false);
    // Whole turns leave the angle where it was, so they are neither a change nor a modification.
    EXPECT_FALSE(angle.SetVal(1.0 + kRuleTwoPi, false));
    EXPECT_FALSE(angle.IsModified());
    EXPECT_FALSE(angle.ChangeVal(-2 * kRuleTwoPi, false));
    EXPECT_TRUE(angle.ChangeVal(3.0, true));
    // 1 + 3 = 4 lies beyond π and is stored as 4 - 2π, about -2.283.
    EXPECT_NEAR(angle.GetVal(false), 4.0 - kRuleTwoPi, 1e-12);
    EXPECT_DOUBLE_EQ(angle.GetVal(true), 1.0);
    EXPECT_EQ(angle.GetValueType(), eScalarS1);
    EXPECT_EQ(angle.GetParam(), nullptr);

    CAxiPointS1 near(0);
    near.SetVal(3.0, false);
    CAxiPointS1 far(1);
    far.SetVal(-3.0, false);
    // The shorter way from 3 to −3 crosses ±π.
    EXPECT_NEAR(std::abs(near.GetSegmentVal(far, 0.5, false)), kRulePi, 1e-12);
}

TEST(AxiPoint, InterpolatesCopiesAndReadsItsKnot)
{
    CAxiPoint p(0);
    p.SetVal(1.0, false);
    CAxiPoint q(1);
    q.SetVal(3.0, false);
    EXPECT_DOUBLE_EQ(p.GetSegmentVal(q, 0.5, false), 2.0);
    EXPECT_DOUBLE_EQ(p.GetSegmentVal(q, 0.0, false), 1.0);
    EXPECT_DOUBLE_EQ(p.GetSegmentVal(q, 1.0, false), 3.0);

    std::unique_ptr<CAxiPointBase> copy = q.CreateCopy();
    EXPECT_EQ(copy->GetElemType(), CAxiPoint::kElemType);
    EXPECT_EQ(copy->GetKnot(), 1);
    EXPECT_DOUBLE_EQ(copy->GetVal(false), 3.0);
    EXPECT_FALSE(copy->Copy(&q, false));

    CAxiBase base;
    test::FillBase(base, {0, 1, 2, 7});
    base.ClearModifiedFlags();
    CAxiPoint third(3);
    third.SetModifiedFlag(false);
    theState.m_pBase = &base;
    EXPECT_DOUBLE_EQ(third.GetKnotPosn(), 7.0);
    EXPECT_FALSE(third.IsModified());
    base.SetKnotVal(3, 8.0);
    // The point's own flag is still clear; moving knot 3 in the base is enough to make the point
    // count as modified.
    EXPECT_TRUE(third.IsModified());
    C2DPoint point(0, 0);
    third.SetVal(2.0, false);
    EXPECT_TRUE(third.To2DPoint(&point));
    EXPECT_EQ(point, C2DPoint(8.0, 2.0));
    // The point already holds (8, 2), so false here means unchanged. Without a base false is
    // returned as well.
    EXPECT_FALSE(third.To2DPoint(&point));
    theState.m_pBase = nullptr;
    EXPECT_FALSE(third.To2DPoint(&point));
    EXPECT_DOUBLE_EQ(third.GetKnotPosn(), 0.0);
}

TEST(AxiPoint, ArchiveKeepsKnotAndValue)
{
    CAxiPoint scalar(4);
    scalar.SetVal(-2.5, false);
    CAxiPointS1 angle(1);
    angle.SetVal(3.0, false);
    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(&scalar);
        ar.WriteObject(&angle);
    });
    test::LoadArchive(bytes, [&](CArchive& ar) {
        // Reading through the base type must still create the class that was stored, in the order
        // of writing.
        std::unique_ptr<CAxiPointBase> first(ar.ReadObjectOf<CAxiPointBase>());
        std::unique_ptr<CAxiPointBase> second(ar.ReadObjectOf<CAxiPointBase>());
        EXPECT_EQ(first->GetElemType(), CAxiPoint::kElemType);
        EXPECT_EQ(first->GetKnot(), 4);
        EXPECT_DOUBLE_EQ(first->GetVal(false), -2.5);
        EXPECT_EQ(second->GetValueType(), eScalarS1);
        EXPECT_DOUBLE_EQ(second->GetVal(false), 3.0);
    });
}

} // namespace
} // namespace svgeom
