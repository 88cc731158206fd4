/*
 * Tests the geometry a triangle works out from its three vertices: sizes, angles and tolerances,
 * validity, distances, locations, intersections and colour. Most cases use one right triangle with
 * legs of length 1, whose angles are π/2, π/4 and π/4, and set it against slivers, flat triangles
 * and triangles shrunk to a point. The methods read the vertices through pointers, so scaling the
 * triangle moves the vertices themselves. A negative limit asks for the built-in one, and
 * questions without an answer return a marker value, null-like index or undefined state that the
 * tests check too.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/math_constants.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/math/simpl_inters_info.h"
#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/clipping/simpl_inters_info_ex.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <new>

namespace svgeom::testing {
namespace {

/// A triangle over three vertices that it owns.
struct Tri
{
    Tri(const SMat& p0, const SMat& p1, const SMat& p2) : a(p0), b(p1), c(p2) {}
    // The vertices must be declared before s, which takes their addresses when it is built.
    Vertex a;
    Vertex b;
    Vertex c;
    Simplex s{&a, &b, &c};
};

// Returning by value works because the result is built directly in the caller's variable. A real
// copy would leave s pointing at the vertices of the object it was copied from.
Tri RightIsosceles()
{
    return Tri(SMat(0, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0));
}

TEST(SimplexGeometry, AreaIsTwiceTheTriangleArea)
{
    Tri t = RightIsosceles();
    EXPECT_DOUBLE_EQ(t.s.Area(), 1.0);
    EXPECT_DOUBLE_EQ(t.s.GetPerimeter(), 2.0 + std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(t.s.GetSize(), std::sqrt(2.0));
    int side = -1;
    EXPECT_DOUBLE_EQ(t.s.GetShortestSideLength(&side), 1.0);
    EXPECT_EQ(side, 0); // the first of the two equal sides
    SMat centre;
    t.s.GetBariCenter(centre);
    EXPECT_NEAR(centre.Dist(SMat(1.0 / 3, 1.0 / 3, 0)), 0.0, 1e-15);
}

TEST(SimplexGeometry, CornerAnglesAndTheirTolerances)
{
    Tri t = RightIsosceles();
    EXPECT_NEAR(t.s.GetCornerAngle(0), kHalfPi, 1e-15);
    EXPECT_NEAR(t.s.GetVtxCornerAngle(&t.b), kPi / 4, 1e-15);
    Vertex foreign(3, 3, 3);
    // An index outside 0 to 2 and a vertex that is no corner both give −3π, which no real corner
    // angle can equal.
    for (const double angle : {t.s.GetCornerAngle(3), t.s.GetCornerAngle(-1), t.s.GetVtxCornerAngle(&foreign)}) {
        EXPECT_DOUBLE_EQ(angle, -3 * 3.14159265358979);
    }
    for (BYTE i = 0; i < 3; ++i) {
        // These match 1e-4 / tan(angle) with 1e-4 as the least value: tan(π/4) = 1 gives 1e-4, and
        // the right angle would otherwise give almost 0.
        EXPECT_DOUBLE_EQ(t.s.GetCornerValidToler(i), 1e-4);
    }
    EXPECT_DOUBLE_EQ(t.s.GetCornerStickyToler(0, 0.005), 0.005);

    // A sliver with a 0.01 radian corner at corner 1.
    Tri sliver(SMat(0, 0, 0), SMat(1, 0, 0), SMat(1 - std::cos(0.01), std::sin(0.01), 0));
    EXPECT_NEAR(sliver.s.GetCornerAngle(1), 0.01, 1e-12);
    EXPECT_NEAR(sliver.s.GetCornerValidToler(1), 1e-4 / std::tan(0.01), 1e-12);
    EXPECT_NEAR(sliver.s.GetCornerValidToler(1), 0.0099997, 1e-7);
    double tolerances[3] = {0, 0, 0};
    // The larger value wins: 0.0099997 at the thin corner beats 0.005, while in the right triangle
    // above 0.005 beat 1e-4.
    sliver.s.GetCornerTolerances(tolerances, 0.005);
    EXPECT_NEAR(tolerances[1], 0.0099997, 1e-7);

    // The angle at corner 0 is about 5e-13, too thin for any tolerance.
    Tri needle(SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 1e-12, 0));
    EXPECT_DOUBLE_EQ(needle.s.GetCornerValidToler(0), kNoValue);
}

// Where a side has no length the corner has no angle: it is not valid and has no tolerance.
TEST(SimplexGeometry, CornersWithoutAnAngle)
{
    Tri twoAtOnePoint(SMat(1, 1, 1), SMat(1, 1, 1), SMat(2, 3, 4));
    Tri point(SMat(1, 1, 1), SMat(1, 1, 1), SMat(1, 1, 1));
    for (const Tri* t : {&twoAtOnePoint, &point}) {
        EXPECT_EQ(t->s.FindValidCorner(), Simplex::kNoSide);
        // Corner 2 of the first triangle has two sides with length, but they coincide, so its
        // angle is 0 and it gets no tolerance either.
        for (BYTE i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(t->s.GetCornerValidToler(i), kNoValue) << int{i};
            EXPECT_DOUBLE_EQ(t->s.GetCornerStickyToler(i, 0.005), kNoValue) << int{i};
        }
    }
}

// The frame's normal axis is the face normal, whatever the frame held before.
TEST(SimplexGeometry, FrameTakesTheFaceNormal)
{
    Tri t(SMat(0, 0, 0), SMat(0, 1, 0), SMat(0, 0, 1));
    MFrame frame;
    ASSERT_TRUE(t.s.GetFrame(frame));
    EXPECT_NEAR(frame.GetAxis(2).Dist(SMat(1, 0, 0)), 0.0, 1e-15);
    EXPECT_NEAR(frame.GetAxis(0).Dist(SMat(0, 1, 0)), 0.0, 1e-15);
    EXPECT_TRUE(frame.GetOrientation());
    Tri point(SMat(1, 1, 1), SMat(1, 1, 1), SMat(1, 1, 1));
    EXPECT_FALSE(point.s.GetFrame(frame));
}

TEST(SimplexGeometry, AnEdgeWithoutBothEndsMeetsNothing)
{
    Tri t = RightIsosceles();
    const double normal[3] = {0, 0, 1};
    const VertexSegmentBase noEnd(&t.a, nullptr);
    const VertexSegmentBase noStart(nullptr, &t.b);
    for (const VertexSegmentBase* e : {&noEnd, &noStart}) {
        SimplIntersInfo info;
        SMat n;
        EXPECT_EQ(t.s.CalcInters(e, info, n), 0);
        SimplIntersInfoEx ex;
        EXPECT_EQ(t.s.CalcIntersSegmNormalIn(e, ex, normal), 0);
    }
}

// Only coloured corners give colour. The plain corner sits in storage of a coloured vertex's size
// whose bytes past it are all set, so that a colour read from there would show.
TEST(SimplexGeometry, InterpolatedColourOfColouredCornersOnly)
{
    VertexDword red(0, 0, 0);
    red.SetColor(255, 0, 0, 255);
    VertexDword blue(0, 1, 0);
    blue.SetColor(0, 0, 255, 255);
    alignas(VertexDword) std::array<unsigned char, sizeof(VertexDword)> storage;
    storage.fill(0xFF);
    Vertex* plain = new (storage.data()) Vertex(1, 0, 0);
    const double w[3] = {0.5, 0.25, 0.25};
    GLColor c;
    Simplex(&red, plain, &blue).GetInterpolatedColorAt(w, c);
    // The plain corner's weight of 0.25 is dropped, not shared out: red stays at 0.5 instead of
    // rising to 0.5 / 0.75.
    EXPECT_FLOAT_EQ(c.R(), 0.5F);
    EXPECT_FLOAT_EQ(c.G(), 0.0F);
    EXPECT_FLOAT_EQ(c.B(), 0.25F);
    // The vertex was placed in a local array, so its destructor is called by hand and nothing is
    // freed. The temporary triangle that pointed at it is already gone.
    plain->~Vertex();
}

TEST(SimplexGeometry, ValidityOfAnglesAndLengths)
{
    Tri t = RightIsosceles();
    EXPECT_TRUE(t.s.IsValidGeom(-1.0));
    double angles[3] = {0, 0, 0};
    EXPECT_TRUE(t.s.IsValidAngles(angles, false, -1.0));
    EXPECT_NEAR(angles[0] + angles[1] + angles[2], kPi, 1e-14);
    // The limit sits just above the two angles of π/4, so they fail it.
    EXPECT_FALSE(t.s.IsValidAngles(nullptr, false, kPi / 4 + 1e-9));

    Tri shortSide(SMat(0, 0, 0), SMat(5e-6, 0, 0), SMat(0, 1, 0));
    // The side of 5e-6 is too short for the built-in limit but passes an explicit 1e-6.
    EXPECT_FALSE(shortSide.s.IsValidGeom(-1.0));
    EXPECT_TRUE(shortSide.s.IsValidGeom(1e-6));

    Tri flat(SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0));
    EXPECT_FALSE(flat.s.IsValidAngles(nullptr, false, -1.0));
    EXPECT_EQ(flat.s.FindValidCorner(), 1); // the straight corner
    Tri point(SMat(0, 0, 0), SMat(0, 0, 0), SMat(0, 0, 0));
    EXPECT_FALSE(point.s.IsValidAngles(nullptr, false, 0.0)); // no angle can be computed
}

TEST(SimplexGeometry, DivisionPointKeepsAnglesAwayFromZero)
{
    Tri t = RightIsosceles();
    // The apex facing side 0 is (0, 1, 0). The middle of the side splits its angle into about 0.46
    // and 0.32, both above 0.1; from x = 0.01 the smaller piece is about 0.01.
    EXPECT_TRUE(t.s.IsValidDivisionPoint(0, SMat(0.5, 0, 0), 0.1));
    EXPECT_FALSE(t.s.IsValidDivisionPoint(0, SMat(0.01, 0, 0), 0.1)); // thin at the apex
    EXPECT_FALSE(t.s.IsValidDivisionPoint(0, SMat(0, 0, 0), 0.1));    // at the side's start
    EXPECT_FALSE(t.s.IsValidDivisionPoint(3, SMat(0.5, 0, 0), 0.1));
}

TEST(SimplexGeometry, AngleChangeWalksTheCorners)
{
    Tri t = RightIsosceles();
    const SMat up(0, 0, 1);
    // The turns are outer angles, π minus the corner angle, and once round they add up to 2π.
    EXPECT_NEAR(t.s.GetAngleChange(&up, 0, 0, false), 2 * kPi, 1e-14);
    // From 0 to 2 the short way is the single turn at corner 0.
    EXPECT_NEAR(t.s.GetAngleChange(&up, 0, 2, true), kHalfPi, 1e-14);
    // The long way passes corners 1 and 2, turning 3π/4 at each; with the π/2 of the short way
    // that makes the full 2π.
    EXPECT_NEAR(t.s.GetAngleChange(&up, 0, 2, false), 2 * (kPi - kPi / 4), 1e-14);
    EXPECT_DOUBLE_EQ(t.s.GetAngleChange(nullptr, 0, 2, false), 0.0);
}

TEST(SimplexGeometry, LengthBasedAngleBounds)
{
    // Shortest sides 1.0 long: a length of 1e-4 is seen under atan2(1e-4, 1).
    Tri t = RightIsosceles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(t.s.GetMinValidAngle(i), std::atan2(1e-4, 1.0));
    }
    EXPECT_DOUBLE_EQ(t.s.GetMinValidAngle(3), kNoValue);
    EXPECT_TRUE(t.s.IsValidAngles(nullptr, true, -1.0));
    // The thin corner of 5e-5 is below the length-based bound of about 1e-4 but above the fixed
    // one.
    Tri sliver(SMat(0, 0, 0), SMat(1, 0, 0), SMat(1 - std::cos(5e-5), std::sin(5e-5), 0));
    EXPECT_FALSE(sliver.s.IsValidAngles(nullptr, true, -1.0));
    EXPECT_TRUE(sliver.s.IsValidAngles(nullptr, false, -1.0));
}

TEST(SimplexGeometry, SidesOfPlainEdges)
{
    Tri t = RightIsosceles();
    const VertexSegmentBase along(&t.b, &t.c);
    const VertexSegmentBase against(&t.c, &t.b);
    Vertex foreign(5, 5, 5);
    const VertexSegmentBase outside(&t.a, &foreign);
    EXPECT_EQ(t.s.IsReverseSide(&along), eTriFalse);
    EXPECT_EQ(t.s.IsReverseSide(&against), eTriTrue);
    EXPECT_EQ(t.s.IsReverseSide(&outside), eTriUndef);
    // The edge passes through (0.2, 0.2, 0), inside the face as 0.2 + 0.2 < 1. Its ends are on the
    // heap so that the releases below can dispose of them.
    const VertexSegmentBase vertical(new Vertex(0.2, 0.2, -1), new Vertex(0.2, 0.2, 1));
    SimplIntersInfo info;
    SMat n;
    EXPECT_EQ(t.s.CalcInters(&vertical, info, n), 1);
    EXPECT_EQ(t.s.CalcInters(nullptr, info, n), 0);
    vertical.GetP()->Release();
    vertical.GetQ()->Release();
}

TEST(SimplexGeometry, SidesByDirection)
{
    Tri t = RightIsosceles();
    EXPECT_EQ(t.s.FindSideGeom(SMat(-1, 1, 0)), 1);
    // No side runs along (1, 1, 0), and 4 is the answer for that.
    EXPECT_EQ(t.s.FindSideGeom(SMat(1, 1, 0)), 4);
    // Corner 0 is the right angle, the widest of the three and not the narrowest.
    EXPECT_EQ(t.s.FindSharpCorner(), 0);
    SMat p;
    t.s.GetSidePoint(1, 0.25, p);
    EXPECT_NEAR(p.Dist(SMat(0.75, 0.25, 0)), 0.0, 1e-15);
}

TEST(SimplexGeometry, EnteringDirections)
{
    Tri t = RightIsosceles();
    const SMat along(1, 1, 0);
    // A direction lying in the plane has no component along the normal. With zero tolerance it
    // counts as entering, with a positive one it stays undecided.
    EXPECT_EQ(t.s.IsEntering(along, 0.0), eTriTrue);
    EXPECT_EQ(t.s.IsEntering(along, 1e-10), eTriUndef);
    EXPECT_EQ(t.s.IsEntering(SMat(0, 0, 1), 1e-10), eTriFalse);
    EXPECT_EQ(t.s.IsEntering(SMat(0, 0, -1), 1e-10), eTriTrue);
}

TEST(SimplexGeometry, DistancesToTheBoundary)
{
    Tri t = RightIsosceles();
    SMat nearest;
    EXPECT_DOUBLE_EQ(t.s.GetDistEdge(SMat(1, 0, 0), &nearest), 0.0);
    EXPECT_EQ(nearest, SMat(1, 0, 0));
    // The legs are 0.25 away and the long side 0.5 / √2 ≈ 0.35, so a leg is nearest.
    EXPECT_NEAR(t.s.GetDistEdge(SMat(0.25, 0.25, 0), &nearest), 0.25, 1e-15);
    EXPECT_NEAR(t.s.Dist(SMat(0.25, 0.25, 2), &nearest, nullptr), 2.0, 1e-15);
    EXPECT_DOUBLE_EQ(t.s.Dist(static_cast<const Vertex*>(nullptr), nullptr, nullptr), kNoValue);
}

TEST(SimplexGeometry, PlaneLocations)
{
    Tri t = RightIsosceles();
    EXPECT_EQ(t.s.GetLocation(Plane(SMat(0, 0, 0), SMat(0, 0, 1))), Plane::locnOn);
    EXPECT_EQ(t.s.GetLocation(Plane(SMat(0, 0, 0), SMat(1, 0, 0))), Plane::locnFront);
    // The plane x = 0.5 has corners on both sides, at x = 0, 1 and 0, and the answer is still
    // behind: this call does not report a crossing.
    EXPECT_EQ(t.s.GetLocation(Plane(SMat(0.5, 0, 0), SMat(1, 0, 0))), Plane::locnBehind);
    EXPECT_TRUE(t.s.IsNear(Plane(SMat(0, 0, 1e-3), SMat(0, 0, 1)), 1e-2));
    EXPECT_EQ(t.s.GetPointLocation(SMat(0.2, 0.2, 0)), SimplPointBase::locnInside);
    EXPECT_EQ(t.s.GetPointLocation(SMat(2, 2, 0)), SimplPointBase::locnOutside);
    EXPECT_EQ(t.s.GetVertexLocation(nullptr, nullptr), Plane::locnUndefined);
    const double up[3] = {0, 0, 1};
    EXPECT_TRUE(t.s.IsNormal(up, 1e-10));
}

TEST(SimplexGeometry, BoxTestListsCornersLeftAfterAnInsideOne)
{
    // Corner 0 and corner 2 outside, corner 1 inside: only corner 2 comes after an inside corner.
    Tri t(SMat(-5, 0, 0), SMat(0.5, 0.5, 0.5), SMat(5, 5, 0));
    BoxEx box;
    box.Include(SMat(0, 0, 0));
    box.Include(SMat(1, 1, 1));
    EXPECT_TRUE(t.s.IsIntersection(box, nullptr, nullptr));
    TWPtrList<Vertex> outside;
    bool flag = false;
    // Corner 0 is outside too but is met before an inside corner, so the list must not be read as
    // all the corners outside the box.
    EXPECT_TRUE(t.s.IsIntersection(box, &outside, &flag));
    EXPECT_TRUE(flag);
    ASSERT_EQ(outside.GetCount(), 1);
    EXPECT_EQ(outside.GetHead(), &t.c);
}

TEST(SimplexGeometry, SegmentThroughTheFace)
{
    Tri t = RightIsosceles();
    SimplIntersInfo info;
    SMat n;
    EXPECT_EQ(t.s.CalcIntersSegm(Segment(SMat(0.2, 0.2, -1), SMat(0.2, 0.2, 1)), info, n), 1);
    EXPECT_EQ(n, SMat(0, 0, 1));
    EXPECT_EQ(t.s.CalcIntersSegm(Segment(SMat(2, 2, -1), SMat(2, 2, 1)), info, n), 0);
}

TEST(SimplexGeometry, ScaleMovesTheVerticesAboutTheCentroid)
{
    Tri t(SMat(0, 0, 0), SMat(3, 0, 0), SMat(0, 3, 0));
    // The centroid is (1, 1, 0), so corner 0 goes to (1, 1) − 2 · (1, 1) = (−1, −1) and corner 1
    // to (5, −1). Twice the area grows from 9 to 9 · 4 = 36.
    t.s.Scale(2.0);
    EXPECT_NEAR(t.a.GetPoint().Dist(SMat(-1, -1, 0)), 0.0, 1e-14);
    EXPECT_NEAR(t.s.Area(), 36.0, 1e-12);
    Box box;
    t.s.GetBoundingBox(box);
    EXPECT_TRUE(box.IsIn(SMat(5, -1, 0)));
}

TEST(SimplexGeometry, SameGeometry)
{
    Tri t = RightIsosceles();
    // One corner is off by 1e-9, between the two tolerances tried.
    Tri moved(SMat(0, 0, 1e-9), SMat(1, 0, 0), SMat(0, 1, 0));
    EXPECT_TRUE(t.s.IsSameGeometry(&moved.s, 1e-8));
    EXPECT_FALSE(t.s.IsSameGeometry(&moved.s, 1e-10));
    // The same corners starting from the second one still match, so the starting corner does not
    // matter.
    Triangle3D rotated(SMat(1, 0, 0), SMat(0, 1, 0), SMat(0, 0, 0));
    EXPECT_TRUE(t.s.IsSameGeometry(rotated, 1e-10));
}

} // namespace
} // namespace svgeom::testing
