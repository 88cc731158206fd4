/*
 * Checks the operations that turn, centre, measure, generate and texture the mesh of a section,
 * mostly on the unit cube [0, 1]³. Boxes are read in the section's local coordinates, while
 * rotation axes and the rectangle of the prism query are global, so several tests move the frame
 * first to make a mix-up of the two visible.
 */
#include "support/unit_cube_section.h"

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/transform_parametric.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

// The flag true reads the lower limit and false the upper. The tolerance leaves room for the
// rounding of a turn.
void ExpectBox(const Box& box, const SMat& lower, const SMat& upper)
{
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(box.GetLimit(axis, true), lower[axis], 1e-12) << "axis " << axis;
        EXPECT_NEAR(box.GetLimit(axis, false), upper[axis], 1e-12) << "axis " << axis;
    }
}

TEST(MeshSectionGeometry, RotatingTurnsTheMeshAboutTheGlobalAxis)
{
    MeshSection* cube = test::NewUnitCubeSection();
    cube->GetFrame().Translate(SMat(10, 0, 0));
    // This global axis passes through the section's local origin, so a quarter turn takes local
    // (x, y) to (−y, x), and [0, 1] × [0, 1] becomes [−1, 0] × [0, 1]. Read as a local axis, it
    // would swing the cube far away from there.
    const Lineal axis(SMat(10, 0, 0), SMat(0, 0, 1));
    cube->RotateGeometry(axis, kHalfPi, /*children=*/false);
    Box box;
    ASSERT_TRUE(cube->GetLocDims(box));
    ExpectBox(box, SMat(-1, 0, 0), SMat(0, 1, 1));

    // Turning by this angle would shift corners by about 1e-11, ten times the tolerance of the box
    // check, so the test passes only if so small an angle leaves the mesh unturned.
    cube->RotateGeometry(axis, 1e-11, /*children=*/false);
    ASSERT_TRUE(cube->GetLocDims(box));
    ExpectBox(box, SMat(-1, 0, 0), SMat(0, 1, 1));
    cube->Release();
}

TEST(MeshSectionGeometry, CentringMovesTheOriginToTheMiddleOfTheMesh)
{
    MeshSection* cube = test::NewUnitCubeSection();
    cube->CenterFrame();
    Box box;
    ASSERT_TRUE(cube->GetLocDims(box));
    ExpectBox(box, SMat(-0.5, -0.5, -0.5), SMat(0.5, 0.5, 0.5));
    // Mesh and frame move by opposite amounts, so the cube stays where it was globally: −0.5 + 0.5
    // = 0 and 0.5 + 0.5 = 1.
    EXPECT_EQ(cube->GetFrame().GetOrigin(), SMat(0.5, 0.5, 0.5));
    EXPECT_TRUE(cube->IsModifiedPersist());
    cube->Release();
}

TEST(MeshSectionGeometry, ThePrismRangeRunsAlongTheGlobalZOfTheMeshUnderTheRectangle)
{
    MeshSection* cube = test::NewUnitCubeSection();
    cube->GetFrame().Translate(SMat(0, 0, 5));
    Rectangle3D rect;
    // The rectangle reaches past the cube's base on all sides, so the full height counts: 5 + 0 to
    // 5 + 1. Applying the frame twice would give 10 to 11.
    rect.GetRange(0).Set(-0.5, 1.5);
    rect.GetRange(1).Set(-0.5, 1.5);
    const RangeR1 range = cube->GetPrizmIntersectionRangeSlow(rect);
    EXPECT_NEAR(range.GetMin(), 5.0, 1e-12);
    EXPECT_NEAR(range.GetMax(), 6.0, 1e-12) << "the section's frame counts once";

    // Raising the rectangle by 2 lowers both ends of the range: 5 − 2 = 3 and 6 − 2 = 4.
    rect.GetFrame().Translate(SMat(0, 0, 2));
    const RangeR1 raised = cube->GetPrizmIntersectionRangeSlow(rect);
    EXPECT_NEAR(raised.GetMin(), 3.0, 1e-12) << "heights are measured from the rectangle";
    EXPECT_NEAR(raised.GetMax(), 4.0, 1e-12);

    // The cube spans 0 to 1 in x, so a rectangle from 3 to 4 misses it; the answer is then an
    // empty range, not a zero one.
    rect.GetRange(0).Set(3.0, 4.0);
    EXPECT_TRUE(cube->GetPrizmIntersectionRangeSlow(rect).IsEmpty()) << "nothing of the mesh lies under it";
    cube->Release();
}

