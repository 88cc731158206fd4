// Copying, splitting, rotating, reversing, replicating and unfolding strips.

#include "strip_fixture.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

// Covers operations that take one strip from another or reorder a strip in place. The fixture
// builds chains from letters and spells them back: Elements gives the two ends of each edge,
// Connectors the connector list. The two are checked together because an open chain lists one
// connector more than it has elements, while a closed one lists as many. Replicate makes new
// members, which the tests destroy through ClearAll.
TEST(StripCopy, PartsBeforeAndAfterAConnector)
{
    StripFixture fixture;
    TestStrip source;
    fixture.Build(source, "abcd", false);
    TestPoint* b = fixture.Point('b');

    TestStrip before;
    // The dividing connector belongs to both parts: b ends the part before and starts the part
    // after.
    EXPECT_TRUE(before.CopyPart(b, &source, true));
    EXPECT_EQ(StripFixture::Elements(before), "ab");
    EXPECT_EQ(StripFixture::Connectors(before), "ab");

    TestStrip after;
    EXPECT_TRUE(after.CopyPart(b, &source, false));
    EXPECT_EQ(StripFixture::Elements(after), "bc cd");
    EXPECT_EQ(StripFixture::Connectors(after), "bcd");

    TestStrip moved;
    // Moving takes ab out of the source, which keeps b as its new first connector.
    EXPECT_TRUE(moved.MovePart(b, &source, true));
    EXPECT_EQ(StripFixture::Elements(moved), "ab");
    EXPECT_EQ(StripFixture::Elements(source), "bc cd");
    EXPECT_EQ(StripFixture::Connectors(source), "bcd");
    // A connector that the source does not list and a missing source are both answered with false.
    EXPECT_FALSE(moved.CopyPart(fixture.Point('z'), &source, true));
    EXPECT_FALSE(moved.MovePart(b, nullptr, true));
}

TEST(StripCopy, RemovingNothingAtTheEnds)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    // Nothing lies before a or after c. That still counts as success, unlike a connector which is
    // not in the strip.
    EXPECT_TRUE(strip.RemovePart(fixture.Point('a'), true));
    EXPECT_TRUE(strip.RemovePart(fixture.Point('c'), false));
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc");
    EXPECT_EQ(StripFixture::Connectors(strip), "abc");
    EXPECT_FALSE(strip.RemovePart(fixture.Point('z'), false));
}

TEST(StripCopy, MakeFirstRotatesAClosedStrip)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abcd", true);
    // The three answers differ: undefined when the connector is already first, true when the strip
    // was rotated, false for an open strip, which cannot be rotated.
    EXPECT_EQ(strip.MakeFirst(fixture.Point('a')), eTriUndef);
    EXPECT_EQ(strip.MakeFirst(fixture.Point('c')), eTriTrue);
    // Both lists turn by the same two places, so connector i is still the start of element i.
    EXPECT_EQ(StripFixture::Elements(strip), "cd da ab bc");
    EXPECT_EQ(StripFixture::Connectors(strip), "cdab");
    EXPECT_TRUE(strip.IsValid());

    TestStrip open;
    fixture.Build(open, "xyz", false);
    EXPECT_EQ(open.MakeFirst(fixture.Point('y')), eTriFalse);
}

TEST(StripCopy, CopyOfAClosedStripAddsAnEndOnlyForAPartialRange)
{
    StripFixture fixture;
    TestStrip source;
    fixture.Build(source, "abc", true);

    TestStrip whole;
    // A whole loop is copied as a loop, with three connectors for three elements.
    whole.Copy(source);
    EXPECT_EQ(StripFixture::Elements(whole), "ab bc ca");
    EXPECT_EQ(StripFixture::Connectors(whole), "abc");

    TestStrip wrapped;
    // The range runs from index 1 past the tail to index 0. Although it covers all three elements,
    // giving it explicitly makes the copy an open chain, so b is listed again as its end.
    wrapped.Copy(source, source.FindIndex(1), source.FindIndex(0));
    EXPECT_EQ(StripFixture::Elements(wrapped), "bc ca ab");
    EXPECT_EQ(StripFixture::Connectors(wrapped), "bcab");
}

