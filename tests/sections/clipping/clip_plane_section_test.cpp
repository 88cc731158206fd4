/*
 * Checks clip planes that live inside a section's clip array, where a plane's number is its slot.
 * Through that number a plane reaches the same slot in the sections below, to disable it or to
 * copy itself there in the child's frame. A change to a plane also advances its section's
 * modification times, and an interface taken from a plane keeps the section alive. Shared planes
 * are entered in the model that holds the sections and stay listed until their last sharer leaves.
 */
#include "svgeom/model/model.h"
#include "svgeom/sections/clipping/clip_plane.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// A head section on the stack with two children, each with a child of its own.
struct Family
{
    Section head;
    Section* children[2] = {new Section, new Section};
    Section* grandchildren[2] = {new Section, new Section};

    // AddChild hands each section to its parent, so the whole tree goes with head and Family needs
    // no destructor.
    Family()
    {
        for (int i = 0; i < 2; ++i) {
            children[i]->AddChild(grandchildren[i]);
            head.AddChild(children[i]);
        }
    }
    ClipPlane& Plane(Section& s, int slot) { return s.GetClipArray()[slot]; }
};

TEST(ClipPlaneInSection, DisablingASubtreePlaneDisablesItsSlotDownTheTree)
{
    Family family;
    ClipPlane& top = family.Plane(family.head, 2);
    top.SetPlane(Plane(SMat(0.25, 0, 0), SMat(1, 0, 0)));
    top.SetEnabledFlag(true);
    // The two planes lie at different depths and in different branches, so the disabling has to go
    // through the whole tree and not just down to the children.
    for (Section* s : {family.children[0], family.grandchildren[1]}) {
        family.Plane(*s, 2).SetEnabledFlag(true);
    }
    top.SetEnabledFlag(false);
    for (Section* s : {family.children[0], family.children[1], family.grandchildren[0], family.grandchildren[1]}) {
        EXPECT_FALSE(family.Plane(*s, 2).IsEnabled());
        // Disabling from above also clears the clip-children flag of the planes below, while the
        // head's own plane keeps its flag.
        EXPECT_FALSE(family.Plane(*s, 2).GetClipChildren());
    }
    EXPECT_TRUE(family.Plane(family.head, 2).GetClipChildren());

    // Without its slot (after an export) a plane disables only itself.
    ClipPlane& other = family.Plane(family.head, 3);
    family.Plane(*family.children[0], 3).SetEnabledFlag(true);
    other.SetEnabledFlag(true);
    other.SetID(ClipPlane::kNoID);
    other.SetEnabledFlag(false);
    EXPECT_TRUE(family.Plane(*family.children[0], 3).IsEnabled());
    // The plane finds its number again from its place in the array, slot 3.
    other.UpdateID();
    EXPECT_EQ(other.GetID(), 3U);
}

TEST(ClipPlaneInSection, ClippingChildrenCopiesThePlaneIntoEachChildsFrame)
{
    Family family;
    family.children[1]->GetFrame().SetOrigin(SMat(1, 0, 0));
    ClipPlane& top = family.Plane(family.head, 0);
    top.SetPlane(Plane(SMat(0.25, 0, 0), SMat(1, 0, 0)));
    top.SetEnabledFlag(true);
    // The flag is on from the start, so it is switched off first to make the next call a real
    // change.
    top.SetClipChildren(false);
    top.SetClipChildren(true);
    const ClipPlane& copy = family.Plane(*family.children[1], 0);
    EXPECT_TRUE(copy.IsEnabled());
    // The child's origin lies at x = 1 in the head's frame, so the head's plane x = 0.25 is x =
    // 0.25 - 1 = -0.75 in the child's.
    EXPECT_NEAR(copy.SignedDist(SMat(-0.75, 0, 0)), 0.0, 1e-12);
}

TEST(ClipPlaneInSection, InterfacesOfAnInlinePlaneKeepTheSectionAlive)
{
    // The section is on the heap because the test gives up its own reference while still using the
    // plane. The plane is part of the section's storage, so its interface has to hold the whole
    // section until the last Release.
    auto* section = new Section;
    IClipPlane* plane = nullptr;
    ASSERT_EQ(section->GetClipArray()[1].QueryInterface(IClipPlane::kIid, reinterpret_cast<void**>(&plane)),
              status::kOk);
    section->Release();
    EXPECT_EQ(plane->Enable(kVariantTrue), status::kOk);
    VARIANT_BOOL enabled = kVariantFalse;
    EXPECT_EQ(plane->IsEnabled(&enabled), status::kOk);
    EXPECT_EQ(enabled, kVariantTrue);
    plane->Release();
}

TEST(ClipPlaneInSection, EnablingTellsTheSectionAtContentLevelOrAboveWhenShown)
{
    Section section;
    IClipPlane* plane = section.GetClipArray()[0].GetClipPlaneInterface();
    // Enabling a hidden plane advances the content time and leaves the model time; once the plane
    // is shown, a switch advances the model time as well.
    const UINT64 content = section.GetTimeModified(SceneItem::eModsContent);
    const UINT64 model = section.GetTimeModified(SceneItem::eModsModel);
    EXPECT_EQ(plane->Enable(kVariantTrue), status::kOk);
    EXPECT_GT(section.GetTimeModified(SceneItem::eModsContent), content);
    EXPECT_EQ(section.GetTimeModified(SceneItem::eModsModel), model);

    // Enabling a plane that is already enabled must leave even the presentation time alone.
    const UINT64 quiet = section.GetTimeModified(SceneItem::eModsPresentation);
    EXPECT_EQ(plane->Enable(kVariantTrue), status::kOk);
    EXPECT_EQ(section.GetTimeModified(SceneItem::eModsPresentation), quiet);

    EXPECT_EQ(plane->Show(kVariantTrue), status::kOk);
    const UINT64 shownModel = section.GetTimeModified(SceneItem::eModsModel);
    EXPECT_EQ(plane->Enable(kVariantFalse), status::kOk);
    EXPECT_GT(section.GetTimeModified(SceneItem::eModsModel), shownModel);
}

TEST(ClipPlaneInSection, ASharedPlaneIsListedOnceInItsModelAndLeavesWithItsLastSharer)
{
    Model model;
    auto* a = new Section;
    auto* b = new Section;
    model.AddSection(a, -1);
    model.AddSection(b, -1);
    ClipPlane* shared = a->GetClipArray()[0].Share();
    // Sharing the same slot again adds no entry, and b joins the plane that slot 0 shares, so the
    // list holds two: one for slot 0 and one for slot 1.
    a->GetClipArray()[0].Share();
    a->GetClipArray()[1].Share();
    b->GetClipArray()[0].AttachShared(shared);
    EXPECT_EQ(model.GetSharedClipPlanes().GetCount(), 2);
    // b still uses this plane, so the entry stays; it goes when b stops too, and the count falls
    // from 2 to 1.
    a->GetClipArray()[0].StopSharing();
    EXPECT_EQ(model.GetSharedClipPlanes().GetCount(), 2);
    b->GetClipArray()[0].StopSharing();
    EXPECT_EQ(model.GetSharedClipPlanes().GetCount(), 1);
    a->GetClipArray()[1].StopSharing();
    EXPECT_EQ(model.GetSharedClipPlanes().GetCount(), 0);
}

} // namespace
} // namespace svgeom
