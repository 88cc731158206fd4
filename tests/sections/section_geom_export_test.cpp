/*
 * Exports section trees into a target that records brackets and draws, then compares call order,
 * frames, orientation, areas and volumes with values worked out by hand. Most cases go through
 * Exported, which sets up a fresh context, runs the export and checks that stacks, frame,
 * orientation and clip slots are back in their starting state. The collected triangles let the
 * result be checked as global geometry, both when the target applies the transforms and when the
 * meshes are transformed for it.
 */
#include "section_geom_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace svgeom {
namespace {

using test::Audit;
using test::CubeSection;
using test::RecordingTarget;
using Call = RecordingTarget::Call;

/// Exports `section` through a fresh context, checking that the context ends as it began.
RecordingTarget Exported(Section& section, bool targetTransforms = true, bool primaryOnly = false)
{
    RecordingTarget target;
    ExportContext context;
    context.m_pTarget = &target;
    context.m_bTargetTransforms = targetTransforms;
    context.m_bPrimaryOnly = primaryOnly;
    section.Export(&context);
    // Each push during the export needs its pop. A leftover entry could misplace or wrongly clip
    // whatever is exported next with the same context, even if the calls recorded here looked
    // right.
    EXPECT_EQ(context.GetStackCount(), 0);
    EXPECT_EQ(context.m_frame.GetStackDepth(), 0);
    EXPECT_EQ(context.m_stackAttrib.GetCount(), 0);
    EXPECT_EQ(context.m_stackClip.GetCount(), 0);
    EXPECT_TRUE(context.m_frame.IsSame(MFrame()));
    EXPECT_TRUE(context.m_bOrientation);
    EXPECT_EQ(context.m_nSymmLevel, RM::kNoSymmLevel);
    for (int i = 0; i < ExportContext::kSlotCount; ++i) {
        EXPECT_FALSE(context.m_clipSlots[i].IsValid()) << "slot " << i;
    }
    return target;
}

std::vector<Call::Kind> Kinds(const RecordingTarget& target)
{
    std::vector<Call::Kind> kinds;
    for (const Call& call : target.m_calls) {
        kinds.push_back(call.kind);
    }
    return kinds;
}

int DrawsOf(const RecordingTarget& target, const SceneItem* object)
{
    int n = 0;
    for (const Call& call : target.m_calls) {
        n += call.kind == Call::Draw && call.object == object ? 1 : 0;
    }
    return n;
}

// The result refers into the target's call list, so the target has to live as long as the result
// is used. If the object was drawn several times, the first draw is returned.
const Call& DrawOf(const RecordingTarget& target, const SceneItem* object)
{
    for (const Call& call : target.m_calls) {
        if (call.kind == Call::Draw && call.object == object) {
            return call;
        }
    }
    // Static, because a reference to it is returned. An area of -1 equals no real one, so an area
    // check on a missing draw fails as well.
    static const Call none{Call::Draw, nullptr, true, MFrame(), -1.0};
    ADD_FAILURE() << "not drawn";
    return none;
}

// The side with a*x + b*y + c*z + d >= 0 is kept, in the coordinates of the section that owns the
// plane. For example, (1, 0, 0, -0.25) keeps x >= 0.25 of a unit cube: one whole face and four
// strips of 0.75, an area of 4, as the cut is left open.
ClipPlane EnabledPlane(double a, double b, double c, double d)
{
    ClipPlane plane(a, b, c, d);
    plane.SetEnabledFlag(true);
    return plane;
}

TEST(SectionExport, APlainSectionIsDrawnInsideOneBracket)
{
    CubeSection cube(SMat(2, 0, 0));
    const RecordingTarget target = Exported(cube);
    EXPECT_EQ(Kinds(target), (std::vector<Call::Kind>{Call::Begin, Call::Draw, Call::End}));
    for (const Call& call : target.m_calls) {
        EXPECT_EQ(call.object, &cube);
    }
    EXPECT_TRUE(target.m_calls[1].frame.IsSame(cube.GetFrame()));
    EXPECT_NEAR(Audit(target.m_triangles).signedVolume, 1.0, 1e-12);
}

TEST(SectionExport, AxialInstancesAreBracketedAndTurnedStepByStep)
{
    CubeSection cube(SMat(2, 0, 0));
    auto* turn = static_cast<AxialSymmetry*>(cube.GetSymmetries().AddNew(eSymmAxial, -1));
    turn->SetAxis(Lineal(SMat(0, 0, 0), SMat(0, 0, 1)));
    turn->SetRepeat(3);
    const RecordingTarget target = Exported(cube);
    // Three repeats give four instances. The first is drawn directly inside the outer bracket, and
    // each of the others in a bracket of its own nested in it.
    EXPECT_EQ(Kinds(target),
              (std::vector<Call::Kind>{Call::Begin, Call::Draw, Call::Begin, Call::Draw, Call::End, Call::Begin,
                                       Call::Draw, Call::End, Call::Begin, Call::Draw, Call::End, Call::End}));
    int k = 0;
    for (const Call& call : target.m_calls) {
        if (call.kind != Call::Draw) {
            continue;
        }
        // The symmetry axis is given in the section's own coordinates and passes through its
        // origin. So the origin stays at (2, 0, 0) and only the axes turn, by 0, 90, 180 and 270
        // degrees.
        const double angle = k++ * std::acos(0.0);
        EXPECT_TRUE(call.frame.GetOrigin().Is(SMat(2, 0, 0), 1e-12));
        EXPECT_TRUE(call.frame.GetAxis(0).Is(SMat(std::cos(angle), std::sin(angle), 0), 1e-12)) << "instance " << k;
    }

    turn->SetEnabled(false);
    EXPECT_EQ(Exported(cube).Count(Call::Draw), 1);
}

/// Notes at every bracket whether the context still shows a mesh to the target.
class MeshWatchingTarget : public RecordingTarget
{
public:
    HRESULT BeginTransform(SceneItem* object, ExportContext* context) override
    {
        // Noted on entry, while the context is still as the export left it.
        m_meshAtBegin.push_back(context->m_pCurrentMesh);
        return RecordingTarget::BeginTransform(object, context);
    }
    std::vector<const Mesh*> m_meshAtBegin;
};

TEST(SectionExport, ThePrimaryMeshIsShownToTheTargetsExportOnly)
{
    CubeSection cube(SMat(2, 0, 0));
    ExportContext bare;
    cube.ExportPrimary(&bare);
    EXPECT_EQ(bare.m_pCurrentMesh, nullptr) << "no target, nothing handed over";

    cube.GetSymmetries().AddNew(eSymmAxial, -1)->SetRepeat(3);
    MeshWatchingTarget target;
    ExportContext context;
    context.m_pTarget = &target;
    cube.Export(&context);
    // The outer bracket and those of instances 1 to 3, each after an instance was drawn.
    EXPECT_EQ(target.m_meshAtBegin, std::vector<const Mesh*>(4, nullptr));
    EXPECT_EQ(target.Count(Call::Draw), 4);
    EXPECT_EQ(context.m_pCurrentMesh, nullptr);
}

TEST(SectionExport, ChildrenFollowTheInstancesOfSymmetriesThatIncludeThem)
{
    CubeSection cube;
    auto* child = new CubeSection(SMat(0, 0, 3));
    ASSERT_TRUE(cube.AddChild(child));
    Symmetry* turn = cube.GetSymmetries().AddNew(eSymmAxial, -1);
    turn->SetRepeat(3);
    // With 0 the child is drawn once; with 1 it is repeated for each of the four instances. A
    // primary-only export leaves it out even then.
    turn->SetIncludeChildren(0);
    EXPECT_EQ(DrawsOf(Exported(cube), child), 1);
    turn->SetIncludeChildren(1);
    EXPECT_EQ(DrawsOf(Exported(cube), child), 4);
    EXPECT_EQ(DrawsOf(Exported(cube, true, /*primaryOnly=*/true), child), 0);
}

TEST(SectionExport, ItemsFollowTheChildrenAndHandThemselvesOver)
{
    CubeSection cube;
    auto* item = new SceneItem;
    // Added before the child but drawn after it, so the order of adding does not decide the order
    // of drawing.
    cube.AddItem(item);
    auto* child = new CubeSection(SMat(0, 0, 3));
    ASSERT_TRUE(cube.AddChild(child));
    const RecordingTarget target = Exported(cube);
    std::vector<SceneItem*> drawn;
    for (const Call& call : target.m_calls) {
        if (call.kind == Call::Draw) {
            drawn.push_back(call.object);
        }
    }
    EXPECT_EQ(drawn, (std::vector<SceneItem*>{&cube, child, item}));
    EXPECT_EQ(DrawsOf(Exported(cube, true, /*primaryOnly=*/true), item), 0);
}

TEST(SectionExport, AMirrorInstanceIsDrawnMirroredWithItsChildren)
{
    test::MirroredFamily scene;
    const RecordingTarget target = Exported(scene.head);
    std::vector<bool> orientations;
    for (const Call& call : target.m_calls) {
        if (call.kind == Call::Draw) {
            orientations.push_back(call.orientation);
        }
    }
    // The head, its mirror copy, then the children of instance 0 and of the mirror copy.
    EXPECT_EQ(std::count(orientations.begin(), orientations.end(), false), 3);
    // Six draws are three sections times two instances; the three of the mirror copy carry the
    // false orientation.
    EXPECT_EQ(orientations.size(), 6u);
}

TEST(SectionExport, EvenPowersOfAMirrorAreDrawnUnmirrored)
{
    CubeSection cube(SMat(1, 0, 0));
    auto* mirror = static_cast<MirrorSymmetry*>(cube.GetSymmetries().AddNew(eSymmMirror, -1));
    mirror->SetPlane(Plane(SMat(-1, 0, 0), SMat(1, 0, 0)));
    mirror->SetRepeat(3);
    std::vector<bool> orientations;
    // Binding the loop to a member of the returned target keeps that whole temporary alive until
    // the loop ends.
    for (const Call& call : Exported(cube).m_calls) {
        if (call.kind == Call::Draw) {
            orientations.push_back(call.orientation);
        }
    }
    // Instance i is the reflection applied i times: the identity again for even i.
    EXPECT_EQ(orientations, (std::vector<bool>{true, false, true, false}));
}

TEST(SectionExport, BothModesDeliverTheTrueGeometry)
{
    for (const bool targetTransforms : {true, false}) {
        SCOPED_TRACE(targetTransforms ? "target transforms" : "meshes transformed");
        test::ShiftedAndTurnedCube turned;
        const RecordingTarget eight = Exported(turned.cube, targetTransforms);
        const test::MeshAudit audit = Audit(eight.m_triangles);
        // Eight instances of a cube with 12 triangles each make 96.
        EXPECT_EQ(audit.triangles, 96u);
        EXPECT_NEAR(audit.signedVolume, 8.0, 1e-9);

        test::MirroredFamily mirrored;
        const RecordingTarget six = Exported(mirrored.head, targetTransforms);
        // The volume is signed, so a mirrored cube with unreversed winding would count as -1. With
        // three of the six cubes mirrored, the sum would then be 0 instead of 6.
        EXPECT_NEAR(Audit(six.m_triangles).signedVolume, 6.0, 1e-9);
        test::ExpectCubesAt(six.m_triangles, test::MirroredFamily::Centres());
    }
}

TEST(SectionExport, AParentPlaneStillCutsTheSecondChildAfterTheFirstUsedItsSlot)
{
    Section parent;
    auto* first = new CubeSection(SMat(0, 0, 5));
    auto* second = new CubeSection;
    ASSERT_TRUE(parent.AddChild(first));
    ASSERT_TRUE(parent.AddChild(second));
    // Both planes use slot 0. For the first child its own plane replaces the parent's: z >= 0.5
    // alone leaves 1 + 4 * 0.5 = 3, while both planes together would leave 2. The second child's
    // area of 4 shows that the parent's plane is back in the slot by then.
    parent.SetClipPlane(0, EnabledPlane(1, 0, 0, -0.25));
    first->SetClipPlane(0, EnabledPlane(0, 0, 1, -0.5));
    const RecordingTarget target = Exported(parent);
    EXPECT_NEAR(DrawOf(target, first).area, 3.0, 1e-12);
    EXPECT_NEAR(DrawOf(target, second).area, 4.0, 1e-12);
}

TEST(SectionExport, PlanesClipOnlyVisibleSectionsAndSharedOnesFromTheFirstExport)
{
    CubeSection cube;
    cube.SetClipPlane(0, EnabledPlane(1, 0, 0, -0.25));
    EXPECT_NEAR(DrawOf(Exported(cube), &cube).area, 4.0, 1e-12);
    cube.SetVisible(false, false);
    // A hidden section is still drawn, but its plane no longer cuts: 6 is the whole surface of the
    // cube.
    EXPECT_NEAR(DrawOf(Exported(cube), &cube).area, 6.0, 1e-12);
    cube.SetVisible(true, false);

    CubeSection sharing;
    sharing.SetClipPlane(0, EnabledPlane(1, 0, 0, -0.25));
    // Shared before this section is exported at all, so the area of 4 has to come from the very
    // first export.
    ASSERT_NE(sharing.GetClipArray()[0].Share(), nullptr);
    EXPECT_NEAR(DrawOf(Exported(sharing), &sharing).area, 4.0, 1e-12);
}

TEST(SectionExport, MergeAndExportAgreeOnClippedInstances)
{
    test::ShiftedAndTurnedCube scene;
    scene.cube.SetClipPlane(0, EnabledPlane(0, 0, 1, -0.5));
    scene.cube.GetClipArray()[0].SetClipChildren(false);
    Mesh merged;
    scene.cube.MergeMesh(merged, 1);
    std::vector<test::TriangleCorners> global;
    // The merged mesh is in the section's local coordinates and has to be placed by its frame
    // before it can stand beside the exported triangles.
    test::AppendPlaced(merged, scene.cube.GetFrame(), global);
    for (const bool targetTransforms : {true, false}) {
        const RecordingTarget target = Exported(scene.cube, targetTransforms);
        EXPECT_NEAR(Audit(target.m_triangles).area, Audit(global).area, 1e-9);
        // A cube cut at half height keeps an area of 3, so eight come to 24. This fixed number is
        // needed because the comparison above would also pass if both paths clipped wrongly in the
        // same way.
        EXPECT_NEAR(Audit(target.m_triangles).area, 8 * 3.0, 1e-9);
    }
}

} // namespace
} // namespace svgeom
