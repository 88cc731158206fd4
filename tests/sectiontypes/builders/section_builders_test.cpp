/*
 * Drives three builders and checks the sections they write: strips of points joined by reference
 * lists, surfaces turned from a profile of radius over axis position, and wire frames made of
 * arcs. Two of the builders keep a current section between calls, so several tests call them
 * repeatedly and check whether the second call appends, moves points in place or starts a new
 * section. A builder given a model puts its section there, while one given a section writes into
 * that one. The expected counts follow from the segments of each strip, its extra end point and
 * the -1 that closes its references.
 */
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/builders/std_shape_builder.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section_builder.h"
#include "svgeom/sectiontypes/revolution/sor_builder.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace svgeom {
namespace {

using References = std::vector<std::int32_t>;

TEST(SegmentStripSectionBuilder, PolylinesLandOneAfterAnotherAndEndEntityCutsTheArrays)
{
    Model model;
    SegmentStripSectionBuilder builder(&model);
    builder.GetFrame().Translate(10.0, 0.0, 0.0);
    builder.Vertex(0, 0, 0);
    builder.Vertex(1, 0, 0);
    builder.Vertex(1, 1, 0);
    builder.End();
    SegmentStripSection* section = builder.GetSection();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(model.FindSection(section, /*deep=*/false), 0);
    EXPECT_EQ(section->GetReferences(), (References{0, 1, 2, -1}));
    // The builder's frame is applied as a vertex is written: the third vertex has x = 1 and the
    // frame moves it by 10, giving 11.
    EXPECT_DOUBLE_EQ((*section->GetPointRef(2))[0], 11.0);

    // A single vertex stays pending and opens the next strip.
    builder.Vertex(2, 0, 0);
    builder.End();
    // The first End finds one vertex, too few for a strip, so it writes no references and keeps
    // the vertex. With the next vertex it becomes the strip 3, 4, -1.
    EXPECT_EQ(builder.GetPendingCount(), 1);
    builder.Vertex(2, 1, 0);
    builder.End();
    EXPECT_EQ(section->GetReferences(), (References{0, 1, 2, -1, 3, 4, -1}));
    EXPECT_EQ(section->GetPointCount(), 5);
    EXPECT_DOUBLE_EQ((*section->GetPointRef(3))[0], 12.0);
    EXPECT_EQ(section->GetStripCount(), 2);
    EXPECT_EQ(model.GetSections().GetSize(), 1);

    // Arrays grown beyond what was written are cut back.
    section->SetPointCount(9, /*closed=*/false, /*rebuild=*/false);
    section->SetRefCount(12);
    // EndEntity cuts to the builder's own counters, not to the array sizes: 9 points go back to 3
    // + 2 = 5 and 12 references to 4 + 3 = 7. The counters then restart at zero.
    builder.EndEntity();
    EXPECT_EQ(section->GetPointCount(), 5);
    EXPECT_EQ(section->GetRefCount(), 7);
    EXPECT_EQ(builder.GetPointsWritten(), 0);
    EXPECT_EQ(builder.GetRefsWritten(), 0);
}

TEST(SegmentStripSectionBuilder, ACircleClosesOnItsFirstPointInTheBuilderFrame)
{
    const float red[3] = {1.0F, 0.0F, 0.0F};
    auto section = std::make_unique<SegmentStripSection>();
    SegmentStripSectionBuilder builder(nullptr, section.get(), red);
    builder.GetFrame().Translate(0.0, 0.0, 5.0);
    builder.Circle(2.0);
    // Sixty segments need 61 points, because the closing point is stored again instead of
    // referring back to index 0. The references are those 61 indices and one -1, hence 62.
    ASSERT_EQ(section->GetPointCount(), 61);
    EXPECT_EQ(section->GetRefCount(), 62);
    for (int k = 0; k < 61; ++k) {
        const SMat& p = *section->GetPointRef(k);
        EXPECT_NEAR(std::hypot(p[0], p[1]), 2.0, 1e-12);
        EXPECT_DOUBLE_EQ(p[2], 5.0);
    }
    EXPECT_NEAR((*section->GetPointRef(60))[0], 2.0, 1e-12);
    EXPECT_NEAR((*section->GetPointRef(60))[1], 0.0, 1e-12);
    GLColor colour;
    section->GetPointColor(0, colour);
    EXPECT_FLOAT_EQ(colour.R(), 1.0F);

    // Two segments enclose no area, so this circle is dropped and the count stays at 61.
    builder.SetCircleSegments(2);
    builder.Circle(1.0);
    EXPECT_EQ(section->GetPointCount(), 61);
}

TEST(SORBuilder, ACylinderIsAFrustumWhoseSecondCallMovesItsTwoPoints)
{
    Model model;
    SORBuilder builder(&model, nullptr);
    builder.Cylinder(1.0, 2.0, 5.0);
    CSectSOR* section = builder.GetSection();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(model.FindSection(section, /*deep=*/false), 0);
    MLineStrip& profile = section->GetMLineStrip();
    ASSERT_EQ(profile.GetCount(), 1);
    // The address is kept to show below that the second call moves this very point rather than
    // putting a new one in its place.
    const C2DPoint* first = profile.GetConnector(0);
    EXPECT_DOUBLE_EQ(first->X(), 0.0);
    EXPECT_DOUBLE_EQ(first->Y(), 1.0);
    EXPECT_DOUBLE_EQ(profile.GetConnector(1)->X(), 5.0);
    EXPECT_DOUBLE_EQ(profile.GetConnector(1)->Y(), 2.0);

    // With four arguments the third is the start on the axis, so the first point goes from (0, 1)
    // to (1, 3).
    builder.Cylinder(3.0, 4.0, 1.0, 2.0);
    EXPECT_EQ(profile.GetCount(), 1);
    EXPECT_EQ(profile.GetConnector(0), first);
    EXPECT_DOUBLE_EQ(first->X(), 1.0);
    EXPECT_DOUBLE_EQ(first->Y(), 3.0);
    EXPECT_DOUBLE_EQ(profile.GetConnector(1)->Y(), 4.0);
    EXPECT_EQ(model.GetSections().GetSize(), 1);
}

TEST(SORBuilder, ACylinderOverAProfileOfSeveralLinesBuildsTheStripAfresh)
{
    // A meshed cylinder of radius 1 and height 2, its profile three lines.
    auto* section = new CSectSOR;
    MLineStrip& profile = section->GetMLineStrip();
    const std::pair<double, double> kProfile[] = {{2.0, 0.0}, {2.0, 1.0}, {0.0, 1.0}, {0.0, 0.0}};
    for (const auto& [z, r] : kProfile) {
        profile.AddPoint(z, r, MLineStrip::eKindLine, /*atHead=*/false);
    }
    // Meshing the old profile first matters: without triangles from it, the check below could not
    // tell a rebuilt mesh from a stale one.
    section->InitEx();
    ASSERT_GT(section->GetMesh()->GetCount(), 0);
    SORBuilder builder(section);
    builder.Cylinder(1.0, 2.0, 0.0, 5.0);
    ASSERT_EQ(profile.GetCount(), 1);
    const Mesh& mesh = *section->GetMesh();
    ASSERT_GT(mesh.GetCount(), 0);
    // Every corner lies on the frustum from radius 1 at z = 0 to radius 2 at z = 5, or on a cap.
    int astray = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            const SMat& p = s->GetVtx(k)->GetPoint();
            const double r = std::hypot(p[0], p[1]);
            // The radius must grow linearly with z, from 1 at z = 0 to 2 at z = 5. A corner left
            // from the old cylinder at z = 2, r = 1 would need r = 1.4 and lies on neither cap, so
            // it counts as astray.
            const bool side = std::abs(r - (1.0 + p[2] / 5.0)) < 1e-9;
            const bool cap =
                (std::abs(p[2]) < 1e-9 && r < 1.0 + 1e-9) || (std::abs(p[2] - 5.0) < 1e-9 && r < 2.0 + 1e-9);
            astray += side || cap ? 0 : 1;
        }
    }
    EXPECT_EQ(astray, 0);
    // The section was made with new and no model was given to take it over, so the test drops its
    // own reference here.
    section->Release();
}

