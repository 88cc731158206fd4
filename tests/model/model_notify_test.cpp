/*
 * Checks what a change to a model sets off beyond the change itself: time stamps, the cached flat
 * list, the modified state and settings passed down to sections. These effects have to hold even
 * while notifications are switched off.
 */
#include "model_fixture.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

constexpr BYTE kStructureLevel = 3;

TEST(ModelNotify, StructuralChangesStampTheModelEvenWhenSilent)
{
    Listener listener;
    Model model;
    // The client is registered before the model is silenced; otherwise an empty record would prove
    // nothing.
    model.RegisterClient(&listener, kAllCodes);
    model.EnableNotifications(false);
    const UINT64 before = model.GetTimeModified(kStructureLevel);
    model.AddSection(Named("a"), -1, false);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_GT(model.GetTimeModified(kStructureLevel), before);

    auto* flat = static_cast<CPtrArray*>(model.GetDynamicProperty(Model::eDynPropFlatSections, false));
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->GetSize(), 1);
    model.AddSection(Named("b"), -1, false);
    // The pointer fetched earlier still refers to the model's own list. Adding a section empties
    // that list at once, and the next request fills it again, now with two entries.
    EXPECT_EQ(flat->GetSize(), 0);
    EXPECT_EQ(static_cast<CPtrArray*>(model.GetDynamicProperty(Model::eDynPropFlatSections, false))->GetSize(), 2);
    EXPECT_EQ(model.GetDynamicProperty(static_cast<Model::EDynamicProps>(1), false), nullptr);
}

TEST(ModelNotify, TheModelFlagAndTheSectionsTellWhetherToSave)
{
    Model model;
    EXPECT_FALSE(model.IsModified());
    model.SetPersistModifiedFlag(true);
    EXPECT_TRUE(model.IsModified());
    model.SetPersistModifiedFlag(false);
    EXPECT_FALSE(model.IsModified());

    Section* a = Named("a");
    model.AddSection(a, -1, false);
    // Clears the section's own mark, so that it cannot be the reason for the model's answer below.
    a->SetModifiedPersist(false);
    auto* item = new SceneItem;
    model.AddItem(item, false);
    item->SetName("renamed");
    EXPECT_TRUE(model.IsModified());
}

TEST(ModelNotify, ResettingKeepsTheContent)
{
    Model model;
    Section* top = Named("top");
    Section* child = Named("child");
    model.AddSection(top, -1, false);
    top->AddChild(child, -1);
    top->SetSectAux3(true);
    child->SetSectAux3(true);
    model.Reset();
    // Reset clears this flag on top-level sections only; the nested child keeps it, and both
    // sections stay in the model.
    EXPECT_FALSE(top->GetSectAux3());
    EXPECT_TRUE(child->GetSectAux3());
    EXPECT_EQ(model.GetSectCount(true), 2);
}

TEST(ModelNotify, SettingsReachEveryTopLevelSection)
{
    Model model;
    Section* a = Named("a");
    Section* b = Named("b");
    model.AddSection(a, -1, false);
    model.AddSection(b, -1, false);
    model.SetTransparent(true);
    EXPECT_TRUE(a->IsTransparent());
    EXPECT_TRUE(b->IsTransparent());
    model.SetClientID(7);
    EXPECT_EQ(b->GetClientID(), 7);
    model.ShowAll(false, false);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(b->IsVisible());
}

} // namespace
} // namespace svgeom::test
