/*
 * Exercises pointer arrays, above all the kind that keeps spare elements behind its valid ones.
 * Reset makes the elements spare without freeing them, AddNew hands them out again, and searching
 * and releasing look at the valid part only. The tests therefore follow two numbers, the size and
 * the valid count, through each operation. Many elements are stack objects or are deleted by hand,
 * since removing a pointer does not destroy what it points to.
 */
#include "svgeom/foundation/containers/array_routines.h"
#include "svgeom/foundation/containers/ptr_array2.h"
#include "svgeom/foundation/containers/z_ptr_array.h"

#include "list_fixture.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::Item;
using test::Items;

/// A knot-like element: a resettable state, a fixed archive estimate and a class record size.
struct Knot : test::Item
{
    // AddNew relies on this to reset a spare before handing it out again.
    void Construct() { position = 0.0; }
    int GetStorageSizeUpperEstim() const { return kKnotEstimate; }
    // Only counts the call and frees nothing, so the tests still own the knots after ReleaseAll.
    void Release() { ++releases; }
    static std::size_t GetStorageClassSize(const CObject*) { return kClassRecordSize; }

    static constexpr int kKnotEstimate = 9;
    static constexpr std::size_t kClassRecordSize = 11;
    double position = 0.0;
    int releases = 0;
};

TEST(PtrArray2, SearchesInsertsAndDestroysRanges)
{
    Items items(3);
    TWPtrArray2<Item> array;
    EXPECT_EQ(array.Add(items['a']), 0);
    EXPECT_EQ(array.AddUnique(items['b']), 1);
    // An element already present is refused with -1 in place of an index.
    EXPECT_EQ(array.AddUnique(items['a']), -1);
    EXPECT_EQ(array.GetSize(), 2);
    // Two copies go in, giving a, c, c, b. Remove takes out only the first c and returns its
    // index, so b ends up at index 2.
    array.InsertAt(1, items['c'], 2);
    EXPECT_EQ(array.Find(items['c']), 1);
    EXPECT_EQ(array.FindReverse(items['c']), 2);
    EXPECT_EQ(array.Remove(items['c']), 1);
    EXPECT_EQ(array.Remove(nullptr), -1);
    EXPECT_EQ(array[2], items['b']);
    EXPECT_THROW(array.GetAt(3), CInvalidArgException);
    EXPECT_THROW(array.SetAt(-1, nullptr), CInvalidArgException);

    int destroyed = 0;
    TWPtrArray2<Item> owned;
    for (int i = 0; i < 3; ++i) {
        owned.Add(new Item('x', &destroyed));
    }
    // The bounds are clamped to the slots 0 to 2. The pointers left in them dangle, so RemoveAll
    // must drop them without any use.
    owned.ClearRange(-4, 100);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(owned.GetSize(), 3) << "the slots keep their pointers";
    owned.RemoveAll();
}

TEST(ZPtrArray, SparesAreHandedOutAgain)
{
    CZPtrArray<Knot> knots;
    Knot* first = knots.AddNew();
    Knot* second = knots.AddNew();
    first->position = 4.0;
    knots.Reset();
    EXPECT_EQ(knots.AddNew(), first);
    EXPECT_EQ(first->position, 0.0) << "re-initialised";
    EXPECT_EQ(knots.GetSize(), 2);
    EXPECT_EQ(knots.GetValidCount(), 1);
    EXPECT_EQ(knots.Find(second), -1) << "a spare is not found";
    // Only the first knot is valid here, so only it is released. Both leave the array and are
    // deleted by hand below.
    knots.ReleaseAll();
    EXPECT_EQ(first->releases, 1);
    EXPECT_EQ(second->releases, 0);
    EXPECT_EQ(knots.GetSize(), 0) << "released, not destroyed";
    delete first;
    delete second;
}

