/*
 * Checks the structure of a section tree: what may become a child, how slots are numbered, and who
 * owns a section when it is moved, removed or released. A child is held by one reference in its
 * parent's slot and points back to that parent, so a removal has to settle both the count and the
 * link. Items share the index range with the children and come after them. The registry and
 * kind-code tests stand apart and check lookups by class name and by number.
 */
#include "svgeom/core/geom_start.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/registry/class_registry_info.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <array>

namespace svgeom {
namespace {

/// A section with three children, each held by the section alone.
struct Family
{
    Family()
    {
        for (Section*& child : children) {
            child = new Section;
            EXPECT_TRUE(head.AddChild(child));
        }
    }
    // Destroyed with the fixture, which releases the children still in its slots; the pointers in
    // the array only borrow them.
    Section head;
    std::array<Section*, 3> children{};
};

TEST(SectionTree, AddChildRefusesWhatWouldBreakTheTree)
{
    Section head;
    auto* child = new Section;
    auto* grandchild = new Section;
    EXPECT_FALSE(head.AddChild(nullptr));
    EXPECT_FALSE(head.AddChild(&head));
    ASSERT_TRUE(head.AddChild(child));
    EXPECT_FALSE(head.AddChild(child)) << "a child is held once";
    ASSERT_TRUE(child->AddChild(grandchild));
    EXPECT_FALSE(grandchild->AddChild(&head)) << "an ancestor would make a cycle";
    EXPECT_EQ(head.GetChildCount(false), 1);
    // With false only direct children count, with true the whole subtree: child and grandchild.
    EXPECT_EQ(head.GetChildCount(true), 2);
    EXPECT_EQ(grandchild->GetParent(), child);
    EXPECT_EQ(grandchild->GetFamilyHead(), &head);
    EXPECT_TRUE(head.IsDescendant(grandchild));
    EXPECT_TRUE(grandchild->IsDescendantOf(&head));
    EXPECT_EQ(child->GetRefCount(), 1u) << "AddChild adopts the caller's reference";
}

TEST(SectionTree, GetChildWrapsAroundTheSlots)
{
    Family family;
    // The index is taken modulo the slot count: 3 % 3 is 0 and 4 % 3 is 1. An empty section
    // answers null, and a negative index throws instead of wrapping.
    EXPECT_EQ(family.head.GetChild(3), family.children[0]);
    EXPECT_EQ(family.head.GetChild(4), family.children[1]);
    Section empty;
    EXPECT_EQ(empty.GetChild(0), nullptr);
    EXPECT_THROW(family.head.GetChild(-1), CInvalidArgException);
}

TEST(SectionTree, DeleteAnswersTheSectionThatTakesThePlace)
{
    Family family;
    EXPECT_EQ(family.children[2]->Delete(true), family.children[0]) << "the last child wraps to the first";
    EXPECT_EQ(family.children[0]->Delete(true), family.children[1]);
    EXPECT_EQ(family.children[1]->Delete(true), &family.head) << "an only child gives its parent";
    EXPECT_EQ(family.head.GetChildCount(false), 0);
}

TEST(SectionTree, SwapAndRemove)
{
    Family family;
    // Swaps a slot with the one after it. Slot 2 is the last of three and has no partner; swapping
    // slot 0 puts children[1] first and children[0] in slot 1, where RemoveChild finds it.
    EXPECT_FALSE(family.head.SwapSections(2));
    EXPECT_TRUE(family.head.SwapSections(0));
    EXPECT_EQ(family.head.FindChild(family.children[1]), 0);
    EXPECT_EQ(family.head.RemoveChild(family.children[0]), 1);
    EXPECT_EQ(family.head.RemoveChild(family.children[0]), -1);
    EXPECT_EQ(family.children[0]->GetParent(), nullptr) << "the child keeps no link to a tree it left";
    // RemoveChild does not release, so the slot's reference is now the test's to drop.
    family.children[0]->Release();
}

TEST(SectionTree, FindChildInstanceByHashOrNameToken)
{
    Family family;
    family.children[1]->SetHash(0x1234);
    family.children[2]->SetName("Shelf 0xABCDEF12 left");

    Section byHash;
    byHash.SetHash(0x1234);
    EXPECT_EQ(family.head.FindChildInstance(&byHash), family.children[1]);

    struct Case
    {
        const char* name;
        bool found;
    };
    // The hexadecimal token is matched as a whole, wherever it stands in the name: the rest of the
    // text may differ, but the shorter 0xABCD is no match for 0xABCDEF12.
    for (const Case c : {Case{"copy of 0xABCDEF12", true}, Case{"0xABCDEF12 copy", true}, Case{"0xABCD", false},
                         Case{"no token", false}}) {
        SCOPED_TRACE(c.name);
        Section other;
        other.SetName(c.name);
        EXPECT_EQ(family.head.FindChildInstance(&other), c.found ? family.children[2] : nullptr);
    }
}

TEST(SectionTree, TreeIndexListNeedsAParentOrAModel)
{
    Section alone;
    CArray<int> path;
    EXPECT_FALSE(alone.GetTreeIndexList(path));
}

TEST(SectionTree, TheRegistryKnowsTheSectionClass)
{
    ASSERT_EQ(InitGeomDll(nullptr, DynaModule::eConfigStandard, nullptr), 1);
    const ClassInfo* info = theClassRegistry.Find(CString("Section"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetRTClass(), RUNTIME_CLASS(Section));
    Section section;
    EXPECT_EQ(theClassRegistry.GetEditorRTClass(&section), info->GetEditorClass());
}

TEST(SectionTree, KindCodes)
{
    EXPECT_EQ(Section::IntToSectType(8), eSectTypeNone);
    EXPECT_EQ(Section::IntToSectType(15), eSectTypeImageOriented);
    EXPECT_EQ(Section::IntToSectType(16), eSectTypeNone);
    EXPECT_EQ(Section::ObjectTypeToSectType(eObjTypeLineSection), eSectTypeLine);
    EXPECT_EQ(Section::SectTypeToObjectType(eSectTypeLine), eObjTypeLineSection);
    EXPECT_EQ(Section::SectTypeToObjectType(eSectTypeSegmentStrip), eObjTypeSegmentStripSection);
    EXPECT_EQ(Section::ObjectTypeToSectType(eObjTypeLabel3D), eSectTypeNone);
    Section section;
    // Asking for the type it already has gives back the same object rather than a replacement.
    EXPECT_EQ(section.SetType(section.GetSectType(), false, nullptr), &section);
    SceneItem* annotation = Section::CreateItem(eObjTypeAngleAnnotation);
    ASSERT_NE(annotation, nullptr);
    EXPECT_EQ(annotation->GetTypeID(), eObjTypeAngleAnnotation);
    // The caller owns the single reference of a created item.
    EXPECT_EQ(annotation->Release(), 0u);
    EXPECT_EQ(Section::CreateItem(eObjType3DSection), nullptr);
    EXPECT_EQ(Section::CreateItem(eObjTypeBRepObject), nullptr) << "no module makes it";
    char name[32] = {};
    section.GetSectionType(name);
    EXPECT_STREQ(name, "MeshSection");
    // There is no result to compare: the call just has to return when given a null buffer.
    section.GetSectionType(nullptr);
}

TEST(SectionTree, ItemsFollowTheChildrenInOneIndexSpace)
{
    Family family;
    auto* item = new SceneItem;
    auto* deepItem = new SceneItem;
    family.head.AddItem(item);
    family.children[1]->AddItem(deepItem);
    EXPECT_EQ(item->GetParent(), &family.head);
    // Three children and one direct item; the deeper item is not counted.
    EXPECT_EQ(family.head.GetItemCount(), 4);
    EXPECT_EQ(family.head.GetItem(3), item);
    EXPECT_EQ(family.head.GetItem(4), nullptr);
    EXPECT_EQ(family.head.FindItem(item, false), 3);
    // A deep search answers the slot of the child whose branch holds the item, here children[1].
    // The item's index in its own section would be 0.
    EXPECT_EQ(family.head.FindItem(deepItem, true), 1);
    EXPECT_EQ(family.head.FindItem(deepItem, false), -1);
    item->DeleteItem();
    EXPECT_EQ(family.head.GetItemCount(), 3);
}

TEST(SectionTree, ReleasingAParentClearsTheLinksOfWhatAHostStillHolds)
{
    auto* head = new Section;
    auto* child = new Section;
    auto* item = new SceneItem;
    ASSERT_TRUE(head->AddChild(child));
    head->AddItem(item);
    child->AddRef();
    item->AddRef();
    head->Init(false);
    head->Release();
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(item->GetParent(), nullptr);
    EXPECT_EQ(child->GetRefCount(), 1u);
    EXPECT_EQ(child->Release(), 0u) << "its final release calls back into no freed section";
    EXPECT_EQ(item->Release(), 0u);
}

TEST(SectionTree, AChildDestroyedElsewhereLeavesItsSlot)
{
    Section head;
    auto* child = new Section;
    ASSERT_TRUE(head.AddChild(child));
    head.Init(false);
    // The slot held the only reference, so this destroys the child from outside. The head has to
    // drop the slot, or its destructor would release the child again.
    child->Release();
    EXPECT_EQ(head.GetChildCount(false), 0) << "the query client heard of the final release";
}

TEST(SectionTree, CopyChildrenMovesOrShares)
{
    Family source;
    Section target;
    // Moving hands over the slot's reference, so each count stays 1 while the parent changes.
    target.CopyChildren(&source.head, /*move=*/true);
    EXPECT_EQ(source.head.GetChildCount(false), 0);
    EXPECT_EQ(target.GetChildCount(false), 3);
    for (Section* child : source.children) {
        EXPECT_EQ(child->GetRefCount(), 1u);
        EXPECT_EQ(child->GetParent(), &target);
    }
}

TEST(SectionTree, ReplicaOfABaseSectionIsNull)
{
    Family family;
    // Callers have to expect null here even for a section that has children.
    EXPECT_EQ(family.head.ReplicateEx(true), nullptr);
}

} // namespace
} // namespace svgeom
