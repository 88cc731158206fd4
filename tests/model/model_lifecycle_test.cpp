/*
 * Covers a model's creation and end and what is tied to them: which model is the main one, how
 * messages and the printed summary leave the model, how extension layers name their owner, and how
 * a saved state restores parent links. Some of this state belongs to the whole process. The main
 * model is kept by dynaModuleGeom and the debug output goes through one handler, so a test must
 * leave no model alive and must put the previous handler back.
 */
#include "model_fixture.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/model/model_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace svgeom::test {
namespace {

TEST(ModelLifecycle, TheFirstModelIsMainUntilItGoes)
{
    // Holds only if no model from an earlier test is still alive, since a later one would then not
    // become main.
    ASSERT_EQ(dynaModuleGeom.GetMainModel(), nullptr);
    auto first = std::make_unique<Model>();
    Model second;
    EXPECT_TRUE(first->IsMainModel());
    EXPECT_FALSE(second.IsMainModel());
    // Destroying the main model passes the role to the one that is left, without any call on that
    // one.
    first.reset();
    EXPECT_TRUE(second.IsMainModel());
    EXPECT_EQ(dynaModuleGeom.GetMainModel(), &second);
}

TEST(ModelLifecycle, TheExceptionHoldsWhatItsBufferTakes)
{
    // With the terminating null, 49 characters need 50 places, so the buffer must have at least
    // that many.
    const std::string fits(49, 'x');
    const CModelExeption whole(fits.c_str());
    EXPECT_EQ(std::string(whole.GetMessage()), fits);
    const CModelExeption copy(whole);
    EXPECT_EQ(std::string(copy.GetMessage()), fits);

    const std::string longer(300, 'y');
    const CModelExeption cut(longer.c_str());
    // A longer text is cut rather than refused, and the last place of the buffer stays reserved
    // for the terminating null.
    EXPECT_EQ(std::strlen(cut.GetMessage()), CModelExeption::kMessageSize - 1);
}

TEST(ModelLifecycle, AMessageWithoutAWindowIsThrown)
{
    Model model;
    try {
        // The first argument does not reach the exception; its text is the formatted part alone.
        model.Message("Geometry ", "%d sections of %s", 3, "the shelf");
        FAIL() << "no exception";
    } catch (const CModelExeption& exception) {
        EXPECT_STREQ(exception.GetMessage(), "3 sections of the shelf");
    }
}

TEST(ModelLifecycle, TheSummaryListsTheSectionsInOneWrite)
{
    std::vector<std::string> written;
    // The handler refers to the local vector, so it has to be replaced again before that vector
    // goes out of scope.
    const DebugOutputHandler previous =
        SetDebugOutputHandler([&written](std::string_view text) { written.emplace_back(text); });
    Model model;
    model.SetName("Kitchen");
    model.Pr();
    model.AddSection(Named("Shelf"), -1, false);
    model.Pr();
    SetDebugOutputHandler(previous);
    // Two calls of Pr give exactly two writes, so header and section list arrive together and
    // output from elsewhere cannot fall between them.
    ASSERT_EQ(written.size(), 2U);
    EXPECT_NE(written[0].find("    Kitchen  Section Count: 0\nSections (index, pointer, name):\n\n"),
              std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix. The address after it differs from run to run and is not compared.
    EXPECT_EQ(written[0].rfind("Model: 0x", 0), 0U);
    EXPECT_NE(written[1].find("0   0x"), std::string::npos);
    EXPECT_NE(written[1].find("   Shelf \n\n"), std::string::npos);
}

/// An extension layer that counts how often it is given an owner and tells when it goes.
class CountingLayer : public ObjectEx
{
public:
    // The flag lives outside the layer, so it can still be read after the layer is deleted.
    explicit CountingLayer(bool& gone) : m_gone(gone) {}
    ~CountingLayer() override { m_gone = true; }
    void AttachOwner(CObject* owner) override
    {
        ++attached;
        // The base class records the owner that GetOwner returns; without this call the layer
        // would count but name no model.
        ObjectEx::AttachOwner(owner);
    }
    int attached = 0;

private:
    bool& m_gone;
};

TEST(ModelLifecycle, ALayerIsAttachedOnceAndGoesWithTheModel)
{
    bool gone = false;
    auto* layer = new CountingLayer(gone);
    layer->AddRef();
    {
        Model model;
        model.AttachExLayer(layer);
        // Attaching the layer that is already there must not call AttachOwner again, hence the
        // count of 1 below.
        model.AttachExLayer(layer);
        EXPECT_EQ(layer->attached, 1);
        EXPECT_EQ(layer->GetOwner(), &model);
        EXPECT_FALSE(model.IsByValExLayer());
    }
    EXPECT_TRUE(gone);
}

TEST(ModelLifecycle, ALayerReplacedByAnotherNoLongerNamesTheModel)
{
    using Attach = void (Model::*)(ObjectEx*);
    // Both kinds of attachment have to follow the same rules, so the body runs once for each
    // through a pointer to member.
    for (const Attach attach : {&Model::AttachExLayer, &Model::AttachExLayerVO}) {
        // These layers belong to the test's smart pointers, while a layer still attached goes with
        // its model, as the test above shows. Hence each is detached before its model ends.
        auto first = std::make_unique<ObjectEx>();
        auto second = std::make_unique<ObjectEx>();
        {
            Model model;
            (model.*attach)(first.get());
            (model.*attach)(second.get());
            EXPECT_EQ(first->GetOwner(), nullptr);
            EXPECT_EQ(second->GetOwner(), &model);
            (model.*attach)(nullptr);
            EXPECT_EQ(second->GetOwner(), nullptr);
        }
        // A layer that another model took over keeps its new owner.
        Model keeper;
        {
            Model model;
            model.AttachExLayer(first.get());
            keeper.AttachExLayer(first.get());
            // The model still has the first layer attached, but the keeper is its owner by now.
            // Replacing it must clear the owner only where that is still this model.
            model.AttachExLayer(second.get());
            model.DetachExLayer(false);
        }
        EXPECT_EQ(first->GetOwner(), &keeper);
        keeper.DetachExLayer(false);
    }
}

TEST(ModelLifecycle, ParentLinksComeBackAfterAState)
{
    Model model;
    Section* top = Named("top");
    Section* child = Named("child");
    model.AddSection(top, -1, false);
    top->AddChild(child, -1);
    ModelState state(&model);
    state.Push(ModelState::eAttrParents, true);
    // Push does more than save: the links are cleared until Pop puts them back.
    EXPECT_EQ(child->GetParent(), nullptr);
    state.Pop();
    EXPECT_EQ(child->GetParent(), top);
    EXPECT_FALSE(state.HasSaved());
}

TEST(ModelLifecycle, AStateGivesEachSectionOnlyItsOwnParentBackAfterTheModelChanged)
{
    Model model;
    Section* first = Named("first");
    Section* second = Named("second");
    Section* secondChild = Named("second child");
    model.AddSection(first, -1, false);
    first->AddChild(Named("first child"), -1);
    model.AddSection(second, -1, false);
    second->AddChild(secondChild, -1);
    // Saved in flat order, the parents are null, first, null, second. After the deletion, second
    // and its child have moved from positions 2 and 3 to 0 and 1. Restoring by position would make
    // the deleted first the parent of second's child.
    ModelState state(&model);
    state.Push(ModelState::eAttrParents, true);
    // The first family goes: the sections behind it move up in the flat list.
    model.DeleteSection(first, false, true, false);
    state.Pop();
    EXPECT_EQ(second->GetParent(), nullptr);
    EXPECT_EQ(secondChild->GetParent(), second);
    EXPECT_FALSE(state.HasSaved());
}

} // namespace
} // namespace svgeom::test