TEST(SORBuilder, EndGivesItsResolutionOnlyWhenSet)
{
    // A resolution of 12 must reach the section, while -1 means unset and must leave the section's
    // default in place.
    for (const auto& [resolution, expected] : {std::pair{12, 12}, std::pair{-1, CSectSOR::kDefaultResolution}}) {
        SCOPED_TRACE(resolution);
        auto section = std::make_unique<CSectSOR>();
        SORBuilder builder(section.get());
        builder.SetResolution(resolution);
        builder.Cylinder(1.0, 1.0, 2.0);
        builder.End();
        EXPECT_EQ(section->GetSimplPDim(), expected);
    }
}

TEST(SORBuilder, ASphereReplacesTheSectionAndJoinsTheModel)
{
    Model model;
    SORBuilder builder(&model, nullptr);
    builder.Cylinder(1.0, 1.0, 2.0);
    // Kept for comparing addresses: unlike a second Cylinder, Sphere does not reuse the current
    // section.
    CSectSOR* cylinder = builder.GetSection();
    builder.SetResolution(12);
    builder.Sphere(2.0);
    CSectSOR* sphere = builder.GetSection();
    ASSERT_NE(sphere, nullptr);
    EXPECT_NE(sphere, cylinder);
    // Index 1 shows that the sphere was added behind the cylinder, which keeps its place in the
    // model.
    EXPECT_EQ(model.FindSection(sphere, /*deep=*/false), 1);
    EXPECT_EQ(sphere->GetSimplPDim(), 12);
    double zMin = 0.0;
    double zMax = 0.0;
    double rMin = 0.0;
    double rMax = 0.0;
    ASSERT_TRUE(sphere->GetMLineStrip().GetDimensions(zMin, zMax, rMin, rMax));
    // Only the extent along the axis is checked, twice the radius of 2, so the test does not
    // depend on where the sphere is centred.
    EXPECT_NEAR(zMax - zMin, 4.0, 1e-9);
    EXPECT_NEAR(rMax, 2.0, 1e-9);
}

