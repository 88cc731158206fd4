/*
 * Checks how a Model keeps its sections, scene items and view points: placing, refusing,
 * replacing, detaching, selecting and counting them. Sections enter by AddSection, AddSectionEx,
 * SetSection or AddChild, and TopNames reads back the top-level order, with "-" for an empty slot.
 * Listener records the notifications, so tests can also show that a refused edit stays silent.
 * Where a listener is registered it is declared before the Model or in a wider scope, because the
 * Model may still notify it while being destroyed. A slot cleared with SetSection(index, nullptr)
 * leaves the reference to the caller, which must release it.
 */
#include "model_fixture.h"

#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/model/items/view_point.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace svgeom::test {
namespace {

using Names = std::vector<std::string>;

TEST(ModelContent, NewModelIsEmptyAndDrawsItsAxis)
{
    Model model;
    EXPECT_TRUE(model.IsEmpty());
    EXPECT_EQ(model.GetItemCount(), 0);
    EXPECT_EQ(model.GetCurSection(), nullptr);
    EXPECT_TRUE(model.GetDrawAxisFlag());
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(model.GetDataContext(), nullptr);
    EXPECT_TRUE(model.IsValid());
}

TEST(ModelContent, AddingAppendsOnceAndNotifiesOnce)
{
    Listener listener;
    Model model;
    model.RegisterClient(&listener, kAllCodes);
    Section* a = Named("a");
    // Index -1 appends and answers the plain position, here 0. An explicit index answers the
    // position plus one instead, so the two results must not be mixed up.
    EXPECT_EQ(model.AddSection(a, -1, false), 0);
    EXPECT_EQ(model.GetCurSection(), nullptr);
    ASSERT_EQ(listener.heard.size(), 1U);
    EXPECT_EQ(listener.heard[0].attrSet, eAttrSetModelStructure);
    EXPECT_EQ(listener.heard[0].code, eMmcNotifyStructure);
    EXPECT_EQ(a->GetModel(), &model);

    // A refusal adopts nothing: the caller keeps its reference.
    a->AddRef();
    EXPECT_EQ(model.AddSection(a, -1, false), -1);
    a->Release();
    EXPECT_EQ(listener.heard.size(), 1U);

    // Registering the same client again with code 0 silences it: adding b leaves the count of
    // heard notifications at 1.
    model.RegisterClient(&listener, 0);
    model.AddSection(Named("b"), -1, true);
    EXPECT_EQ(listener.heard.size(), 1U);
    EXPECT_EQ(model.GetCurSection()->GetNameString(), "b");
}

TEST(ModelContent, AnExplicitIndexAnswersItsPositionPlusOne)
{
    struct Case
    {
        const char* name;
        int index;
        int result;
        Names order;
    };
    // With a and b in place, index 2 puts s at position 2 and answers 2 + 1 = 3. Index 9 is past
    // the end, so s also lands at position 2 and the answer is 3 again, not 10.
    const Case cases[] = {
        {"at the end", 2, 3, {"a", "b", "s"}},
        {"in front", 0, 1, {"s", "a", "b"}},
        {"past the end appends", 9, 3, {"a", "b", "s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model model;
        model.AddSection(Named("a"), -1, false);
        model.AddSection(Named("b"), -1, false);
        EXPECT_EQ(model.AddSection(Named("s"), c.index, false), c.result);
        EXPECT_EQ(TopNames(model), c.order);
        // The index one past the last section answers null rather than failing.
        EXPECT_EQ(model.GetSection(model.GetSectCount(false)), nullptr);
    }
}

TEST(ModelContent, ASectionBelowAnotherOfTheModelIsNotListedAgain)
{
    Model model;
    Section* parent = Named("parent");
    model.AddSection(parent, -1, false);
    Section* child = Named("child");
    ASSERT_TRUE(model.AddSectionEx(child, parent, false));
    EXPECT_EQ(child->GetParent(), parent);
    // The child already hangs in one of the model's trees, so the top level refuses it with -1, as
    // it does a section it lists directly.
    EXPECT_EQ(model.AddSection(child, -1, false), -1);
    EXPECT_EQ(model.GetSectCount(false), 1);
    EXPECT_EQ(model.GetSectCount(true), 2);
    // The deep search answers 0, the top-level slot whose tree holds the child, not a position
    // among all sections. The flat search looks at top-level slots only and finds nothing.
    EXPECT_EQ(model.FindSection(child, true), 0);
    EXPECT_EQ(model.FindSection(child, false), -1);
}

TEST(ModelContent, ASectionTheModelListsIsNotPlacedASecondTime)
{
    // Model a(c), b: each edit would list a section twice, and the model's teardown would then
    // release it twice.
    enum class Edit
    {
        kUnderParent,
        kIntoSlot
    };
    struct Case
    {
        const char* name;
        Edit edit;
        const char* section;
        const char* target; ///< the parent's name, or the slot's index as text
    };
    const Case cases[] = {
        {"a top-level section below another", Edit::kUnderParent, "a", "b"},
        {"a child below another parent", Edit::kUnderParent, "c", "b"},
        {"a section below its own child", Edit::kUnderParent, "a", "c"},
        {"a section below itself", Edit::kUnderParent, "b", "b"},
        {"a top-level section into another slot", Edit::kIntoSlot, "b", "0"},
        {"a child into a slot", Edit::kIntoSlot, "c", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listener listener;
        Model model;
        Section* a = Named("a");
        Section* b = Named("b");
        Section* child = Named("c");
        model.AddSection(a, -1, false);
        model.AddSection(b, -1, false);
        a->AddChild(child, -1);
        // Registered only after the tree is built, so anything heard later could come only from
        // the edit under test.
        model.RegisterClient(&listener, kAllCodes);
        const auto byName = [&](std::string_view name) { return name == "a" ? a : name == "b" ? b : child; };
        if (c.edit == Edit::kUnderParent) {
            EXPECT_FALSE(model.AddSectionEx(byName(c.section), byName(c.target), false));
        } else {
            // This path checks no return value; the refusal shows only in the unchanged tree and
            // the silent listener below.
            model.SetSection(std::stoi(c.target), byName(c.section));
        }
        EXPECT_EQ(TopNames(model), (Names{"a", "b"}));
        EXPECT_EQ(model.GetSectCount(true), 3);
        EXPECT_EQ(child->GetParent(), a);
        EXPECT_EQ(b->GetChildCount(true), 0);
        EXPECT_TRUE(listener.heard.empty());
        model.RegisterClient(&listener, 0);
    }
}

TEST(ModelContent, PathsNameOnlySlotsThatExist)
{
    Model model;
    Section* top = Named("top");
    model.AddSection(top, -1, false);
    Section* first = Named("first");
    Section* second = Named("second");
    top->AddChild(first, -1);
    top->AddChild(second, -1);
    // Each number picks a slot one level further down: 0 is top, then 1 is its second child. {0,
    // 2} fails because top has only the children 0 and 1, and an empty path names no section.
    EXPECT_EQ(model.GetSection(CArray<int>{0, 1}), second);
    EXPECT_EQ(model.GetSection(CArray<int>{0}), top);
    EXPECT_EQ(model.GetSection(CArray<int>{5}), nullptr);
    EXPECT_EQ(model.GetSection(CArray<int>{0, 2}), nullptr);
    EXPECT_EQ(model.GetSection(CArray<int>{0, -1}), nullptr);
    EXPECT_EQ(model.GetSection(CArray<int>{}), nullptr);

    EXPECT_TRUE(model.SetCurrentSection(CArray<int>{0, 1}));
    EXPECT_EQ(model.GetCurSection(), second);
    // Setting the current section by path stores it as the persistent one as well.
    EXPECT_EQ(model.GetCurSectPersistent(), second);
    EXPECT_FALSE(model.SetCurrentSection(CArray<int>{3}));
}

TEST(ModelContent, TheCombinedIndexRunsOverSectionsThenItems)
{
    Model model;
    model.AddSection(Named("a"), -1, false);
    auto* item = new SceneItem;
    EXPECT_EQ(model.AddItem(item, true), 0);
    EXPECT_EQ(item->GetModel(), &model);
    // Adding the same item again is no error: it answers the position the item already has, and
    // the count stays at 2, one section and one item.
    EXPECT_EQ(model.AddItem(item, true), 0);
    EXPECT_EQ(model.GetItemCount(), 2);
    // The section takes combined index 0, so the item follows at 1, while in the list of items
    // alone it is number 0.
    EXPECT_EQ(model.GetItem(1), item);
    EXPECT_EQ(model.GetItem(2), nullptr);
    EXPECT_EQ(model.GetItem(0, Model::eScItemItems), item);
    // Range errors differ by overload: the combined index answers null past the end, but an index
    // into one kind throws.
    EXPECT_THROW(model.GetItem(1, Model::eScItemItems), std::invalid_argument);
    EXPECT_EQ(model.GetCount(Model::eScItemItemsAndViewPoints), 1);
}

TEST(ModelContent, AnEmptySlotTakesTheNextSectionPlacedThere)
{
    Model model;
    Section* a = Named("a");
    Section* b = Named("b");
    Section* c = Named("c");
    for (Section* s : {a, b, c}) {
        model.AddSection(s, -1, false);
    }
    // The slot lets go of b without releasing it: the caller takes the reference.
    model.SetSection(1, nullptr);
    b->Release();
    EXPECT_EQ(TopNames(model), (Names{"a", "-", "c"}));
    // The empty slot is filled rather than pushed along, so c keeps position 2; the answer is
    // position 1 plus one.
    EXPECT_EQ(model.AddSection(Named("d"), 1, false), 2);
    EXPECT_EQ(TopNames(model), (Names{"a", "d", "c"}));

    // Placed in front of an empty slot, the section closes it.
    model.SetSection(2, nullptr);
    c->Release();
    EXPECT_EQ(model.AddSection(Named("e"), 0, false), 1);
    EXPECT_EQ(TopNames(model), (Names{"e", "a", "d"}));
    EXPECT_EQ(model.GetSectCount(false), 3);
}

TEST(ModelContent, ALoadLeavesNoEmptySlotBehind)
{
    Model model;
    // Kept in a variable because the test has to release b itself once its slot is cleared.
    Section* b = Named("b");
    for (Section* s : {Named("a"), b, Named("c")}) {
        model.AddSection(s, -1, false);
    }
    model.SetSection(1, nullptr);
    b->Release();
    // Closes the gap: a, empty, c becomes a, c. The section that moved from slot 2 to slot 1 must
    // still name this model.
    model.UpdateStateMin();
    EXPECT_EQ(TopNames(model), (Names{"a", "c"}));
    EXPECT_EQ(model.GetSection(1)->GetModel(), &model);
}

/// A client that reads the model whenever it is told of a change, as hosts do.
class Reader : public Listener
{
public:
    // Reads the model from inside the notification, before the base class records it, so the
    // model's lists must be readable at every moment it notifies.
    HRESULT Notify(MMC* info) override
    {
        CPtrArray flat;
        model->ListSectionsFlat(&flat);
        seen.push_back(flat.GetSize() + model->GetItemCount());
        return Listener::Notify(info);
    }
    // Must be set before the client is registered, since Notify uses it without a null check.
    Model* model = nullptr;
    std::vector<int> seen;
};

TEST(ModelContent, ATeardownSurvivesClientsThatReadTheModel)
{
    Reader reader;
    {
        Model model;
        reader.model = &model;
        model.RegisterClient(&reader, kAllCodes);
        Section* top = Named("top");
        model.AddSection(top, -1, true);
        top->AddChild(Named("child"), -1);
        model.AddItem(new SceneItem, true);
        // Drops the readings taken while the model was built, so those left come from the teardown
        // at the end of this scope.
        reader.seen.clear();
    }
    ASSERT_FALSE(reader.seen.empty());
    // The full model would read 4: two sections in the flat list, plus one top-level section and
    // one item in GetItemCount. A first reading of 1 means the sections have already left the
    // lists while the item still counts.
    EXPECT_EQ(reader.seen.front(), 1);
}

TEST(ModelContent, DetachingMovesAnObjectToTheTopLevel)
{
    Model model;
    Section* top = Named("top");
    model.AddSection(top, -1, false);
    Section* child = Named("child");
    top->AddChild(child, -1);
    model.SetCurSection(child);
    // The child leaves its parent, is appended after top and stays the current section throughout.
    model.DetachCurSection();
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(TopNames(model), (Names{"top", "child"}));
    EXPECT_EQ(model.GetCurSection(), child);
}

TEST(ModelContent, TheStoredCurrentSectionComesBack)
{
    Model empty;
    EXPECT_FALSE(empty.UpdatePropertyCurSect());
    EXPECT_EQ(empty.GetCurSection(), nullptr);

    Model model;
    Section* a = Named("a");
    Section* b = Named("b");
    model.AddSection(a, -1, false);
    model.AddSection(b, -1, false);
    // With no stored section the call answers false yet still makes the first section current;
    // false therefore does not mean that nothing is current, except in an empty model.
    EXPECT_FALSE(model.UpdatePropertyCurSect());
    EXPECT_EQ(model.GetCurSection(), a);
    model.SetCurSectPersistent(b);
    EXPECT_TRUE(model.UpdatePropertyCurSect());
    EXPECT_EQ(model.GetCurSection(), b);
}

TEST(ModelContent, OnlyTheCurrentSectionIsSelected)
{
    Model model;
    Section* a = Named("a");
    Section* b = Named("b");
    Section* child = Named("child");
    model.AddSection(a, -1, true);
    model.AddSection(b, -1, true);
    b->AddChild(child, -1);
    // The mark belongs to the child alone; its parent b, which was current until now, loses it.
    model.SetCurSection(child);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_TRUE(child->IsSelected());
    model.SetCurSection(a);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(child->IsSelected());
    model.SetCurSection(nullptr);
    EXPECT_FALSE(a->IsSelected());

    // A section that the host marks itself, in a tree that neither the former nor the new current
    // section belongs to, is unmarked by the next current section too.
    Section* c = Named("c");
    model.AddSection(c, -1, false);
    model.SetCurSection(a);
    c->SetCurrent(true);
    model.SetCurSection(child);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(c->IsSelected());
    EXPECT_TRUE(child->IsSelected());

    // A section replaced in its slot: one that comes in marked is unmarked by the next current
    // section, and one made current takes the mark from the former current section.
    Section* marked = Named("marked");
    marked->SetCurrent(true);
    // With makeCurrent false the newcomer keeps the mark it brought, so for a moment a section is
    // marked without being current. The next SetCurSection has to find it.
    ASSERT_GE(model.ReplaceSection(a, marked, /*makeCurrent=*/false), 0);
    model.SetCurSection(c);
    EXPECT_FALSE(marked->IsSelected());
    EXPECT_TRUE(c->IsSelected());
    Section* replacement = Named("replacement");
    ASSERT_GE(model.ReplaceSection(b, replacement, /*makeCurrent=*/true), 0);
    EXPECT_EQ(model.GetCurSection(), replacement);
    EXPECT_TRUE(replacement->IsSelected());
    EXPECT_FALSE(c->IsSelected());
    EXPECT_FALSE(marked->IsSelected());
}

} // namespace

/// A section type of its own, as the section kinds are.
class KindOfSection : public Section
{
    // Gives the class runtime type information of its own, with Section named as its base in the
    // matching macro below. The validity test relies on the model telling this type from a plain
    // Section.
    SVGEOM_DECLARE_DYNAMIC(KindOfSection)
};
SVGEOM_IMPLEMENT_DYNAMIC(KindOfSection, Section)

namespace {

TEST(ModelContent, APlainSectionThatNoFileCompletedIsInvalid)
{
    Model model;
    Section* top = new KindOfSection;
    model.AddSection(top, -1, false);
    EXPECT_TRUE(model.IsValid());
    top->AddChild(Named("plain"), -1);
    // The top section is of a derived type and passes; the plain child fails the whole model, so
    // the check reaches below the top level. The serializable count is 1 although the tree holds
    // two sections.
    EXPECT_FALSE(model.IsValid());
    EXPECT_EQ(model.GetSerializableCount(static_cast<ESchema2>(0)), 1);
}

TEST(ModelContent, TheDefaultViewPointIsTheFirstSelected)
{
    Model model;
    BoxEx box;
    box.GetRange(0).Set(-1.0, 3.0);
    box.GetRange(1).Set(-2.0, 2.0);
    box.GetRange(2).Set(-6.0, 2.0);
    auto* wide = new ViewPoint(&box);
    auto* plain = new ViewPoint;
    model.GetViewPoints().Add(plain);
    model.GetViewPoints().Add(wide);
    BoxEx out;
    // Having view points is not enough: until one is selected there is no default, which shows as
    // false from one overload and -1 from the other.
    EXPECT_FALSE(model.GetDefaultViewPoint(out));
    EXPECT_EQ(model.GetDefaultViewPoint(), -1);

    model.SetDefaultViewPoint(1);
    EXPECT_EQ(model.GetDefaultViewPoint2(), wide);
    ASSERT_TRUE(model.GetDefaultViewPoint(out));
    SMat sides;
    out.GetDimensions(sides);
    // Sides are maximum minus minimum: 3 - (-1) = 4 on the first axis and 2 - (-6) = 8 on the
    // third. This shows that the box came from the selected view point, the second in the list.
    EXPECT_NEAR(sides[0], 4.0, 1e-12);
    EXPECT_NEAR(sides[2], 8.0, 1e-12);

    // Selecting one deselects the others; deselecting leaves them alone.
    model.SetSelected(plain, true);
    EXPECT_EQ(model.GetDefaultViewPoint(), 0);
    EXPECT_FALSE(wide->IsSelected());
    // wide is already deselected here, so the call must not disturb plain, which remains the
    // default.
    model.SetSelected(wide, false);
    EXPECT_TRUE(plain->IsSelected());
    EXPECT_EQ(model.FindViewPoint(""), 0);
}

} // namespace
} // namespace svgeom::test
