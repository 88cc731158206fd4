// The modification-state protocol: guarded changes roll back what a neighbour cannot follow.

#include "strip_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace svgeom::test {
namespace {

// An open strip of three elements over points with the values 0 to 3. The middle element bc has a
// neighbour on both sides, which makes it the usual target, with ab and cd as the elements that
// must follow or refuse.
class OpenStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture.Build(strip, "abcd", false);
        ab = strip.GetElement(0);
        bc = strip.GetElement(1);
        cd = strip.GetElement(2);
    }

    StripFixture fixture;
    TestStrip strip;
    TestEdge* ab = nullptr;
    TestEdge* bc = nullptr;
    TestEdge* cd = nullptr;
};

TEST_F(OpenStrip, ModifyConnectorToTheSameValueDoesNothing)
{
    TestPoint* b = fixture.Point('b');
    // Equal name and value count as no change: nothing is copied and neither adjoining element is
    // initialised again.
    TestPoint same('b', b->m_value);
    EXPECT_EQ(strip.ModifyConnector(b, same), eModsNone);
    EXPECT_EQ(b->copies, 0);
    EXPECT_EQ(ab->inits + bc->inits, 0);
}

TEST_F(OpenStrip, ModifyConnectorRollsBackWhenTheElementAfterRefuses)
{
    TestPoint* b = fixture.Point('b');
    // The caller saves b before the change. Once bc refuses the value 9, b is back at 1 and no
    // longer flagged as modified.
    strip.Push(b);
    bc->m_bAcceptInit = false;
    TestPoint moved('b', 9.0);
    EXPECT_EQ(strip.ModifyConnector(b, moved), eModsRejected);
    EXPECT_EQ(b->m_value, 1.0);
    EXPECT_FALSE(b->IsModified());
    EXPECT_EQ(ab->inits, 2); // once with the change, once after the roll-back
    // A refused initialisation counts too: one with the moved point, one with the restored point.
    EXPECT_EQ(bc->inits, 2);
}

TEST_F(OpenStrip, ModifyElementPassesThroughWhatTheElementAnswers)
{
    // The element's answer is set by hand. When it reports no change, neither form of
    // ModifyElement saves anything on the neighbours.
    bc->m_modifyResult = eModsNone;
    TestPoint value;
    EXPECT_EQ(strip.ModifyElement(bc, value), eModsNone);
    EXPECT_EQ(strip.ModifyElement(bc, value, value), eModsNone);
    EXPECT_TRUE(ab->m_stack.empty());
    EXPECT_TRUE(cd->m_stack.empty());
}

TEST_F(OpenStrip, ModifyElementByOneValueLeavesUnmodifiedNeighboursAlone)
{
    TestPoint value;
    EXPECT_EQ(strip.ModifyElement(bc, value), eModsChanged);
    EXPECT_TRUE(ab->m_stack.empty());
    EXPECT_EQ(ab->inits, 0);

    // Flagging ab brings the neighbours into the change. Afterwards both hold one saved state,
    // although only ab was flagged.
    ab->m_bModified = true;
    EXPECT_EQ(strip.ModifyElement(bc, value), eModsChanged);
    EXPECT_EQ(ab->m_stack.size(), 1U); // left for the caller to pop or discard
    EXPECT_EQ(cd->m_stack.size(), 1U);

    // The refusal by cd rejects the whole call. The stack of ab stays at one entry, the one left
    // by the accepted call, so a rejected call adds nothing lasting.
    cd->m_bAcceptInit = false;
    ab->m_state = 3;
    EXPECT_EQ(strip.ModifyElement(bc, value), eModsRejected);
    EXPECT_EQ(ab->m_stack.size(), 1U);
}

TEST_F(OpenStrip, ModifyElementByTwoEndsKeepsOrRollsBackTheNeighbours)
{
    TestPoint first;
    TestPoint second;
    EXPECT_EQ(strip.ModifyElement(bc, first, second), eModsChanged);
    // Unlike the form with one value, this form leaves no saved states behind on success, so the
    // caller has nothing to pop.
    EXPECT_TRUE(ab->m_stack.empty());
    EXPECT_TRUE(cd->m_stack.empty());

    // When ab refuses, its state has to be 4 again and its stack empty. The count for cd covers
    // both calls: it is initialised once in total.
    ab->m_state = 4;
    ab->m_bAcceptInit = false;
    EXPECT_EQ(strip.ModifyElement(bc, first, second), eModsRejected);
    EXPECT_EQ(ab->m_state, 4);
    EXPECT_TRUE(ab->m_stack.empty());
    EXPECT_EQ(cd->inits, 1);
}

TEST_F(OpenStrip, PushReachesTheNeighboursOnlyOfOwnConnectors)
{
    // A point that is no connector of the strip is saved on its own stack, and ab is not touched.
    TestPoint foreign('z');
    strip.Push(&foreign);
    EXPECT_EQ(foreign.m_stack.size(), 1U);
    EXPECT_TRUE(ab->m_stack.empty());
    // Pushing an element saves that element alone, unlike pushing a connector, which takes in the
    // elements on both sides.
    strip.Push(bc);
    EXPECT_EQ(bc->m_stack.size(), 1U);
    EXPECT_TRUE(ab->m_stack.empty());
    // Discarding at connector c reaches the adjoining bc and drops the state saved just above.
    strip.Discard(fixture.Point('c'), false);
    EXPECT_TRUE(bc->m_stack.empty());
}

