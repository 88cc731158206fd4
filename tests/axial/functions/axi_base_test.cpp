/*
 * Exercises the knot base in memory: placing knots, finding the link or knot at a position,
 * moving, scaling, splitting and copying. Link i runs from knot i to knot i + 1, so a base of n
 * knots has n - 1 links, and lookups answer -1 when nothing fits. Comparisons use a tolerance that
 * grows with the size of the knots. The last test covers the scope object that installs a base in
 * the global state and restores the previous one.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/axial_types.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/state/state_geom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

using test::FillBase;
using test::KnotValues;

TEST(AxiBase, InitPlacesEvenKnotsOnceAndAFreshBaseHasEmptySlots)
{
    CAxiBase fresh;
    EXPECT_EQ(fresh.GetSize(), 2);
    EXPECT_EQ(fresh.GetValidCount(), 0);
    // The empty slots of a fresh base are skipped, not read.
    EXPECT_FALSE(fresh.IsKnot(0.0));
    EXPECT_EQ(fresh.FindNearestKnot(1.0), -1);
    EXPECT_EQ(fresh.FindLink(0.0), -1);

    CAxiBase base;
    // Four links over a length of 10 give a step of 2.5 and five knots. The first argument, 123,
    // does not shift them: the first knot is at 0.
    base.Init(123.0, 10.0, 4);
    EXPECT_EQ(KnotValues(base), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
    EXPECT_EQ(base.GetValidCount(), 5);
    EXPECT_TRUE(base.IsInit());
    EXPECT_TRUE(base.IsValid());
    // A base that is already set up ignores a second Init; otherwise it would now have three knots
    // and end at 20.
    base.Init(0.0, 20.0, 2);
    EXPECT_EQ(base.GetSize(), 5);
    EXPECT_DOUBLE_EQ(base.GetMax(), 10.0);
}

TEST(AxiBase, LocatesPositionsAmongKnots)
{
    CAxiBase base;
    FillBase(base, {0, 2.5, 5});
    const struct
    {
        // An inner knot belongs to the link it begins, so 2.5 gives link 1. The last knot begins
        // no link and stays in link 1. Half of 1e-10 outside either end still counts as inside,
        // while 5.1 and -1 give -1.
        double x;
        int link;
    } kLinks[] = {{2.5, 1}, {5, 1}, {5 + 0.5e-10, 1}, {-0.5e-10, 0}, {5.1, -1}, {1.0, 0}, {-1.0, -1}};
    for (const auto& [x, link] : kLinks) {
        SCOPED_TRACE(x);
        EXPECT_EQ(base.FindLink(x), link);
    }
    // 1.25 is equally far from 0 and 2.5, and the tie goes to the lower knot.
    EXPECT_EQ(base.FindNearestKnot(1.25), 0);
    EXPECT_EQ(base.FindNearestKnot(4.0), 2);
    // A single knot in use is link 0 at its own position and nowhere else.
    CAxiBase single;
    FillBase(single, {3.0});
    EXPECT_EQ(single.FindLink(3.0), 0);
    EXPECT_EQ(single.FindLink(3.5), -1);
    EXPECT_EQ(base.FindKnot(2.5 + 1e-11, 1e-10), 1);
    EXPECT_TRUE(base.IsEnd(5.0));
    EXPECT_FALSE(base.IsEnd(2.5));
    EXPECT_TRUE(base.IsLinkEnd(5.0, 1));
    // Within link 1 the ratio 0.5 gives 2.5 + 0.5 * 2.5 = 3.75.
    EXPECT_DOUBLE_EQ(base.RatioToParam(0.5, 1), 3.75);
    EXPECT_DOUBLE_EQ(base.RatioToParam(2.0), 5.0);
    double x = 6.0;
    // Link 1 covers 2.5 to 5, so 6 is pulled back to 5. Three knots make only links 0 and 1, hence
    // the refusal of link 2.
    EXPECT_TRUE(base.ToLinkRange(1, x));
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_FALSE(base.ToLinkRange(2, x));

    CAxiBase ratios;
    FillBase(ratios, {0, 2, 5, 5 + 1e-11});
    // 7 lies past link 0 and is held at ratio 1; 3.5 is halfway from 2 to 5. Link 2 is only 1e-11
    // long, so it gives the fixed ratio 0.5 instead of a division by that length.
    EXPECT_DOUBLE_EQ(ratios.ParamToNatRatio(7.0, 0), 1.0);
    EXPECT_DOUBLE_EQ(ratios.ParamToNatRatio(3.5, 1), 0.5);
    EXPECT_DOUBLE_EQ(ratios.ParamToNatRatio(5.0, 2), 0.5);
}

TEST(AxiBase, KnotsFarFromZeroStayInsideTheirOwnBase)
{
    // At 2^20 and beyond, 1e-10 is below the spacing of doubles: the ends must still count.
    for (const double far : {1048576.0, 1e9, 1e12}) {
        SCOPED_TRACE(far);
        CAxiBase base;
        FillBase(base, {far, 1.5 * far, 2.0 * far});
        EXPECT_TRUE(base.InRange(2.0 * far, kAxialTolerance));
        EXPECT_TRUE(base.InRange(far, kAxialTolerance));
        EXPECT_EQ(base.FindLink(2.0 * far), 1);
        // nextafter gives the neighbouring double. Near 2e12 neighbours are about 2.4e-4 apart, so
        // a fixed tolerance of 1e-10 would put this position outside the base.
        EXPECT_EQ(base.FindLink(std::nextafter(2.0 * far, 3.0 * far)), 1);
        EXPECT_EQ(base.FindLink(far), 0);
        EXPECT_TRUE(base.IsEnd(std::nextafter(far, 0.0)));
        EXPECT_TRUE(base.IsKnot(std::nextafter(1.5 * far, 0.0), 1));
        // Round-off is all that widens: a millionth of the base outside is outside.
        EXPECT_EQ(base.FindLink(2.0 * far * (1.0 + 1e-6)), -1);
        EXPECT_FALSE(base.IsKnot(1.5 * far * (1.0 + 1e-6), 1));
    }
    // Near 0 the tolerance is the fixed one.
    CAxiBase unit;
    FillBase(unit, {0, 1});
    EXPECT_EQ(unit.GetTolerance(kAxialTolerance), kAxialTolerance);
    EXPECT_FALSE(unit.InRange(1.0 + 2e-10, kAxialTolerance));
}

TEST(AxiBase, MovesAKnotOnlyWhileTheOrderHolds)
{
    const struct
    {
        // Knot 1 must stay between 0 and 5. Moving it to 5 would make two knots equal and is
        // rejected; a shift of 1e-11 counts as no change and leaves exactly the old value; 3 is
        // accepted and sets the flag.
        double to;
        EModsResult result;
        double kept;
    } kMoves[] = {{5.0, eModsRejected, 2.5}, {2.5 + 1e-11, eModsNone, 2.5}, {3.0, eModsChanged, 3.0}};
    for (const auto& [to, result, kept] : kMoves) {
        SCOPED_TRACE(to);
        CAxiBase base;
        FillBase(base, {0, 2.5, 5});
        // Cleared so that the flag checked below can only come from SetKnotVal, not from filling
        // the base.
        base.ClearModifiedFlags();
        EXPECT_EQ(base.SetKnotVal(1, to), result);
        EXPECT_DOUBLE_EQ(base.GetKnotValue(1), kept);
        EXPECT_EQ(base.IsModified(1), result == eModsChanged);
    }
}

TEST(AxiBase, TranslatesScalesAndKeepsItsPositionInside)
{
    CAxiBase base;
    FillBase(base, {0, 2, 4});
    base.SetCurPosn(1.0);
    base.Translate(10.0);
    EXPECT_EQ(KnotValues(base), (std::vector<double>{10, 12, 14}));
    // The position does not travel with the knots, which would give 1 + 10 = 11; it ends at 12,
    // the middle of the moved base.
    EXPECT_DOUBLE_EQ(base.GetCurPosn(), 12.0);
    base.Scale(0.5, 0.0);
    EXPECT_EQ(KnotValues(base), (std::vector<double>{5, 6, 7}));
    EXPECT_DOUBLE_EQ(base.GetCurPosn(), 6.0);
    base.SetCurPosn(100.0);
    EXPECT_DOUBLE_EQ(base.GetCurPosn(), 7.0);

    // 6.5 falls between knots 1 and 2, so it takes index 2 and the old knot 7 moves up to index 3.
    EXPECT_EQ(base.InsertNewKnot(6.5), 2);
    EXPECT_EQ(KnotValues(base), (std::vector<double>{5, 6, 6.5, 7}));
}

TEST(AxiBase, SplitsIntoAHeadAndATailThatStartsAtZero)
{
    const struct
    {
        // Splitting at 2 closes the head with a new knot and shifts the rest back by 2: 2.5
        // becomes 0.5 and 5 becomes 3. At the existing knot 2.5 that knot ends the head and begins
        // the tail, without a duplicate. At the end of the base nothing remains for the tail.
        double at;
        std::vector<double> head;
        std::vector<double> tail;
    } kSplits[] = {
        {2.0, {0, 2}, {0, 0.5, 3}},
        {2.5, {0, 2.5}, {0, 2.5}},
        {5.0, {0, 2.5, 5}, {}},
    };
    for (const auto& [at, head, tail] : kSplits) {
        SCOPED_TRACE(at);
        CAxiBase base;
        FillBase(base, {0, 2.5, 5});
        CAxiBase rest;
        FillBase(rest, {0, 1}); // what the tail held before goes
        base.Split(at, rest);
        EXPECT_EQ(KnotValues(base), head);
        EXPECT_EQ(KnotValues(rest), tail);
        // Equal counts mean that no empty slot is left over in the tail, which also holds when it
        // has no knots.
        EXPECT_EQ(rest.GetValidCount(), rest.GetSize());
        EXPECT_DOUBLE_EQ(rest.GetCurPosn(), 0.0);
        for (int i = 0; i < rest.GetSize(); ++i) {
            EXPECT_FALSE(rest.IsModified(i));
        }
    }
}

TEST(AxiBase, CopiesKnotValuesSlotForSlot)
{
    CAxiBase source;
    FillBase(source, {0, 1, 3});
    source.SetCurPosn(2.0);
    CAxiBase copy;
    copy.Copy(source);
    EXPECT_EQ(KnotValues(copy), KnotValues(source));
    EXPECT_EQ(copy.GetValidCount(), 3);
    // The position is not copied: the source stands at 2, the copy at 0.
    EXPECT_DOUBLE_EQ(copy.GetCurPosn(), 0.0);

    // A fresh base has two empty slots: the copy has them too, and no knot in use.
    CAxiBase fromFresh;
    fromFresh.Copy(CAxiBase());
    EXPECT_EQ(fromFresh.GetSize(), CAxiBase().GetSize());
    EXPECT_EQ(fromFresh.GetValidCount(), 0);
}

TEST(AxiBaseScope, PutsThePreviousBaseBack)
{
    CAxiBase first;
    CAxiBase second;
    theState.m_pBase = &first;
    {
        const AxiBaseScope scope(&second);
        EXPECT_EQ(theState.m_pBase, &second);
    }
    EXPECT_EQ(theState.m_pBase, &first);
    // The global pointer would otherwise outlive the local base it points to and reach later
    // tests.
    theState.m_pBase = nullptr;
}

} // namespace
} // namespace svgeom