TEST(StripCopy, CopyInGeomOrderStopsAtABreak)
{
    StripFixture fixture;
    TestStrip source;
    // The stored order is bc, cd, xy, ab. The chain starts at ab, whose position is the answer,
    // and goes on round the end with bc and cd. xy does not start at d, so the copy stops there.
    for (const auto& [from, to] : {std::pair{'b', 'c'}, {'c', 'd'}, {'x', 'y'}, {'a', 'b'}}) {
        source.AddTail(fixture.Edge(from, to));
    }
    TestStrip ordered;
    EXPECT_EQ(ordered.CopyInGeomOrder(source), source.FindIndex(3));
    EXPECT_EQ(StripFixture::Elements(ordered), "ab bc cd");
    EXPECT_EQ(StripFixture::Connectors(ordered), "abcd");
}

TEST(StripCopy, ReverseTurnsElementsWhenAsked)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    // With true each edge is turned as well, so the result is still a chain.
    strip.Reverse(true);
    EXPECT_EQ(StripFixture::Elements(strip), "cb ba");
    EXPECT_EQ(StripFixture::Connectors(strip), "cba");
    EXPECT_TRUE(strip.IsValid());

    // With false only the order changes: cb ba becomes ba cb, which no longer joins up.
    // ReverseElements then turns each edge where it stands, giving ab bc.
    strip.Reverse(false);
    EXPECT_EQ(StripFixture::Elements(strip), "ba cb");
    strip.ReverseElements();
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc");
}

// Without elements the connectors are reversed, whether or not the closed state is decided.
TEST(StripCopy, ReverseOfAPointStrip)
{
    for (ETri closed : {eTriUndef, eTriFalse, eTriTrue}) {
        SCOPED_TRACE(closed);
        StripFixture fixture;
        TestStrip points;
        for (char name : std::string("abc")) {
            points.Connectors().AddTail(fixture.Point(name));
        }
        points.SetClosed(closed);
        points.Reverse(true);
        EXPECT_EQ(StripFixture::Connectors(points), "cba");
    }
}

TEST(StripCopy, CreateElementsOverAPointStrip)
{
    // Four connectors need three edges as an open chain and four as a loop, where the last edge
    // goes from d back to a.
    for (const auto& [closed, count] : {std::pair{eTriFalse, 3}, {eTriTrue, 4}}) {
        SCOPED_TRACE(closed);
        StripFixture fixture;
        TestStrip points;
        for (char name : std::string("abcd")) {
            points.Connectors().AddTail(fixture.Point(name));
        }
        points.SetClosed(closed);
        TestEdge* block = points.CreateElements();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(points.GetCount(), count);
        EXPECT_EQ(StripFixture::Elements(points), closed == eTriTrue ? "ab bc cd da" : "ab bc cd");
        EXPECT_TRUE(points.IsValid());
        // The elements were allocated as one array, so they cannot be deleted one by one. The
        // strip drops its entries first, then the whole block is freed.
        points.RemoveAll();
        delete[] block;
    }
    // An empty strip with an undecided state has nothing to create and answers null.
    TestStrip undecided;
    EXPECT_EQ(undecided.CreateElements(), nullptr);
}

