/*
 * Exercises the arrays through which a section's items and child sections are reached from
 * outside. The two item parts work on one list but differ in the interface they hand out and in
 * whether emptying the list counts as a change. An entry owns one reference and sets the item's
 * parent link, and removal must undo both. The tests follow this by reference counts, which is why
 * each value they hold has to be accounted for or cleared before a count is read.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/items/label_interfaces.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <utility>

namespace svgeom {
namespace {

/// A value that stands for `item`, holding a reference of its own.
VARIANT ValueOf(SceneItem* item)
{
    // The request adds a reference to the item and the value adopts that one without adding
    // another. It goes when the value is cleared or destroyed.
    VARIANT value;
    value.AdoptUnknown(static_cast<IUnknown*>(item->GetInterface(IItem::kIid)));
    return value;
}

TEST(SectionItemArray, EachEntryHoldsOneReferenceAndTheParentLink)
{
    Section section;
    IArray2& items = section.m_xItems;
    auto* first = new SceneItem;
    auto* second = new SceneItem;
    {
        // The block ends the two values and their references, so each item is left with two: the
        // test's own and its entry's.
        VARIANT a = ValueOf(first);
        VARIANT b = ValueOf(second);
        EXPECT_EQ(items.Add(&a), status::kOk);
        // Inserting at 0 puts `second` ahead of `first`, as the read at index 0 shows.
        EXPECT_EQ(items.InsertAt(0, &b), status::kOk);
    }
    EXPECT_EQ(first->GetRefCount(), 2u);
    EXPECT_EQ(first->GetParent(), &section) << "Add sets the parent too";
    EXPECT_EQ(second->GetParent(), &section);
    int count = 0;
    items.GetCount(&count);
    EXPECT_EQ(count, 2);

    VARIANT got;
    ASSERT_EQ(items.GetAt(0, &got), status::kOk);
    EXPECT_EQ(ObjectFromInterface(got.punkVal), second);
    // Drops the reference that came with the answer; otherwise the counts below would be one too
    // high.
    got.Clear();

    // `first` moves up to entry 0, and the replacement below puts `second` in its place.
    EXPECT_EQ(items.RemoveAt(0), status::kOk);
    EXPECT_EQ(second->GetRefCount(), 1u) << "the entry's reference goes with it";
    EXPECT_EQ(second->GetParent(), nullptr);
    {
        VARIANT b = ValueOf(second);
        EXPECT_EQ(items.SetAt(0, &b), status::kOk);
    }
    EXPECT_EQ(first->GetRefCount(), 1u) << "the former entry is released";
    EXPECT_EQ(second->GetRefCount(), 2u);
    EXPECT_EQ(items.RemoveAll(), status::kOk);
    EXPECT_EQ(second->GetRefCount(), 1u);
    // The test's own references are the last ones, so each release destroys its item.
    EXPECT_EQ(first->Release(), 0u);
    EXPECT_EQ(second->Release(), 0u);
}

TEST(SectionItemArray, FindGivesTheEntryOfAnItemOrMinusOne)
{
    Section section;
    IArray2& items = section.m_xArrItems;
    SceneItem* const listed[] = {new SceneItem, new SceneItem};
    for (SceneItem* item : listed) {
        VARIANT value = ValueOf(item);
        ASSERT_EQ(items.Add(&value), status::kOk);
    }
    // Never added, so the search must succeed and report −1 instead of failing.
    auto* stranger = new SceneItem;
    const std::pair<SceneItem*, int> cases[] = {{listed[0], 0}, {listed[1], 1}, {stranger, -1}};
    for (const auto& [item, entry] : cases) {
        VARIANT value = ValueOf(item);
        // −5 is neither an entry nor the answer for a missing item, so it shows whether the index
        // was written.
        int index = -5;
        EXPECT_EQ(items.Find(&value, &index), status::kOk);
        EXPECT_EQ(index, entry);
    }
    VARIANT empty;
    int index = -5;
    EXPECT_EQ(items.Find(&empty, &index), status::kBadArgument);
    EXPECT_EQ(index, -5) << "a refused value leaves the index alone";
    EXPECT_EQ(items.RemoveAll(), status::kOk);
    for (SceneItem* item : {listed[0], listed[1], stranger}) {
        EXPECT_EQ(item->Release(), 0u);
    }
}

TEST(SectionItemArray, TheTwoItemPartsHandOutTextAndItemInterfaces)
{
    Section section;
    auto* label = new Label3D("door");
    // Unlike the array part's `Add`, this takes over the reference from `new`: the label's count
    // ends at 1 with no release of the test's own.
    section.AddItem(label);
    section.AddItem(new SceneItem);
    VARIANT got;
    ASSERT_EQ(section.m_xArrItems.GetAt(0, &got), status::kOk);
    EXPECT_EQ(got.punkVal, label->GetInterface(IText::kIid)) << "a label hands out its text interface";
    label->Release(); // the reference of the comparison's own request
    got.Clear();
    // The call succeeds although the item has no text interface, so a caller must check the
    // pointer and not just the status.
    ASSERT_EQ(section.m_xArrItems.GetAt(1, &got), status::kOk);
    EXPECT_EQ(got.punkVal, nullptr) << "a plain item is no text";
    ASSERT_EQ(section.m_xItems.GetAt(0, &got), status::kOk);
    EXPECT_EQ(ObjectFromInterface(got.punkVal), label);
    got.Clear();
    EXPECT_EQ(label->GetRefCount(), 1u);
}

TEST(SectionItemArray, RefusalsChangeNothing)
{
    Section section;
    auto* child = new Section;
    section.AddChild(child);
    IArray2& items = section.m_xArrItems;
    // This value and `ancestor` each hold a reference on the section. With its own, that makes the
    // 3 expected at the end.
    VARIANT self = ValueOf(&section);
    EXPECT_EQ(items.Add(&self), status::kBadArgument) << "a section is no item of itself";
    VARIANT ancestor = ValueOf(&section);
    EXPECT_EQ(child->m_xItems.Add(&ancestor), status::kBadArgument) << "nor of its subtree";
    VARIANT number;
    // A plain number carries no interface and cannot become an item.
    number.SetInt(4);
    EXPECT_EQ(items.Add(&number), status::kBadArgument);
    EXPECT_EQ(items.InsertAt(1, &self), status::kBadArgument);
    EXPECT_EQ(items.SetAt(0, &self), status::kBadIndex);
    EXPECT_EQ(items.SetCount(1), status::kNotImplemented) << "growing is not done";
    EXPECT_EQ(items.InsertNew(2, 0), status::kBadArgument);
    EXPECT_EQ(section.GetItems().GetSize(), 0);
    EXPECT_EQ(section.GetRefCount(), 3u) << "the two values still hold theirs";
}

TEST(SectionItemArray, OnlyTheItemArrayPartMarksRemoveAll)
{
    Section section;
    // The list is empty throughout, so the time can only advance because a part marks the section,
    // not because an item went.
    const UINT64 before = section.GetTimeModified(SceneItem::eModsModel);
    section.m_xArrItems.RemoveAll();
    EXPECT_EQ(section.GetTimeModified(SceneItem::eModsModel), before);
    section.m_xItems.RemoveAll();
    EXPECT_GT(section.GetTimeModified(SceneItem::eModsModel), before);
}

TEST(SectionItemArray, AnItemTakenOutKeepsNoLinkToTheSection)
{
    struct Removal
    {
        const char* name;
        // Lets both ways of taking an item out run through the same checks.
        void (*remove)(Section& section, SceneItem* item);
    };
    const Removal removals[] = {
        {"RemoveItem", [](Section& section, SceneItem* item) { section.RemoveItem(item); }},
        {"Detach", [](Section& section, SceneItem* item) { section.Detach(item); }},
    };
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.name);
        // On the heap, so that it can be destroyed while the item lives on.
        auto* section = new Section;
        auto* item = new SceneItem;
        section->AddItem(item);
        removal.remove(*section, item); // the slot's reference passes to the caller
        EXPECT_EQ(section->GetItems().GetSize(), 0);
        EXPECT_EQ(item->GetParent(), nullptr);
        // The last reference: from here on a parent link left in the item would point to a
        // destroyed section.
        section->Release();
        // Neither walks up to the section that went.
        EXPECT_EQ(item->GetModel2(), nullptr);
        ObjectContext differs(ObjectContext::eParamItemState, /*recurse=*/true);
        differs.m_bFlag = false;
        item->GetContext(differs);
        // The query recurses, yet it ends at the item itself.
        EXPECT_EQ(differs.m_nResult, reinterpret_cast<LONG_PTR>(item));
        item->Release();
    }
}

