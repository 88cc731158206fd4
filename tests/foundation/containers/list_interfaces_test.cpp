/*
 * Tests the index map of the pointer list and the reference-counted interfaces through which it is
 * reached. The lists made with new are never deleted by hand: the ComPtr references keep them
 * alive, and letting go of the last one destroys them. The elements belong to Items, which is
 * declared before the list so that it outlives it.
 */
#include "svgeom/foundation/containers/ptr_list.h"

#include "list_fixture.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::Fill;
using test::Item;
using test::Items;
using List = TWPtrList<Item>;

/// Counts the lists destroyed, so that a test sees the last `Release` destroy its list.
struct CountedList : List
{
    explicit CountedList(int* destroyed) : m_destroyed(destroyed) {}
    // The counter belongs to the test and has to outlive the list.
    ~CountedList() override { ++*m_destroyed; }
    int* m_destroyed;
};

TEST(PtrList, IndexMapIsASnapshotWhereTheLaterIndexWins)
{
    Items items(2);
    List list;
    Fill(list, items, "aba");
    // Without a map the answer is the first place of a, 0. Building the map enters a at 0 and
    // again at 2, and the later entry stays.
    EXPECT_FALSE(list.IsIndexMapOK());
    EXPECT_EQ(list.GetIndex(items['a']), 0);
    list.UpdateIndexMap();
    EXPECT_TRUE(list.IsIndexMapOK());
    EXPECT_EQ(list.GetIndex(items['a']), 2);
    list.Remove(items['b']);
    EXPECT_EQ(list.GetIndex(items['a']), 2) << "the map is not updated by list operations";
    EXPECT_EQ(list.GetIndex(items['b']), 1) << "the map still holds b";
    // With the map gone the list itself answers again; it now holds a twice and no b.
    list.ResetIndexMap();
    EXPECT_EQ(list.GetIndex(items['a']), 0);
}

TEST(PtrList, InterfacesAnswerTheirPartsAndTheLastReleaseDestroys)
{
    int destroyed = 0;
    auto* list = new CountedList(&destroyed);
    EXPECT_EQ(list->QueryInterface(IList::kIid, nullptr), status::kBadArgument);
    // The pointer starts non-null to show that a failed query clears it. The list object itself
    // refuses IUnknown, while its IList part answers it below.
    void* unknown = &destroyed;
    EXPECT_EQ(list->QueryInterface(IUnknown::kIid, &unknown), status::kNoInterface);
    EXPECT_EQ(unknown, nullptr);

    ComPtr<IList> ilist = Query<IList>(static_cast<List*>(list));
    ASSERT_TRUE(ilist);
    ComPtr<IUnknown> part;
    ASSERT_EQ(ilist->QueryInterface(IUnknown::kIid, part.PutVoid()), status::kOk);
    EXPECT_EQ(static_cast<void*>(part.Get()), static_cast<void*>(ilist.Get()));
    EXPECT_EQ(ObjectFromInterface(ilist.Get()), static_cast<CObject*>(list));

    ComPtr<IIterator> iterator;
    ASSERT_EQ(ilist->GetIterator(iterator.Put()), status::kOk);
    EXPECT_EQ(ilist->GetIterator(nullptr), status::kBadArgument);
    ComPtr<IList> back = Query<IList>(iterator.Get());
    EXPECT_EQ(back.Get(), ilist.Get());
    // The new list starts at zero references, and ilist, part, iterator and back hold one each, so
    // AddRef makes five.
    EXPECT_EQ(list->AddRef(), 5u);
    EXPECT_EQ(list->Release(), 4u);

    // ilist goes last, so one reference still keeps the list alive at the first check.
    back.Reset();
    part.Reset();
    iterator.Reset();
    EXPECT_EQ(destroyed, 0);
    ilist.Reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(PtrList, IteratorWalksPositionsAndListAnswersElements)
{
    Items items(2);
    auto* list = new List;
    Fill(*list, items, "ab");
    ComPtr<IList> ilist = Query<IList>(list);
    ComPtr<IIterator> iterator = Query<IIterator>(list);
    ASSERT_TRUE(ilist && iterator);

    LONG count = 0;
    EXPECT_EQ(iterator->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(iterator->GetCount(nullptr), status::kBadArgument);

    // The iterator only moves positions; the element is read through IList. One step back from b
    // at the tail reaches a at the head.
    POSITION pos = nullptr;
    ASSERT_EQ(iterator->GetTailPosition(&pos), status::kOk);
    EXPECT_EQ(iterator->GetPrev(&pos), status::kOk);
    EXPECT_EQ(pos, list->GetHeadPosition());
    CObject* object = nullptr;
    EXPECT_EQ(ilist->GetAt(pos, &object), status::kOk);
    EXPECT_EQ(object, static_cast<CObject*>(items['a']));
    // GetAt accepts a null result pointer as long as the position is valid.
    EXPECT_EQ(ilist->GetAt(pos, nullptr), status::kOk);
    EXPECT_EQ(ilist->GetAt(nullptr, &object), status::kBadArgument);

    // From a, the first step reaches b and the second leaves the position null, which a third step
    // refuses.
    EXPECT_EQ(iterator->GetNext(&pos), status::kOk);
    EXPECT_EQ(iterator->GetNext(&pos), status::kOk);
    EXPECT_EQ(pos, nullptr) << "past the tail";
    EXPECT_EQ(iterator->GetNext(&pos), status::kBadArgument);
    EXPECT_EQ(iterator->GetHeadPosition(nullptr), status::kBadArgument);
}

} // namespace
} // namespace svgeom
