// Adding, joining, closing, deleting, removing ranges and replacing members.

#include "strip_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace svgeom::test {
namespace {

// Covers the operations that change a strip: adding and joining at the ends, closing, deleting,
// cutting out ranges, replacing and breaking. Chains are built from letters and compared as text,
// elements and connectors side by side, because the two lists have to change together: connector i
// is the start of element i, and an open chain has one more for its end. Tracked::IsLive tells a
// destroyed member from one that was only unlinked, and counters in the members show which of them
// were released, flattened or initialised again.
TEST(StripEdit, ExtendStripTurnsAnElementToFitAnEnd)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "bcd", false);
    // The edge touches neither b nor d, so the answer is undefined and the strip stays as it was.
    EXPECT_EQ(strip.ExtendStrip(fixture.Edge('x', 'y')), eTriUndef);
    EXPECT_EQ(StripFixture::Elements(strip), "bc cd");

    // eTriFalse stands for the head: ba is turned into ab and put before bc.
    EXPECT_EQ(strip.ExtendStrip(fixture.Edge('b', 'a')), eTriFalse);
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc cd");
    EXPECT_EQ(StripFixture::Connectors(strip), "abcd");

    // eTriTrue stands for the tail: ed is turned into de and put after cd.
    EXPECT_EQ(strip.ExtendStrip(fixture.Edge('e', 'd')), eTriTrue);
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc cd de");
    EXPECT_EQ(StripFixture::Connectors(strip), "abcde");
    EXPECT_TRUE(strip.IsValid());
}

// Closing at the head moves the tail connector to the front, so that connector i stays the start
// of element i.
TEST(StripEdit, ExtendStripClosingAtTheHeadKeepsConnectorsInStep)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "bcd", false);
    // This edge would fit at either end, as it starts at the tail point d and ends at the head
    // point b. The head is taken.
    EXPECT_EQ(strip.ExtendStrip(fixture.Edge('d', 'b')), eTriFalse);
    EXPECT_EQ(StripFixture::Elements(strip), "db bc cd");
    EXPECT_EQ(StripFixture::Connectors(strip), "dbc");
    EXPECT_TRUE(strip.IsClosed());
    EXPECT_TRUE(strip.IsValid());
}

TEST(StripEdit, AddElemAtEitherEnd)
{
    StripFixture fixture;
    TestStrip strip;
    TestEdge* bc = fixture.Edge('b', 'c');
    // The flag chooses the end, true for the tail and false for the head. A refused element is
    // answered with null, as when bc is offered a second time.
    EXPECT_NE(strip.AddElem(bc, true), nullptr);
    EXPECT_EQ(strip.AddElem(bc, true), nullptr);
    EXPECT_NE(strip.AddElem(fixture.Edge('a', 'b'), false), nullptr);
    EXPECT_NE(strip.AddElem(fixture.Edge('c', 'd'), true), nullptr);
    EXPECT_EQ(StripFixture::Connectors(strip), "abcd");
    // The start of da is the tail connector d, so the edge closes the loop at the head. d moves to
    // the front instead of being listed twice: abcd becomes dabc.
    EXPECT_NE(strip.AddElem(fixture.Edge('d', 'a'), false), nullptr);
    EXPECT_EQ(StripFixture::Elements(strip), "da ab bc cd");
    EXPECT_EQ(StripFixture::Connectors(strip), "dabc");
    EXPECT_TRUE(strip.IsValid());
}

TEST(StripEdit, CloseLoopAppendsTheClosingElementOnce)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    strip.SetClosed(eTriFalse);
    // The new edge runs from the end c to the start a. Both are listed already, so three
    // connectors now serve three elements.
    TestEdge* closing = strip.CloseLoop();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc ca");
    EXPECT_EQ(strip.GetConnectorCount(), 3);
    EXPECT_EQ(strip.GetClosedState(), eTriTrue);
    EXPECT_TRUE(strip.IsValid());
    // A closed strip needs no further element, hence null.
    EXPECT_EQ(strip.CloseLoop(), nullptr);
}

TEST(StripEdit, CloseLoopMarksAPointStripOfThreeConnectors)
{
    StripFixture fixture;
    TestStrip points;
    for (char name : std::string("abc")) {
        points.Connectors().AddTail(fixture.Point(name));
    }
    points.SetClosed(eTriFalse);
    // There are no elements to add to, so null comes back although the call did its work. The
    // closed state tells, not the answer.
    EXPECT_EQ(points.CloseLoop(), nullptr);
    EXPECT_EQ(points.GetClosedState(), eTriTrue);
}

