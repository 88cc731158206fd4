/*
 * These tests drive Model through its removal calls (delete, remove, replace, swap, join, remove
 * all) and check what is left in the model and in the objects taken out. The tests mostly start
 * from ThreeSections, make one or two calls, then compare the top-level names, the current
 * section, back pointers, reference counts and what a Listener heard. Sections are raw pointers
 * counted by references, so a test that reads an object after its removal first takes a HostRef on
 * it. Listeners are registered after the set-up, which keeps earlier notifications out of the
 * counts.
 */
#include "model_fixture.h"

#include "svgeom/core/object_context.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/model/lists/section_list.h"
#include "svgeom/sections/clipping/clip_plane.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace svgeom::test {
namespace {

using Names = std::vector<std::string>;

/// A model of three top-level sections a, b and c; b has the child b1.
struct ThreeSections
{
    // The body runs after the member initializers, so the section pointers declared below the
    // model are already set here. The sections land in slots 0, 1 and 2 in the order a, b, c, and
    // the tests use those indices directly.
    ThreeSections()
    {
        for (Section* s : {a, b, c}) {
            model.AddSection(s, -1, false);
        }
        b->AddChild(b1, -1);
    }
    // The client outlives the model, which tells it of its last change too.
    Listener listener;
    Model model;
    Section* a = Named("a");
    Section* b = Named("b");
    Section* c = Named("c");
    Section* b1 = Named("b1");
};

// The current section is lost in two ways: it is the deleted section itself, or it is a child that
// goes with it. In both cases the successor, if one is asked for, is the first section left and
// not the neighbour that moves into the freed slot.
TEST(ModelRemoval, TheCurrentSectionMovesToTheFirstOrToNone)
{
    struct Case
    {
        const char* name;
        bool currentIsChild;
        bool setNext;
        const char* expected;
    };
    const Case cases[] = {
        {"current removed, next asked", false, true, "a"},
        {"current removed, no next", false, false, nullptr},
        {"child current, next asked", true, true, "a"},
        {"child current, no next", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeSections scene;
        scene.model.SetCurSection(c.currentIsChild ? scene.b1 : scene.b);
        // Slot 1 is b. The result is the number of top-level sections left, 3 - 1 = 2.
        EXPECT_EQ(scene.model.DeleteSection(1, c.setNext, true, false), 2);
        EXPECT_EQ(TopNames(scene.model), (Names{"a", "c"}));
        Section* current = scene.model.GetCurSection();
        if (c.expected) {
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->GetNameString(), c.expected);
        } else {
            EXPECT_EQ(current, nullptr);
        }
    }
}

// Removal by runtime class takes out the sections of that class and leaves the others. Section a
// survives but does not become current, because this call picks no successor.
TEST(ModelRemoval, SectionsRemovedByClassAreReleased)
{
    Model model;
    model.AddSection(Named("a"), -1, false);
    auto* cloud = dynamic_cast<Section*>(Section::CreateItem(eObjTypePointArraySection));
    ASSERT_NE(cloud, nullptr);
    cloud->SetName("cloud");
    model.AddSection(cloud, -1, true);
    // Without this reference the removal could free cloud, and the checks on its model and count
    // below would read a dead object.
    HostRef host(cloud);
    model.RemoveSections(cloud->GetRuntimeClass());
    EXPECT_EQ(TopNames(model), (Names{"a"}));
    EXPECT_EQ(model.GetCurSection(), nullptr);
    EXPECT_EQ(cloud->GetModel(), nullptr);
    EXPECT_EQ(cloud->GetRefCount(), 1u) << "only the host holds it";
}

// The valid slots are 0 to 2. Index 3 is one past the end and -1 is below it; both return the
// unchanged count of 3 instead of an error code, so a caller can't tell a refusal from the return
// value alone.
TEST(ModelRemoval, AnIndexPastTheSlotsChangesNothing)
{
    ThreeSections scene;
    EXPECT_EQ(scene.model.DeleteSection(3, true, true, false), 3);
    EXPECT_EQ(scene.model.DeleteSection(-1, true, true, false), 3);
    EXPECT_EQ(TopNames(scene.model), (Names{"a", "b", "c"}));
}

// Removal clears the model pointer through the whole subtree, yet keeps the subtree itself
// together: b1 loses the model but still has b as its parent. Both the current section and the
// persistent current section pointed at b1, so both must be reset although only b was named in the
// call.
TEST(ModelRemoval, ARemovedSectionHeldByTheHostForgetsTheModel)
{
    ThreeSections scene;
    HostRef hostB(scene.b);
    HostRef hostChild(scene.b1);
    scene.model.SetCurSectPersistent(scene.b1);
    scene.model.SetCurSection(scene.b1);
    Listener& listener = scene.listener;
    // Registered after the two setters, so the single entry expected below can come from the
    // deletion alone. One removal gives one notification, for b, with none for its child.
    scene.model.RegisterClient(&listener, kAllCodes);

    scene.model.DeleteSection(scene.b, false, true, false);
    EXPECT_EQ(scene.b->GetModel(), nullptr);
    EXPECT_EQ(scene.b1->GetModel(), nullptr);
    EXPECT_EQ(scene.b1->GetParent(), scene.b);
    EXPECT_EQ(scene.model.GetCurSection(), nullptr);
    EXPECT_EQ(scene.model.GetCurSectPersistent(), nullptr);
    ASSERT_EQ(listener.heard.size(), 1U);
    EXPECT_EQ(listener.heard[0].command, eMmcCommandRemove);
    EXPECT_EQ(listener.heard[0].object, scene.b);
}

// Taking out a nested section cuts its link to the parent and to the model, but the top-level list
// keeps its three entries. The current section is a, outside the removed part, so it stays current
// even though the flags are set.
TEST(ModelRemoval, ANestedSectionLeavesItsParentOnly)
{
    ThreeSections scene;
    HostRef host(scene.b1);
    scene.model.SetCurSection(scene.a);
    scene.model.RemoveSection(scene.b1, true, true);
    EXPECT_EQ(scene.b->GetChildCount(true), 0);
    EXPECT_EQ(scene.b1->GetParent(), nullptr);
    EXPECT_EQ(scene.b1->GetModel(), nullptr);
    EXPECT_EQ(scene.model.GetCurSection(), scene.a);
    EXPECT_EQ(TopNames(scene.model), (Names{"a", "b", "c"}));
}

// A section listed in another model gives -1, as opposed to the count returned for a bad index,
// and keeps its parent and its one reference. An item that was never added is likewise not
// released by DeleteItemCore, so the test still owns it and must release it itself.
TEST(ModelRemoval, ObjectsThatTheModelDoesNotHoldAreLeftAlone)
{
    ThreeSections scene;
    Model other;
    Section* parent = Named("parent");
    Section* foreign = Named("foreign");
    other.AddSection(parent, -1, false);
    parent->AddChild(foreign, -1);
    auto* loose = new SceneItem;

    EXPECT_EQ(scene.model.DeleteSection(foreign, true, true, false), -1);
    EXPECT_EQ(foreign->GetParent(), parent);
    EXPECT_EQ(foreign->GetRefCount(), 1U);
    scene.model.DeleteItemCore(loose, true);
    EXPECT_EQ(loose->GetRefCount(), 1U);
    loose->Release();
}

// The new section takes the slot of the old one, so the order of the others does not change. The
// result is the slot after the replaced one, held to the last slot: old slot 0 gives 1, slot 1
// gives 2, and slot 2 gives 2 because there is no slot 3.
TEST(ModelRemoval, AReplacementTakesThePlaceOfTheOldSection)
{
    struct Case
    {
        const char* name;
        // Slot of the section to replace, counted from 0.
        int old;
        int result;
        Names order;
    };
    const Case cases[] = {
        {"middle", 1, 2, {"a", "r", "c"}},
        {"last", 2, 2, {"a", "b", "r"}},
        {"first", 0, 1, {"r", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeSections scene;
        Section* old = scene.model.GetSection(c.old);
        EXPECT_EQ(scene.model.ReplaceSection(old, Named("r"), false), c.result);
        EXPECT_EQ(TopNames(scene.model), c.order);
    }
    ThreeSections scene;
    // Replacing a section by itself gives its own slot, 0, and not the 1 that a real replacement
    // in slot 0 gives.
    EXPECT_EQ(scene.model.ReplaceSection(scene.a, scene.a, true), 0);
    // A refusal adopts nothing: the caller still holds the replacement.
    Section* refused = Named("r");
    EXPECT_EQ(scene.model.ReplaceSection(nullptr, refused, true), -1);
    refused->Release();
}

// A section that the model already reaches, at the top level or as a child, can't be used as a
// replacement, since it would then be listed twice. The refusal must come before the old section
// is taken out, so the names and the parent of b1 are compared with their state before the call.
TEST(ModelRemoval, AReplacementThatTheModelListsIsRefusedBeforeAnythingChanges)
{
    struct Case
    {
        const char* name;
        // Pointers to members, because each case builds a fresh scene and the sections do not
        // exist yet when the table is made.
        Section* ThreeSections::*old;
        Section* ThreeSections::*replacement;
    };
    const Case cases[] = {
        {"the old section's child", &ThreeSections::b, &ThreeSections::b1},
        {"another top-level section", &ThreeSections::a, &ThreeSections::c},
        {"a child elsewhere", &ThreeSections::a, &ThreeSections::b1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeSections scene;
        const Names before = TopNames(scene.model);
        EXPECT_EQ(scene.model.ReplaceSection(scene.*c.old, scene.*c.replacement, true), -1);
        EXPECT_EQ(TopNames(scene.model), before);
        EXPECT_EQ(scene.b1->GetParent(), scene.b);
    }
}

// SwapSections(n) exchanges slots n and n + 1. With three sections, 2 fails because there is no
// slot 3, and -1 fails because it is no slot; 0 turns a, b, c into b, a, c.
TEST(ModelRemoval, SwappingNeedsTwoSlots)
{
    ThreeSections scene;
    EXPECT_FALSE(scene.model.SwapSections(2));
    EXPECT_FALSE(scene.model.SwapSections(-1));
    EXPECT_TRUE(scene.model.SwapSections(0));
    EXPECT_EQ(TopNames(scene.model), (Names{"b", "a", "c"}));
    EXPECT_EQ(scene.model.FindSection(scene.a, false), 1);
    // Both stay listed: neither can be added a second time, and both can be replaced in place.
    for (Section* swapped : {scene.a, scene.b}) {
        EXPECT_LT(scene.model.AddSection(swapped, -1), 0);
    }
    // After the swap b sits in slot 0, so r lands there and the result is 0 + 1 = 1.
    EXPECT_EQ(scene.model.ReplaceSection(scene.b, Named("r"), false), 1);
    EXPECT_EQ(TopNames(scene.model), (Names{"r", "a", "c"}));
}

// The joined section leaves the top level, keeps its model and gets the target as its parent. The
// target then becomes current, since the section that was current is no longer at the top level.
TEST(ModelRemoval, JoiningMovesTheCurrentSectionUnderTheTarget)
{
    ThreeSections scene;
    scene.model.SetCurSection(scene.a);
    scene.model.JoinCurSection(scene.c, true);
    EXPECT_EQ(scene.a->GetParent(), scene.c);
    EXPECT_EQ(scene.a->GetModel(), &scene.model);
    EXPECT_EQ(TopNames(scene.model), (Names{"b", "c"}));
    EXPECT_EQ(scene.model.GetCurSection(), scene.c);
    EXPECT_TRUE(scene.model.IsModified());

    // A nested current section does not join.
    scene.model.SetCurSection(scene.b1);
    scene.model.JoinCurSection(scene.c, false);
    EXPECT_EQ(scene.b1->GetParent(), scene.b);
}

TEST(ModelRemoval, JoiningAListedObjectMovesItsReference)
{
    ThreeSections scene;
    auto* item = new SceneItem;
    scene.model.AddItem(item, false);
    scene.model.SetCurSection(scene.a);
    // Even with the keep flag a listed section leaves the list, or two owners would release it.
    scene.model.JoinToCur(scene.c, true);
    scene.model.JoinToCur(item, false);
    EXPECT_EQ(scene.c->GetParent(), scene.a);
    EXPECT_EQ(item->GetParent(), scene.a);
    EXPECT_EQ(TopNames(scene.model), (Names{"a", "b"}));
    EXPECT_EQ(scene.model.GetCount(Model::eScItemItems), 0);
    // The reference moved from the model's list to the new parent. A count of 2 would mean that
    // the list had kept its own.
    EXPECT_EQ(scene.c->GetRefCount(), 1U);
}

TEST(ModelRemoval, AJoinThatTheSectionWouldRefuseChangesNothing)
{
    ThreeSections scene;
    scene.model.SetCurSection(scene.b1);
    // b holds the current section: under it, b would contain itself.
    scene.model.JoinToCur(scene.b, false);
    EXPECT_EQ(TopNames(scene.model), (Names{"a", "b", "c"}));
    EXPECT_EQ(scene.b->GetParent(), nullptr);
}

// Reduce drops members that have a selected ancestor, and repeats. From b2, b, c, b1, c it keeps b
// and c: b2 and b1 both lie under b, and the second c is a duplicate. The deletion is then given
// the unreduced list and must still cope with it.
TEST(ModelRemoval, ASelectionIsDeletedFromItsTopmostMembers)
{
    ThreeSections scene;
    Section* b2 = Named("b2");
    scene.b1->AddChild(b2, -1);
    SectionList selection(&scene.model);
    for (Section* s : {b2, scene.b, scene.c, scene.b1, scene.c}) {
        selection.AddTail(s);
    }
    SectionList reduced(&scene.model);
    selection.Reduce(reduced);
    std::vector<Section*> roots;
    for (POSITION p = reduced.GetHeadPosition(); p;) {
        roots.push_back(reduced.GetNext(p));
    }
    EXPECT_EQ(roots, (std::vector<Section*>{scene.b, scene.c}));
    EXPECT_TRUE(selection.IsTopMarked(scene.b));
    // b1 is in the selection, but b above it is too, so b1 is not topmost; a was never selected.
    EXPECT_FALSE(selection.IsTopMarked(scene.b1));
    EXPECT_FALSE(selection.IsTopMarked(scene.a));

    scene.model.SetCurSection(scene.b);
    scene.model.DeleteSections(selection);
    EXPECT_EQ(TopNames(scene.model), (Names{"a"}));
    EXPECT_EQ(scene.model.GetCurSection(), nullptr);
}

TEST(ModelRemoval, MarkingASelectionBorrowsTwoFlagsOfEveryObjectAndRestoreGivesThemBack)
{
    ThreeSections scene;
    scene.b->SetVisible(false);
    scene.a->SetName("renamed a"); // modified for saving
    const std::vector<Section*> all{scene.a, scene.b, scene.c, scene.b1};
    // Gives visible and modified-for-saving for a, b, c and b1, in that order; the expected table
    // below uses the same order.
    const auto flags = [&all] {
        std::vector<std::pair<bool, bool>> out;
        for (const Section* s : all) {
            out.emplace_back(s->IsVisible(), s->IsModifiedPersist());
        }
        return out;
    };
    const auto before = flags();

    SectionList selection(&scene.model);
    selection.AddTail(scene.b);
    selection.AddTail(scene.b1);
    selection.Mark();
    selection.Mark(); // keeps the flags saved first
    // While marked, visible means selected: true for b and b1, false for a and c, whatever the
    // user had set. The modified flag is false for all four, even for a, which was renamed above.
    // Both real values have to come back with Restore.
    EXPECT_EQ(flags(),
              (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}, {false, false}, {true, false}}));
    // The query starts at b1 and climbs through its parents; b1 is marked itself, but the answer
    // is b, passed as a pointer in an integer result. It depends on the marks, so it has to run
    // before Restore.
    ObjectContext top(ObjectContext::eParamItemState);
    top.m_bRecurse = true;
    scene.b1->GetContext(top);
    EXPECT_EQ(top.m_nResult, reinterpret_cast<LONG_PTR>(scene.b)) << "the outermost marked ancestor";

    selection.Restore();
    EXPECT_EQ(flags(), before);
    selection.Restore();
    EXPECT_EQ(flags(), before) << "nothing saved, nothing written";
    SectionList orphan(nullptr);
    orphan.AddTail(scene.b);
    orphan.Mark();
    EXPECT_FALSE(scene.b->IsVisible()) << "without a model nothing is marked";

    // A listed section from outside the model is marked and restored with the rest.
    Section* stranger = Named("stranger");
    stranger->SetVisible(false);
    selection.AddTail(stranger);
    selection.Mark();
    EXPECT_TRUE(stranger->IsVisible());
    selection.Restore();
    EXPECT_FALSE(stranger->IsVisible());
    EXPECT_EQ(flags(), before);
    stranger->Release();
}

// One plane is used by a and by the nested b1, and is listed once. It stays listed after a goes
// because b1 still uses it, and disappears when b1 goes too, so the list must be rebuilt after
// each removal.
TEST(ModelRemoval, SharedClipPlanesAreCollectedAgainAfterARemoval)
{
    ThreeSections scene;
    ClipPlane* shared = scene.a->GetClipArray()[0].Share();
    scene.b1->GetClipArray()[2].AttachShared(shared);
    // Asks the model for the list on each call, so that it sees the state after the latest
    // removal.
    auto listed = [&scene] {
        std::vector<ClipPlane*> planes;
        auto& list = scene.model.GetSharedClipPlanes();
        for (POSITION p = list.GetHeadPosition(); p;) {
            planes.push_back(list.GetNext(p));
        }
        return planes;
    };
    EXPECT_EQ(listed(), std::vector<ClipPlane*>{shared});
    scene.model.DeleteSection(scene.a, false, true, false);
    EXPECT_EQ(listed(), std::vector<ClipPlane*>{shared});
    scene.model.RemoveSection(scene.b1, true, false);
    EXPECT_TRUE(listed().empty());
}

// The view point goes first and must leave the listener empty; the single entry counted afterwards
// therefore belongs to the item.
TEST(ModelRemoval, DeletingAnItemNotifiesAndAViewPointDoesNot)
{
    Listener listener;
    Model model;
    auto* item = new SceneItem;
    auto* viewPoint = new ViewPoint;
    model.AddItem(item, false);
    model.GetViewPoints().Add(viewPoint);
    model.RegisterClient(&listener, kAllCodes);
    model.DeleteItemCore(viewPoint, true);
    EXPECT_TRUE(listener.heard.empty());
    model.DeleteItem(item, false);
    EXPECT_EQ(listener.heard.size(), 1U);
    EXPECT_EQ(model.GetItemCount(), 0);
}

TEST(ModelRemoval, ItemsHeldByTheHostForgetTheModelThatGoes)
{
    auto* item = new SceneItem;
    HostRef host(item);
    {
        // The inner scope destroys the model while the host still holds the item. A model pointer
        // left in the item would then dangle.
        Model model;
        model.AddItem(item, false);
        EXPECT_EQ(item->GetModel(), &model);
    }
    EXPECT_EQ(item->GetModel(), nullptr);
}

// Three sections and an item go, but the client hears one remove command with a null object, which
// stands for the whole content. Clients must therefore accept a null object with that command.
TEST(ModelRemoval, RemovingAllEmptiesTheModel)
{
    ThreeSections scene;
    HostRef host(scene.b);
    scene.model.AddItem(new SceneItem, false);
    scene.model.SetCurSection(scene.b1);
    Listener& listener = scene.listener;
    scene.model.RegisterClient(&listener, kAllCodes);
    scene.model.RemoveAll();
    EXPECT_TRUE(scene.model.IsEmpty());
    EXPECT_EQ(scene.model.GetCurSection(), nullptr);
    EXPECT_EQ(scene.b->GetModel(), nullptr);
    ASSERT_EQ(listener.heard.size(), 1U);
    EXPECT_EQ(listener.heard[0].object, nullptr);
    EXPECT_EQ(listener.heard[0].command, eMmcCommandRemove);
}

// A section can be listed in two models while its model pointer names the first. When the second
// model goes, it gives back its own reference but must not detach the children or clear that
// pointer, because the first model still uses the section.
TEST(ModelRemoval, AModelThatGoesLeavesSharedSectionsWhole)
{
    auto first = std::make_unique<Model>();
    Section* shared = Named("shared");
    Section* child = Named("child");
    first->AddSection(shared, -1, false);
    shared->AddChild(child, -1);
    {
        Model second;
        EXPECT_TRUE(second.AddSections(*first, true));
        EXPECT_EQ(TopNames(second), (Names{"shared"}));
    }
    EXPECT_EQ(shared->GetChildCount(true), 1);
    EXPECT_EQ(child->GetParent(), shared);
    EXPECT_EQ(shared->GetModel(), first.get());
    EXPECT_EQ(shared->GetRefCount(), 1U);
}

} // namespace
} // namespace svgeom::test
