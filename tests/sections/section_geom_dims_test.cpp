/*
 * Checks the extents that sections report: local, global and oriented boxes, bounding spheres, and
 * the quick intersection tests. The expected values follow from unit cubes whose local box runs
 * from 0 to 1 on each axis and is placed by the section's frame. Boxes are passed in and changed
 * in place: the local call extends the box it is given, while the call on a group discards the old
 * contents.
 */
#include "section_geom_scenes.h"

#include "svgeom/foundation/base/ow.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/m_sphere.h"
#include "svgeom/foundation/shapes/polygon3d.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/sections/symmetry/cyclic_axis_index.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

using test::CubeSection;

Box TwoByOneByOne()
{
    Box box;
    box.SetRange(0, 0.0, 2.0);
    box.SetRange(1, 0.0, 1.0);
    box.SetRange(2, 0.0, 1.0);
    return box;
}

TEST(SectionDims, SymmetriesExtendTheLocalBoxByEveryInstance)
{
    Section section;
    auto* shift = static_cast<TranslationSymmetry*>(section.GetSymmetries().AddNew(eSymmTranslation, -1));
    shift->SetTranslation(SMat(3, 0, 0));
    shift->SetRepeat(0);
    Box box = TwoByOneByOne();
    EXPECT_TRUE(section.GetLocDims(box));
    EXPECT_DOUBLE_EQ(box.GetLimit(0, false), 2.0);

    // The instances are shifted by 0, 3 and 6, so the upper x limit becomes 2 + 6 = 8 while the
    // lower stays 0. The box is built anew because the call before may have changed it.
    shift->SetRepeat(2);
    box = TwoByOneByOne();
    EXPECT_TRUE(section.GetLocDims(box));
    EXPECT_DOUBLE_EQ(box.GetLimit(0, true), 0.0);
    EXPECT_DOUBLE_EQ(box.GetLimit(0, false), 8.0);
    EXPECT_DOUBLE_EQ(box.GetLimit(1, false), 1.0);

    // An empty box has nothing to repeat, so the call reports false.
    Box empty;
    EXPECT_FALSE(section.GetLocDims(empty));
}

TEST(SectionDims, AGroupStartsFromAnEmptyBoxAndSkipsInvalidChildren)
{
    Section group;
    Box box;
    // Filled first, so that a call which left the old contents standing would fail the check.
    box.SetAll(0.0, 1.0);
    group.GetDimensions(box);
    EXPECT_TRUE(box.IsEmpty());

    // The second group of the parent has nothing of its own and must not inherit the first's extent.
    Section parent;
    auto* first = new Section;
    auto* second = new Section;
    ASSERT_TRUE(parent.AddChild(first));
    ASSERT_TRUE(parent.AddChild(second));
    ASSERT_TRUE(first->AddChild(new CubeSection(SMat(4, 0, 0))));
    second->GetDimensions(box);
    EXPECT_TRUE(box.IsEmpty());
    parent.GetDimensions(box);
    EXPECT_TRUE(box.GetLower().Is(SMat(4, 0, 0), 1e-12));
    EXPECT_TRUE(box.GetUpper().Is(SMat(5, 1, 1), 1e-12));
}

TEST(SectionDims, StoredBoxIsRecomputedWhileInvalidAndPlacedByTheFrame)
{
    CubeSection cube(SMat(2, 0, 0));
    Box box;
    cube.GetDims(box);
    EXPECT_TRUE(box.GetUpper().Is(SMat(1, 1, 1), 1e-12));

    // A quarter turn about the global z axis through the origin.
    cube.Rotate(Lineal(SMat(0, 0, 0), SMat(0, 0, 1)), std::acos(0.0), false, true, false);
    // The turn maps (x, y) to (-y, x): the cube's span of 2…3 by 0…1 becomes -1…0 by 2…3.
    cube.GetBoundingBox(box, false);
    EXPECT_TRUE(box.GetLower().Is(SMat(-1, 2, 0), 1e-12));
    EXPECT_TRUE(box.GetUpper().Is(SMat(0, 3, 1), 1e-12));
    EXPECT_NEAR(cube.GetSize(), 1.0, 1e-12);

    MSphere sphere;
    cube.GetBoundingSphere(sphere, true);
    EXPECT_TRUE(sphere.GetCenter().Is(SMat(-0.5, 2.5, 0.5), 1e-12));
    EXPECT_NEAR(sphere.GetRadius(), std::sqrt(3.0), 1e-12);

    BoxEx oriented;
    cube.GetOrientedBoundingBox(oriented);
    // The oriented box keeps the local limits and carries the frame beside them, so the turn does
    // not change its upper corner.
    EXPECT_TRUE(oriented.GetFrame().IsSame(cube.GetFrame()));
    EXPECT_TRUE(oriented.GetUpper().Is(SMat(1, 1, 1), 1e-12));
}