TEST(StripEdit, DeleteTakesOnlyEndElementsOfAnOpenStrip)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abcd", false);
    TestEdge* bc = strip.GetElement(1);
    // Taking bc out would split the open chain in two, so it is refused and nothing changes.
    EXPECT_FALSE(strip.Delete(bc));
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc cd");

    TestEdge* cd = strip.GetElement(2);
    // Element and point are fetched before the call, because the strip cannot answer them
    // afterwards.
    TestPoint* d = fixture.Point('d');
    // No other element uses d once cd is gone, so it is destroyed with it, and c becomes the end.
    EXPECT_TRUE(strip.Delete(cd));
    EXPECT_FALSE(Tracked::IsLive(cd));
    EXPECT_FALSE(Tracked::IsLive(d));
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc");
    EXPECT_EQ(StripFixture::Connectors(strip), "abc");

    TestStrip single;
    fixture.Build(single, "xy", false);
    // With its only element a strip loses both connectors.
    EXPECT_TRUE(single.Delete(single.GetHead()));
    EXPECT_TRUE(single.IsEmptyStrip());
}

TEST(StripEdit, DeleteConnectorMergesOrShortens)
{
    StripFixture fixture;
    TestStrip triangle;
    fixture.Build(triangle, "abc", true);
    // A loop of three elements refuses, as merging two of them would leave a loop of two.
    EXPECT_FALSE(triangle.DeleteConnector(fixture.Point('b')));

    TestStrip strip;
    fixture.Build(strip, "defg", false);
    TestEdge* de = strip.GetElement(0);
    TestEdge* ef = strip.GetElement(1);
    // e lies between two elements. The first one, de, is kept, gets f as its new end and is
    // flattened once; the second one, ef, is destroyed.
    EXPECT_TRUE(strip.DeleteConnector(fixture.Point('e')));
    EXPECT_FALSE(Tracked::IsLive(ef));
    EXPECT_EQ(de->flattened, 1);
    EXPECT_EQ(StripFixture::Elements(strip), "df fg");
    EXPECT_EQ(StripFixture::Connectors(strip), "dfg");
    // g is the end of the chain, so nothing is merged: the last element goes with it and f becomes
    // the end.
    EXPECT_TRUE(strip.DeleteConnector(fixture.Point('g')));
    EXPECT_EQ(StripFixture::Elements(strip), "df");
    EXPECT_TRUE(strip.IsValid());

    // Without elements only the connector's own entry has to go.
    TestStrip points;
    for (char name : std::string("hij")) {
        points.Connectors().AddTail(fixture.Point(name));
    }
    EXPECT_TRUE(points.DeleteConnector(fixture.Point('i')));
    EXPECT_EQ(StripFixture::Connectors(points), "hj");
}

// An object that the strip does not list is neither unlinked nor destroyed.
TEST(StripEdit, ForeignMembersAreLeftAlone)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    // These share no member with the chain abc. Each call has to look a member up in its own lists
    // before it acts on it.
    TestPoint* foreign = fixture.Point('z');
    TestEdge* foreignEdge = fixture.Edge('y', 'z');
    EXPECT_FALSE(strip.DeleteConnector(foreign));
    EXPECT_FALSE(strip.RemoveConnector(foreign));
    EXPECT_FALSE(strip.Replace<CObject>(foreign, fixture.Point('x')));
    EXPECT_FALSE(strip.Replace<CObject>(foreignEdge, fixture.Edge('x', 'w')));
    EXPECT_FALSE(strip.ReplaceConnector(foreign, fixture.Point('w')));
    EXPECT_TRUE(Tracked::IsLive(foreign));
    EXPECT_TRUE(Tracked::IsLive(foreignEdge));
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc");
}

TEST(StripEdit, RemoveConnectorReleasesWhatItDrops)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    // Both pointers are taken beforehand, because the strip lists neither object after the call.
    TestPoint* b = fixture.Point('b');
    TestEdge* bc = strip.GetElement(1);
    // The lists change as they do for DeleteConnector, with ab stretched to ac, but the dropped
    // connector and element are released once each instead of destroyed.
    EXPECT_TRUE(strip.RemoveConnector(b));
    EXPECT_EQ(b->releases, 1);
    EXPECT_EQ(bc->releases, 1);
    EXPECT_TRUE(Tracked::IsLive(b));
    EXPECT_EQ(StripFixture::Elements(strip), "ac");
}