TEST(ZPtrArray, AppendPutsTheOtherElementsAheadOfTheSpares)
{
    Knot own0;
    Knot ownSpare;
    Knot other0;
    Knot other1;
    CZPtrArray<Knot> array;
    array.Add(&own0);
    array.Add(&ownSpare);
    // After the reset, adding own0 fills slot 0 again, which leaves ownSpare as a spare in slot 1.
    array.Reset();
    array.Add(&own0);
    CZPtrArray<Knot> other;
    other.Add(&other0);
    other.Add(&other1);
    // The return value is the index of the first appended element, or -1 when the other array is
    // empty, as checked last.
    EXPECT_EQ(array.Append(other), 1);
    ASSERT_EQ(array.GetSize(), 4);
    EXPECT_EQ(array.GetAt(0), &own0);
    EXPECT_EQ(array.GetAt(1), &other0);
    EXPECT_EQ(array.GetAt(2), &other1);
    EXPECT_EQ(array.GetAt(3), &ownSpare);
    EXPECT_EQ(array.GetValidCount(), 3);
    EXPECT_EQ(other.GetValidCount(), 2);
    EXPECT_EQ(array.Append(CZPtrArray<Knot>()), -1);
}

TEST(ZPtrArray, ValidCountFollowsWritesAndInsertions)
{
    Knot a;
    Knot b;
    CZPtrArray<Knot> array;
    array.Add(&a);
    array.Add(&b);
    // The insertion starts past the end, so slots 2 to 4 are filler. The size becomes 5 + 3 = 8,
    // while the valid count is 6, one past the insertion index.
    array.InsertAt(5, &a, 3);
    EXPECT_EQ(array.GetValidCount(), 6);
    EXPECT_EQ(array.GetSize(), 8);
    array.InsertAt(0, &b, 2);
    EXPECT_EQ(array.GetValidCount(), 8);
    array.RemoveAt(0, 3);
    EXPECT_EQ(array.GetValidCount(), 5);
    // Growing to index 9 leaves the valid count at 5, while SetAt at index 7 raises it to 7 + 1 =
    // 8.
    array.SetAtGrow(9, &a);
    EXPECT_EQ(array.GetValidCount(), 5);
    array.SetAt(7, &b);
    EXPECT_EQ(array.GetValidCount(), 8);
    EXPECT_TRUE(array.IsValid());

    CZPtrArray<Knot> copy;
    // The bounds are inclusive: 1 to 0 is an empty range, and 0 to 1 copies two elements.
    copy.Copy(array, 1, 0);
    EXPECT_EQ(copy.GetSize(), 0);
    copy.Copy(array, 0, 1);
    EXPECT_EQ(copy.GetValidCount(), 2);
    EXPECT_EQ(copy.GetAt(1), array.GetAt(1));
}

TEST(ZPtrArray, StorageEstimateCountsEverySlot)
{
    CZPtrArray<Knot> knots;
    // An empty array still needs the two bytes of its count.
    EXPECT_EQ(knots.GetStorageSizeUpperEstim(), 2);
    for (int i = 0; i < 3; ++i) {
        knots.AddNew();
    }
    knots.Reset();
    // Count, the first slot's class record, two references and three knots, spares included.
    EXPECT_EQ(knots.GetStorageSizeUpperEstim(), 2 + 11 + 12 + 27);
    // Taking all three spares back makes every knot valid again before Clear.
    knots.Reset();
    for (int i = 0; i < 3; ++i) {
        knots.AddNew();
    }
    knots.Clear();
    EXPECT_EQ(knots.GetSize(), 0);
}

TEST(ArrayRoutines, PointerSearchAndIndexReversal)
{
    Items items(2);
    const CArray<Item*> plain = {items['a'], nullptr, items['b']};
    EXPECT_EQ(FindPointer(plain, items['b']), 2);
    // Null is searched for like any other pointer and found in the middle slot.
    EXPECT_EQ(FindPointer(plain, static_cast<Item*>(nullptr)), 1);
    CTypedPtrArray<CObArray, Item*> objects;
    objects.Add(items['b']);
    EXPECT_EQ(FindPointer(objects, items['b']), 0);
    EXPECT_EQ(FindPointer(objects, items['a']), -1);

    // With an odd length the middle 4 keeps its place.
    CArray<int> indices = {3, 1, 4, 1, 5};
    ReverseIndices(indices);
    EXPECT_EQ(indices, (CArray<int>{5, 1, 4, 1, 3}));
    CArray<int> single = {7};
    ReverseIndices(single);
    EXPECT_EQ(single, CArray<int>{7});
}

} // namespace
} // namespace svgeom
