// The cyclic list: ends, steps round the ends and cyclic ranges.

#include "svgeom/foundation/containers/list_cyclic.h"

#include <gtest/gtest.h>

#include <array>

namespace svgeom::test {
namespace {

// Checks the cyclic list against five items whose positions are recorded as they are added, so
// that positions[i] belongs to items[i]. Add with false appends, which makes items[0] the head and
// items[4] the tail. The items live in the fixture's array and the list holds pointers to them.
class ListCyclicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (CObject& item : items) {
            positions.push_back(list.Add(&item, false));
        }
    }

    class Item : public CObject
    {};
    std::array<Item, 5> items;
    std::vector<POSITION> positions;
    ListCyclic<CObject> list;
};

TEST_F(ListCyclicTest, EndsAndRemoval)
{
    EXPECT_EQ(list.GetEnd(true), &items[0]);
    EXPECT_EQ(list.GetEnd(false), &items[4]);
    list.Remove(true);
    list.Remove(false);
    EXPECT_EQ(list.GetEnd(true), &items[1]);
    EXPECT_EQ(list.GetEnd(false), &items[3]);
    // Removing from an empty list does nothing, and its end is null.
    ListCyclic<CObject> empty;
    empty.Remove(true);
    EXPECT_EQ(empty.GetEnd(true), nullptr);
}

TEST_F(ListCyclicTest, StepsWrapRoundTheEnds)
{
    // Each call answers the element at pos, then moves pos. Going forward from index 4 it wraps to
    // 0, and going back from 0 it wraps to 4.
    POSITION pos = positions[4];
    EXPECT_EQ(list.GetCyclic(pos, true), &items[4]);
    EXPECT_EQ(pos, positions[0]);
    EXPECT_EQ(list.GetPrevCyclic(pos), &items[0]);
    EXPECT_EQ(pos, positions[4]);
}

TEST_F(ListCyclicTest, InRangeFollowsTheRangeForward)
{
    // Both ends belong to a range. The wrapping one covers 3, 4, 0, 1 and leaves out only 2.
    const RangePos wrapping(positions[3], positions[1]);
    const RangePos inner(positions[1], positions[3]);
    struct Case
    {
        int index;
        bool inWrapping;
        bool inInner;
    };
    const Case cases[] = {{0, true, false}, {1, true, true}, {2, false, true}, {3, true, true}, {4, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(list.InRange(positions[c.index], wrapping), c.inWrapping);
        EXPECT_EQ(list.InRange(positions[c.index], inner), c.inInner);
    }
    // A range without an end does not contain even the position after its start.
    EXPECT_FALSE(list.InRange(positions[2], RangePos(positions[1], nullptr)));
}

} // namespace
} // namespace svgeom::test
