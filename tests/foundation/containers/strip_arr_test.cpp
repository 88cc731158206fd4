// The array strip: slots, navigation, copies and guarded modifications.

#include "strip_fixture.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

// Exercises the strip that keeps its elements and connectors in array slots. The class builds a
// chain from letters and opens the protected connector array, so that tests can put the counts out
// of step. Three elements go with connector slots 0 to 3: slot i is the start of element i, and
// the last one is for the end of an open chain. The fixture answers the same point for the same
// letter, which lets tests compare addresses.
class TestStripArr : public StripArr<TestEdge, TestPoint>
{
public:
    /// Edges through the named points, closed when `closed`, with their starts (and an open
    /// chain's end) in the connector slots.
    void Build(StripFixture& fixture, const std::string& names, bool closed)
    {
        // The names "abc" give two edges as an open chain and three as a loop. An open chain needs
        // at least one name, or the count would wrap below zero.
        const int count = static_cast<int>(closed ? names.size() : names.size() - 1);
        SetSize(count);
        for (int i = 0; i < count; ++i) {
            // The remainder matters only for a loop: with "xyz" the last edge runs from z to
            // names[3 % 3], which is x.
            SetAt(i, fixture.Edge(names[i], names[(i + 1) % names.size()]));
        }
        UpdateState();
    }
    std::vector<TestPoint*>& Connectors() { return m_arrConn; }
};

std::string SlotNames(const TestStripArr& strip)
{
    std::string names;
    // The loop goes one past the last element to include the closing end slot; an empty slot
    // prints as '-'.
    for (int i = 0; i <= strip.GetSize(); ++i) {
        const TestPoint* point = strip.GetConnector(i);
        names += point == nullptr ? '-' : point->m_name;
    }
    return names;
}

TEST(StripArr, NewSlotsAreEmpty)
{
    TestStripArr strip;
    strip.SetSize(3);
    EXPECT_EQ(strip.GetElement(0), nullptr);
    // Index 3 is the empty end slot, while index 4 lies outside the array; both answer null.
    EXPECT_EQ(strip.GetConnector(3), nullptr);
    EXPECT_EQ(strip.GetConnector(4), nullptr);
    EXPECT_FALSE(strip.IsClosed());
}

TEST(StripArr, AccessAndNavigationOfAnOpenChain)
{
    StripFixture fixture;
    TestStripArr strip;
    strip.Build(fixture, "abc", false);
    EXPECT_EQ(SlotNames(strip), "abc");
    EXPECT_EQ(strip.GetLastPoint(), fixture.Point('c'));
    EXPECT_EQ(strip.GetConnector(2), fixture.Point('c'));
    EXPECT_TRUE(strip.IsEnd(fixture.Point('a')));
    EXPECT_TRUE(strip.IsEnd(fixture.Point('c')));
    EXPECT_FALSE(strip.IsEnd(fixture.Point('b')));
    EXPECT_TRUE(strip.IsLinked());
    EXPECT_TRUE(strip.IsValid());
    EXPECT_EQ(strip.GetNextElem(1), nullptr);

    // GetNextElem stops at the end of an open chain, but GetNextCyclic wraps regardless: it
    // answers element 1 and moves the index to 0.
    int index = 1;
    EXPECT_EQ(strip.GetNextCyclic(index), strip.GetElement(1));
    EXPECT_EQ(index, 0);

    // next starts non-null to show that it is cleared. Only bc touches the end point c, so there
    // is a previous element and no next one.
    TestEdge* previous = nullptr;
    TestEdge* next = strip.GetElement(0);
    EXPECT_EQ(strip.FindAdjoinedElements(fixture.Point('c'), &previous, &next), 0);
    EXPECT_EQ(previous, strip.GetElement(1));
    EXPECT_EQ(next, nullptr);
}

