/*
 * Exercises how a simplex computes its face normal and how its corners share, split, blend and
 * read the normals stored at vertices. A vertex keeps a list of normals, its rank being their
 * count, and each simplex corner keeps an index into that list. UpdateNormals adds a face to its
 * three vertices, so the order in which neighbouring simplexes are updated decides which index
 * each one gets.
 */
#include "svgeom/foundation/math/math_constants.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom::testing {
namespace {

void ExpectNear(const SMat& actual, const SMat& expected)
{
    EXPECT_LT(actual.Dist(expected), 1e-12) << actual[0] << " " << actual[1] << " " << actual[2];
}

TEST(SimplexNormals, FaceNormalFollowsTheCornerOrder)
{
    Vertex a(0, 0, 0);
    // Sides of 1e-6 give a cross product of length 1e-12.
    Vertex b(1e-6, 0, 0);
    Vertex c(0, 1e-6, 0);
    Simplex tiny(&a, &b, &c);
    SMat n;
    ASSERT_TRUE(tiny.GetFaceNormal(n)); // too short to cross directly, normalised sides first
    ExpectNear(n, SMat(0, 0, 1));
    Vertex d(2e-6, 0, 0);
    Simplex flat(&a, &b, &d);
    EXPECT_FALSE(flat.GetFaceNormal(n));
    Simplex open(&a, &b, nullptr);
    EXPECT_FALSE(open.GetFaceNormal(n));
}

TEST(SimplexNormals, CoplanarSimplexesShareOneNormal)
{
    Vertex shared(0, 0, 0);
    Vertex b(1, 0, 0);
    Vertex c(0, 1, 0);
    Vertex d(-1, 0, 0);
    Simplex first(&shared, &b, &c);
    Simplex second(&shared, &c, &d);
    // The first update creates normal 0 at the shared vertex; the second meets the same +z
    // direction there and reuses it even at a crease angle of zero.
    first.UpdateNormals(0.0);
    second.UpdateNormals(0.0);
    EXPECT_EQ(shared.GetRank(), 1);
    EXPECT_EQ(first.GetNormalIndex(0), 0);
    EXPECT_EQ(second.GetNormalIndex(0), 0);
    SMat n;
    second.GetNormal(0, n);
    ExpectNear(n, SMat(0, 0, 1));
}

TEST(SimplexNormals, ACreaseSplitsTheVertexNormal)
{
    // The second face is tilted by 0.1 radian about the x axis, beyond a crease angle of 0.05.
    Vertex shared(0, 0, 0);
    Vertex b(1, 0, 0);
    Vertex c(0, 1, 0);
    // The face (shared, e, b) has the normal (0, sin 0.1, cos 0.1), which is 0.1 radian from +z.
    Vertex e(0, -std::cos(0.1), std::sin(0.1));
    Simplex first(&shared, &b, &c);
    Simplex second(&shared, &e, &b);
    first.UpdateNormals(0.05);
    second.UpdateNormals(0.05);
    EXPECT_EQ(shared.GetRank(), 2);
    EXPECT_EQ(second.GetNormalIndex(0), 1);
    // The crease splits b too, as both faces meet there; b is corner 2 of the second face.
    EXPECT_EQ(b.GetRank(), 2);
    EXPECT_EQ(second.GetNormalIndex(2), 1);

    // With a wider crease the second face blends halfway into the first normal.
    Vertex s2(0, 0, 0);
    Vertex b2(1, 0, 0);
    Vertex c2(0, 1, 0);
    Vertex e2(0, -std::cos(0.1), std::sin(0.1));
    Simplex third(&s2, &b2, &c2);
    Simplex fourth(&s2, &e2, &b2);
    third.UpdateNormals(0.2);
    fourth.UpdateNormals(0.2);
    EXPECT_EQ(s2.GetRank(), 1);
    SMat n;
    s2.GetNormal(0, n);
    // Two equal faces 0.1 apart average to 0.05 from +z.
    EXPECT_NEAR(n.Angle(SMat(0, 0, 1)), 0.05, 1e-12);
}

TEST(SimplexNormals, AVertexWithAllIndexBytesTakenSharesItsNearestNormal)
{
    Vertex crowded(0, 0, 0);
    crowded.SetRank(256, false);
    for (int j = 0; j < 256; ++j) {
        crowded.SetNormal(j, SMat(1, 0, 0));
    }
    // The face normal is +z: slot 7 is 45 degrees away and the other slots 90, so slot 7 is chosen
    // although it lies beyond the crease angle of 0.1.
    crowded.SetNormal(7, SMat(0, 1, 1) * std::sqrt(0.5));
    Vertex b(1, 0, 0);
    Vertex c(0, 1, 0);
    Simplex s(&crowded, &b, &c);
    s.UpdateNormals(0.1);
    EXPECT_EQ(crowded.GetRank(), 256);
    EXPECT_EQ(s.GetNormalIndex(0), 7);
}

TEST(SimplexNormals, DegenerateSimplexChangesNothing)
{
    Vertex a(0, 0, 0);
    Vertex b(1, 0, 0);
    Vertex c(2, 0, 0);
    Simplex line(&a, &b, &c);
    // Collinear corners give no face normal, so no vertex receives one.
    line.UpdateNormals(0.5);
    EXPECT_EQ(a.GetRank(), 0);
}

TEST(SimplexNormals, FastApproximationFillsOnlyMissingNormals)
{
    // This vertex comes with a normal along x, which must survive the fill.
    Vertex a(0, 0, 0, 1, 0, 0);
    Vertex b(1, 0, 0);
    Vertex c(0, 1, 0);
    Simplex s(&a, &b, &c);
    s.UpdateNormalsFastApproximation();
    SMat n;
    a.GetNormal(0, n);
    ExpectNear(n, SMat(1, 0, 0));
    c.GetNormal(0, n);
    ExpectNear(n, SMat(0, 0, 1));
}

TEST(SimplexNormals, CornerWithoutItsNormalReadsTheFaceNormal)
{
    Vertex a(0, 0, 0);
    Vertex b(1, 0, 0);
    Vertex c(0, 1, 0);
    // Corner 2 asks for normal 4 while c has none: GetNormal falls back to the face, GetNormalRef
    // returns null.
    Simplex s(&a, &b, &c, 0, 0, 4);
    SMat n;
    s.GetNormal(2, n);
    ExpectNear(n, SMat(0, 0, 1));
    EXPECT_EQ(s.GetNormalRef(2), nullptr);

    // Writing a corner normal past the rank grows the vertex's list.
    s.SetNormal(2, SMat(0, 0, -1));
    // Index 4 needs five entries.
    EXPECT_EQ(c.GetRank(), 5);
    s.GetNormal(2, n);
    ExpectNear(n, SMat(0, 0, -1));
    // The index is 4 already, and false reports that nothing changed.
    EXPECT_FALSE(s.SetNormalIndex(2, 4));
    EXPECT_TRUE(s.SetNormalIndex(&c, 1));
    EXPECT_FALSE(s.SetNormalIndex(static_cast<const Vertex*>(nullptr), 1));
}

TEST(SimplexNormals, InterpolatedNormalBlendsByPosition)
{
    Vertex a(0, 0, 0, 1, 0, 0);
    Vertex b(1, 0, 0, 0, 1, 0);
    Vertex c(0, 1, 0, 0, 1, 0);
    Simplex s(&a, &b, &c);
    SMat n;
    // The midpoint of a-b weighs the corners 1/2, 1/2, 0, giving (0.5, 0.5, 0) before normalising.
    ASSERT_TRUE(s.GetInterpolatedNormalAt(SMat(0.5, 0, 0), n));
    ExpectNear(n, SMat(std::sqrt(0.5), std::sqrt(0.5), 0));
    s.GetNormalAvg(n);
    // The three corner normals add up to (1, 2, 0), whose length is the square root of 5.
    ExpectNear(n, SMat(1, 2, 0) * (1 / std::sqrt(5.0)));
}

} // namespace
} // namespace svgeom::testing