TEST(StripEdit, ReplacedConnectorsAreRepointed)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", true);
    TestPoint* a = fixture.Point('a');
    TestPoint* x = fixture.Point('x');
    // In the loop, a is the start of the first element and the end of the last. Both have to
    // follow to x, or one would point to a destroyed object.
    EXPECT_TRUE(strip.Replace<CObject>(a, x));
    EXPECT_FALSE(Tracked::IsLive(a));
    EXPECT_EQ(StripFixture::Elements(strip), "xb bc cx");
    EXPECT_EQ(StripFixture::Connectors(strip), "xbc");
    EXPECT_TRUE(strip.IsValid());

    TestEdge* bc = strip.GetElement(1);
    // The replacement comes without a start. It is given b from the place that it takes, so the
    // chain reads the same although the element is new.
    TestEdge* replacement = new TestEdge(nullptr, fixture.Point('c'));
    EXPECT_TRUE(strip.ReplaceElement(bc, replacement));
    EXPECT_FALSE(Tracked::IsLive(bc));
    EXPECT_EQ(StripFixture::Elements(strip), "xb bc cx");
}

// A replacement that cannot take the old member's place is refused before anything changes, and
// a member replaced by itself stays alive.
TEST(StripEdit, ReplaceRefusesWhatCannotTakeThePlace)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    TestEdge* ab = strip.GetHead();
    TestPoint* b = fixture.Point('b');
    // The calls are kept as functions and run one after another on the same strip. That works only
    // because a refusal leaves the strip as it was, which is checked after each of them.
    const std::pair<const char*, std::function<bool()>> refusals[] = {
        {"element by a connector", [&] { return strip.Replace<CObject>(ab, fixture.Point('x')); }},
        {"connector by an element", [&] { return strip.Replace<CObject>(b, fixture.Edge('x', 'y')); }},
        {"element by null", [&] { return strip.Replace<CObject>(ab, nullptr); }},
        {"ReplaceElement by null", [&] { return strip.ReplaceElement(ab, nullptr); }},
        {"ReplaceConnector by null", [&] { return strip.ReplaceConnector(b, nullptr); }},
    };
    for (const auto& [name, replace] : refusals) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(replace());
        EXPECT_TRUE(Tracked::IsLive(ab));
        EXPECT_TRUE(Tracked::IsLive(b));
        EXPECT_EQ(StripFixture::Elements(strip), "ab bc");
        EXPECT_EQ(StripFixture::Connectors(strip), "abc");
    }
    // The old member is normally destroyed after a replacement; here it is the new one too, so
    // that step has to be left out.
    EXPECT_TRUE(strip.Replace<CObject>(ab, ab));
    EXPECT_TRUE(strip.ReplaceElement(ab, ab));
    EXPECT_TRUE(strip.ReplaceConnector(b, b));
    EXPECT_TRUE(Tracked::IsLive(ab));
    EXPECT_TRUE(Tracked::IsLive(b));
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc");
    EXPECT_TRUE(strip.IsValid());
}

// Elements that are not the strip's own are refused before the merge touches anything.
TEST(StripEdit, DeleteConnectorChecksTheElementsFirst)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abcd", false);
    TestEdge* ab = strip.GetElement(0);
    TestEdge* bc = strip.GetElement(1);
    TestPoint* b = fixture.Point('b');
    // This edge starts at b and so would fit there by its ends, but the strip does not list it.
    TestEdge* foreign = fixture.Edge('b', 'z');
    // The pairs put the foreign element after b, before b and after a missing one, and last name
    // the same element for both sides.
    const std::pair<TestEdge*, TestEdge*> cases[] = {{ab, foreign}, {foreign, bc}, {nullptr, foreign}, {ab, ab}};
    for (const auto& [before, after] : cases) {
        EXPECT_FALSE(strip.DeleteConnector(b, before, after));
        EXPECT_EQ(ab->flattened, 0);
        EXPECT_TRUE(Tracked::IsLive(b));
        EXPECT_EQ(StripFixture::Elements(strip), "ab bc cd");
        EXPECT_EQ(StripFixture::Connectors(strip), "abcd");
    }
    // With the strip's own two neighbours of b the same call merges them into ac.
    EXPECT_TRUE(strip.DeleteConnector(b, ab, bc));
    EXPECT_EQ(StripFixture::Elements(strip), "ac cd");
}

