/*
 * Pins the contract of the object pointer list: positions, stepping, range counts, searches,
 * copies, removals and moves. Positions are nodes, and many tests keep one across an operation to
 * prove that nodes are relinked and not recreated. The recurring questions are whether a range
 * wraps from tail to head, what a none bound means, and what happens when the end bound is not
 * met, for the methods answer these differently. Lists of fixture items are compared as strings of
 * names, one letter for each node.
 */
#include "svgeom/foundation/containers/ptr_list_base.h"

#include "list_fixture.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::Fill;
using test::Item;
using test::Items;
using test::Names;
using List = TWPtrListBase<Item>;

// The list methods take plain bool flags, and these names say at the call what true means.
constexpr bool kForward = true;
constexpr bool kCyclic = true;
constexpr bool kHead = true;
constexpr bool kReverse = true;
constexpr bool kLast = true;

TEST(PtrListBase, ElementsKeepTheirAddressBehindAnotherBase)
{
    Items items(2);
    List list;
    const POSITION pos = list.Add(items['b'], !kHead);
    list.Add(items['a'], kHead);
    EXPECT_EQ(list.GetAt(pos), items['b']);
    // Reading a field through the returned pointer would expose a conversion from the base class
    // that gave a wrong address.
    EXPECT_EQ(list.GetAt(pos)->tag, 0x5A5A);
    EXPECT_EQ(list.GetAtVirt(pos), static_cast<CObject*>(items['b']));
    EXPECT_EQ(list.GetEnd(!kLast), items['a']);
    EXPECT_EQ(list.Find(items['b']), pos);
    EXPECT_EQ(list.GetIndex(items['b']), 1);
    EXPECT_EQ(Names(list), "ab");
}

TEST(PtrListBase, EndsAndPositionsHaveOppositeFlags)
{
    Items items(3);
    List list;
    EXPECT_EQ(list.GetEnd(kLast), nullptr);
    Fill(list, items, "abc");
    // True means the last element for GetEnd, but the head for GetEndPosition and
    // GetStartPosition.
    EXPECT_EQ(list.GetEnd(kLast), items['c']);
    EXPECT_EQ(list.GetEndPosition(kHead), list.GetHeadPosition());
    EXPECT_EQ(list.GetStartPosition(!kHead), list.GetTailPosition());
    EXPECT_EQ(list.GetAtIndex(2), items['c']);
    // An index outside the list gives null, where the pointer arrays throw.
    EXPECT_EQ(list.GetAtIndex(3), nullptr);
    EXPECT_EQ(list.GetAtIndex(-1), nullptr);
}

TEST(PtrListBase, CyclicStepsWrapAndPlainStepsEnd)
{
    Items items(3);
    List list;
    Fill(list, items, "abc");
    const POSITION head = list.GetHeadPosition();
    const POSITION tail = list.GetTailPosition();

    // A step returns the element at the old position and then moves the position, here from the
    // tail round to the head.
    POSITION p = tail;
    EXPECT_EQ(list.GetNextCyclic(p), items['c']);
    EXPECT_EQ(p, head);
    EXPECT_EQ(list.GetPrevCyclic(p), items['a']);
    EXPECT_EQ(p, tail);
    // A none position is treated unevenly: GetNextCyclic returns null, while GetPrevCyclic and the
    // cyclic Next throw.
    p = nullptr;
    EXPECT_EQ(list.GetNextCyclic(p), nullptr);
    EXPECT_EQ(p, nullptr);
    EXPECT_THROW(list.GetPrevCyclic(p), CInvalidArgException);
    EXPECT_THROW(list.Next(p, kForward, kCyclic), CInvalidArgException);

    // Without wrapping, a step from the tail still returns c but leaves the position at none.
    p = tail;
    EXPECT_EQ(list.Next(p, kForward), items['c']);
    EXPECT_EQ(p, nullptr);

    p = head;
    // With a step count of 0, the element is returned and the position stays.
    EXPECT_EQ(list.Next(p, kForward, !kCyclic, 0), items['a']);
    EXPECT_EQ(p, head);
    // With several steps, the result is the element passed last, not the one reached: two steps
    // from a pass a and b and stop at c.
    EXPECT_EQ(list.Next(p, kForward, !kCyclic, 2), items['b']);
    EXPECT_EQ(p, tail);
    EXPECT_EQ(list.Next(p, kForward, kCyclic, 2), items['a']);
    EXPECT_EQ(p, head->pNext);
    // Three steps back in a list of three pass b, a and c and end where they began.
    EXPECT_EQ(list.Next(p, !kForward, kCyclic, 3), items['c']);
    EXPECT_EQ(p, head->pNext);

    List single;
    Fill(single, items, "a");
    p = single.GetHeadPosition();
    EXPECT_EQ(single.GetNextCyclic(p), items['a']);
    EXPECT_EQ(p, single.GetHeadPosition());
}