TEST(MeshSectionGeometry, ASectorIsAFlatFanOfTheGivenSegments)
{
    MeshSection section;
    SMat unused;
    // Eight segments over a right angle give eight triangles, one for each, and both z limits are
    // 0 because the fan lies in the local plane.
    section.DefineSectorOrChord(/*sector=*/true, unused, 2.0, unused, unused, kHalfPi, 8);
    EXPECT_EQ(section.GetMeshPtr()->GetCount(), 8);
    Box box;
    ASSERT_TRUE(section.GetLocDims(box));
    EXPECT_NEAR(box.GetLimit(2, true), 0.0, 1e-12);
    EXPECT_NEAR(box.GetLimit(2, false), 0.0, 1e-12);
    EXPECT_TRUE(section.IsModifiedPersist());
}

TEST(MeshSectionGeometry, TheDefaultMappingWrapsTheBoxOntoEveryVertex)
{
    MeshSection* cube = test::NewUnitCubeSection();
    ASSERT_NE(cube->GetMaterial(), nullptr);
    auto* texture = new TextureBase;
    cube->GetMaterial()->AttachTexture(texture);
    texture->Release();
    TransformParametric* shift = cube->GetMaterial()->GetTextureTransform(true);
    // The first three numbers make the new x and the last three the new y: x' = x + 0.5 and y' =
    // y. A wrapped x of 0.25 therefore ends as 0.75.
    shift->SetCoefficients({1, 0, 0.5, 0, 1, 0});
    ASSERT_TRUE(cube->Init(true));

    Box box(SMat(0, 0, 0), SMat(1, 1, 1));
    Mesh* mesh = cube->GetMeshPtr();
    // The twelve triangles share their corners, so the list holds 8 vertices and not 36.
    ASSERT_EQ(mesh->m_listVtx.GetCount(), 8);
    for (POSITION pos = mesh->m_listVtx.GetHeadPosition(); pos;) {
        Vertex* vertex = mesh->m_listVtx.GetNext(pos);
        C2DPoint expected;
        box.GetWrappingPoint(vertex->GetPoint(), expected);
        EXPECT_NEAR(vertex->GetParam().X(), expected.X() + 0.5, 1e-12);
        EXPECT_NEAR(vertex->GetParam().Y(), expected.Y(), 1e-12);
    }
    cube->Release();
}

TEST(MeshSectionGeometry, WithoutATextureTheVerticesKeepTheirTexturePoints)
{
    MeshSection* cube = test::NewUnitCubeSection();
    Mesh* mesh = cube->GetMeshPtr();
    mesh->UpdateState(false, true);
    for (POSITION pos = mesh->m_listVtx.GetHeadPosition(); pos;) {
        // Recognisable marks: if Init applied the default mapping without a texture, they would be
        // overwritten.
        mesh->m_listVtx.GetNext(pos)->GetParam().Set(7.0, 8.0);
    }
    ASSERT_TRUE(cube->Init(true));
    for (POSITION pos = mesh->m_listVtx.GetHeadPosition(); pos;) {
        EXPECT_EQ(mesh->m_listVtx.GetNext(pos)->GetParam().X(), 7.0);
    }
    EXPECT_TRUE(cube->IsInitDone());
    cube->Release();
}

} // namespace
} // namespace svgeom