TEST(StripArr, ChainStartOfARotatedArray)
{
    StripFixture fixture;
    TestStripArr strip;
    strip.SetSize(3);
    // The slots hold cd, ab, bc. No edge ends at a, so the chain starts at index 1 and is followed
    // round the end of the array: ab, bc, cd.
    strip.SetAt(0, fixture.Edge('c', 'd'));
    strip.SetAt(1, fixture.Edge('a', 'b'));
    strip.SetAt(2, fixture.Edge('b', 'c'));
    EXPECT_EQ(strip.GetHeadPosnGeom(), 1);
    EXPECT_TRUE(strip.IsLinked());

    TestStripArr loop;
    loop.Build(fixture, "xyz", true);
    // A loop has no edge without a predecessor, so the start stays at index 0.
    EXPECT_EQ(loop.GetHeadPosnGeom(), 0);
    EXPECT_TRUE(loop.IsClosed());
    EXPECT_EQ(loop.GetNextElem(2), loop.GetElement(0));
}

TEST(StripArr, CopyKeepsTheClosingEndOnlyWhenAsked)
{
    StripFixture fixture;
    TestStripArr open;
    open.Build(fixture, "abc", false);
    TestStripArr openCopy;
    // The flag concerns loops only: an open chain's end c is copied even with false.
    openCopy.Copy(open, false);
    EXPECT_EQ(SlotNames(openCopy), "abc");

    TestStripArr loop;
    loop.Build(fixture, "xyz", true);
    TestStripArr loopCopy;
    loopCopy.Copy(loop, false);
    // For a loop, false leaves the fourth slot empty and true repeats x there.
    EXPECT_EQ(SlotNames(loopCopy), "xyz-");
    loopCopy.Copy(loop, true);
    EXPECT_EQ(SlotNames(loopCopy), "xyzx");
    loopCopy.RemoveAll();
    openCopy.RemoveAll();
}

// The closing end repeats the first connector; clearing destroys it once.
TEST(StripArr, ClearDestroysARepeatedConnectorOnce)
{
    StripFixture fixture;
    TestStripArr loop;
    loop.Build(fixture, "xyz", true);
    TestStripArr copy;
    copy.Copy(loop, true);
    // Both strips list the same points. The source drops its entries first, so that only the copy
    // is left to destroy them; x sits in slots 0 and 3 of the copy.
    loop.RemoveAll();
    TestPoint* x = fixture.Point('x');
    copy.Clear();
    EXPECT_FALSE(Tracked::IsLive(x));
    EXPECT_EQ(copy.GetSize(), 0);
}

TEST(StripArr, ValidityOfCounts)
{
    StripFixture fixture;
    TestStripArr loop;
    loop.Build(fixture, "abc", true);
    EXPECT_FALSE(loop.IsValid()); // an open count of slots hides the loop
    // Build leaves four slots for three edges. Three slots, one start for each edge, is the count
    // of a closed strip; the five slots made below fit neither form.
    loop.Connectors().pop_back();
    EXPECT_TRUE(loop.IsValid());
    loop.Connectors().push_back(fixture.Point('a'));
    loop.Connectors().push_back(fixture.Point('b'));
    EXPECT_FALSE(loop.IsValid());
}

TEST(StripArr, ModifyConnector)
{
    StripFixture fixture;
    TestStripArr strip;
    strip.Build(fixture, "abc", false);
    TestPoint* b = fixture.Point('b');
    // An equal value is no modification: the answer is false and nothing is copied into b.
    TestPoint same('b', b->m_value);
    EXPECT_FALSE(strip.ModifyConnector(b, same));
    EXPECT_EQ(b->copies, 0);

    TestPoint moved('b', 4.0);
    EXPECT_TRUE(strip.ModifyConnector(b, moved));
    EXPECT_EQ(b->m_value, 4.0);

    // b saves its state before the change. When edge bc refuses to be initialised again, the 6.0
    // is undone and b is back at 4.0.
    b->Push();
    strip.GetElement(1)->m_bAcceptInit = false;
    TestPoint again('b', 6.0);
    EXPECT_FALSE(strip.ModifyConnector(b, again));
    EXPECT_EQ(b->m_value, 4.0);
}

