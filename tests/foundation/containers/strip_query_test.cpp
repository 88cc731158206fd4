// Navigation, closedness, validity and the re-synchronisation of connectors.

#include "strip_fixture.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

TEST(StripQuery, NewStripIsEmptyOpenAndValid)
{
    TestStrip strip;
    EXPECT_FALSE(strip.IsClosed());
    EXPECT_FALSE(strip.IsClosedGeom());
    EXPECT_TRUE(strip.IsEmptyStrip());
    EXPECT_TRUE(strip.IsValid());
    EXPECT_EQ(strip.GetFirstPoint(), nullptr);
    // No caller has declared a state yet, hence the undefined value while IsClosed already answers
    // false.
    EXPECT_EQ(strip.GetClosedState(), eTriUndef);
}

TEST(StripQuery, ClosedStateOverridesTheGeometry)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", true);
    EXPECT_TRUE(strip.IsClosed());
    EXPECT_TRUE(strip.IsValid());
    // The declared state wins in IsClosed, while IsClosedGeom goes on judging the chain itself,
    // whose ends still meet.
    strip.SetClosed(eTriFalse);
    EXPECT_FALSE(strip.IsClosed());
    EXPECT_TRUE(strip.IsClosedGeom());
}

TEST(StripQuery, IndexAccessClampsOnlyConnectorsPastTheEnd)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    EXPECT_EQ(strip.GetLastPoint(), fixture.Point('c'));
    // An index past the end yields the last connector, but a negative one yields null. Elements
    // are not clamped: with two of them, index 2 is already null.
    EXPECT_EQ(strip.GetConnector(7), fixture.Point('c'));
    EXPECT_EQ(strip.GetConnector(-1), nullptr);
    EXPECT_EQ(strip.GetElement(2), nullptr);
    // The flag selects the list: true reads elements, false reads connectors.
    EXPECT_EQ(strip.Get<CObject>(1, true), strip.GetElement(1));
    EXPECT_EQ(strip.Get<CObject>(1, false), fixture.Point('b'));
    EXPECT_EQ(strip.GetConnectorIndex(fixture.Point('c')), 2);
    EXPECT_EQ(strip.GetConnectorIndex(fixture.Point('z')), -1);
    EXPECT_TRUE(strip.IsEnd(fixture.Point('a')));
    EXPECT_FALSE(strip.IsEnd(fixture.Point('b')));
}

TEST(StripQuery, ElementNeighboursWrapOnlyWhenClosedByCount)
{
    StripFixture fixture;
    TestStrip open;
    fixture.Build(open, "abc", false);
    EXPECT_EQ(open.GetNextElem(open.GetTailPosition()), nullptr);
    EXPECT_EQ(open.GetPrevElem(open.GetHeadPosition()), nullptr);
    // GetNextLinked returns the element at pos and then moves pos on, so the tail is still
    // delivered before pos becomes null.
    POSITION pos = open.GetTailPosition();
    EXPECT_EQ(open.GetNextLinked(pos), open.GetTail());
    EXPECT_EQ(pos, nullptr);

    TestStrip closed;
    fixture.Build(closed, "def", true);
    EXPECT_EQ(closed.GetNextElem(closed.GetTailPosition()), closed.GetHead());
    EXPECT_EQ(closed.GetPrevElem(closed.GetHeadPosition()), closed.GetTail());
    // On the closed strip pos wraps to the head instead of becoming null, so a loop that waits for
    // null would not end here.
    pos = closed.GetTailPosition();
    closed.GetNextLinked(pos);
    EXPECT_EQ(pos, closed.GetHeadPosition());
}