// Every way of taking part of a loop away leaves an open chain, whatever the operation answers; a
// later delete at the new end then destroys the end connector, as it does on any open strip.
TEST(StripEdit, EveryRemovalFromAClosedStripOpensIt)
{
    struct Case
    {
        const char* name;
        std::function<void(TestStrip&, StripFixture&)> remove;
        const char* elements;
    };
    const Case cases[] = {
        {"end range",
         [](TestStrip& s, StripFixture& f) {
             s.RemoveElements(s.FindIndex(0), s.FindIndex(1), s.FindConnector(f.Point('a')),
                              s.FindConnector(f.Point('c')), nullptr, false);
         },
         "cd de ef fa"},
        {"outside range answering false",
         [](TestStrip& s, StripFixture& f) {
             s.RemoveExternalRange(s.FindIndex(1), s.FindConnector(f.Point('b')), s.FindIndex(2),
                                   s.FindConnector(f.Point('d')));
         },
         "bc cd"},
        {"part before", [](TestStrip& s, StripFixture& f) { s.RemovePart(f.Point('c'), true); }, "cd de ef fa"},
        {"part after", [](TestStrip& s, StripFixture& f) { s.RemovePart(f.Point('e'), false); }, "ab bc cd de"},
        {"cyclic move",
         [](TestStrip& s, StripFixture&) {
             TestStrip taken;
             taken.MoveCyclic(s, s.FindIndex(2), s.FindIndex(3));
         },
         "ef fa ab bc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StripFixture fixture;
        TestStrip strip;
        fixture.Build(strip, "abcdef", true);
        // Setting the state explicitly makes sure that the open state found afterwards comes from
        // the removal, not from an undecided value.
        strip.SetClosed(eTriTrue);
        c.remove(strip, fixture);
        EXPECT_EQ(StripFixture::Elements(strip), c.elements);
        EXPECT_EQ(strip.GetClosedState(), eTriFalse);
        EXPECT_TRUE(strip.IsValid());
        // The end is remembered for the checks after the delete. In a loop this point would also
        // start the first element and could not be destroyed; in the open chain only the tail
        // element uses it.
        TestPoint* end = strip.GetTail()->GetQ();
        EXPECT_TRUE(strip.Delete(strip.GetTail()));
        EXPECT_FALSE(Tracked::IsLive(end));
        // The search compares addresses, so the destroyed point can still be looked up; -1 means
        // that it is not listed.
        EXPECT_EQ(strip.GetConnectorIndex(end), -1);
    }
}

TEST(StripEdit, ExtendJoinsAndClosesTheLoop)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    TestStrip other;
    fixture.Build(other, "cda", false);
    const POSITION cd = other.GetHeadPosition();
    // The two chains share c and also a, so joining them at c closes the loop. The second a is not
    // listed again, which leaves four connectors for four elements.
    EXPECT_EQ(strip.Extend(&other, false, false), cd); // the moved elements keep their positions
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc cd da");
    EXPECT_EQ(StripFixture::Connectors(strip), "abcd");
    EXPECT_TRUE(other.IsEmptyStrip());
    EXPECT_TRUE(strip.IsValid());
}

TEST(StripEdit, ExtendOtherFirst)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "cde", false);
    TestStrip other;
    fixture.Build(other, "abc", false);
    // Appending fails, because a does not follow e, and null is answered.
    EXPECT_EQ(strip.Extend(&other, false, false), nullptr);
    // The last argument puts the other strip in front, where its end c meets the start of this
    // one.
    const POSITION joined = strip.Extend(&other, false, true);
    EXPECT_EQ(joined, strip.GetHeadPosition());
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc cd de");
    EXPECT_EQ(StripFixture::Connectors(strip), "abcde");
    // The other strip keeps its entries here, whereas appending in the previous test emptied it.
    EXPECT_EQ(StripFixture::Elements(other), "ab bc");
    EXPECT_EQ(StripFixture::Connectors(other), "abc");
}

TEST(StripEdit, ExtendStripAutoReversesTheOtherStrip)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    TestStrip other;
    fixture.Build(other, "edc", false);
    // edc starts at e and ends at c, so it cannot follow c as it stands. Turned round it reads cd
    // de, and the chains join.
    EXPECT_NE(strip.ExtendStripAuto(&other, false, false), nullptr);
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc cd de");
    EXPECT_TRUE(strip.IsValid());
}

