/*
 * Exercises the state an export context carries: clip plane slots addressed by ID, saved attribute
 * brackets, the point count, and the clipping of a mesh in its own frame. Two stacks work
 * together, one for pushed attributes and one for saved clip sets, and the tests follow their
 * counts through push, pop, reset and copy.
 */
#include "mesh/mesh_fixture.h"
#include "svgeom/sections/export/export_context.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

bool AnySlotValid(const ExportContext& context)
{
    for (int i = 0; i < ExportContext::kSlotCount; ++i) {
        if (context.m_clipSlots[i].IsValid()) {
            return true;
        }
    }
    return false;
}

ClipPlane PlaneAlongX()
{
    ClipPlane plane(1, 0, 0, -0.5);
    plane.SetEnabledFlag(true);
    return plane;
}

TEST(ExportContext, AFreshContextBracketsInstancesAndHasNoSlots)
{
    const ExportContext context;
    EXPECT_EQ(context.GetRenderAction(), eRenderActionTransform);
    EXPECT_TRUE(context.m_bTargetTransforms);
    EXPECT_EQ(context.m_pTarget, nullptr);
    EXPECT_FALSE(AnySlotValid(context));
    EXPECT_EQ(context.GetTotalPointCount(), 0u);
}

TEST(ExportContext, IdsOutsideTheSlotsAreIgnored)
{
    ExportContext context;
    const ClipPlane plane = PlaneAlongX();
    // The slot index is the ID less kFirstClipID, so offsets 6 and -1 fall outside the slots,
    // while offset 5 below lands in m_clipSlots[5].
    context.Enable(ClipPlane::kFirstClipID + 6, &plane);
    context.Enable(ClipPlane::kFirstClipID - 1, &plane);
    EXPECT_FALSE(AnySlotValid(context));
    context.Enable(ClipPlane::kFirstClipID + 5, &plane);
    context.DisableClipPlane(ClipPlane::kNoID);
    EXPECT_TRUE(context.m_clipSlots[5].IsValid());
    context.DisableClipPlane(ClipPlane::kFirstClipID + 5);
    EXPECT_FALSE(AnySlotValid(context));
}

TEST(ExportContext, AttributeBracketsRestoreWhatTheirMaskNames)
{
    ExportContext context;
    const ClipPlane plane = PlaneAlongX();
    const MFrame frame;
    context.Enable(ClipPlane::kFirstClipID + 1, &plane);

    context.m_attrib.m_plane = Plane(1, 0, 0, 0);
    context.PushAttrib(ExportContextData::kMirror);
    context.m_attrib.m_dwRef = &frame;
    context.m_attrib.m_plane = Plane(0, 0, 1, 0);
    // The mask was kMirror alone, so the pop brings back the null m_dwRef and the (1, 0, 0) plane
    // but leaves slot 1 empty.
    context.DisableClipPlane(ClipPlane::kFirstClipID + 1);
    context.PopAttrib();
    EXPECT_EQ(context.m_attrib.m_dwRef, nullptr);
    EXPECT_TRUE(context.m_attrib.m_plane.GetNormal().Is(SMat(1, 0, 0), 0.0));
    EXPECT_FALSE(context.m_clipSlots[1].IsValid()); // the clip slots are not part of this bracket

    context.PushAttrib(ExportContextData::kClipSet);
    // Slot 2 is filled after the push, so restoring the saved clip set has to empty it again.
    context.Enable(ClipPlane::kFirstClipID + 2, &plane);
    context.PopAttrib();
    EXPECT_FALSE(context.m_clipSlots[2].IsValid());
    EXPECT_EQ(context.m_stackAttrib.GetCount(), 0);
    EXPECT_EQ(context.m_stackClip.GetCount(), 0);
}

TEST(ExportContext, ResetEmptiesOnlyTheSavedClipSets)
{
    ExportContext context;
    context.PushAttrib(ExportContextData::kClipSet);
    context.m_frame.SetOrigin(SMat(1, 2, 3));
    context.m_eRenderAction = eRenderActionPlain;
    // The push left one entry on each stack. Reset drops the clip entry and puts the frame and
    // render action back, but the attribute entry stays.
    context.Reset();
    EXPECT_EQ(context.m_stackClip.GetCount(), 0);
    EXPECT_EQ(context.m_stackAttrib.GetCount(), 1);
    EXPECT_TRUE(context.m_frame.GetOrigin().IsZero(0.0));
    EXPECT_EQ(context.GetRenderAction(), eRenderActionTransform);
}

TEST(ExportContext, CopiesOwnTheirSavedEntries)
{
    ExportContext context;
    context.PushAttrib(ExportContextData::kClipSet);
    ExportContext copy(context);
    // Popping the copy must leave the source at one entry on both stacks, which fails if the two
    // share their storage.
    copy.PopAttrib();
    EXPECT_EQ(copy.m_stackClip.GetCount(), 0);
    EXPECT_EQ(context.m_stackClip.GetCount(), 1);
    EXPECT_EQ(context.m_stackAttrib.GetCount(), 1);
}

TEST(ExportContext, PointCountSumsThePolylines)
{
    ExportContext context;
    ExportContext::PolylineArray lines(2);
    lines[0].resize(5);
    lines[1].resize(7);
    context.m_pPolylines = &lines;
    EXPECT_EQ(context.GetTotalPointCount(), 12u);
}

TEST(ExportContext, ClipBringsTheSlotsIntoTheMeshFrame)
{
    Mesh mesh;
    test::AddCube(mesh);
    ExportContext context;
    // With no slot set the unit cube stays whole: six faces of area 1.
    context.Clip(mesh, MFrame());
    EXPECT_NEAR(test::AuditMesh(mesh).area, 6.0, 1e-12);

    // x >= 2.5 globally is x >= 0.5 in a frame at (2, 0, 0): half of the open cube stays.
    ClipPlane plane(1, 0, 0, -2.5);
    plane.SetEnabledFlag(true);
    context.Enable(ClipPlane::kFirstClipID + 4, &plane);
    MFrame frame;
    frame.SetOrigin(SMat(2, 0, 0));
    context.Clip(mesh, frame);
    // The face at x = 1 gives 1 and the four cut sides give 0.5 each, 3 in all; the cut itself
    // gets no cap.
    EXPECT_NEAR(test::AuditMesh(mesh).area, 3.0, 1e-12);
}

} // namespace
} // namespace svgeom
