/*
 * Merges trees of unit cubes and checks the result by triangle count, signed volume, area and
 * bounding box. A merge comes out in the coordinates of the section it is called on, so the tests
 * place it by that section's frame before comparing it with global positions. The cases cover
 * child families, nested symmetries, a mirror and clip planes, and they also check that merging
 * leaves its sources and its render state as they were.
 */
#include "section_geom_scenes.h"

#include "svgeom/foundation/math/lineal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

using test::Audit;
using test::CubeSection;

/// The merge of `section` in global coordinates.
std::vector<test::TriangleCorners> MergedGlobally(Section& section, int children = 1)
{
    // `children` decides whether the subtree joins: 1 takes it in, 0 gives the section's own
    // geometry with its symmetry copies.
    Mesh merged;
    section.MergeMesh(merged, children);
    std::vector<test::TriangleCorners> out;
    test::AppendPlaced(merged, section.GetFrame(), out);
    return out;
}

Box BoxOf(const std::vector<test::TriangleCorners>& triangles)
{
    Box box;
    for (const auto& t : triangles) {
        for (const auto& p : t) {
            box.Include(SMat(p[0], p[1], p[2]));
        }
    }
    return box;
}

void ExpectBox(const Box& box, const SMat& lower, const SMat& upper)
{
    EXPECT_TRUE(box.GetLower().Is(lower, 1e-12));
    EXPECT_TRUE(box.GetUpper().Is(upper, 1e-12));
}

TEST(SectionMerge, ATreeOfTurnedAndShiftedCubesSumsItsVolumesAndLeavesItsSourcesAlone)
{
    // Origins are global even for children: the grandchild's (5, 6, 0) is not an offset from its
    // parent.
    CubeSection head(SMat(1, 0, 0));
    auto* child = new CubeSection(SMat(5, 0, 0));
    auto* grandchild = new CubeSection(SMat(5, 6, 0));
    auto* sibling = new CubeSection(SMat(0, 0, 3));
    ASSERT_TRUE(head.AddChild(child));
    ASSERT_TRUE(child->AddChild(grandchild));
    ASSERT_TRUE(head.AddChild(sibling));
    // A quarter turn of the child's family about its origin carries the grandchild to (−1, 0, 0).
    child->Rotate(Lineal(SMat(5, 0, 0), SMat(0, 0, 1)), std::acos(0.0), false, true, false);
    // Taken after the turn, in each section's own coordinates, so that a merge that moved a source
    // mesh would show up below.
    std::vector<std::vector<test::TriangleCorners>> sources;
    for (Section* s : {static_cast<Section*>(&head), static_cast<Section*>(child), static_cast<Section*>(grandchild)}) {
        sources.push_back(test::Corners(*s->GetMesh()));
    }

    const auto merged = MergedGlobally(head);
    const test::MeshAudit audit = Audit(merged);
    // Four cubes of twelve triangles each, with a volume of 1 apiece.
    EXPECT_EQ(audit.triangles, 48u);
    EXPECT_TRUE(audit.closed);
    EXPECT_NEAR(audit.signedVolume, 4.0, 1e-9);
    test::ExpectCubesAt(merged, {SMat(1.5, 0.5, 0.5), SMat(4.5, 0.5, 0.5), SMat(-1.5, 0.5, 0.5), SMat(0.5, 0.5, 3.5)});
    ExpectBox(BoxOf(merged), SMat(-2, 0, 0), SMat(5, 1, 4));

    // A second merge finds the sources as they were and gives the same.
    EXPECT_EQ(test::Corners(*head.GetMesh()), sources[0]);
    EXPECT_EQ(test::Corners(*child->GetMesh()), sources[1]);
    EXPECT_EQ(test::Corners(*grandchild->GetMesh()), sources[2]);
    EXPECT_EQ(MergedGlobally(head), merged);
}

TEST(SectionMerge, ChildrenJoinOnlyWhenAsked)
{
    CubeSection head;
    ASSERT_TRUE(head.AddChild(new CubeSection(SMat(2, 0, 0))));
    ASSERT_TRUE(head.AddChild(new CubeSection(SMat(4, 0, 0))));
    EXPECT_EQ(Audit(MergedGlobally(head, 1)).triangles, 36u);
    EXPECT_EQ(Audit(MergedGlobally(head, 0)).triangles, 12u);

    RM render;
    // Leaves out the head's own cube. The head's frame is the identity, so the merged corners can
    // be compared without placing them.
    render.m_bChildrenOnly = true;
    Mesh merged;
    head.MergeMesh(merged, render);
    test::ExpectCubesAt(test::Corners(merged), {SMat(2.5, 0.5, 0.5), SMat(4.5, 0.5, 0.5)});
    // The merge must hand the render state back with its flag kept and its stack empty.
    EXPECT_TRUE(render.m_bChildrenOnly);
    EXPECT_EQ(render.GetStackCount(), 0);
}

