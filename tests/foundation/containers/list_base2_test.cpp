/*
 * Tests the second pointer list type, mainly where it differs from the object list: a none start
 * position means the head here. It covers unique adding, inserting one list into another, sublist
 * tests, and ranges that may wrap from tail to head. Deleting destroys the elements, while
 * releasing calls Release once for each node and empties the list.
 */
#include "svgeom/foundation/containers/ptr_list_base2.h"

#include "svgeom/foundation/containers/ptr_list_base.h"

#include "list_fixture.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::Fill;
using test::Item;
using test::Items;
using test::Names;
using List = TWPtrListBase2<Item>;

// These names make the plain bool arguments readable; a negated name stands for the opposite
// choice.
constexpr bool kHead = true;
constexpr bool kUnique = true;
constexpr bool kAfter = true;
constexpr bool kCyclic = true;

/// A reference-counted element that counts its releases.
struct Counted
{
    // Counts the call and does not delete, so elements on the stack can be used.
    void Release() { ++releases; }
    int releases = 0;
};

TEST(PtrListBase2, UniqueAddingAndRangesFromTheHead)
{
    Items items(4);
    List list;
    Fill(list, items, "abc");
    // Unique adding returns none for an element already listed and leaves the list as it was.
    EXPECT_EQ(list.AddEx(items['a'], !kHead, kUnique), nullptr);
    EXPECT_NE(list.AddEx(items['a'], !kHead, !kUnique), nullptr);
    EXPECT_EQ(Names(list), "abca");
    EXPECT_EQ(list.FindIndex(items['c']), 2);
    EXPECT_EQ(list.GetAtVirt(list.GetHeadPosition()), items['a']);

    // A none start means the head here, where the object list removes nothing.
    list.Remove(nullptr, list.GetHeadPosition()->pNext);
    EXPECT_EQ(Names(list), "ca");
    TWPtrListBase<Item> objects;
    Fill(objects, items, "abc");
    objects.Remove(nullptr, objects.GetHeadPosition()->pNext);
    EXPECT_EQ(Names(objects), "abc");
}

TEST(PtrListBase2, InsertsAnotherListInItsOrder)
{
    Items items(5);
    List list;
    Fill(list, items, "ab");
    List other;
    Fill(other, items, "cde");
    list.InsertList(list.GetHeadPosition(), kAfter, &other);
    EXPECT_EQ(Names(list), "acdeb");
    // Inserting before the tail keeps b last and the inserted elements in their own order.
    list.InsertList(list.GetTailPosition(), !kAfter, &other);
    EXPECT_EQ(Names(list), "acdecdeb");
    // A null list inserts nothing.
    list.InsertList(list.GetTailPosition(), kAfter, nullptr);
    EXPECT_EQ(Names(other), "cde");
    // The eight elements present at the call go in after the first a, and the old rest follows
    // them.
    list.InsertList(list.GetHeadPosition(), kAfter, &list);
    EXPECT_EQ(Names(list), "aacdecdebcdecdeb") << "a list inserted into itself is copied first";
}

TEST(PtrListBase2, SublistsAndArrays)
{
    Items items(3);
    List list;
    Fill(list, items, "abc");
    CPtrList sub;
    sub.AddTail(items['a']);
    sub.AddTail(items['b']);
    EXPECT_TRUE(list.IsContiguousSublist(sub, nullptr));
    EXPECT_FALSE(list.IsContiguousSublist(sub, list.GetTailPosition()));

    CPtrArray array;
    // The element put in first must be gone after the copy, as the size of 3 shows.
    array.Add(items['c']);
    list.CopyToPtrArray(array);
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.GetAt(1), items['b']);
}

TEST(PtrListBase2, DeletesCyclicallyAndReleases)
{
    int destroyed = 0;
    List list;
    for (int i = 0; i < 4; ++i) {
        list.AddTail(new Item('x', &destroyed));
    }
    // The range starts at the tail and wraps to the head, so exactly these two elements are
    // destroyed.
    list.Delete(list.GetTailPosition(), list.GetHeadPosition(), kCyclic);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(list.GetCount(), 2);
    list.Delete(list.GetTailPosition(), list.GetHeadPosition(), !kCyclic);
    EXPECT_EQ(destroyed, 3) << "without wrapping the walk stops at the end";
    list.Clear();
    EXPECT_EQ(destroyed, 4);

    Counted a;
    Counted b;
    TWPtrListBase2<Counted> counted;
    counted.AddTail(&a);
    counted.AddTail(&b);
    // An element listed twice is released twice, once for each node.
    counted.AddTail(&a);
    counted.ReleaseAllRefObj();
    EXPECT_EQ(a.releases, 2);
    EXPECT_EQ(b.releases, 1);
    EXPECT_TRUE(counted.IsEmpty());
}

} // namespace
} // namespace svgeom