TEST(PtrListBase, CountsOfRanges)
{
    Items items(4);
    List list;
    Fill(list, items, "abcd");
    const POSITION a = list.GetHeadPosition();
    const POSITION b = a->pNext;
    const POSITION d = list.GetTailPosition();
    struct Case
    {
        const char* what;
        int got;
        int expected;
    };
    // Count includes both ends and wraps, so tail to head is d and a, or 2. GetRangeCount also
    // includes both ends but stops at the tail, so d to b is 1. GetItemCount leaves out the end
    // position, so a to b is 1; if the end is not met, it counts to the tail, so b to a is 3.
    const Case cases[] = {
        {"Count(p, p)", list.Count(b, b), 1},
        {"Count(head, tail)", list.Count(a, d), 4},
        {"Count(tail, head)", list.Count(d, a), 2},
        {"Count(none, tail)", list.Count(nullptr, d), 0},
        {"GetRangeCount(none, none)", list.GetRangeCount(nullptr, nullptr), 4},
        {"GetRangeCount(b, none)", list.GetRangeCount(b, nullptr), 3},
        {"GetRangeCount(d, b): not met", list.GetRangeCount(d, b), 1},
        {"GetItemCount(none, none)", list.GetItemCount(nullptr, nullptr), 3},
        {"GetItemCount(a, b)", list.GetItemCount(a, b), 1},
        {"GetItemCount(b, a): not met", list.GetItemCount(b, a), 3},
        {"PositionToIndex(d)", list.PositionToIndex(d), 3},
        {"PositionToIndex(none)", list.PositionToIndex(nullptr), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.what;
    }
    // The index is relative to the start position: from b, index 2 is d and index 3 runs off the
    // list. A none start means the head.
    EXPECT_EQ(list.IndexToPosition(2, b), d);
    EXPECT_EQ(list.IndexToPosition(3, b), nullptr);
    EXPECT_EQ(list.IndexToPosition(0, nullptr), a);

    List single;
    Fill(single, items, "a");
    // A single element counts as 1 here, although the four-element list above gives one less than
    // its length.
    EXPECT_EQ(single.GetItemCount(nullptr, nullptr), 1);
    EXPECT_EQ(List().GetRangeCount(nullptr, nullptr), 0);

    List other;
    Fill(other, items, "a");
    // A position of another list is never met by the walk, and that raises an exception.
    EXPECT_THROW(list.Count(a, other.GetHeadPosition()), CInvalidArgException);
}

TEST(PtrListBase, OrderAndRangeTests)
{
    Items items(4);
    List list;
    Fill(list, items, "abcd");
    const POSITION a = list.GetHeadPosition();
    const POSITION b = a->pNext;
    const POSITION c = b->pNext;
    const POSITION d = list.GetTailPosition();
    // The order is strict: a position is not before itself.
    EXPECT_FALSE(list.IsBefore(b, b));
    EXPECT_TRUE(list.IsBefore(a, d));
    EXPECT_FALSE(list.IsBefore(d, a));
    EXPECT_TRUE(list.IsNeighbourPosns(b, c));
    EXPECT_FALSE(list.IsNeighbourPosns(c, b));
    // The first argument is the position tested, the other two are the range. From c to a the
    // range is c, d, a, which holds d but not b; from c to c it is c alone.
    EXPECT_TRUE(list.IsInRangeCyclic(a, d, a));
    EXPECT_TRUE(list.IsInRangeCyclic(d, c, a));
    EXPECT_FALSE(list.IsInRangeCyclic(b, c, a));
    EXPECT_FALSE(list.IsInRangeCyclic(b, c, c));
    // The search starts at c and wraps past the tail to reach b.
    EXPECT_EQ(list.FindCyclic(items['b'], c), b);
    EXPECT_EQ(list.FindCyclic(items['a'], nullptr), a);
    // The starting value 99 makes it visible that the index is written.
    unsigned int index = 99;
    EXPECT_EQ(list.FindItem(items['c'], &index), c);
    EXPECT_EQ(index, 2u);
    EXPECT_TRUE(list.IsValidPosn(c));
    EXPECT_FALSE(list.IsValidPosition(nullptr));
    EXPECT_TRUE(list.IsValidList());

    List sub;
    Fill(sub, items, "bc");
    EXPECT_TRUE(list.IsContiguousSublist(sub, nullptr));
    EXPECT_TRUE(list.IsContiguousSublist(sub, b));
    // A given start position must be where the sublist begins. The run b, c exists, but not at a.
    EXPECT_FALSE(list.IsContiguousSublist(sub, a));
    sub.AddTail(items['a']);
    EXPECT_FALSE(list.IsContiguousSublist(sub, nullptr));
    // An empty sublist is found anywhere, while an empty list contains no sublist that has
    // elements.
    EXPECT_TRUE(list.IsContiguousSublist(List(), a));
    EXPECT_FALSE(List().IsContiguousSublist(sub, nullptr));
}

TEST(PtrListBase, DuplicatesAndContentsAreFoundByHash)
{
    Items items(4);
    List list;
    // A search that stopped at the first repeat would report the two a's at indices 2 and 3, not
    // the pair of b's.
    Fill(list, items, "bcaacb");
    POSITION first = nullptr;
    POSITION second = nullptr;
    ASSERT_TRUE(list.FindDuplicates(first, second));
    // b is the earliest element listed again; its twin is the last node.
    EXPECT_EQ(first, list.GetHeadPosition());
    EXPECT_EQ(second, list.GetTailPosition());
    // The result reads the other way round from the name: true means that no element is listed
    // twice.
    EXPECT_FALSE(list.CheckDuplicates());
    RangePos range;
    ASSERT_TRUE(list.FindDuplicates(range));
    EXPECT_EQ(range, RangePos(first, second));

    List distinct;
    Fill(distinct, items, "abcd");
    EXPECT_TRUE(distinct.CheckDuplicates());
    EXPECT_FALSE(distinct.FindDuplicates(first, second));

    List same;
    Fill(same, items, "dcba");
    EXPECT_TRUE(distinct.IsSameContents(same));
    List repeated;
    // The test asks whether each element of the calling list occurs in the argument, so swapping
    // the two lists can change the answer.
    Fill(repeated, items, "aabc");
    EXPECT_FALSE(distinct.IsSameContents(repeated)) << "d is missing";
    EXPECT_TRUE(repeated.IsSameContents(distinct)) << "multiplicity is not compared";
}

TEST(PtrListBase, DuplicateSearchesAnswerOnLargeLists)
{
    // The searches go by hash (see the list benchmarks), so a list of this length is an ordinary input.
    constexpr int kCount = 200000;
    // The lists hold addresses into this vector, so it must not be resized once they are filled.
    std::vector<Item> pool(kCount);
    List list;
    List reversed;
    for (Item& item : pool) {
        list.AddTail(&item);
        reversed.AddHead(&item);
    }
    EXPECT_TRUE(list.CheckDuplicates());
    EXPECT_TRUE(list.IsSameContents(reversed));
    // The repeat has its twin in the middle and itself at the tail, so the search must cover the
    // whole list.
    list.AddTail(&pool[kCount / 2]);
    POSITION first = nullptr;
    POSITION second = nullptr;
    ASSERT_TRUE(list.FindDuplicates(first, second));
    EXPECT_EQ(list.GetAt(first), &pool[kCount / 2]);
    EXPECT_EQ(second, list.GetTailPosition());
}

TEST(PtrListBase, MapsAndUniqueListing)
{
    Items items(3);
    List list;
    Fill(list, items, "abc");
    CMapPtrToPtr map;
    // An element already in the map stops the walk: a is added, b is found, and c is not reached.
    map[items['b']] = nullptr;
    list.MapListed(map);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_TRUE(map.contains(items['a']));
    EXPECT_FALSE(map.contains(items['c']));

    List unique;
    CMapPtrToPtr seen;
    for (const char name : std::string("abab-c")) {
        // The map carries over from call to call what was listed before; null elements are
        // skipped.
        unique.ListUnique(name == '-' ? nullptr : items[name], seen);
    }
    EXPECT_EQ(Names(unique), "abc");
}

TEST(PtrListBase, CopiesWalkWithoutWrapping)
{
    Items items(4);
    List src;
    Fill(src, items, "abcd");
    const POSITION b = src.GetHeadPosition()->pNext;
    const POSITION c = b->pNext;
    List copy;
    // Copy appends to the target, and a none end bound runs to the end of the source.
    copy.Copy(src, !kReverse, b, nullptr);
    EXPECT_EQ(Names(copy), "bcd");
    // The bounds stay in list order when copying in reverse; the walk goes from c back to b.
    copy.Copy(src, kReverse, b, c);
    EXPECT_EQ(Names(copy), "bcdcb");
    copy.Copy(src, !kReverse, c, b);
    EXPECT_EQ(Names(copy), "bcdcbcd") << "an unmet bound ends at the list end";
    // The cyclic copy goes on past the tail and appends c, d, a, b.
    copy.CopyCyclic(src, c, b);
    EXPECT_EQ(Names(copy), "bcdcbcdcdab");
    src.Copy(src, !kReverse, nullptr, nullptr);
    EXPECT_EQ(Names(src), "abcdabcd") << "copying a list into itself doubles it once";

    Item* buffer[] = {items['d'], items['a']};
    // Unlike Copy, this replaces the contents. A null buffer changes nothing, whatever the count
    // says.
    copy.CopyBuffer(buffer, 2);
    EXPECT_EQ(Names(copy), "da");
    copy.CopyBuffer(nullptr, 2);
    EXPECT_EQ(Names(copy), "da");

    CPtrList plain;
    plain.AddTail(items['c']);
    copy.AppendPtrList(plain);
    EXPECT_EQ(Names(copy), "dac");
    // Positions are matched by index: index 2 has no partner in a list of one element, index 0 has
    // the head.
    EXPECT_EQ(copy.GetMappedPositionSynchedList(copy.GetTailPosition(), plain), nullptr);
    EXPECT_EQ(copy.GetMappedPositionSynchedList(copy.GetHeadPosition(), plain), plain.GetHeadPosition());
    copy.CopyPtrList(plain);
    EXPECT_EQ(Names(copy), "c");
}

TEST(PtrListBase, RemovingRanges)
{
    Items items(5);
    List list;
    Fill(list, items, "abcde");
    // Source and target may be the same list, in which case the range moves to its end.
    list.MoveCyclic(list, list.GetTailPosition(), list.GetHeadPosition());
    EXPECT_EQ(Names(list), "bcdea") << "the wrapped range e, a moves behind the rest";

    List other;
    Fill(other, items, "abcde");
    const POSITION d = other.GetTailPosition()->pPrev;
    // From d round to b the range is d, e, a, b, so only c remains.
    other.RemoveCyclic(d, other.GetHeadPosition()->pNext);
    EXPECT_EQ(Names(other), "c");
    other.Remove(nullptr, nullptr);
    EXPECT_EQ(Names(other), "c") << "a none start removes nothing";

    Fill(other, items, "de");
    // A none end, unlike a none start, is accepted and means the end of the list.
    other.Remove(other.GetHeadPosition()->pNext, nullptr);
    EXPECT_EQ(Names(other), "c");
    // Removing by element returns none when the element is not listed.
    EXPECT_NE(other.Remove(items['c']), nullptr);
    EXPECT_EQ(other.Remove(items['c']), nullptr);
    EXPECT_TRUE(other.IsEmpty());
}

TEST(PtrListBase, DeletingDestroysEachElementOnce)
{
    int destroyed = 0;
    List list;
    for (int i = 0; i < 5; ++i) {
        list.AddTail(new Item('x', &destroyed));
    }
    list.AddTail(nullptr);
    // The six nodes are five items and one null. Two nodes go here, leaving 4, and Clear skips the
    // null, so five destructions are counted in total.
    list.Delete(list.GetHeadPosition()->pNext, list.GetHeadPosition()->pNext->pNext);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(list.GetCount(), 4);
    list.Clear();
    EXPECT_EQ(destroyed, 5);
    EXPECT_TRUE(list.IsEmpty());

    list.AddTail(new Item('y', &destroyed));
    list.DeleteAll();
    EXPECT_EQ(destroyed, 6);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(PtrListBase, ExtendHandsOverNodesAndStorage)
{
    Items items(5);
    List list;
    List other;
    Fill(other, items, "abc");
    // This position is taken in the source list and must still name b after each transfer below.
    const POSITION b = other.GetHeadPosition()->pNext;
    list.Extend(&other);
    EXPECT_EQ(Names(list), "abc");
    EXPECT_EQ(list.GetAt(b), items['b']);
    EXPECT_TRUE(other.IsEmpty());
    // The node storage went over along with the nodes, so the source keeps no block.
    EXPECT_EQ(other.GetFirstBlock(), nullptr);

    Fill(other, items, "de");
    list.Extend(&other);
    // Neither a null list nor the list just emptied adds anything.
    list.Extend(nullptr);
    list.Extend(&other);
    EXPECT_EQ(Names(list), "abcde");
    EXPECT_EQ(list.PositionToIndex(b), 1);

    List taken;
    taken.MoveAttributes(list);
    EXPECT_EQ(Names(taken), "abcde");
    EXPECT_EQ(taken.GetAt(b), items['b']);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(PtrListBase, MovesKeepPositions)
{
    Items items(5);
    List list;
    Fill(list, items, "abcde");
    const POSITION c = list.GetHeadPosition()->pNext->pNext;
    const POSITION d = c->pNext;
    list.MoveToHead(c, d);
    EXPECT_EQ(Names(list), "cdabe");
    list.MoveToHead(c, nullptr);
    EXPECT_EQ(Names(list), "cdabe") << "the head stays";
    // A none start means the head, so c and d move together. A none end raises an exception here.
    list.MoveToTail(nullptr, d);
    EXPECT_EQ(Names(list), "abecd");
    EXPECT_THROW(list.MoveToTail(c, nullptr), CInvalidArgException);
    list.Reverse();
    EXPECT_EQ(Names(list), "dceba");
    // Reversing relinks the nodes and leaves their elements alone, so the old positions still name
    // c and d.
    EXPECT_EQ(list.GetAt(c), items['c']);
    EXPECT_EQ(list.GetHeadPosition(), d);

    // This is a rotation: d, the only node ahead of c, goes behind the tail and the cyclic order
    // stays.
    list.MakeHeadCyclic(c);
    EXPECT_EQ(Names(list), "cebad");
    EXPECT_EQ(list.GetHeadPosition(), c);
    List other;
    Fill(other, items, "a");
    // A position from another list leaves this one unchanged.
    list.MakeHeadCyclic(other.GetHeadPosition());
    EXPECT_EQ(Names(list), "cebad");
}

} // namespace
} // namespace svgeom