TEST(StripQuery, AdjoinedElementsOfAConnector)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    TestEdge* ab = strip.GetElement(0);
    TestEdge* bc = strip.GetElement(1);

    TestEdge* previous = nullptr;
    TestEdge* next = nullptr;
    // With both outputs requested the answer is the position of the element before b. Passing null
    // for the first output makes it the position of the element after b.
    EXPECT_EQ(strip.FindAdjoinedElements(fixture.Point('b'), &previous, &next), strip.GetHeadPosition());
    EXPECT_EQ(previous, ab);
    EXPECT_EQ(next, bc);
    EXPECT_EQ(strip.FindAdjoinedElements(fixture.Point('b'), nullptr, &next), strip.GetTailPosition());

    // A null answer does not mean that nothing was found: c ends the strip, so previous is set to
    // bc and next is cleared.
    EXPECT_EQ(strip.FindAdjoinedElements(fixture.Point('c'), &previous, &next), nullptr);
    EXPECT_EQ(previous, bc);
    EXPECT_EQ(next, nullptr);

    // For a connector outside the strip neither output is written. A caller has to initialise both
    // pointers before the call to tell this case apart.
    TestEdge untouched;
    previous = next = &untouched;
    EXPECT_EQ(strip.FindAdjoinedElements(fixture.Point('z'), &previous, &next), nullptr);
    EXPECT_EQ(previous, &untouched);
    EXPECT_EQ(next, &untouched);
}

TEST(StripQuery, RotatedListingFindsTheChainStart)
{
    StripFixture fixture;
    TestStrip strip;
    TestEdge* ab = fixture.Edge('a', 'b');
    // The elements are listed as bc, ab while the connectors are listed in chain order. The chain
    // starts at ab, because no element ends at a.
    strip.AddTail(fixture.Edge('b', 'c'));
    strip.AddTail(ab);
    // Iterating over a std::string keeps out the terminating null character that a loop over the
    // literal would deliver as a fourth name.
    for (char name : std::string("abc")) {
        strip.Connectors().AddTail(fixture.Point(name));
    }
    EXPECT_EQ(strip.GetHeadPosnGeom(), strip.Find(ab));
    EXPECT_TRUE(strip.IsLinked(false, false));
    EXPECT_FALSE(strip.IsLinked(false, true));
}

