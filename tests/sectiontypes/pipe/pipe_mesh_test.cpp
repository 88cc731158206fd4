/*
 * Builds pipes along short axes and checks their triangles by counting and measuring them:
 * closedness, Euler number, signed volume, boundary edges and the side the normals face. Shape
 * from the fixture gives a pipe its axis and sizes, Update builds the mesh, and Corners and Audit
 * turn it into figures that can be worked out by hand. Some tests call CreateLayers directly to
 * see the sampling before any triangles exist. Failures show in two ways: CreateLayers returns
 * false or throws, and Update returns false, with an exception kept in the pipe where a solid
 * could not be closed.
 */
#include "pipe_fixture.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/mesh/mesh_closure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace svgeom {
namespace {

using test::Audit;
using test::Corners;
using test::Shape;

/// The volume of a tube of n samples round a circle of radius r, swept along a regular m-gon of
/// radius R: each of the m wedges holds sin(2π/m)·R times the area of the n-gon.
double RingTubeVolume(int m, double bigR, int n, double r)
{
    // For m = n = 16, R = 3 and r = 1 the wedges give 16 · 0.38268 · 3 = 18.369 and the polygon's
    // area is 8 · 0.38268 = 3.0615, together about 56.24. The smooth torus would have 59.22, so
    // the coarse mesh has to be compared with this figure.
    return m * std::sin(kTwoPi / m) * bigR * (n / 2.0) * r * r * std::sin(kTwoPi / n);
}

struct SolidCase
{
    const char* name;
    std::function<void(PipeSection&)> make;
    // Zero or less means that no exact figure is given, and then only the sign of the measured
    // volume is checked.
    double volume;
    // 2 for a surface like a sphere, such as a capped tube, and 0 for one like a ring.
    int euler;
};

/// A solid wall 10 long along the z axis, of 8 samples round, between the radius and the inner radius as set.
std::function<void(PipeSection&)> ThickWall(double radius, double innerRadius)
{
    // The radii are captured by value because the function is called after ThickWall has returned.
    return [radius, innerRadius](PipeSection& p) {
        Shape(p, test::StraightAxis(10), radius, 8);
        p.SetInnnerRad(innerRadius);
        p.SetSolid(true);
    };
}

TEST(PipeMesh, SolidsAreClosedFaceOutwardAndHaveTheirVolume)
{
    const SolidCase cases[] = {
        // (n/2)·r²·sin(2π/n)·length with n = 8, r = 2, length 10.
        {"capped tube", [](PipeSection& p) { Shape(p, test::StraightAxis(10), 2.0, 8); }, 113.13708498984761, 2},
        {"thick wall", ThickWall(2.0, 1.0), 84.852813742385702, 0},
        // The radii are taken in order: the wall between them, not a solid turned inside out.
        {"thick wall, inner radius set above the outer", ThickWall(1.0, 2.0), 84.852813742385702, 0},
        {"ring along a circle", [](PipeSection& p) { Shape(p, new LineEllipse(3.0, 3.0), 1.0, 16); },
         RingTubeVolume(16, 3.0, 16, 1.0), 0},
        {"bent polyline",
         [](PipeSection& p) {
             // Two bends with a climb between them: the circles have to be carried round corners
             // that do not lie in one plane.
             Shape(p, test::Polyline({SMat(0, 0, 0), SMat(4, 0, 0), SMat(4, 4, 1), SMat(8, 4, 1)}), 0.5, 6);
         },
         -1.0, 2},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        PipeSection pipe;
        c.make(pipe);
        ASSERT_TRUE(pipe.Update());
        const Mesh* mesh = pipe.GetMeshPtr();
        ASSERT_NE(mesh, nullptr);
        const test::MeshAudit audit = Audit(Corners(mesh));
        EXPECT_TRUE(audit.closed);
        EXPECT_EQ(audit.euler, c.euler);
        EXPECT_EQ(audit.degenerate, 0u);
        if (c.volume > 0) {
            // The tolerance is relative, about 1.1e-7 for the volume of 113.14.
            EXPECT_NEAR(audit.signedVolume, c.volume, 1e-9 * c.volume);
        } else {
            // A mesh with its faces turned inwards would measure a negative volume.
            EXPECT_GT(audit.signedVolume, 0.0);
        }
        EXPECT_EQ(test::CornersFacingAway(mesh), 0) << "corner normals turn with their faces";
    }
}

TEST(PipeMesh, AClosedAxisGivesARingWithoutCapsOrZeroAreaTriangles)
{
    struct Case
    {
        const char* name;
        Line* line;
    };
    // Both lines are made before the loop with one reference each, which Shape takes over when the
    // case's turn comes.
    const Case cases[] = {
        {"ellipse", new LineEllipse(4.0, 2.0)},
        {"closed square", test::Polyline({SMat(0, 0, 0), SMat(5, 0, 0), SMat(5, 5, 0), SMat(0, 5, 0)}, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PipeSection pipe;
        Shape(pipe, c.line, 0.5, 12);
        // Asked before the update: the number of ends follows from the axis and needs no mesh.
        EXPECT_EQ(pipe.GetEdgeCount(), 0);
        ASSERT_TRUE(pipe.Update());
        const test::MeshAudit audit = Audit(Corners(pipe.GetMeshPtr()));
        EXPECT_TRUE(audit.closed);
        EXPECT_EQ(audit.euler, 0);
        EXPECT_EQ(audit.degenerate, 0u);
        EXPECT_GT(audit.signedVolume, 0.0);
        EXPECT_EQ(test::CornersFacingAway(pipe.GetMeshPtr()), 0);
    }
}

TEST(PipeMesh, CoversAndTheInnerRadiusShapeTheEnds)
{
    constexpr int kSamples = 8;
    struct Case
    {
        const char* name;
        double inner;
        bool solid;
        // The end stands before the start in this table, whereas CoverEdge numbers the start 0 and
        // the end 1.
        bool coverEnd;
        bool coverStart;
        std::size_t vertices;
        std::size_t boundaryEdges;
    };
    // With 8 samples the tube alone has two circles, 16 vertices. Two discs add 2 centres, making
    // 18 and no open edge; two annuli add 2 circles, making 32 with their 16 inner edges open. The
    // limit of 1e-5 itself already counts as an inner radius. With one end open, solid adds no
    // inner wall: three circles make 24 vertices, and the 16 open edges are those of the bare end
    // and of the one annulus.
    const Case cases[] = {
        // Discs add a centre each; annuli an inner circle each, open towards the axis.
        {"discs below the thin limit", 0.99e-5, false, true, true, 2 * kSamples + 2, 0},
        {"annuli at the thin limit", 1e-5, false, true, true, 4 * kSamples, 2 * kSamples},
        {"hollow, not solid", 1.0, false, true, true, 4 * kSamples, 2 * kSamples},
        {"solid with one end open", 1.0, true, false, true, 3 * kSamples, 2 * kSamples},
        {"bare tube", 0.0, false, false, false, 2 * kSamples, 2 * kSamples},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PipeSection pipe;
        Shape(pipe, test::StraightAxis(10), 2.0, kSamples);
        pipe.SetInnnerRad(c.inner);
        pipe.SetSolid(c.solid);
        pipe.CoverEdge(0, c.coverStart);
        pipe.CoverEdge(1, c.coverEnd);
        ASSERT_TRUE(pipe.Update());
        const test::MeshAudit audit = Audit(Corners(pipe.GetMeshPtr()), 1e-12);
        EXPECT_EQ(audit.vertices, c.vertices);
        EXPECT_EQ(audit.boundaryEdges, c.boundaryEdges);
        EXPECT_EQ(audit.degenerate, 0u);
    }
}

TEST(PipeMesh, TheGapIsLeftOutOfTheAxis)
{
    PipeSection pipe;
    Shape(pipe, test::StraightAxis(10), 2.0, 8);
    // The gap is given in lengths along the axis. Cutting 4 to 6 out of 10 leaves two pieces of
    // length 4, hence the factor 0.8, and each capped piece adds 2 to the Euler number.
    pipe.SetGap(4.0, 6.0);
    ASSERT_TRUE(pipe.Update());
    test::MeshAudit audit = Audit(Corners(pipe.GetMeshPtr()));
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 4) << "two capped pieces";
    EXPECT_NEAR(audit.signedVolume, 113.13708498984761 * 0.8, 1e-9);

    // The bounds may reach past both ends of the axis. The update still succeeds, so an empty mesh
    // is a valid result here and no failure.
    pipe.SetGap(-1.0, 11.0);
    ASSERT_TRUE(pipe.Update());
    EXPECT_TRUE(pipe.GetMeshPtr()->IsEmpty()) << "a gap over the whole axis leaves nothing";
    pipe.RemoveGap();
    ASSERT_TRUE(pipe.Update());
    audit = Audit(Corners(pipe.GetMeshPtr()));
    EXPECT_NEAR(audit.signedVolume, 113.13708498984761, 1e-9);
}

TEST(PipeMesh, AnUpdateAfterAnEditBuildsTheNewSize)
{
    PipeSection pipe;
    Shape(pipe, test::StraightAxis(10), 2.0, 8);
    ASSERT_TRUE(pipe.Update());
    EXPECT_FALSE(pipe.IsModified()) << "an update settles the pipe and its line";
    EXPECT_FALSE(pipe.GetLine()->IsModified());
    ASSERT_TRUE(pipe.SetRad(1.0));
    ASSERT_TRUE(pipe.Update());
    // Half the radius gives a quarter of the cross-section, about 28.28.
    EXPECT_NEAR(Audit(Corners(pipe.GetMeshPtr())).signedVolume, 113.13708498984761 / 4, 1e-9);

    // An edit of the line alone is seen through the line's own flag.
    static_cast<SampledLine*>(pipe.GetLine())->SetPoint(1, 0, 0, 20);
    EXPECT_TRUE(pipe.IsModified());
    ASSERT_TRUE(pipe.Update());
    // The axis is now 20 long at radius 1: a quarter of the area times twice the length is half
    // the first volume.
    EXPECT_NEAR(Audit(Corners(pipe.GetMeshPtr())).signedVolume, 113.13708498984761 / 2, 1e-9);
}

TEST(PipeMesh, LayersFollowTheTableOrTheSamplingAndTakeThreeSamplesAtLeast)
{
    struct Case
    {
        const char* name;
        Line* line;
        int resolution;
        int layers;
        int samples;
    };
    // A line with table points gets one layer per point whatever the resolution, here 3 layers at
    // resolution 4. A closed line is divided by the resolution without repeating its start, so 2
    // stays 2. The samples round the circle also follow the resolution but are raised to 3, the
    // fewest that enclose an area.
    const Case cases[] = {
        {"table points", test::Polyline({SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 5, 0)}), 4, 3, 4},
        {"closed ellipse by arc length", new LineEllipse(2.0, 1.0), 2, 2, 3},
        {"resolution 1", new LineEllipse(2.0, 1.0), 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PipeSection pipe;
        pipe.AttachLine(c.line);
        c.line->Release();
        pipe.SetResolution(c.resolution);
        PipeSection::MeshCreateContext context(nullptr);
        ASSERT_TRUE(pipe.CreateLayers(context));
        EXPECT_EQ(context.m_nLayers, c.layers);
        EXPECT_EQ(context.m_nSamples, c.samples);
    }

    auto* untabled = test::Polyline({SMat(0, 0, 0), SMat(0, 0, 8)});
    // Without its table the line is divided by length although it still has its two points: 8 / 4
    // gives steps of 2, with layers at 0, 2, 4, 6 and 8.
    untabled->SetTable(false);
    PipeSection pipe;
    Shape(pipe, untabled, 1.0, 4);
    PipeSection::MeshCreateContext context(nullptr);
    ASSERT_TRUE(pipe.CreateLayers(context));
    EXPECT_EQ(context.m_nLayers, 5) << "steps of length / resolution with both ends";
    EXPECT_NEAR(context.m_samples.At(2, 0).GetOrigin()[2], 4.0, 1e-12) << "layer 2 lies halfway";
}

// These three inputs are answered with false and not with an exception, unlike an axis that has a
// length but repeats a point.
TEST(PipeMesh, NothingIsMeshedWithoutALineARadiusOrALength)
{
    PipeSection none;
    PipeSection::MeshCreateContext context(nullptr);
    EXPECT_FALSE(none.CreateLayers(context));
    PipeSection flat;
    Shape(flat, test::StraightAxis(10), 1e-11, 8);
    EXPECT_FALSE(flat.CreateLayers(context));
    PipeSection point;
    Shape(point, test::Polyline({SMat(1, 1, 1), SMat(1, 1, 1)}), 1.0, 8);
    EXPECT_FALSE(point.CreateLayers(context));
}

TEST(PipeMesh, ASolidPipeTooThinOrTooShortToMeshFailsInsteadOfAnsweringWithoutTriangles)
{
    struct PipeCase
    {
        const char* name;
        std::vector<SMat> axis;
        double radius;
    };
    const PipeCase cases[] = {
        {"no length", {SMat(1, 1, 1), SMat(1, 1, 1)}, 1.0},
        {"a radius below the smallest size", {SMat(0, 0, 0), SMat(0, 0, 1)}, 1e-12},
        // Samples round the circle closer than the closure test tells corners apart.
        {"a radius far below the length", {SMat(0, 0, 0), SMat(0, 0, 1e6)}, 1e-6},
    };
    for (const PipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The error list is shared by the whole program, so it is emptied for each case to make
        // the count of 1 below belong to this update.
        theState.ClearErrors();
        PipeSection pipe;
        Shape(pipe, test::Polyline(c.axis), c.radius, 8);
        EXPECT_FALSE(pipe.Update());
        ASSERT_NE(pipe.GetExeption(), nullptr);
        EXPECT_EQ(pipe.GetExeption()->GetMessage(), kOpenSolidMessage);
        // A failed build leaves no partial triangles behind.
        EXPECT_TRUE(Corners(pipe.GetMeshPtr()).empty());
        ASSERT_EQ(theState.GetErrorCount(), 1);
    }
    // Uncovered, the same thin pipe is an open tube and is built.
    PipeSection tube;
    Shape(tube, test::StraightAxis(1e6), 1e-3, 8);
    tube.CoverEdge(0, false);
    tube.CoverEdge(1, false);
    EXPECT_TRUE(tube.Update());
    EXPECT_FALSE(Corners(tube.GetMeshPtr()).empty());
}

// The refusal comes from Update and not from SetRad: both radii are positive and finite, but too
// small or too large beside an axis of length 1.
TEST(PipeMesh, ARadiusRefusedAfterABuildLeavesNoTrianglesAndThePipeBuildsAgain)
{
    // The triangles of the build before, and those of the failed one, go with the refusal.
    for (const double radius : {1e-12, 1e12}) {
        SCOPED_TRACE(radius);
        theState.ClearErrors();
        PipeSection pipe;
        Shape(pipe, test::StraightAxis(1.0), 0.1, 8);
        ASSERT_TRUE(pipe.Update());
        ASSERT_FALSE(Corners(pipe.GetMeshPtr()).empty());
        pipe.SetRad(radius);
        EXPECT_FALSE(pipe.Update());
        ASSERT_NE(pipe.GetExeption(), nullptr);
        EXPECT_EQ(pipe.GetExeption()->GetMessage(), kOpenSolidMessage);
        EXPECT_TRUE(Corners(pipe.GetMeshPtr()).empty());
        // Restoring the radius is enough to recover; neither the error nor the emptied mesh has to
        // be reset by hand.
        pipe.SetRad(0.1);
        ASSERT_TRUE(pipe.Update());
        EXPECT_TRUE(Audit(Corners(pipe.GetMeshPtr())).closed);
    }
}

TEST(PipeMesh, AnAxisThatCannotBeSampledFailsTheUpdate)
{
    PipeSection pipe;
    // The first point repeats: it has no direction to put a circle across.
    Shape(pipe, test::Polyline({SMat(0, 0, 0), SMat(0, 0, 0), SMat(0, 0, 5)}), 1.0, 8);
    PipeSection::MeshCreateContext context(nullptr);
    // Called directly, CreateLayers lets the exception out. Update, further down, turns the same
    // failure into false.
    try {
        pipe.CreateLayers(context);
        ADD_FAILURE() << "no failure was raised";
    } catch (const GeometryException& failure) {
        EXPECT_EQ(failure.GetMessage(), "Cant mesh");
        EXPECT_FALSE(failure.GetReason().empty()) << "the host reads no reason";
        EXPECT_EQ(failure.GetClassName(), "PipeSection");
        EXPECT_EQ(failure.GetFunction(), "CreateLayers");
    }
    EXPECT_FALSE(pipe.Update());
    EXPECT_TRUE(pipe.IsModified()) << "the pipe waits to be built again";
}

} // namespace
} // namespace svgeom