TEST(StripEdit, RemovingAnInnerRangeOpensAClosedStrip)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abcdef", true);
    POSITION from = strip.FindIndex(2);
    POSITION to = strip.FindIndex(3);
    // The range is cd, de between the connectors c and e. What stays, ef fa ab bc, passes the old
    // end of the list, so both lists are turned to start at e. The chain is now open and lists c
    // as its end: five connectors for four elements.
    EXPECT_TRUE(strip.RemoveElements(from, to, strip.FindConnector(fixture.Point('c')),
                                     strip.FindConnector(fixture.Point('e')), nullptr, false));
    EXPECT_EQ(StripFixture::Elements(strip), "ef fa ab bc");
    EXPECT_EQ(StripFixture::Connectors(strip), "efabc");
    EXPECT_TRUE(strip.IsValid());
}

TEST(StripEdit, RemovingAnInnerRangeOfAnOpenStripNeedsARestStrip)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abcde", false);
    POSITION inner = strip.FindIndex(1);
    // Elements remain on both sides of the range, and one open strip cannot hold two chains. With
    // no strip for the second one the call is refused.
    EXPECT_EQ(strip.RemoveElementsEx(inner, inner, nullptr, nullptr, nullptr), eTriUndef);

    TestStrip rest;
    // Given a strip to take the elements behind the range, the call goes through, and cd de ends
    // up there.
    EXPECT_TRUE(strip.RemoveElements(inner, inner, nullptr, nullptr, &rest, false));
    EXPECT_EQ(StripFixture::Elements(rest), "cd de");
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc");
    // The answer is not a sign of success: it is false here although the last element bc is gone
    // and the chain ends at b.
    EXPECT_FALSE(strip.RemoveElements(strip.GetTailPosition(), nullptr, nullptr, nullptr, nullptr, false));
    EXPECT_EQ(StripFixture::Elements(strip), "ab");
    EXPECT_EQ(StripFixture::Connectors(strip), "ab");
}

// The answer tells whether the removed range lay inside the element list; the kept chain is the
// same either way.
TEST(StripEdit, RemoveExternalRangeKeepsTheChainBetweenThePairs)
{
    struct Case
    {
        int firstElement;
        char firstConnector;
        int secondElement;
        char secondConnector;
        bool answer;
        const char* elements;
        const char* connectors;
    };
    // Each pair names an element at one end of the part to keep and the connector on its outer
    // side. From the loop of six, elements 2 and 3 with c and e keep cd de; elements 1 and 2 with
    // b and d keep bc cd.
    const Case cases[] = {
        {2, 'c', 3, 'e', true, "cd de", "cde"},
        {1, 'b', 2, 'd', false, "bc cd", "bcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements);
        StripFixture fixture;
        TestStrip strip;
        fixture.Build(strip, "abcdef", true);
        EXPECT_EQ(strip.RemoveExternalRange(
                      strip.FindIndex(c.firstElement), strip.FindConnector(fixture.Point(c.firstConnector)),
                      strip.FindIndex(c.secondElement), strip.FindConnector(fixture.Point(c.secondConnector))),
                  c.answer);
        EXPECT_EQ(StripFixture::Elements(strip), c.elements);
        EXPECT_EQ(StripFixture::Connectors(strip), c.connectors);
    }
}

TEST(StripEdit, BreakAtARatioInsertsTheMiddleConnector)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    TestEdge* ab = strip.GetHead();
    // A new connector m is put halfway between a and b. ab is shortened to am, and a new element
    // from m to b follows it, whose position is the answer.
    POSITION second = strip.Break(ab, 0.5);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(StripFixture::Elements(strip), "am mb bc");
    EXPECT_EQ(StripFixture::Connectors(strip), "ambc");
    // Both halves have new ends, so each is initialised once.
    EXPECT_EQ(ab->inits, 1);
    EXPECT_EQ(strip.GetAt(second)->inits, 1);
    EXPECT_TRUE(strip.IsValid());
    // There is no element 5, and a ratio of 1 would leave nothing for the second part; both are
    // answered with null.
    EXPECT_EQ(strip.BreakSegm(5, 0.5), nullptr);
    EXPECT_EQ(strip.Break(ab, 1.0), nullptr);
}

