/*
 * Tests the straight piece of an axial function, which runs between two end points over one link
 * of the current base. A piece holds only its link number and points; where it begins and ends
 * comes from the base in the global state, so a base must be installed before positions mean
 * anything. The tests cover evaluation, solving, editing, breaking, angles that take the short way
 * round, and archiving. Ownership matters throughout: some lines create and own their ends, others
 * only refer to points that the test must delete.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/functions/axi_position.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// A piece over link 0 of the base 0, 10, with end values p and q, that owns its points.
class AxiLineTest : public ::testing::Test
{
protected:
    void SetUp() override { test::FillBase(m_base, {0, 10}); }
    static std::unique_ptr<CAxiLine> MakeLine(double p, double q, EScalarType type = eScalarR1)
    {
        // Owned ends give the line both points at construction, so they can be set at once; a line
        // built from a link alone has none.
        auto line = std::make_unique<CAxiLine>(type, 0, eLineCreateOwnedEnds);
        line->GetStartPoint()->SetVal(p, false);
        line->GetEndPoint()->SetVal(q, false);
        return line;
    }

    CAxiBase m_base;
    // Declared after the base, so it is destroyed first and restores the global pointer while the
    // base still exists.
    AxiBaseScope m_scope{&m_base};
};

TEST_F(AxiLineTest, EvaluatesSolvesAndBoundsTheStraightPiece)
{
    const auto lineOwner = MakeLine(1, 3);
    CAxiLine& line = *lineOwner;
    // 2.5 is a quarter of the link, so the value is 1 + 0.25 * (3 - 1) = 1.5. Position 12 lies
    // past the end and gives the end value. The slope is 2 / 10 = 0.2.
    EXPECT_DOUBLE_EQ(line.GetFuncVal(2.5, false), 1.5);
    EXPECT_DOUBLE_EQ(line.GetFuncVal(12, false), 3.0);
    EXPECT_DOUBLE_EQ(line.GetDerivativeAt(7), 0.2);
    double at[2] = {};
    // Value 2 is halfway from 1 to 3, so the one solution is at 5; 3.5 is outside that range and
    // has none.
    EXPECT_EQ(line.Solve(2, at), 1);
    EXPECT_DOUBLE_EQ(at[0], 5.0);
    EXPECT_EQ(line.Solve(3.5, at), 0);
    double where = 0;
    EXPECT_DOUBLE_EQ(line.GetMinVal(&where), 1.0);
    EXPECT_DOUBLE_EQ(where, 0.0);
    // From either end the near parameter steps 1e-6 inward, so it stays within the piece.
    EXPECT_DOUBLE_EQ(line.GetNearParam(10), 10 - 1e-6);
    EXPECT_DOUBLE_EQ(line.GetNearParam(0), 1e-6);

    const auto flatOwner = MakeLine(2, 2);
    CAxiLine& flat = *flatOwner;
    // On a flat piece every position solves, so a special result replaces the count and the first
    // slot gets the beginning. The maximum is reported at the end, 10.
    EXPECT_EQ(flat.Solve(2, at), kAxialSolveEverywhere);
    EXPECT_DOUBLE_EQ(at[0], 0.0);
    EXPECT_DOUBLE_EQ(flat.GetMaxVal(&where), 2.0);
    EXPECT_DOUBLE_EQ(where, 10.0);

    const struct
    {
        double p;
        double q;
        // A root at an end counts too, as for 0 to 5; from 1 to 3 the value never reaches 0.
        bool roots;
    } kRoots[] = {{-1, 1, true}, {0, 5, true}, {1, 3, false}};
    for (const auto& [p, q, roots] : kRoots) {
        EXPECT_EQ(MakeLine(p, q)->HasRoots(), roots) << p << " " << q;
    }
}

TEST_F(AxiLineTest, SettingAValueInsideMovesBothEnds)
{
    const auto lineOwner = MakeLine(1, 3);
    CAxiLine& line = *lineOwner;
    // The value at 5 is 2, so asking for 4 raises both ends by 2, from 1 and 3 to 3 and 5, and
    // keeps the slope.
    EXPECT_EQ(line.SetValAt(5, 4, false, false), eModsChanged);
    EXPECT_DOUBLE_EQ(line.GetPY(), 3.0);
    EXPECT_DOUBLE_EQ(line.GetQY(), 5.0);
    EXPECT_TRUE(line.IsModified(false));
    EXPECT_EQ(line.SetValAt(5, 4 + 1e-11, false, false), eModsNone);
    // At an end only that end moves. The `true` saves the old value first, which is what lets Pop
    // bring back 5.
    EXPECT_EQ(line.SetCrossectionAt(10, 7, true, false), eModsChanged);
    EXPECT_DOUBLE_EQ(line.GetQY(), 7.0);
    line.GetEndPoint()->Pop();
    EXPECT_DOUBLE_EQ(line.GetQY(), 5.0);
    EXPECT_EQ(line.ModifyEnd(true, 3, false), eModsNone);

    // Without points there is nothing to edit, so changes are rejected and reading an end gives
    // the no-value constant.
    CAxiLine bare(0);
    EXPECT_EQ(bare.ModifyEnd(true, 1, false), eModsRejected);
    EXPECT_EQ(bare.SetCrossectionAt(0, 1, false, false), eModsRejected);
    EXPECT_DOUBLE_EQ(bare.GetPY(), kAxialNoValue);
    EXPECT_FALSE(bare.IsValid());
}

TEST_F(AxiLineTest, BreaksBeforeTheKnotEntersTheBase)
{
    const auto lineOwner = MakeLine(1, 3);
    CAxiLine& line = *lineOwner;
    CAxiPointBase* oldEnd = line.GetEndPoint();
    // At 4 the value is 1 + 0.4 * 2 = 1.8, held by one new point that ends the line and starts the
    // tail. The tail already names link 1 although the base still has only link 0, so the caller
    // has to insert the knot afterwards.
    std::unique_ptr<CAxiLine> tail = line.BreakAtPoint(4);
    ASSERT_TRUE(tail);
    std::unique_ptr<CAxiPointBase> middle(tail->GetStartPoint());
    EXPECT_EQ(tail->GetLink(), 1);
    EXPECT_DOUBLE_EQ(middle->GetVal(false), 1.8);
    EXPECT_EQ(tail->GetEndPoint(), oldEnd);
    EXPECT_EQ(line.GetEndPoint(), middle.get());
    // The line's own points go with it; hand the end it owned back before it is destroyed.
    line.SetEndPoint(oldEnd);
}

TEST_F(AxiLineTest, AnAngleSlopeAndItsSegmentTakeTheShortWayRound)
{
    const auto angleOwner = MakeLine(3.0, -3.0, eScalarS1);
    CAxiLine& angle = *angleOwner;
    CMLine segment(C2DPoint(0, 0), C2DPoint(0, 0));
    // The short way from 3 to -3 crosses π, so the end is written as 2π - 3, about 3.283, and the
    // segment rises by 0.283. In the reversed piece it is the start that is lifted by 2π.
    EXPECT_TRUE(angle.ToMLine(&segment));
    EXPECT_EQ(*segment.GetP(), C2DPoint(0, 3.0));
    EXPECT_EQ(*segment.GetQ(), C2DPoint(10, 2 * kRulePi - 3.0));
    const auto reversedOwner = MakeLine(-3.0, 3.0, eScalarS1);
    CAxiLine& reversed = *reversedOwner;
    reversed.ToMLine(&segment);
    EXPECT_EQ(*segment.GetP(), C2DPoint(0, 2 * kRulePi - 3.0));
    // From 3 to −3 the angle grows by 2π − 6 across ±π, not falls by 6.
    EXPECT_NEAR(angle.GetDerivativeAt(5), (2 * kRulePi - 6.0) / 10, 1e-12);
    // The middle is π or -π, the same angle, so only the absolute value is compared.
    EXPECT_NEAR(std::abs(angle.GetFuncVal(5, false)), kRulePi, 1e-12);
}

TEST_F(AxiLineTest, APieceInterpolatesAsItsPointsSegmentDoes)
{
    // Plain points, angles that run the short way round, and a point with a saved value read
    // saved and present: the piece's value at a ratio is always its points' segment value.
    const auto plain = MakeLine(1.0, -3.5);
    const auto angle = MakeLine(3.0, -3.0, eScalarS1);
    const auto edited = MakeLine(2.0, 6.0);
    // Saves 2 before setting 4: saved reads run from 2 to 6, present reads from 4 to 6. The
    // assertion makes sure the two differ, or the comparison of both modes would prove nothing.
    edited->GetStartPoint()->SetVal(4.0, true);
    ASSERT_NE(edited->GetStartPoint()->GetVal(true), edited->GetStartPoint()->GetVal(false));
    for (const CAxiLine* piece : {plain.get(), angle.get(), edited.get()}) {
        for (const double r : {0.0, 0.3, 0.5, 1.0}) {
            for (const bool saved : {false, true}) {
                EXPECT_EQ(piece->GetValAtNatRatio(r, saved),
                          piece->GetStartPoint()->GetSegmentVal(*piece->GetEndPoint(), r, saved))
                    << "r " << r << " saved " << saved << " type " << piece->GetValueType();
            }
        }
    }
}

TEST(AxiLine, PiecesReadAtOneSharedPositionGiveTheValuesOfTheirOwnLinkAndBase)
{
    // Pieces on two links of one base and on a second base with other knots, and an arc, read in
    // turn at one position: each must give exactly what it gives on its own.
    CAxiBase wide;
    test::FillBase(wide, {0, 10, 30});
    CAxiBase narrow;
    test::FillBase(narrow, {0, 4, 6});
    CAxiLine first(eScalarR1, 0, eLineCreateOwnedEnds);
    first.GetStartPoint()->SetVal(1, false);
    first.GetEndPoint()->SetVal(3, false);
    CAxiLine second(eScalarR1, 1, eLineCreateOwnedEnds);
    second.GetStartPoint()->SetVal(3, false);
    second.GetEndPoint()->SetVal(-7, false);
    CAxiArc arc(eScalarR1, 0, eLineCreateOwnedEnds);
    arc.GetStartPoint()->SetVal(2, false);
    arc.GetEndPoint()->SetVal(2, false);
    arc.SetCurv(-0.1, false);
    const CAxiLine* pieces[] = {&first, &second, &arc, &first};
    for (const double x : {-1.0, 0.3, 2.5, 5.0, 10.0, 17.0, 31.0}) {
        // One position object serves all pieces and bases in turn, so whatever it keeps from one
        // reading must not spill into the next. The repeated `wide` and `first` test the return to
        // a link and base used before.
        AxialPosition at(x);
        for (CAxiBase* base : {&wide, &narrow, &wide}) {
            const AxiBaseScope scope(base);
            for (const CAxiLine* piece : pieces) {
                EXPECT_EQ(piece->GetFuncValAt(at, false), piece->GetFuncVal(x, false))
                    << "x " << x << " link " << piece->GetLink() << " knots " << base->GetKnotValue(1);
            }
        }
    }
}

TEST(AxiLine, WithoutABaseBeginsAtZeroAndEndsAtOne)
{
    // A base left installed by another test would change the begin, end and value expected below.
    ASSERT_EQ(theState.m_pBase, nullptr);
    CAxiLine line(eScalarR1, 3, eLineCreateOwnedEnds);
    line.GetStartPoint()->SetVal(4, false);
    line.GetEndPoint()->SetVal(9, false);
    EXPECT_DOUBLE_EQ(line.GetBegin(), 0.0);
    EXPECT_DOUBLE_EQ(line.GetEnd(), 1.0);
    // With no base the result is the start value 4, not the midpoint 6.5.
    EXPECT_DOUBLE_EQ(line.GetFuncVal(0.5, false), 4.0);
    // The end point's knot is the link plus 1, and changing the link renumbers both points.
    EXPECT_EQ(line.GetEndPoint()->GetKnot(), 4);
    line.SetBaseLink(1);
    EXPECT_EQ(line.GetStartPoint()->GetKnot(), 1);
    EXPECT_EQ(line.GetEndPoint()->GetKnot(), 2);
}

TEST(AxiLine, ArchiveStoresASharedPointOnce)
{
    CAxiPoint a(0);
    CAxiPoint b(1);
    CAxiPoint c(2);
    a.SetVal(1, false);
    b.SetVal(2, false);
    c.SetVal(4, false);
    CAxiLine first(&a, &b, 0);
    CAxiLine second(&b, &c, 1);
    // `b` is reached through both lines, so the archive must write it once and refer back to it;
    // otherwise the loaded lines would end and start at different points.
    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(&first);
        ar.WriteObject(&second);
    });
    test::LoadArchive(bytes, [&](CArchive& ar) {
        std::unique_ptr<CAxiLine> one(ar.ReadObjectOf<CAxiLine>());
        std::unique_ptr<CAxiLine> two(ar.ReadObjectOf<CAxiLine>());
        EXPECT_EQ(one->GetEndPoint(), two->GetStartPoint());
        EXPECT_EQ(two->GetLink(), 1);
        EXPECT_DOUBLE_EQ(two->GetQY(), 4.0);
        // The loaded lines leave their points to the caller. The shared one is deleted once,
        // through `one`, so two lines need three deletes.
        delete one->GetStartPoint();
        delete one->GetEndPoint();
        delete two->GetEndPoint();
    });

    CAxiLine bare(0);
    std::vector<BYTE> damaged = test::ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&bare); });
    // Storing a line without points succeeds; it is the reading that refuses it.
    EXPECT_THROW(test::LoadArchive(damaged, [&](CArchive& ar) { delete ar.ReadObjectOf<CAxiLine>(); }),
                 CArchiveException);
}

} // namespace
} // namespace svgeom