TEST(SectionMerge, InstancesNestAndFillTheirBox)
{
    test::ShiftedAndTurnedCube scene;
    const auto merged = MergedGlobally(scene.cube);
    const test::MeshAudit audit = Audit(merged);
    // One shift gives 2 cubes and three further quarter turns make 2 · 4 = 8, hence 8 · 12
    // triangles.
    EXPECT_EQ(audit.triangles, 96u);
    EXPECT_NEAR(audit.signedVolume, 8.0, 1e-9);
    ExpectBox(BoxOf(merged), SMat(-5, -5, 0), SMat(5, 5, 1));

    // The extent is asked of the section itself and must agree with the box of the merged
    // triangles.
    Box extent;
    scene.cube.GetDimensions(extent);
    ExpectBox(extent, SMat(-5, -5, 0), SMat(5, 5, 1));
}

TEST(SectionMerge, DisabledSymmetriesAddNoCopiesButStillCountInTheExtent)
{
    test::ShiftedAndTurnedCube scene;
    // Entry 1 is the turn, so only the cube and its shifted copy are merged: 2 · 12 triangles.
    scene.cube.GetSymmetries().GetAt(1)->SetEnabled(false);
    const test::MeshAudit audit = Audit(MergedGlobally(scene.cube));
    EXPECT_EQ(audit.triangles, 24u);
    EXPECT_NEAR(audit.signedVolume, 2.0, 1e-9);
    Box extent;
    scene.cube.GetDimensions(extent);
    ExpectBox(extent, SMat(-5, -5, 0), SMat(5, 5, 1));
}

TEST(SectionMerge, MirroredFamilyFacesOutward)
{
    test::MirroredFamily scene;
    const auto merged = MergedGlobally(scene.head);
    // Three cubes and three mirrored copies. A copy whose triangles were not turned over would
    // count −1, and the sum would fall to 0.
    EXPECT_NEAR(Audit(merged).signedVolume, 6.0, 1e-9);
    test::ExpectCubesAt(merged, test::MirroredFamily::Centres());
}

TEST(SectionMerge, ClipPlanesCutTheOwnGeometryOrTheSubtree)
{
    CubeSection head;
    ASSERT_TRUE(head.AddChild(new CubeSection(SMat(0, 0, 2))));
    // The plane x − 0.25 = 0 keeps the side where the expression is positive: the face x = 1 gives
    // 1 and four sides give 0.75 each.
    ClipPlane plane(1, 0, 0, -0.25);
    plane.SetEnabledFlag(true);
    head.SetClipPlane(0, plane);
    // Each open cube cut at x = 0.25 keeps 4 of its 6 faces' area.
    EXPECT_NEAR(Audit(MergedGlobally(head)).area, 8.0, 1e-12);
    // Now the child stays whole: 4 + 6 = 10.
    head.GetClipArray()[0].SetClipChildren(false);
    EXPECT_NEAR(Audit(MergedGlobally(head)).area, 10.0, 1e-12);
}

TEST(SectionMerge, AConversionToAMeshKeepsTheWholeGeometryAndThePlanes)
{
    CubeSection cube;
    ClipPlane plane(1, 0, 0, -0.25);
    plane.SetEnabledFlag(true);
    cube.SetClipPlane(0, plane);
    Section* converted = cube.SetType(eSectTypeMesh, /*flag=*/false, nullptr);
    ASSERT_NE(converted, nullptr);
    ASSERT_NE(converted->GetMesh(), nullptr);
    EXPECT_NEAR(test::AuditMesh(*converted->GetMesh()).area, 6.0, 1e-12) << "nothing is cut away for good";
    EXPECT_TRUE(converted->GetClipArray()[0].IsEnabled()) << "the copy still cuts when it is drawn";
    EXPECT_NEAR(Audit(MergedGlobally(*converted)).area, 4.0, 1e-12);
    EXPECT_TRUE(cube.GetClipArray()[0].IsEnabled());
    // The conversion gives a section of its own, whose reference the test must give back.
    converted->Release();
}

} // namespace
} // namespace svgeom