TEST(StdShapeBuilder, TheSphereWireFrameIsFourMeridiansAndTheEquator)
{
    EXPECT_EQ(StdShapeBuilder::CreateSphereWireFrame(1e-10), nullptr);
    // NaN needs its own case because every ordered comparison with it is false, so a plain "too
    // small" test would let it through.
    EXPECT_EQ(StdShapeBuilder::CreateSphereWireFrame(std::numeric_limits<double>::quiet_NaN()), nullptr);
    std::unique_ptr<SegmentStripSection> wire(StdShapeBuilder::CreateSphereWireFrame(3.0));
    ASSERT_NE(wire, nullptr);
    // Five strips of 51 points, 50 segments and the repeated first point, make 255. One -1 for
    // each strip brings the references to 260.
    EXPECT_EQ(wire->GetPointCount(), 255);
    EXPECT_EQ(wire->GetRefCount(), 260);
    EXPECT_EQ(wire->GetStripCount(), 5);
    double highest = 0.0;
    for (int k = 0; k < wire->GetPointCount(); ++k) {
        const SMat& p = *wire->GetPointRef(k);
        EXPECT_NEAR(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 3.0, 1e-12);
        highest = std::max(highest, p[2]);
    }
    // The meridians pass over the pole; the equator, the last strip, lies in z = 0.
    EXPECT_NEAR(highest, 3.0, 1e-12);
    // The four meridians take 4 · 51 = 204 points, so the equator starts at index 204.
    for (int k = 204; k < 255; ++k) {
        EXPECT_NEAR((*wire->GetPointRef(k))[2], 0.0, 1e-12);
    }
}

TEST(StdShapeBuilder, AnArcIsOneNewStripAndNoSegmentsAddNothing)
{
    SegmentStripSection section;
    StdShapeBuilder builder;
    // Zero segments and a null section are both accepted and leave everything as it was.
    builder.AddArc(1.0, 0.0, 1.0, 0, &section);
    builder.AddArc(1.0, 0.0, 1.0, 4, nullptr);
    EXPECT_EQ(section.GetPointCount(), 0);
    builder.AddArc(2.0, 0.5, 1.0, 4, &section);
    builder.AddArc(2.0, 0.5, 1.0, 1, &section);
    // An arc of n segments writes n + 1 points: 4 segments give indices 0 to 4, and 1 segment
    // gives 5 and 6. The second arc starts at the same place as the first but stores that point
    // again.
    EXPECT_EQ(section.GetReferences(), (References{0, 1, 2, 3, 4, -1, 5, 6, -1}));
    // The third argument is the sweep, not the end angle: the last point lies at 0.5 + 1.0 = 1.5
    // radians.
    EXPECT_NEAR((*section.GetPointRef(4))[0], 2.0 * std::cos(1.5), 1e-12);
    EXPECT_NEAR((*section.GetPointRef(4))[1], 2.0 * std::sin(1.5), 1e-12);
}

} // namespace
} // namespace svgeom