TEST(StripCopy, RemoveFoldedTakesOutAndBackRuns)
{
    struct Case
    {
        const char* points;
        const char* left;
        const char* removed;
    };
    // In "abacd" the path goes from a to b and straight back, so b and the second a are taken out,
    // in that order. "aba" shrinks to its first point, and "abcd" has no fold.
    const Case cases[] = {
        {"abacd", "acd", "ba"},
        {"aba", "a", "ba"},
        {"abcd", "abcd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        StripFixture fixture;
        TestStrip points;
        for (const char* name = c.points; *name != '\0'; ++name) {
            // A repeated letter lists the same point object again.
            points.Connectors().AddTail(fixture.Point(*name));
        }
        points.SetClosed(eTriFalse);
        TWPtrList<TestPoint> removed;
        // The answer tells whether anything was taken out.
        EXPECT_EQ(points.RemoveFolded(&removed), *c.removed != '\0');
        EXPECT_EQ(StripFixture::Connectors(points), c.left);
        std::string removedNames;
        for (POSITION pos = removed.GetHeadPosition(); pos != nullptr;) {
            removedNames += removed.GetNext(pos)->m_name;
        }
        EXPECT_EQ(removedNames, c.removed);
    }
}

TEST(StripCopy, RemoveFoldedDropsTheFoldedElements)
{
    StripFixture fixture;
    TestStrip strip;
    // bc and cb go out from b and back to it. Both edges have to leave together with c and the
    // second b, or the lists would no longer match.
    for (const auto& [from, to] : {std::pair{'a', 'b'}, {'b', 'c'}, {'c', 'b'}, {'b', 'd'}}) {
        strip.AddTail(fixture.Edge(from, to));
    }
    // AddTail only lists the edges; this call fills in their connectors.
    strip.UpdateState();
    EXPECT_EQ(StripFixture::Connectors(strip), "abcbd");
    EXPECT_TRUE(strip.RemoveFolded());
    EXPECT_EQ(StripFixture::Elements(strip), "ab bd");
    EXPECT_EQ(StripFixture::Connectors(strip), "abd");
    EXPECT_TRUE(strip.IsValid());
}

TEST(StripCopy, ReplicateMakesNewMembersWithTheSourceValues)
{
    StripFixture fixture;
    TestStrip source;
    fixture.Build(source, "abcd", true);
    // An unusual state on one element shows that replicas take over data beyond their ends.
    source.GetElement(2)->m_state = 7;

    TestStrip copy;
    copy.Replicate(source);
    EXPECT_EQ(StripFixture::Elements(copy), "ab bc cd da");
    EXPECT_EQ(StripFixture::Connectors(copy), "abcd");
    // The names match but the object is a new one.
    EXPECT_NE(copy.GetConnector(0), source.GetConnector(0));
    EXPECT_EQ(copy.GetElement(2)->m_state, 7);
    EXPECT_TRUE(copy.IsClosed());
    EXPECT_TRUE(copy.IsValid());
    copy.ClearAll();
}

// A partial copy of a loop ends at the end of the last element copied.
TEST(StripCopy, ReplicateOfPartOfALoopEndsAtTheLastEnd)
{
    StripFixture fixture;
    TestStrip source;
    fixture.Build(source, "abcd", true);
    TestStrip copy;
    // Starting at index 2 leaves cd and da. The loop lists a only at its head, outside the copied
    // part, so the copy needs a replica of a as its own end: three connectors for two edges.
    copy.Replicate(source, source.FindIndex(2));
    EXPECT_EQ(StripFixture::Elements(copy), "cd da");
    EXPECT_EQ(StripFixture::Connectors(copy), "cda");
    EXPECT_EQ(copy.GetLastPoint()->m_value, fixture.Point('a')->m_value);
    EXPECT_TRUE(copy.IsValid());
    copy.ClearAll();
}

// A strip without elements replicates its connectors, whatever its closed state.
TEST(StripCopy, ReplicateOfConnectorsOnly)
{
    StripFixture fixture;
    TestStrip source;
    for (char name : std::string("ab")) {
        source.Connectors().AddTail(fixture.Point(name));
    }
    TestStrip copy;
    // The closed state has not been decided here, and the connectors are replicated all the same.
    copy.Replicate(source);
    EXPECT_EQ(StripFixture::Connectors(copy), "ab");
    EXPECT_NE(copy.GetConnector(0), source.GetConnector(0));
    copy.ClearAll();

    source.SetClosed(eTriFalse);
    // The copy was cleared just before. Given a start position while the source has no elements,
    // Replicate adds nothing.
    copy.Replicate(source, source.Connectors().GetHeadPosition());
    EXPECT_TRUE(copy.IsEmptyStrip());
}

TEST(StripCopy, MakePointStripKeepsConnectorsAndDecidesTheClosedState)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", true);
    // The edge is remembered beforehand, since the strip no longer lists it afterwards. It is
    // unlinked, not destroyed.
    TestEdge* ab = strip.GetHead();
    strip.MakePointStrip();
    EXPECT_EQ(strip.GetCount(), 0);
    EXPECT_EQ(StripFixture::Connectors(strip), "abc");
    // The closed state has to be settled while the edges are there: the connectors abc alone could
    // be an open chain or a loop.
    EXPECT_EQ(strip.GetClosedState(), eTriTrue);
    EXPECT_TRUE(strip.IsPointStrip(false));
    EXPECT_TRUE(Tracked::IsLive(ab));
}

TEST(StripCopy, AdjustHeadOptimizedMovesTheTailConnector)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", true);
    // This puts the connectors one place out of step with the elements ab, bc, ca. Moving the tail
    // connector a to the front restores the match, and a second call finds nothing to do.
    strip.Connectors().AddTail(strip.Connectors().RemoveHead());
    EXPECT_EQ(StripFixture::Connectors(strip), "bca");
    EXPECT_TRUE(strip.AdjustHeadOptimized());
    EXPECT_EQ(StripFixture::Connectors(strip), "abc");
    EXPECT_FALSE(strip.AdjustHeadOptimized());
}

} // namespace
} // namespace svgeom::test
