/*
 * Tests the arc function over one link of an axial base: its values and solutions, limits on
 * curvature, saved states, angle unwrapping, copying, splitting and archiving. An arc is fixed by
 * the values at its two ends and a curvature, and it takes the link's length from the base made
 * current by AxiBaseScope. Changes put the former shape on a stack, from which PopModified
 * restores it. The expected numbers follow from circle geometry: with ends L apart and a chord of
 * length c, the curvature may reach 2L/c² before the arc turns vertical.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

/// An arc over link 0 of the base 0, 10 that owns its end points.
class AxiArcTest : public ::testing::Test
{
protected:
    void SetUp() override { test::FillBase(m_base, {0, 10}); }
    static std::unique_ptr<CAxiArc> MakeArc(double p, double q, double k, EScalarType type = eScalarR1)
    {
        auto arc = std::make_unique<CAxiArc>(type, 0, eLineCreateOwnedEnds);
        arc->GetStartPoint()->SetVal(p, false);
        arc->GetEndPoint()->SetVal(q, false);
        arc->SetCurv(k, false);
        // The setters above may have saved states and set modified flags; both are cleared so that
        // the tests can count from zero.
        arc->ResetStack();
        arc->SetModifiedFlag(false);
        arc->GetStartPoint()->SetModifiedFlag(false);
        arc->GetEndPoint()->SetModifiedFlag(false);
        return arc;
    }

    CAxiBase m_base;
    // Declared after m_base, so it is destroyed first and the scope never outlasts the base it
    // points to.
    AxiBaseScope m_scope{&m_base};
};

TEST_F(AxiArcTest, ABulgingArcHasItsValueAndItsTwoSolutions)
{
    const auto arc = MakeArc(2, 2, -0.1);
    // Radius 10 over a chord of 10 rises 10 - sqrt(100 - 25) = 1.339746 above the ends at 2.
    // Negative curvature bulges upwards.
    EXPECT_NEAR(arc->GetFuncVal(5, false), 3.339746, 1e-6);
    double at[2] = {};
    // The centre lies at (5, -6.660254). At height 3 the half width is sqrt(100 - 9.660254²) =
    // 2.584471, which gives 5 ± 2.584471. Height 4 is above the top of the arc, so it has no
    // solution.
    ASSERT_EQ(arc->Solve(3, at), 2);
    EXPECT_NEAR(at[0], 2.415529, 1e-6);
    EXPECT_NEAR(at[1], 7.584471, 1e-6);
    EXPECT_EQ(arc->Solve(4, at), 0);
    EXPECT_NEAR(arc->GetMaxVal(nullptr), 3.339746, 1e-6);
    EXPECT_NEAR(arc->GetDerivativeAt(5), 0.0, 1e-9);
    EXPECT_TRUE(arc->IsValid());
    EXPECT_DOUBLE_EQ(arc->GetCurvature(), -0.1);
}

TEST_F(AxiArcTest, AStraightArcIsALineAndTheEndsSnap)
{
    const auto arc = MakeArc(1, 3, 0.0);
    CAxiLine line(eScalarR1, 0, eLineCreateOwnedEnds);
    line.GetStartPoint()->SetVal(1, false);
    line.GetEndPoint()->SetVal(3, false);
    for (double x : {0.0, 2.5, 7.0, 10.0}) {
        EXPECT_DOUBLE_EQ(arc->GetFuncVal(x, false), line.GetFuncVal(x, false));
        EXPECT_DOUBLE_EQ(arc->GetDerivativeAt(x), line.GetDerivativeAt(x));
    }
    const auto bent = MakeArc(1, 3, 0.05);
    // Within a small tolerance of a knot the stored end value is returned itself; evaluating the
    // circle there would be off by more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(bent->GetFuncVal(0.5e-10, false), 1.0);
    EXPECT_DOUBLE_EQ(bent->GetFuncVal(10 - 0.5e-10, false), 3.0);
}

TEST_F(AxiArcTest, ARefusedCurvatureLeavesTheArcExactlyAsItWas)
{
    const auto arc = MakeArc(0, 0, 0.1);
    // The limit with level ends is 2 / 10 = 0.2, so 0.15 is accepted and 0.3 below is refused.
    EXPECT_EQ(arc->SetCurv(0.15, true), eModsChanged);
    EXPECT_EQ(arc->GetStackCount(), 1);
    ASSERT_TRUE(arc->IsModified());
    // A semicircle is the most an arc over 10 can bend and stay a function.
    EXPECT_EQ(arc->SetCurv(0.3, true), eModsRejected);
    // A refusal keeps the last accepted curvature and adds no second saved state, so one pop still
    // leads back to 0.1.
    EXPECT_DOUBLE_EQ(arc->GetCurvature(), 0.15);
    EXPECT_EQ(arc->GetStackCount(), 1);
    EXPECT_TRUE(arc->IsModified(false));
    // Passing true reads the saved shape instead of the present one.
    EXPECT_DOUBLE_EQ(arc->GetCurvature(true), 0.1);
    arc->PopModified();
    EXPECT_DOUBLE_EQ(arc->GetCurvature(), 0.1);
    // A difference of 1e-11 counts as no change.
    EXPECT_EQ(arc->SetCurv(0.1 + 1e-11, true), eModsNone);
}

TEST_F(AxiArcTest, MovingAnEndPushesTheArcOnceAndUndoesExactly)
{
    // Just under the limit of 0.2 for level ends. With the end at 4 the squared chord is 116 and
    // the limit drops to 20 / 116, about 0.172, so 0.19 no longer fits.
    const auto arc = MakeArc(0, 0, 0.19);
    // Raising the end would leave the arc beyond the vertical: its curvature is clamped too.
    EXPECT_EQ(arc->ModifyEnd(false, 4.0, true), eModsChanged);
    EXPECT_DOUBLE_EQ(arc->GetQY(), 4.0);
    EXPECT_TRUE(arc->IsValidGeometry());
    EXPECT_LT(arc->GetCurvature(), 0.19);
    EXPECT_EQ(arc->GetStackCount(), 1);
    // The arc and its end point keep separate stacks; popping the arc brings back the curvature,
    // and the end value needs a pop of its own.
    arc->PopModified();
    arc->GetEndPoint()->PopModified();
    EXPECT_DOUBLE_EQ(arc->GetQY(), 0.0);
    EXPECT_DOUBLE_EQ(arc->GetCurvature(), 0.19);
    EXPECT_EQ(arc->GetStackCount(), 0);
    EXPECT_EQ(arc->GetEndPoint()->GetStackCount(), 0);
}

TEST_F(AxiArcTest, ValuesInsideBendTheArcWhileItStaysAFunction)
{
    const auto arc = MakeArc(2, 2, 0.0);
    // The inverse of the value test above: a rise of 1.339746 in the middle needs curvature -0.1.
    EXPECT_GE(arc->SetValAt(5, 3.339746, true, false), eModsChanged);
    EXPECT_NEAR(arc->GetCurvature(), -0.1, 1e-6);
    EXPECT_EQ(arc->GetStackCount(), 1);
    // No minor arc over the link reaches 20 at the middle.
    EXPECT_EQ(arc->SetValAt(5, 20, true, false), eModsRejected);
    // The largest possible rise is 5, that of a semicircle, so the middle can get no higher than
    // 7; the refused 20 leaves the earlier bend in place.
    EXPECT_NEAR(arc->GetCurvature(), -0.1, 1e-6);
    // At the start of the link the value goes to the start point.
    EXPECT_EQ(arc->SetCrossectionAt(0, 5, false, false), eModsChanged);
    EXPECT_DOUBLE_EQ(arc->GetPY(), 5.0);

    const auto scaled = MakeArc(2, 2, -0.1);
    EXPECT_GE(scaled->Mult(2.0), eModsChanged);
    // The scaled ends lie at 4 and the middle at 6.679492. That shape needs a curvature of about
    // -0.1665, so doubling -0.1 would miss it.
    EXPECT_NEAR(scaled->GetFuncVal(5, false), 6.679492, 1e-6);
}

TEST_F(AxiArcTest, AnAngleArcUnwrapsAcrossTheCut)
{
    const auto arc = MakeArc(3.0, -3.0, 0.01, eScalarS1);
    CMArc work(eLineCreateOwnedEnds);
    EXPECT_TRUE(arc->ToMArc(work, true, false));
    // From 3.0 to -3.0 the short way crosses the cut at pi, so the end is written one turn higher,
    // at about 3.283, and the arc spans 0.283 instead of 6.
    EXPECT_DOUBLE_EQ(work.GetQ()->Y(), 2 * kRulePi - 3.0);
    EXPECT_EQ(arc->UpdateMArc(true, false), CAxiArc::kArcWritten);
    EXPECT_EQ(CAxiArc::GetWorkArc().GetQ()->GetData(), 1u);
    EXPECT_EQ(CAxiArc::GetWorkArc().GetP()->GetData(), 0u);

    const auto a = MakeArc(0.5, 0.5, 0.0, eScalarS1);
    const auto b = MakeArc(0.5, 0.5, 0.0, eScalarS1);
    a->SetValS1At(5, 0.7, false, false);
    // A full turn more names the same angle, so both arcs must bend alike.
    b->SetValS1At(5, 0.7 + kRuleTwoPi, false, false);
    EXPECT_NEAR(a->GetCurvature(), b->GetCurvature(), 1e-12);
    EXPECT_NEAR(a->GetFuncVal(5, false), 0.7, 1e-9);
}

TEST_F(AxiArcTest, InvertsCopiesAndSplits)
{
    // A curvature this small counts as straight: there is nothing to invert, and the arc must not
    // be marked as modified.
    const auto arc = MakeArc(1, 3, 0.5e-10);
    EXPECT_FALSE(arc->Invert());
    EXPECT_FALSE(arc->IsModified());
    arc->SetCurv(0.05, false);
    EXPECT_TRUE(arc->Invert());
    EXPECT_DOUBLE_EQ(arc->GetCurvature(), -0.05);

    CAxiLine line(eScalarR1, 0, eLineCreateOwnedEnds);
    CAxiArc copy(eScalarR1, 0, eLineCreateOwnedEnds);
    copy.SetCurv(0.05, false);
    // The casts pick the overload that takes a line. A true line resets the curvature to zero,
    // while an arc passed as a line still hands over its own.
    copy.Copy(static_cast<const CAxiLine*>(&line));
    EXPECT_DOUBLE_EQ(copy.GetCurvature(), 0.0);
    copy.Copy(static_cast<const CAxiLine*>(arc.get()));
    EXPECT_DOUBLE_EQ(copy.GetCurvature(), -0.05);
    EXPECT_EQ(copy.GetStartPoint(), arc->GetStartPoint());
    copy.SetStartPoint(nullptr); // shared, not the copy's own
    copy.SetEndPoint(nullptr);

    // Read before the break, since the arc covers only the part up to 4 afterwards.
    const double atFour = arc->GetFuncVal(4, false);
    std::unique_ptr<CAxiLine> tail = arc->BreakAtPoint(4);
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->GetLineType(), eLineElemArc);
    // Both parts lie on the same circle, so the curvature does not change with the shorter link.
    EXPECT_DOUBLE_EQ(tail->GetCurvature(), -0.05);
    std::unique_ptr<CAxiPointBase> middle(tail->GetStartPoint());
    EXPECT_DOUBLE_EQ(middle->GetVal(false), atFour);
    arc->SetEndPoint(tail->GetEndPoint());
}

// A saved state names the end points the arc has when it is saved, also in a slot that an earlier
// state used before the arc's points were replaced.
TEST_F(AxiArcTest, ASavedStateNamesThePresentEndPoints)
{
    CAxiPoint oldStart(0);
    CAxiPoint oldEnd(1);
    CAxiPoint newStart(0);
    CAxiPoint newEnd(1);
    oldStart.SetVal(1.0, false);
    oldEnd.SetVal(2.0, false);
    newStart.SetVal(5.0, false);
    newEnd.SetVal(6.0, false);
    CAxiArc arc(eScalarR1, 0, eLineCreateNoEnds);
    arc.SetStartPoint(&oldStart);
    arc.SetEndPoint(&oldEnd);
    // Pushing and popping once leaves behind a used slot that still knows the old points; the next
    // push has to overwrite them.
    arc.Push();
    arc.Pop();
    arc.SetStartPoint(&newStart);
    arc.SetEndPoint(&newEnd);
    arc.Push();
    ASSERT_EQ(arc.GetStackCount(), 1);
    EXPECT_EQ(arc.GetState(0)->GetStartPoint(), &newStart);
    EXPECT_EQ(arc.GetState(0)->GetEndPoint(), &newEnd);
    // Nothing changed since the push, so the popped state equals the arc.
    EXPECT_FALSE(arc.PopDifferent());
    arc.ResetStack();

    // Dropping a saved state tells whether it differed from the arc as it is now.
    arc.Push();
    EXPECT_FALSE(arc.Discard());
    // Setting the curvature saves the state it had.
    EXPECT_EQ(arc.SetCurv(0.01, false), eModsChanged);
    EXPECT_TRUE(arc.Discard());
    EXPECT_EQ(arc.GetStackCount(), 0);
    // With an empty stack there is nothing to drop, and the answer is false.
    EXPECT_FALSE(arc.Discard());

    arc.SetInitialStackSize(5);
    CAxiArc copy(arc);
    copy.Push();
    // The copy takes over the initial stack size set on its source.
    EXPECT_EQ(copy.GetStackSize(), 5);
    copy.ResetStack();
    copy.SetStartPoint(nullptr);
    copy.SetEndPoint(nullptr);
    arc.SetStartPoint(nullptr);
    arc.SetEndPoint(nullptr);
}

TEST_F(AxiArcTest, RangesOfCurvatureRadiusAndEndValue)
{
    CAxiBase two;
    test::FillBase(two, {0, 2});
    const AxiBaseScope scope(&two);
    const auto arc = MakeArc(0, 0, 0.5);
    RangeR1 range;
    arc->GetCurvatureRange(nullptr, range);
    // The link is now 2 long, so the limit is 2 / 2 = 1 in both directions.
    EXPECT_DOUBLE_EQ(range.GetMin(), -1.0);
    EXPECT_DOUBLE_EQ(range.GetMax(), 1.0);
    arc->GetRange(arc->GetCurvParam(), range);
    EXPECT_DOUBLE_EQ(range.GetMax(), 1.0);

    const auto low = MakeArc(-1, 0, 0.5);
    low->GetRadiusRange(range);
    // A start value of -1 cannot be a radius, whatever the curvature.
    EXPECT_TRUE(range.IsEmpty());

    CAxiBase tight;
    test::FillBase(tight, {0, 1e-11});
    const AxiBaseScope tightScope(&tight);
    // The same arc now sees the newest scope. A link of 1e-11 is too short to limit the bend: the
    // range is practically unbounded, not the 2e11 that 2 / L would give.
    arc->GetCurvatureRange(nullptr, range);
    EXPECT_LT(range.GetMin(), -1e300);
    EXPECT_GT(range.GetMax(), 1e300);
}

TEST_F(AxiArcTest, ValuesReachableAtAPositionAndTheSavedShape)
{
    CAxiBase two;
    test::FillBase(two, {0, 2});
    const AxiBaseScope scope(&two);
    const auto arc = MakeArc(0, 0, 0.2);
    RangeR1 reach;
    // In the middle of a link of length 2 the extremes are the two semicircles of radius 1.
    arc->GetRangeAt(1.0, nullptr, reach);
    EXPECT_NEAR(reach.GetMin(), -1.0, 1e-9);
    EXPECT_NEAR(reach.GetMax(), 1.0, 1e-9);

    arc->SetCurv(0.5, true);
    CAxiArc copy(eScalarR1, 0, eLineCreateOwnedEnds);
    // The last argument asks for the saved shape, so the copy gets 0.2 although the arc now has
    // 0.5.
    EXPECT_TRUE(copy.Copy(static_cast<const CAxiLine*>(arc.get()), eLineCreateBothEnds, true));
    EXPECT_DOUBLE_EQ(copy.GetCurvature(), 0.2);

    CMArc drawn(eLineCreateOwnedEnds);
    // Setting this beforehand shows that the first ToMLine clears it. The second call finds the
    // same shape already written and returns false.
    drawn.SetInit(true);
    EXPECT_TRUE(arc->ToMLine(&drawn));
    EXPECT_DOUBLE_EQ(drawn.GetCurv(), 0.5);
    EXPECT_EQ(*drawn.GetQ(), C2DPoint(2, 0));
    EXPECT_FALSE(drawn.IsInit());
    EXPECT_FALSE(arc->ToMLine(&drawn));
}

TEST(AxiArc, ArchiveKeepsTheCurvature)
{
    CAxiArc arc(1.0, 2.0, 0);
    arc.SetCurv(-0.25, false);
    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&arc); });
    test::LoadArchive(bytes, [&](CArchive& ar) {
        std::unique_ptr<CAxiArc> loaded(ar.ReadObjectOf<CAxiArc>());
        EXPECT_DOUBLE_EQ(loaded->GetCurvature(), -0.25);
        EXPECT_DOUBLE_EQ(loaded->GetQY(), 2.0);
        EXPECT_EQ(loaded->GetStorageSizeUpperEstim(), 20);
        // Loading created these points and the arc does not free them, so the test does.
        delete loaded->GetStartPoint();
        delete loaded->GetEndPoint();
    });
}

} // namespace
} // namespace svgeom