// A closed loop answers its head and a fully linked rotation the element after the head, so that
// restoring the order keeps every element.
TEST(StripQuery, ChainStartOfLoopsAndRotations)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<char, char>> edges;
        int start;
    };
    // The start is a list index. In cd, ab, bc only ab has no predecessor, which gives 1. In a
    // loop each element has a predecessor, so there is no distinct start and the head at index 0
    // stands, whichever way the loop is rotated.
    const std::vector<Case> cases = {
        {"open in order", {{'a', 'b'}, {'b', 'c'}, {'c', 'd'}}, 0},
        {"open rotated by one", {{'c', 'd'}, {'a', 'b'}, {'b', 'c'}}, 1},
        {"open rotated by two", {{'b', 'c'}, {'c', 'd'}, {'a', 'b'}}, 2},
        {"closed loop", {{'a', 'b'}, {'b', 'c'}, {'c', 'a'}}, 0},
        {"closed loop rotated", {{'c', 'a'}, {'a', 'b'}, {'b', 'c'}}, 0},
        {"two-element loop", {{'a', 'b'}, {'b', 'a'}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Points are shared by name within a fixture, so each case gets a fresh one.
        StripFixture fixture;
        TestStrip strip;
        for (const auto& [from, to] : c.edges) {
            strip.AddTail(fixture.Edge(from, to));
        }
        EXPECT_EQ(strip.GetHeadPosnGeom(), strip.FindIndex(c.start));
        // Only elements were added so far. UpdateState has to supply the connectors before
        // AdjustHead reorders, or the strip would not pass the validity check.
        strip.UpdateState();
        strip.AdjustHead();
        EXPECT_EQ(strip.GetCount(), static_cast<int>(c.edges.size()));
        EXPECT_TRUE(strip.IsValid());
    }
}

TEST(StripQuery, ValidityRejectsCountsThatDoNotFitTheChain)
{
    StripFixture fixture;
    TestStrip tooMany;
    fixture.Build(tooMany, "abcd", false);
    // Three open elements need four connectors; the fifth has no element to start or end.
    tooMany.Connectors().AddTail(fixture.Point('e'));
    EXPECT_FALSE(tooMany.IsValidMin(false));

    TestStrip hiddenLoop;
    fixture.Build(hiddenLoop, "fgh", true);
    // Repeating f gives three elements four connectors, the count of an open strip, although the
    // chain closes on itself.
    hiddenLoop.Connectors().AddTail(fixture.Point('f'));
    EXPECT_FALSE(hiddenLoop.IsValidMin(false));

    TestStrip invalidElement;
    fixture.Build(invalidElement, "ijk", false);
    // IsValidMin with this argument looks at the structure and ignores the element's own flag,
    // whereas IsValid takes it into account.
    invalidElement.GetElement(1)->m_bValid = false;
    EXPECT_TRUE(invalidElement.IsValidMin(false));
    EXPECT_FALSE(invalidElement.IsValid());
}

TEST(StripQuery, ClosedInEitherOrientation)
{
    StripFixture fixture;
    TestStrip single;
    // A lone element passes IsClosedEx even though its ends a and b differ.
    single.AddTail(fixture.Edge('a', 'b'));
    EXPECT_TRUE(single.IsClosedEx());

    TestStrip turned;
    // The loop c, d, e closes only when the second and third elements are walked against their
    // direction. IsClosedGeom follows the stored directions and says no; IsClosedEx accepts
    // either.
    turned.AddTail(fixture.Edge('c', 'd'));
    turned.AddTail(fixture.Edge('e', 'd'));
    turned.AddTail(fixture.Edge('c', 'e'));
    EXPECT_FALSE(turned.IsClosedGeom());
    EXPECT_TRUE(turned.IsClosedEx());
}

TEST(StripQuery, UpdateStateListsTheConnectorsOfTheChain)
{
    StripFixture fixture;
    TestStrip open;
    TestEdge* ab = fixture.Edge('a', 'b');
    // With its end removed, ab is joined to bc only by list order. UpdateState gives it the start
    // of the next element, b, as its end.
    ab->SetQ(nullptr);
    open.AddTail(ab);
    open.AddTail(fixture.Edge('b', 'c'));
    open.UpdateState();
    EXPECT_EQ(StripFixture::Connectors(open), "abc");
    EXPECT_EQ(ab->GetQ(), fixture.Point('b'));

    TestStrip closed;
    // The first pair fixes the element type of the list, and the bare braces after it convert to
    // that type.
    for (const auto& [from, to] : {std::pair{'d', 'e'}, {'e', 'f'}, {'f', 'd'}}) {
        closed.AddTail(fixture.Edge(from, to));
    }
    closed.UpdateState();
    // The closing point d is listed once, at the front, and not again at the end.
    EXPECT_EQ(StripFixture::Connectors(closed), "def");

    TestStrip stale;
    fixture.Build(stale, "ghi", false);
    // The stale connectors z and y belong to no element. The list is derived from the elements, so
    // both disappear.
    stale.Connectors().AddHead(fixture.Point('z'));
    stale.Connectors().AddTail(fixture.Point('y'));
    stale.UpdateState();
    EXPECT_EQ(StripFixture::Connectors(stale), "ghi");
}

TEST(StripQuery, ListPointsOfOpenAndClosedChains)
{
    StripFixture fixture;
    TestStrip open;
    fixture.Build(open, "abc", false);
    TWPtrList<TestPoint> points;
    open.ListPoints(points);
    // Two open elements have three points. The three elements of the closed strip below also give
    // three, since the point where the loop closes is listed once.
    EXPECT_EQ(points.GetCount(), 3);

    TestStrip closed;
    fixture.Build(closed, "def", true);
    TWPtrList<TestPoint> loopPoints;
    closed.ListPoints(loopPoints);
    EXPECT_EQ(loopPoints.GetCount(), 3);
}

} // namespace
} // namespace svgeom::test
