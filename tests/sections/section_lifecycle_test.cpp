/*
 * Runs sections through initialisation, hiding, copying and change tracking, and checks what each
 * step leaves in the section, its children and the global state. CountingSection records what
 * theState holds while a section is being initialised, which is how the tests see that parameters
 * are swapped in per section and put back afterwards. Heads sit on the stack and children on the
 * heap, because a head takes over the one reference a new child starts with.
 */
#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// A section type that builds nothing but counts its initialisation steps.
class CountingSection : public Section
{
public:
    using Section::Init;
    using Section::InitEx;
    // Sets m_bInitDone itself and ignores the base result, so a later InitEx finds the section
    // initialised and does not count a second Init.
    bool Init(bool build) override
    {
        ++m_inits;
        Section::Init(build);
        m_bInitDone = true;
        return true;
    }
    void InitEx() override
    {
        Section::InitEx();
        m_bInitExDone = true;
        // Sampled while the section's own parameters are in theState; once the outer InitEx(true)
        // returns, the caller's values are back.
        m_seenResolution = theState.m_nSimplPerDim;
    }
    int m_inits = 0;
    int m_seenResolution = -1;
};

TEST(SectionLifecycle, InitExOfAPlainSectionLeavesBothFlagsClear)
{
    Section section;
    section.SetException(std::make_unique<GeometryException>("kept for the caller", "Section", "Init"));
    ASSERT_NE(section.GetExeption(), nullptr);
    section.InitEx();
    EXPECT_FALSE(section.IsInitDone());
    EXPECT_FALSE(section.IsInitExOK());
}

TEST(SectionLifecycle, EachSectionOfAFamilyMeshesUnderItsOwnParameters)
{
    theState.m_nSimplPerDim = 3;
    theState.m_dMaxSimplexSize = 9.0;
    CountingSection head;
    auto* child = new CountingSection;
    ASSERT_TRUE(head.AddChild(child));
    child->SetResolution(11);
    head.InitEx(true);
    EXPECT_EQ(head.m_inits, 1);
    EXPECT_EQ(child->m_inits, 1);
    EXPECT_EQ(head.m_seenResolution, Section::kDefaultResolution);
    EXPECT_EQ(child->m_seenResolution, 11);
    EXPECT_EQ(theState.m_nSimplPerDim, 3) << "the caller's state is back";
    EXPECT_EQ(theState.m_dMaxSimplexSize, 9.0);
    // Called without an argument, this reaches the override directly and overwrites
    // m_seenResolution, so the resolution checks have to come before it.
    head.InitEx();
    EXPECT_EQ(head.m_inits, 1) << "an initialised section does nothing";
}

TEST(SectionLifecycle, VisibilityWithAnException)
{
    struct Case
    {
        bool keepExcept;
        bool exceptVisible;
        bool underExceptVisible;
    };
    // With keepExcept the excepted section's whole branch is spared; without it the section alone
    // stays visible and its child is hidden with the rest.
    for (const Case c : {Case{true, true, true}, Case{false, true, false}}) {
        SCOPED_TRACE(c.keepExcept);
        Section head;
        auto* except = new Section;
        auto* sibling = new Section;
        auto* underExcept = new Section;
        auto* item = new SceneItem;
        head.AddChild(except);
        head.AddChild(sibling);
        except->AddChild(underExcept);
        head.AddItem(item);
        head.SetVisible(false, true, except, c.keepExcept);
        EXPECT_FALSE(head.IsVisible());
        EXPECT_FALSE(sibling->IsVisible());
        EXPECT_FALSE(item->IsVisible());
        EXPECT_EQ(except->IsVisible(), c.exceptVisible);
        EXPECT_EQ(underExcept->IsVisible(), c.underExceptVisible);
    }
}

TEST(SectionLifecycle, CopiesShareOrCopyTheMaterial)
{
    Section source;
    ASSERT_NE(source.GetMaterial(), nullptr) << "the default graphics module gives a material";
    source.GetMaterial()->Set(MaterialBase::eDiffuse, 0.2F, 0.3F, 0.4F);

    Section shallow;
    MaterialBase* own = shallow.GetMaterial();
    // The extra reference keeps the old material alive through Copy. Its count goes from 2 to 1
    // when shallow lets go, so the Release below answers 0; had shallow kept it, the answer would
    // be 1.
    own->AddRef();
    shallow.Copy(&source, /*deep=*/false);
    EXPECT_EQ(shallow.GetMaterial(), source.GetMaterial());
    EXPECT_EQ(source.GetMaterial()->GetRefCount(), 2u);
    EXPECT_EQ(own->Release(), 0u) << "the material it held before is let go";

    Section deep;
    deep.Copy(&source, /*deep=*/true);
    ASSERT_NE(deep.GetMaterial(), source.GetMaterial());
    EXPECT_EQ(deep.GetMaterial()->GetComponent(MaterialBase::eDiffuse), GLColor(0.2F, 0.3F, 0.4F, 1.0F));
}

TEST(SectionLifecycle, ModificationRecordsOfTheFrameReachTheSubtree)
{
    Section head;
    auto* child = new Section;
    head.AddChild(child);
    const UINT64 before = child->GetTimeModified(SceneItem::eModsFrame);
    MMC frame(eAttrSetFrame, eValidLevelEdit, eModelElemSelf);
    head.OnModified(&frame);
    EXPECT_TRUE(child->IsModifiedPersist());
    EXPECT_GT(child->GetTimeModified(SceneItem::eModsFrame), before);

    // A null record carries nothing, and a section does nothing with it.
    head.SetModifiedPersist(false);
    // Taken after the first record, so an unchanged stamp shows that neither null call recorded
    // anything.
    const UINT64 frameStamp = head.GetTimeModified(SceneItem::eModsFrame);
    head.OnModified(nullptr);
    head.Reset(nullptr);
    EXPECT_FALSE(head.IsModifiedPersist());
    EXPECT_FALSE(child->IsModifiedPersist());
    EXPECT_EQ(head.GetTimeModified(SceneItem::eModsFrame), frameStamp);

    head.OnModified(&frame);
    head.SetModifiedPersist(false);
    EXPECT_FALSE(child->IsModifiedPersist()) << "a save clears the subtree";
    auto* item = new SceneItem;
    head.AddItem(item);
    // Marks the item alone: the head learns of it only when UpdateModifiedPersist looks below
    // itself and stores the answer.
    item->SetModifiedEx();
    EXPECT_FALSE(head.IsModifiedPersist());
    EXPECT_TRUE(head.UpdateModifiedPersist());
    EXPECT_TRUE(head.IsModifiedPersist());
}

TEST(SectionLifecycle, CurrentSectionPublishesItsSampling)
{
    Section head;
    auto* child = new Section;
    head.AddChild(child);
    child->SetResolution(13);
    head.SetCurrent(child);
    // The global takes the resolution of the section passed to SetCurrent, not that of the head it
    // is called on.
    EXPECT_EQ(nglSiplexPerDim, 13);
    EXPECT_TRUE(child->IsSelected());
    EXPECT_FALSE(head.IsSelected());
    EXPECT_EQ(child->GetColorSet().GetCurrent(), GLColorSet::eColorCurrent);
    EXPECT_EQ(head.GetColorSet().GetCurrent(), GLColorSet::eColorMaterial);
}

} // namespace
} // namespace svgeom