TEST(SectionChildArray, InsertAtRefusesAnAncestorWithAWarning)
{
    Section head;
    auto* child = new Section;
    head.AddChild(child);
    // The children of `child`, so `head` is an ancestor, and inserting it would close the tree
    // into a loop.
    IArray& children = child->m_xArray;
    theState.ClearErrors();
    EXPECT_EQ(children.InsertAt(0, &head.m_xSection), status::kBadArgument);
    EXPECT_EQ(theState.GetErrorCount(), 1);
    EXPECT_EQ(children.RemoveAt(0), status::kBadArgument) << "no slot, and no lock taken";
    auto* grandchild = new Section;
    // The test keeps its reference from `new` next to the array's, and releases it below. After
    // that the array alone keeps the grandchild alive.
    EXPECT_EQ(children.Add(&grandchild->m_xSection), status::kOk);
    EXPECT_EQ(grandchild->GetRefCount(), 2u) << "the array takes a reference of its own";
    grandchild->Release();
    int index = -1;
    EXPECT_EQ(children.Find(&grandchild->m_xSection, &index), status::kOk);
    EXPECT_EQ(index, 0);
    // Drops the last reference, so `grandchild` must not be used after this.
    EXPECT_EQ(children.RemoveAt(0), status::kOk);
    EXPECT_EQ(child->GetChildCount(false), 0);
}

} // namespace
} // namespace svgeom
