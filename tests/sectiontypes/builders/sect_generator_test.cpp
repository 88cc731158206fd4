/*
 * Builds scenes with a generator that takes calls in sequence, hands them to a Model and measures
 * the meshes that come out. The generator keeps the transform, shape parameters, child level and
 * open group between calls, so the order of calls decides where a shape lands. Solids are checked
 * by placing their triangles in global coordinates and comparing extents, closure and volume.
 * Other tests cover parameter defaults, reference counts and the order of virtual functions.
 */
#include "scene_fixture.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/builders/sect_generator.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <set>
#include <vector>

namespace svgeom {
namespace {

using test::PlacedSolid;
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;
constexpr double kPi = std::numbers::pi;

/// The sides of the polygon on which a faceted solid of revolution stands: its distinct points in
/// the lowest plane across `axis`, the centre of a cap excluded.
int RimSides(const PlacedSolid& solid, int axis, double centreA, double centreB)
{
    // A set, because triangles share corners: a rim point turns up several times, and rounding to
    // a millionth folds copies with slightly different coordinates into one.
    std::set<std::pair<long, long>> rim;
    for (const test::Point& p : solid.points) {
        // The two cross axes follow cyclically, which fixes the order of the centre arguments: for
        // axis y they are z then x, so the cone at x = 10 passes 0, 10.
        const int a = (axis + 1) % 3;
        const int b = (axis + 2) % 3;
        const bool centre = std::abs(p[a] - centreA) < 1e-9 && std::abs(p[b] - centreB) < 1e-9;
        if (std::abs(p[axis] - solid.low[axis]) < 1e-9 && !centre) {
            rim.insert({std::lround(p[a] * 1e6), std::lround(p[b] * 1e6)});
        }
    }
    return static_cast<int>(rim.size());
}

/// The area of the regular S-gon inscribed in a circle of radius r.
double PolygonArea(int sides, double r)
{
    // Sums S triangles from the centre, each r² · sin(2π/S) / 2. For S = 4 and r = 1 that is 2,
    // the area of the square in a unit circle, against π for the circle itself.
    return 0.5 * sides * r * r * std::sin(2.0 * kPi / sides);
}

void Shape(SectGenerator& gen, int code, std::initializer_list<double> params)
{
    // Clears the previous shape's parameters, so those left out of the list take the defaults of
    // this shape.
    gen.ResetShape();
    int i = 0;
    for (double value : params) {
        gen.SetParamD(i++, value);
    }
    ASSERT_NE(gen.Create(code), nullptr);
}

/// A box 1 × 2 × 3 at (10, 0, 0) with two children: a cylinder of radius 1 and height 4 that a
/// quarter turn about z lays along −x at (10, 5, 0), and a cone of radius 2 and height 3 standing
/// at (10, 0, 0); a sphere of radius 2 at the origin beside them.
void BuildScene(SectGenerator& gen)
{
    // BeginTransform and PopFrame bracket the shapes that a movement applies to. The cylinder's
    // pair closes before the cone is made, so the cone sits at the box's (10, 0, 0), while the
    // cylinder ends up at (10, 5, 0).
    gen.BeginTransform();
    gen.Translate(10.0, 0.0, 0.0);
    gen.ApplyMovement();
    Shape(gen, SectGenerator::kShapeBox, {1.0, 2.0, 3.0});
    gen.BeginChildren();
    gen.BeginTransform();
    gen.Translate(0.0, 5.0, 0.0);
    gen.Rotate(0.0, 0.0, 1.0, 0.5 * kPi);
    gen.ApplyMovement();
    Shape(gen, SectGenerator::kShapeCylinder, {1.0, 4.0});
    gen.PopFrame();
    // The third parameter is the second radius; at 0 the cylinder closes to a point and becomes
    // the cone.
    Shape(gen, SectGenerator::kShapeCylinder, {2.0, 3.0, 0.0});
    gen.EndChildren();
    gen.PopFrame();
    Shape(gen, SectGenerator::kShapeSphere, {2.0});
}

/// The box, the cylinder, the cone and the sphere of the scene, in that order.
std::vector<Section*> SolidsOf(const Model& model)
{
    // Goes one level below the model's sections, which is as deep as the scene nests, and lists a
    // parent ahead of its children; ExpectScene depends on these positions.
    std::vector<Section*> solids;
    for (int i = 0; i < model.GetSectCount(false); ++i) {
        Section* section = model.GetSection(i);
        solids.push_back(section);
        for (int k = 0; k < section->GetChildCount(false); ++k) {
            solids.push_back(section->GetChild(k));
        }
    }
    return solids;
}

void ExpectScene(const Model& model)
{
    const std::vector<Section*> solids = SolidsOf(model);
    ASSERT_EQ(solids.size(), 4u);
    {
        SCOPED_TRACE("box");
        const PlacedSolid box = test::Place(*solids[0]);
        EXPECT_TRUE(box.audit.closed);
        EXPECT_NEAR(box.audit.signedVolume, 6.0, 1e-9);
        EXPECT_NEAR(box.Centre(kX), 10.0, 1e-9);
        EXPECT_NEAR(box.Extent(kX), 1.0, 1e-9);
        EXPECT_NEAR(box.Extent(kY), 2.0, 1e-9);
        EXPECT_NEAR(box.Extent(kZ), 3.0, 1e-9);
    }
    {
        SCOPED_TRACE("cylinder laid along -x");
        const PlacedSolid cylinder = test::Place(*solids[1]);
        EXPECT_TRUE(cylinder.audit.closed);
        EXPECT_NEAR(cylinder.Extent(kX), 4.0, 1e-9);
        EXPECT_NEAR(cylinder.Centre(kX), 10.0, 1e-9);
        EXPECT_NEAR(cylinder.Centre(kY), 5.0, 1e-6);
        const int sides = RimSides(cylinder, kX, 5.0, 0.0);
        EXPECT_GE(sides, 8);
        // Compared with the prism on the polygon actually meshed, not with a true cylinder, which
        // allows a tolerance of 1e-9. With 8 sides it would be about 2.83 × 4 = 11.31, against
        // 12.57 for 4π.
        EXPECT_NEAR(cylinder.audit.signedVolume, PolygonArea(sides, 1.0) * 4.0, 1e-9);
    }
    {
        SCOPED_TRACE("cone standing along +y");
        const PlacedSolid cone = test::Place(*solids[2]);
        EXPECT_TRUE(cone.audit.closed);
        EXPECT_NEAR(cone.low[kY], -1.5, 1e-9);
        EXPECT_NEAR(cone.high[kY], 1.5, 1e-9);
        EXPECT_NEAR(cone.Centre(kX), 10.0, 1e-6);
        const int sides = RimSides(cone, kY, 0.0, 10.0);
        EXPECT_NEAR(cone.audit.signedVolume, PolygonArea(sides, 2.0) * 3.0 / 3.0, 1e-9);
        // The apex is the highest point, on the axis.
        for (const test::Point& p : cone.points) {
            if (std::abs(p[kY] - 1.5) < 1e-9) {
                EXPECT_NEAR(p[kX], 10.0, 1e-9);
                EXPECT_NEAR(p[kZ], 0.0, 1e-9);
            }
        }
    }
    {
        SCOPED_TRACE("sphere");
        const PlacedSolid sphere = test::Place(*solids[3]);
        EXPECT_TRUE(sphere.audit.closed);
        for (const test::Point& p : sphere.points) {
            EXPECT_NEAR(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 2.0, 1e-9);
        }
        const double ball = 4.0 / 3.0 * kPi * 8.0;
        // The vertices lie on the sphere, so the flat facets cut inside it: the volume falls below
        // 33.51 but has to exceed 0.9 of that, 30.16.
        EXPECT_LT(sphere.audit.signedVolume, ball);
        EXPECT_GT(sphere.audit.signedVolume, 0.9 * ball);
    }
}

TEST(SectGenerator, BuildsSolidsUnderNestedTransformsThatKeepThroughASaveAndALoad)
{
    Model model;
    SectGenerator gen;
    BuildScene(gen);
    // The model gets two top-level sections, the box and the sphere; the cylinder and the cone
    // come along as the box's children.
    EXPECT_EQ(gen.GetSections(&model), 2);
    ASSERT_EQ(model.GetSectCount(false), 2);
    EXPECT_NE(dynamic_cast<C3DSection*>(model.GetSection(0)), nullptr);
    EXPECT_NE(dynamic_cast<CSectSOR*>(model.GetSection(1)), nullptr);
    ExpectScene(model);

    std::vector<BYTE> block(1 << 20);
    ASSERT_TRUE(model.Persist(block.data(), block.size(), /*storing=*/true));
    Model loaded;
    ASSERT_TRUE(loaded.Persist(block.data(), block.size(), /*storing=*/false));
    ExpectScene(loaded);
}

TEST(SectGenerator, ACylinderTurnsItselfButNotItsLaterSiblings)
{
    SectGenerator gen;
    Shape(gen, SectGenerator::kShapeCylinder, {});
    Shape(gen, SectGenerator::kShapeBox, {});
    Model model;
    gen.GetSections(&model);
    const MFrame& cylinder = model.GetSection(0)->GetFrame();
    // The axis of revolution (z) stands along +y.
    EXPECT_NEAR(cylinder.GetAxis(kZ)[kY], 1.0, 1e-12);
    // The turn belongs to the cylinder's own frame: the box made next stays upright at the origin
    // with its default side of 2.
    EXPECT_TRUE(model.GetSection(1)->GetFrame().IsUnitary());
    const PlacedSolid box = test::Place(*model.GetSection(1));
    EXPECT_NEAR(box.Extent(kX), 2.0, 1e-9);
    EXPECT_NEAR(box.Extent(kZ), 2.0, 1e-9);
    EXPECT_NEAR(box.Centre(kZ), 0.0, 1e-9);
}

TEST(SectGenerator, ASwitchKeepsOnlyItsChoiceAndReleasesTheOthers)
{
    SectGenerator gen;
    gen.BeginSwitch();
    gen.SetChoice(1);
    std::vector<Section*> made;
    for (int k = 0; k < 3; ++k) {
        gen.ResetShape();
        made.push_back(static_cast<Section*>(gen.Create(SectGenerator::kShapeSphere)));
        made.back()->AddRef();
    }
    // BeginLOD(false) closes a switch as well as a level-of-detail group; once it is closed, only
    // choice 1, counted from 0, remains.
    gen.BeginLOD(/*open=*/false);
    ASSERT_EQ(gen.GetTopSections().size(), 1u);
    EXPECT_EQ(gen.GetTopSections()[0], made[1]);
    // The generator let go of the two that it dropped: the test's references are the last.
    EXPECT_EQ(made[0]->Release(), 0u);
    EXPECT_EQ(made[2]->Release(), 0u);
    Model model;
    gen.GetSections(&model);
    made[1]->Release();
}

TEST(SectGenerator, LevelOfDetailShowsItsFirstAndProxiesAreHidden)
{
    SectGenerator gen;
    gen.BeginLOD(/*open=*/true);
    for (int k = 0; k < 3; ++k) {
        Shape(gen, SectGenerator::kShapeBox, {});
    }
    gen.BeginLOD(/*open=*/false);
    gen.BeginProxy(true);
    Shape(gen, SectGenerator::kShapeBox, {});
    Model model;
    ASSERT_EQ(gen.GetSections(&model), 4);
    // Unlike a switch, a level-of-detail group keeps all its sections and hides those after the
    // first. The fourth is the proxy.
    const bool visible[] = {true, false, false, false};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(model.GetSection(k)->IsVisible(), visible[k]) << k;
    }
}

TEST(SectGenerator, AScaleWithATurnedOrientationMakesAScaledMeshSection)
{
    SectGenerator gen;
    gen.SetScale(1.0, 20.0, 1.0);
    // The scaling directions are turned 45° from the box's edges, so the result is no longer a box
    // with three side lengths and has to be a mesh. The volume still grows by the factor: 2 × 2 ×
    // 2 × 20 = 160.
    gen.SetScaleOrientation(0.0, 0.0, 1.0, 0.25 * kPi);
    Shape(gen, SectGenerator::kShapeBox, {});
    // A cylinder's scale acts in the scene's frame, along its standing axis.
    gen.ResetTransform();
    gen.SetScale(1.0, 3.0, 1.0);
    Shape(gen, SectGenerator::kShapeCylinder, {});
    Model model;
    gen.GetSections(&model);
    auto* box = dynamic_cast<MeshSection*>(model.GetSection(0));
    ASSERT_NE(box, nullptr);
    const PlacedSolid scaledBox = test::Place(*box);
    EXPECT_NEAR(scaledBox.audit.signedVolume, 8.0 * 20.0, 1e-6);
    EXPECT_NEAR(scaledBox.Extent(kZ), 2.0, 1e-9);

    auto* cylinder = dynamic_cast<MeshSection*>(model.GetSection(1));
    ASSERT_NE(cylinder, nullptr);
    const PlacedSolid scaled = test::Place(*cylinder);
    EXPECT_NEAR(scaled.Extent(kY), 6.0, 1e-9);
    EXPECT_NEAR(scaled.Extent(kX), 2.0, 1e-9);
}

TEST(SectGenerator, AnExactScaleSizesTheBoxItself)
{
    SectGenerator gen;
    // With no turned orientation the factors go straight into the sides, 2 × 1 × 3, and the
    // section stays a C3DSection.
    gen.SetScale(2.0, 1.0, 3.0);
    Shape(gen, SectGenerator::kShapeBox, {1.0, 1.0, 1.0});
    Model model;
    gen.GetSections(&model);
    ASSERT_NE(dynamic_cast<C3DSection*>(model.GetSection(0)), nullptr);
    const PlacedSolid box = test::Place(*model.GetSection(0));
    EXPECT_NEAR(box.audit.signedVolume, 6.0, 1e-9);
    EXPECT_NEAR(box.Extent(kZ), 3.0, 1e-9);
}

TEST(SectGenerator, ParametersFallBackToTheShapesDefaults)
{
    SectGenerator gen;
    struct Case
    {
        int code;
        int index;
        double stored;
        double expected;
    };
    // Defaults depend on code and index. A cylinder's second radius falls back to the first, yet
    // an explicit 0 stands, as a cone needs it. A light replaces a negative parameter 4 but keeps
    // a negative parameter 1. For the unknown code 42 the stored value comes back unchanged at
    // index 2.
    const Case cases[] = {
        {SectGenerator::kShapeBox, 0, SectGenerator::kUnsetDouble, 2.0},
        {SectGenerator::kShapeBox, 3, 5.0, -1e306},
        {SectGenerator::kShapeCylinder, 2, SectGenerator::kUnsetDouble, 3.0}, // parameter 0 is 3
        {SectGenerator::kShapeCylinder, 2, 0.0, 0.0},
        {SectGenerator::kShapeCylinder, 1, -4.0, 2.0},
        {SectGenerator::kShapeSphere, 0, -1.0, 1.0},
        {SectGenerator::kShapeLight, 3, SectGenerator::kUnsetDouble, -1.0},
        {SectGenerator::kShapeLight, 4, -0.5, 1.0},
        {SectGenerator::kShapeLight, 1, -0.5, -0.5},
        {SectGenerator::kShapeLabel, 1, 1e-11, 1.0},
        {42, 2, -7.0, -7.0},
        {42, 5, 1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " index " << c.index);
        gen.ResetShape();
        gen.SetParamD(0, 3.0);
        gen.SetParamD(c.index, c.stored);
        if (c.code == SectGenerator::kShapeLight) {
            gen.AddLight(/*on=*/true);
        } else {
            gen.Create(c.code);
        }
        EXPECT_EQ(gen.GetShapeCode(), c.code);
        EXPECT_DOUBLE_EQ(gen.GetParamD(c.index), c.expected);
    }
    Model model;
    gen.GetSections(&model);
}

TEST(SectGenerator, IntegersBooleansColoursAndStrings)
{
    SectGenerator gen;
    // An unset integer reads as -1 and an unset boolean as true. Writing index 9 below has no
    // effect, so it still reads -1.
    EXPECT_EQ(gen.GetParamInt(0), -1);
    EXPECT_TRUE(gen.GetParamBool(0));
    EXPECT_TRUE(gen.GetParamBool(7));
    gen.SetParamInt(1, 0);
    gen.SetParamInt(9, 4);
    EXPECT_FALSE(gen.GetParamBool(1));
    EXPECT_EQ(gen.GetParamInt(9), -1);
    EXPECT_EQ(gen.GetParamClr(0), GLColor());
    gen.AddLight(/*on=*/false);
    EXPECT_EQ(gen.GetParamClr(0), GLColor(1.0F, 1.0F, 1.0F));
    EXPECT_EQ(gen.GetParamClr(1), GLColor());
    EXPECT_TRUE(gen.GetParamBool(1)); // a light reads only boolean 0
    gen.SetParamClr(0, GLColor(0.5F, 0.25F, 0.0F));
    EXPECT_EQ(gen.GetParamClr(0), GLColor(0.5F, 0.25F, 0.0F));

    gen.SetParamString(2, "name");
    EXPECT_EQ(gen.GetParamString(2), "name");
    EXPECT_EQ(gen.GetParamString(0), "");
    EXPECT_EQ(gen.GetParamString(3), "");

    // The third argument is the limit for radians: 90 exceeds 6.3 and is converted from degrees,
    // 1.0 does not and is kept.
    gen.SetAngle(0, 90.0, 6.3);
    // The shortened π matters: std::numbers::pi would differ by about 7 units in the last place,
    // and EXPECT_DOUBLE_EQ allows 4.
    EXPECT_DOUBLE_EQ(gen.GetParamD(0), 90.0 * 3.14159265358979 / 180.0);
    gen.SetAngle(0, 1.0, 6.3);
    EXPECT_DOUBLE_EQ(gen.GetParamD(0), 1.0);
    EXPECT_TRUE(gen.IsParamValid(0, 0));
    EXPECT_FALSE(gen.IsParamValid(0, 1));
    EXPECT_FALSE(gen.IsParamValid(0, 5));
}

TEST(SectGenerator, AScaledCylinderGainsResolutionWithinItsBounds)
{
    // Factor 20 gives 15 × 1.67 = 25.05, so 25. Factor 3 gives 4.65 and rises to the lower bound
    // 15; factor 100 gives 121.05 and is cut to 40.
    for (const auto& [factor, expected] : {std::pair{20.0, 25}, std::pair{3.0, 15}, std::pair{100.0, 40}}) {
        SCOPED_TRACE(factor);
        SectGenerator gen;
        gen.SetScale(1.0, factor, 1.0);
        Shape(gen, SectGenerator::kShapeCylinder, {});
        Model model;
        gen.GetSections(&model);
        // floor(15 · (0.08 k + 0.07)) within 15 … 40: the mesh section keeps the resolution.
        EXPECT_EQ(model.GetSection(0)->GetSimplPDim(), expected);
    }
}

TEST(SectGenerator, ChildLevelsAndTheirEnds)
{
    SectGenerator gen;
    // Ending a level that was never opened leaves the depth at -1 and no current section, and
    // building can go on.
    gen.EndChildren();
    EXPECT_EQ(gen.GetDepth(), -1);
    EXPECT_EQ(gen.GetCurSection(), nullptr);
    gen.BeginChildren();
    Shape(gen, SectGenerator::kShapeSphere, {});
    Section* top = gen.GetLastSection();
    gen.BeginChildren();
    gen.BeginChildren(); // a level without a section passes its parent on
    Shape(gen, SectGenerator::kShapeSphere, {});
    EXPECT_EQ(gen.GetLastSection()->GetParent(), top);
    EXPECT_EQ(gen.GetCurSection(), top);
    Model model;
    EXPECT_EQ(gen.GetSections(&model), 1);
    EXPECT_EQ(gen.GetSections(nullptr), 0);
}

TEST(SectGenerator, ASwitchNestedInAChildLevelForgetsTheChildrenItDrops)
{
    SectGenerator gen;
    Shape(gen, SectGenerator::kShapeBox, {});
    gen.BeginChildren();
    gen.BeginSwitch();
    gen.SetChoice(1);
    Shape(gen, SectGenerator::kShapeSphere, {1.0});
    Shape(gen, SectGenerator::kShapeSphere, {2.0});
    gen.BeginLOD(false);
    // The first sphere is gone: a level opened now still hangs below the box.
    gen.BeginChildren();
    Shape(gen, SectGenerator::kShapeSphere, {3.0});
    Model model;
    ASSERT_EQ(gen.GetSections(&model), 1);
    Section* box = model.GetSection(0);
    EXPECT_EQ(gen.GetCurSection(), box);
    EXPECT_EQ(box->GetChildCount(/*deep=*/false), 2) << "the chosen sphere and the last one";
}

TEST(SectGenerator, TheVirtualOperationsKeepTheirTableOrder)
{
    // A pointer to a virtual member holds one more than its offset in the table.
    const auto slot = [](auto member) {
        // Reads the first word of the member pointer, where this representation keeps the table
        // offset in bytes plus one. With 8-byte pointers slot 3 is stored as 25: (25 − 1) / 8 = 3.
        // A compiler that lays out member pointers differently would give other numbers.
        std::uintptr_t raw = 0;
        std::memcpy(&raw, &member, sizeof raw);
        return (raw - 1) / sizeof(void*);
    };
    EXPECT_EQ(slot(&SectGenerator::Create3DLabel), 0U);
    // The destructor takes the next two slots (the complete and the deleting one).
    EXPECT_EQ(slot(&SectGenerator::ResetTransform), 3U);
}

} // namespace
} // namespace svgeom