TEST(SectionDims, PrismRangeIsTheBoxSpanAlongTheRectangleNormal)
{
    CubeSection cube(SMat(0, 0, 1));
    Rectangle3D above;
    above.GetFrame().SetOrigin(SMat(0, 0, 10));
    above.GetRange(0).Set(0.25, 0.5);
    above.GetRange(1).Set(-1.0, 0.5);
    // The range is measured from the rectangle's plane at z = 10 and is negative below it: the
    // cube spans z = 1…2, which gives -9…-8. The rectangle covers only part of the cube in x and
    // y, and that is enough.
    const RangeR1 range = cube.GetPrizmIntersectionRange(above, 1.0);
    EXPECT_NEAR(range.GetMin(), -9.0, 1e-12);
    EXPECT_NEAR(range.GetMax(), -8.0, 1e-12);

    Rectangle3D aside = above;
    // The cube ends at x = 1, so a rectangle that starts at 1.5 misses it sideways.
    aside.GetRange(0).Set(1.5, 2.0);
    EXPECT_TRUE(cube.GetPrizmIntersectionRange(aside, 1.0).IsEmpty());
    Rectangle3D empty;
    EXPECT_TRUE(cube.GetPrizmIntersectionRange(empty, 1.0).IsEmpty());
}

TEST(SectionDims, APolygonIsEstimatedAgainstTheGlobalBoundingSphere)
{
    // The cube at x = 1…2 has its bounding sphere at (1.5, 0.5, 0.5) with the box's diagonal,
    // √3, as radius.
    CubeSection cube(SMat(1, 0, 0));
    struct Placement
    {
        const char* name;
        SMat origin;
        bool meets;
    };
    const Placement placements[] = {
        {"through the centre", SMat(1.0, 0.0, 0.5), true},    {"beside, within the radius", SMat(3.0, 0.0, 0.5), true},
        {"beside, out of reach", SMat(3.3, 0.0, 0.5), false}, {"above, within the radius", SMat(1.0, 0.0, 2.2), true},
        {"above, out of reach", SMat(1.0, 0.0, 2.3), false},
    };
    // Beside the cube, the nearest point of the square is 1.5 or 1.8 from the centre; above it,
    // 1.7 or 1.8. The radius of about 1.732 lies between each pair. A square can meet the sphere
    // without touching the cube, so a true result is only an estimate.
    for (const auto& [name, origin, meets] : placements) {
        SCOPED_TRACE(name);
        Polygon3D square;
        square.GetFrame().SetOrigin(origin);
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}, {0.0, 0.0}}) {
            square.GetOutline().AddPoint(x, y, MLineStrip::eKindLine, /*atHead=*/false);
        }
        OW polygon(&square, OW::eTypePolygon3D);
        EXPECT_EQ(cube.IsIntersectionEstim(polygon), meets);
    }

    Polygon3D empty;
    OW noOutline(&empty, OW::eTypePolygon3D);
    EXPECT_FALSE(cube.IsIntersectionEstim(noOutline));
    OW nothing(nullptr, OW::eTypePolygon3D);
    EXPECT_FALSE(cube.IsIntersectionEstim(nothing));
    // This sphere encloses the cube, so the false result comes from its type and not from its
    // position.
    MSphere sphere(SMat(1.5, 0.5, 0.5), 5.0);
    OW notAPolygon(&sphere, OW::eTypeSphere);
    EXPECT_FALSE(cube.IsIntersectionEstim(notAPolygon));
}

TEST(SectionDims, CyclicAxisIndicesStayAmongTheThreeAxes)
{
    // Indices wrap modulo 3, negative ones too: -1 becomes 2 and 7 becomes 1.
    EXPECT_EQ(CyclicAxisIndex(-1).Get(), 2);
    EXPECT_EQ(CyclicAxisIndex(7).Get(), 1);
    CyclicAxisIndex axis(2);
    EXPECT_EQ((++axis).Get(), 0);
    int first = -1;
    int second = -1;
    CyclicAxisIndex::GetOtherAxes(2, first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace svgeom