TEST_F(OpenStrip, PopModifiedElemRestoresModifiedEndsAndNeighbours)
{
    TestPoint* b = fixture.Point('b');
    strip.Push(b);
    TestPoint moved('b', 5.0);
    ASSERT_EQ(strip.ModifyConnector(b, moved), eModsChanged);
    // The flag is set by hand so that the pop has a modified neighbour to restore as well as the
    // modified end b.
    ab->m_bModified = true;
    strip.PopModifiedElem(bc);
    EXPECT_EQ(b->m_value, 1.0);
    EXPECT_FALSE(ab->IsModified());

    // The same at the far end: the end point and the element beyond it.
    TestPoint* c = fixture.Point('c');
    const double given = c->m_value;
    strip.Push(c);
    TestPoint movedOn('c', 7.0);
    ASSERT_EQ(strip.ModifyConnector(c, movedOn), eModsChanged);
    // Pushing c also saved cd, whose state was 0 then. Changing it to 6 afterwards makes the
    // return to 0 visible.
    cd->m_state = 6;
    cd->m_bModified = true;
    strip.PopModifiedElem(bc);
    EXPECT_EQ(c->m_value, given);
    EXPECT_EQ(cd->m_state, 0);
    EXPECT_FALSE(cd->IsModified());
}

TEST_F(OpenStrip, DiscardModifiedElemKeepsTheChangesAtBothModifiedEnds)
{
    TestPoint* b = fixture.Point('b');
    TestPoint* c = fixture.Point('c');
    // Pushing b saves ab and bc too, and pushing c saves bc and cd. Starting from bc alone, the
    // discard has to reach both ends and the elements beyond them, or old states would remain for
    // a later pop to bring back.
    for (TestPoint* end : {b, c}) {
        strip.Push(end);
        end->m_bModified = true;
    }
    strip.DiscardModified(bc);
    EXPECT_TRUE(b->m_stack.empty());
    EXPECT_TRUE(c->m_stack.empty());
    EXPECT_TRUE(ab->m_stack.empty());
    EXPECT_TRUE(cd->m_stack.empty());
}

TEST_F(OpenStrip, WholeStripStateOperations)
{
    EXPECT_FALSE(strip.IsModified());
    // One flagged connector is enough to make the whole strip count as modified, even though no
    // element is.
    fixture.Point('d')->m_bModified = true;
    EXPECT_TRUE(strip.IsModified());
    strip.PopModified();
    EXPECT_FALSE(strip.IsModified());

    bc->m_bModified = true;
    EXPECT_TRUE(strip.UpdateModifiedFlags());
    strip.SetSelected(true);
    EXPECT_TRUE(fixture.Point('a')->m_bSelected);
    EXPECT_TRUE(cd->m_bSelected);
    strip.UpdateMemberState();
    // Point c is shared by bc and cd but is updated once, not once for each element.
    EXPECT_EQ(fixture.Point('c')->updates, 1);
    EXPECT_EQ(cd->updates, 1);
}

TEST_F(OpenStrip, UpdateReinitialisesNeighboursAtModifiedEnds)
{
    // Only the end c is flagged. Update therefore initialises bc itself and cd beyond c, and
    // passes over ab because b is unmodified.
    fixture.Point('c')->m_bModified = true;
    strip.Update(bc);
    EXPECT_EQ(bc->inits, 1);
    EXPECT_EQ(ab->inits, 0);
    EXPECT_EQ(cd->inits, 1);
}

TEST_F(OpenStrip, ConnectorRangeComesFromTheAdjoiningElements)
{
    // The range type belongs to the 2D geometry; the strip and these members only pass it on.
    alignas(std::max_align_t) unsigned char storage[sizeof(double)] = {};
    RangeMulti& range = *reinterpret_cast<RangeMulti*>(storage);
    // Connector b has an element before it, so ab answers for the range where two elements meet.
    // Connector a has none, and ab is asked for the range of its own end instead.
    strip.GetConnectorRange(fixture.Point('b'), range);
    EXPECT_EQ(ab->rangeQueries, 1);
    strip.GetConnectorRange(fixture.Point('a'), range);
    EXPECT_EQ(ab->endRangeQueries, 1);
}

TEST(StripStates, EmptyStripIsNotModified)
{
    TestStrip strip;
    EXPECT_FALSE(strip.IsModified());
}

TEST(StripStates, CopyStateOfAStripOfTheSameShape)
{
    StripFixture fixture;
    TestStrip source;
    fixture.Build(source, "abc", false);
    source.GetElement(1)->m_state = 5;
    TestStrip target;
    target.Replicate(source);
    // These changes come after Replicate, so it takes CopyState to carry them over: the values 0
    // and 2 arrive as 10 and 12, and the state 5 as 6.
    for (int i = 0; i < source.GetConnectorCount(); ++i) {
        source.GetConnector(i)->m_value += 10.0;
    }
    source.GetElement(1)->m_state = 6;
    target.CopyState(source);
    EXPECT_EQ(target.GetElement(1)->m_state, 6);
    EXPECT_EQ(target.GetConnector(0)->m_value, 10.0);
    EXPECT_EQ(target.GetConnector(2)->m_value, 12.0);
    // The members of the target came from Replicate and not from the fixture, so the test clears
    // them itself.
    target.ClearAll();
}

} // namespace
} // namespace svgeom::test
