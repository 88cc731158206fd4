/*
 * Checks when a symmetry edit reaches the section that owns the list. Each step performs one edit
 * and compares the section's modification times and stored box before and after. Copying a list
 * into another section is covered as well, since the copies have to name the new section as their
 * owner.
 */
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/symmetry/symmetries.h"
#include "svgeom/sections/symmetry/translation_symmetry.h"

#include <functional>

#include <gtest/gtest.h>

namespace svgeom {
namespace {

// Edits empty the section's stored box; showing, hiding and the steps of an expansion do not.
TEST(SymmetryInSection, EditsTellTheSectionAtTheirLevel)
{
    Section section;
    Symmetry* shift = section.GetSymmetries().AddNew(eSymmTranslation, -1);
    ASSERT_EQ(shift->GetOwner(), &section);
    ISymmetryStd* face = nullptr;
    ASSERT_EQ(shift->QueryInterface(ISymmetryStd::kIid, reinterpret_cast<void**>(&face)), status::kOk);

    struct Step
    {
        const char* name;
        std::function<void()> edit;
        SceneItem::EModsLevel level;
        bool forgetsExtent;
    };
    // The steps run in order on one symmetry and build on each other: the last lines rely on the
    // repeat of 4 set here.
    const Step steps[] = {
        {"repeat", [&] { face->SetRepeat(4); }, SceneItem::eModsModel, true},
        {"shown", [&] { face->SetVisible(kVariantTrue); }, SceneItem::eModsModel, false},
        {"hidden", [&] { face->SetVisible(kVariantFalse); }, SceneItem::eModsPresentation, false},
        {"children", [&] { face->SetIncludeChildren(kVariantFalse); }, SceneItem::eModsContent, true},
        {"apply",
         [&] {
             MFrame f;
             shift->Apply(f);
         },
         SceneItem::eModsContent, false},
        {"list", [&] { section.GetSymmetries().AddNew(eSymmMirror, 0); }, SceneItem::eModsModel, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Box extent;
        // A fresh non-empty box goes in before each edit, so an empty one afterwards can only come
        // from that edit.
        extent.SetAll(0.0, 1.0);
        section.StoreDims(extent);
        const UINT64 at = section.GetTimeModified(step.level);
        // The time one level up must stay put, which shows that an edit marks no more than its own
        // level; the model level is left out of this comparison.
        const UINT64 above = step.level < SceneItem::eModsModel ? section.GetTimeModified(step.level + 1) : 0;
        step.edit();
        EXPECT_GT(section.GetTimeModified(step.level), at);
        if (step.level < SceneItem::eModsModel) {
            EXPECT_EQ(section.GetTimeModified(step.level + 1), above);
        }
        Box stored;
        section.GetStoredDims(stored);
        EXPECT_EQ(stored.IsEmpty(), step.forgetsExtent);
    }
    const UINT64 quiet = section.GetTimeModified(SceneItem::eModsPresentation);
    // Neither call moves the time: the repeat is already 4, and the children flag is set here on
    // the object rather than through the interface used in the steps.
    face->SetRepeat(4);
    shift->SetIncludeChildren(1);
    EXPECT_EQ(section.GetTimeModified(SceneItem::eModsPresentation), quiet);
    face->Release();
}

TEST(SymmetryInSection, ACopiedListBelongsToItsNewSection)
{
    Section source;
    source.GetSymmetries().AddNew(eSymmAxial, -1)->SetIncludeChildren(false);
    Section target;
    target.GetSymmetries().Copy(source.GetSymmetries());
    ASSERT_EQ(target.GetSymmetries().GetSize(), 1);
    EXPECT_EQ(target.GetSymmetries()[0]->GetOwner(), &target);
    EXPECT_FALSE(target.GetSymmetries()[0]->GetIncludeChildrenFlag());
}

} // namespace
} // namespace svgeom