TEST(StripEdit, BreakIntoTwoGivenParts)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    TestEdge* bc = strip.GetElement(1);
    TestEdge* first = fixture.Edge('b', 'x');
    TestEdge* second = fixture.Edge('x', 'c');
    // The first part will refuse to be initialised. The break still takes place, but the second
    // part is then not initialised either.
    first->m_bAcceptInit = false;
    // The two parts take the place of bc, and x, where they meet, is added between b and c in the
    // connector list.
    POSITION secondPos = strip.Break(strip.FindIndex(1), first, second);
    EXPECT_EQ(strip.GetAt(secondPos), second);
    EXPECT_EQ(StripFixture::Elements(strip), "ab bx xc");
    EXPECT_EQ(StripFixture::Connectors(strip), "abxc");
    EXPECT_EQ(second->inits, 0); // the first part refused
    // The replaced element is unlinked, not destroyed, so it is left to the caller.
    EXPECT_TRUE(Tracked::IsLive(bc));
    EXPECT_EQ(strip.Break(nullptr, first, second), nullptr);
}

TEST(StripEdit, CanEditByCommand)
{
    StripFixture fixture;
    TestStrip empty;
    // An empty strip has no connector to name, yet an end may be edited without one; the other two
    // commands need existing members.
    EXPECT_TRUE(empty.CanEdit(TestStrip::kCommandEndConnectorEdit, nullptr));
    EXPECT_FALSE(empty.CanEdit(TestStrip::kCommandConnectorEdit, nullptr));
    EXPECT_FALSE(empty.CanEdit(TestStrip::kCommandElementEdit));

    TestStrip strip;
    fixture.Build(strip, "abc", false);
    EXPECT_TRUE(strip.CanEdit(TestStrip::kCommandElementEdit));
    EXPECT_TRUE(strip.CanEdit(TestStrip::kCommandOpenChainEdit));
    // Once the strip has members, a connector command needs to be told which connector is meant.
    EXPECT_FALSE(strip.CanEdit(TestStrip::kCommandConnectorEdit, nullptr));
    EXPECT_TRUE(strip.CanEdit(TestStrip::kCommandConnectorEdit, fixture.Point('b')));
    // b is an inner connector, c the end of the chain.
    EXPECT_FALSE(strip.CanEdit(TestStrip::kCommandEndConnectorEdit, fixture.Point('b')));
    EXPECT_TRUE(strip.CanEdit(TestStrip::kCommandEndConnectorEdit, fixture.Point('c')));
    EXPECT_FALSE(strip.CanEdit(3, fixture.Point('c')));

    // The edges still form an open chain; the closed state that was set decides, and with it the
    // open-chain command is refused.
    strip.SetClosed(eTriTrue);
    EXPECT_FALSE(strip.CanEdit(TestStrip::kCommandOpenChainEdit));
}

// A connector listed twice (a loop that repeats its first connector) is destroyed once.
TEST(StripEdit, ClearListsDestroysEachMemberOnce)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", true);
    TestPoint* a = fixture.Point('a');
    strip.Connectors().AddTail(a);
    // Fetched while the strip still lists it, so that its address can be checked after the clear.
    TestEdge* ab = strip.GetHead();
    strip.ClearLists();
    EXPECT_TRUE(strip.IsEmptyStrip());
    EXPECT_FALSE(Tracked::IsLive(a));
    EXPECT_FALSE(Tracked::IsLive(ab));
}

TEST(StripEdit, ClearAllListsMissingConnectorsFirst)
{
    StripFixture fixture;
    TestStrip strip;
    TestEdge* ab = fixture.Edge('a', 'b');
    TestEdge* bc = fixture.Edge('b', 'c');
    TestEdge* cd = fixture.Edge('c', 'd');
    // Only edges are added, so the connector list stays empty. The points are reachable through
    // the edges alone and have to be collected before these are destroyed, or c would stay alive.
    for (TestEdge* edge : {ab, bc, cd}) {
        strip.AddTail(edge);
    }
    TestPoint* c = fixture.Point('c');
    strip.ClearAll();
    EXPECT_FALSE(Tracked::IsLive(c));
    EXPECT_FALSE(Tracked::IsLive(bc));
}

TEST(StripEdit, ReleaseAllReleasesEachMemberOnceAndKeepsTheEntries)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", true);
    // a now stands at both ends of the connector list, but one release is due to it, not one for
    // each entry.
    strip.Connectors().AddTail(fixture.Point('a'));
    strip.ReleaseAll();
    EXPECT_EQ(fixture.Point('a')->releases, 1);
    EXPECT_EQ(strip.GetHead()->releases, 1);
    // Releasing leaves the entries in place; the call below drops them.
    EXPECT_EQ(strip.GetCount(), 3);
    strip.RemoveAll();
}

} // namespace
} // namespace svgeom::test