TEST(StripArr, ModifyElementByTwoEndsDoesNotWrap)
{
    StripFixture fixture;
    TestStripArr loop;
    loop.Build(fixture, "abc", true);
    TestPoint value;
    // The edges are ab, bc, ca. Modifying ab initialises its follower bc again, but ca, its
    // neighbour only round the end of the array, is not touched.
    EXPECT_EQ(loop.ModifyElement(loop.GetElement(0), value, value), eModsChanged);
    EXPECT_EQ(loop.GetElement(2)->inits, 0);
    EXPECT_EQ(loop.GetElement(1)->inits, 1);

    loop.GetElement(1)->m_bAcceptInit = false;
    EXPECT_EQ(loop.ModifyElement(loop.GetElement(0), value, value), eModsRejected);
    // The refusing edge must not keep a saved state, or a later restore would find a stale one.
    EXPECT_TRUE(loop.GetElement(1)->m_stack.empty());
}

TEST(StripArr, ModifiedStateAsksTheStartSlotsOnly)
{
    StripFixture fixture;
    TestStripArr strip;
    strip.Build(fixture, "abc", false);
    EXPECT_FALSE(strip.IsModified());
    // c sits in the closing end slot, which IsModified does not ask; b is the start of edge 1 and
    // counts. Clearing the flag does reach c.
    fixture.Point('c')->m_bModified = true;
    EXPECT_FALSE(strip.IsModified());
    fixture.Point('b')->m_bModified = true;
    EXPECT_TRUE(strip.IsModified());
    strip.SetModifiedFlag(false);
    EXPECT_FALSE(fixture.Point('c')->IsModified());
}

TEST(StripArr, ReplaceRepointsConnectorsAndRefusesForeignMembers)
{
    StripFixture fixture;
    TestStripArr strip;
    strip.Build(fixture, "abc", false);
    TestPoint* b = fixture.Point('b');
    TestPoint* x = fixture.Point('x');
    TestPoint* foreign = fixture.Point('z');
    // Replace takes elements and connectors alike as plain objects. A point that the strip does
    // not list is refused and stays alive.
    EXPECT_FALSE(strip.Replace<CObject>(foreign, x));
    EXPECT_TRUE(Tracked::IsLive(foreign));
    // The old point is destroyed, so both edges that met at b have to be pointed at x: the end of
    // the first and the start of the second.
    EXPECT_TRUE(strip.Replace<CObject>(b, x));
    EXPECT_FALSE(Tracked::IsLive(b));
    EXPECT_EQ(SlotNames(strip), "axc");
    EXPECT_EQ(strip.GetElement(0)->GetQ(), x);
    EXPECT_EQ(strip.GetElement(1)->GetP(), x);
    EXPECT_TRUE(strip.IsValid());
}

TEST(StripArr, ReplaceRefusesWhatCannotTakeThePlace)
{
    StripFixture fixture;
    TestStripArr strip;
    strip.Build(fixture, "abc", false);
    TestEdge* ab = strip.GetElement(0);
    TestPoint* b = fixture.Point('b');
    // An element cannot stand in for a connector or the reverse, and null stands in for neither.
    EXPECT_FALSE(strip.Replace<CObject>(ab, fixture.Point('x')));
    EXPECT_FALSE(strip.Replace<CObject>(b, fixture.Edge('x', 'y')));
    EXPECT_FALSE(strip.ReplaceElement(ab, nullptr));
    EXPECT_FALSE(strip.ReplaceConnector(b, nullptr));
    // Replacing a member by itself succeeds, and must skip the destruction of the old member,
    // which is also the new one.
    EXPECT_TRUE(strip.Replace<CObject>(ab, ab));
    EXPECT_TRUE(strip.ReplaceConnector(b, b));
    EXPECT_TRUE(Tracked::IsLive(ab));
    EXPECT_TRUE(Tracked::IsLive(b));
    EXPECT_EQ(strip.GetElement(0), ab);
    EXPECT_EQ(SlotNames(strip), "abc");
}

} // namespace
} // namespace svgeom::test
