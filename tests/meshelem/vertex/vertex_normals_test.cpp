/*
 * Checks the array of normals that a vertex carries: how it grows, shrinks, merges and drops
 * entries, and how a direction or a singular corner picks one of them. The rank is the number of
 * visible normals, while the array behind it may be larger, so many cases shrink a vertex first
 * and then grow it over old entries. Functions that return an index map use 0xFFFF for a normal
 * that was not kept. ExpectNormal compares a stored vector as it stands, without normalising it,
 * which shows which calls normalise their input.
 */
#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom::testing {
namespace {

void ExpectNormal(const Vertex& v, int i, double x, double y, double z)
{
    SCOPED_TRACE(i);
    const Normal* n = v.GetNormalRef(i);
    // A fatal failure leaves just this helper; the calling test goes on.
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR((*n)[0], x, 1e-12);
    EXPECT_NEAR((*n)[1], y, 1e-12);
    EXPECT_NEAR((*n)[2], z, 1e-12);
}

TEST(VertexNormals, RankGrowsWithTheAverageAndShrinksInPlace)
{
    Vertex v;
    v.SetNormal(0, 1, 0, 0);
    v.SetNormal(1, 0, 1, 0);
    // With fill, the new normal is the normalised average of the present ones: (1, 0, 0) and (0,
    // 1, 0) give (h, h, 0).
    EXPECT_TRUE(v.SetRank(3, true));
    const double h = std::sqrt(0.5);
    ExpectNormal(v, 2, h, h, 0);
    EXPECT_TRUE(v.SetRank(1, false));
    EXPECT_EQ(v.GetRank(), 1);
    ExpectNormal(v, 0, 1, 0, 0);
    EXPECT_EQ(v.GetNormalRef(1), nullptr);
    // The result tells whether the rank changed; it is 1 already.
    EXPECT_FALSE(v.SetRank(1, true));

    Vertex fresh;
    // With no normals to average, fill falls back to (1, 0, 0).
    fresh.SetRank(2, true);
    ExpectNormal(fresh, 1, 1, 0, 0);
}

TEST(VertexNormals, NormalsAddedOneByOneAreKeptInOrder)
{
    // Past the first few the array grows in steps, from whatever room it first takes; every
    // normal must survive each step.
    constexpr int kCount = 40;
    Vertex v;
    for (int i = 0; i < kCount; ++i) {
        const float n[3] = {static_cast<float>(i), 1.0F, 0.0F};
        // This overload normalises: i = 3 is stored as (3, 1, 0) / √10. The return value is the
        // new rank.
        EXPECT_EQ(v.AddNormal(n), i + 1);
    }
    for (int i = 0; i < kCount; ++i) {
        const double length = std::hypot(static_cast<double>(i), 1.0);
        ExpectNormal(v, i, i / length, 1.0 / length, 0.0);
    }
    // The room is a size hint for the array. The values lie on both sides of the 40 normals added,
    // and 0 must work as well.
    for (const int room : {0, 1, 3, 8, 64}) {
        SCOPED_TRACE(room);
        Vertex unit;
        for (int i = 0; i < kCount; ++i) {
            EXPECT_EQ(unit.AddNormal(Normal(i, 1.0, 0.0), room), i + 1);
        }
        for (int i = 0; i < kCount; ++i) {
            ExpectNormal(unit, i, i, 1.0, 0.0); // as given, not normalised
        }
    }
}

TEST(VertexNormals, AddingANormalMarksAsSettingTheNextOne)
{
    // Appending must leave the marks and vectors that setting normal `rank` leaves, whether the
    // array has room, must grow, or is left over from a larger rank; appending a unit normal with
    // a room to grow to leaves the same.
    struct Case
    {
        const char* name;
        int rank;     ///< normals before the one added
        int shrunkTo; ///< the rank then set, or −1 to keep it
    };
    const Case cases[] = {
        {"none", 0, -1},           {"own slot", 1, -1},       {"array with room", 3, -1}, {"full array", 4, -1},
        {"after doubling", 6, -1}, {"left array, one", 5, 1}, {"left array, none", 5, 0}, {"left array, two", 6, 2},
        {"own slot, none", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vertex added;
        Vertex unit;
        Vertex set;
        for (int i = 0; i < c.rank; ++i) {
            const float n[3] = {1.0F, static_cast<float>(i), 0.0F};
            for (Vertex* v : {&added, &unit, &set}) {
                v->AddNormal(n);
            }
        }
        // Shrink first, then mark: just the visible normals get the averaged mark, while the array
        // may still hold vectors of the hidden ones. With rank 5 shrunk to 1, the append has to
        // replace whatever stood at index 1.
        for (Vertex* v : {&added, &unit, &set}) {
            if (c.shrunkTo >= 0) {
                v->SetRank(c.shrunkTo, false);
            }
            for (int i = 0; i < v->GetRank(); ++i) {
                v->SetNormalAveraged(i, true);
            }
        }
        const float n[3] = {0.0F, 3.0F, 4.0F};
        const int before = set.GetRank();
        EXPECT_EQ(added.AddNormal(n), before + 1);
        // The overload with a room stores its normal as given, so it is normalised here, (0, 3, 4)
        // to (0, 0.6, 0.8), to match the other two.
        Normal normalised(0.0, 3.0, 4.0);
        normalised.Normalize();
        EXPECT_EQ(unit.AddNormal(normalised, 8), before + 1);
        set.SetNormal(before, 0.0, 3.0, 4.0);
        ASSERT_EQ(set.GetRank(), before + 1);
        for (int i = 0; i <= before; ++i) {
            SMat b;
            set.GetNormal(i, b);
            for (const Vertex* v : {&added, &unit}) {
                SMat a;
                v->GetNormal(i, a);
                EXPECT_EQ(a, b) << "normal " << i;
                EXPECT_EQ(v->IsNormalAveraged(i), set.IsNormalAveraged(i)) << "normal " << i;
            }
        }
    }
}

TEST(VertexNormals, RegrowingAfterShrinkingGivesFreshNormals)
{
    // A rank that shrank and grows again gets new normals where the old ones stood, as a new
    // array would: (1, 0, 0), or the average of the kept ones with fill; no averaged marks.
    struct Case
    {
        const char* name;
        int kept;
        int grown;
        bool fill;
        double x, y, z; ///< what every regrown normal holds
    };
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {"from one, plain", 1, 4, false, 1, 0, 0},   {"from two, plain", 2, 3, false, 1, 0, 0},
        {"from two, filled", 2, 4, true, h, h, 0},   {"from zero, filled", 0, 3, true, 1, 0, 0},
        {"past the old rank", 2, 7, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vertex v;
        v.SetNormal(0, 1, 0, 0);
        v.SetNormal(1, 0, 1, 0);
        v.SetNormal(2, 0, 0, 1);
        v.SetNormal(3, 0, 0, -1);
        // All four are marked before the shrink, so a mark that survived would show. The check at
        // the end covers the kept normals too: growing again is expected to clear their marks as
        // well.
        for (int i = 0; i < 4; ++i) {
            v.SetNormalAveraged(i, true);
        }
        v.SetRank(c.kept, false);
        EXPECT_TRUE(v.SetRank(c.grown, c.fill));
        ASSERT_EQ(v.GetRank(), c.grown);
        if (c.kept > 0) {
            ExpectNormal(v, 0, 1, 0, 0);
        }
        if (c.kept > 1) {
            ExpectNormal(v, 1, 0, 1, 0);
        }
        for (int i = c.kept; i < c.grown; ++i) {
            ExpectNormal(v, i, c.x, c.y, c.z);
        }
        for (int i = 0; i < c.grown; ++i) {
            EXPECT_FALSE(v.IsNormalAveraged(i)) << i;
        }
    }
}

TEST(VertexNormals, SettingBeyondTheRankGrowsIt)
{
    Vertex v(1);
    // Index 4 takes the rank from 1 to 5, and (0, 0, 2) is stored with unit length.
    EXPECT_TRUE(v.SetNormal(4, 0, 0, 2));
    EXPECT_EQ(v.GetRank(), 5);
    ExpectNormal(v, 4, 0, 0, 1);
    // A zero vector cannot be normalised: the call returns false but still stores the zeros.
    EXPECT_FALSE(v.SetNormal(0, 0, 0, 0));
    ExpectNormal(v, 0, 0, 0, 0);

    Vertex bare;
    Normal n(0, 1, 0);
    bare.SetNormal(2, n);
    EXPECT_EQ(bare.GetRank(), 3);
    ExpectNormal(bare, 2, 0, 1, 0);
}

TEST(VertexNormals, AveragingAtRankZeroAddsANormal)
{
    Vertex v(2);
    v.SetRank(0, false); // the array stays, but no normal is visible
    // At rank zero there is nothing to average with, so the vector is added as it is, at length 3.
    v.AverageNormal(SMat(0, 0, 3));
    EXPECT_EQ(v.GetRank(), 1);
    ExpectNormal(v, 0, 0, 0, 3);
    // The sum is taken before normalising, so the stored length acts as a weight: (0, 0, 3) + (0,
    // 1, 0) = (0, 1, 3), divided by √10.
    v.AverageNormal(SMat(0, 1, 0));
    ExpectNormal(v, 0, 0, 1 / std::sqrt(10.0), 3 / std::sqrt(10.0));
}

// Two flags choose among the normals of a singular vertex. With both singularities the four
// combinations map to four different normals; an axial one follows b alone (true gives 0), a cross
// one follows a alone (true gives 1), and a regular vertex gives 0.
TEST(VertexNormals, SingularCornersPickTheirNormal)
{
    struct Case
    {
        bool a;
        bool b;
        int both;
        int axial;
        int cross;
        int neither;
    };
    const Case cases[] = {
        {true, true, 1, 0, 1, 0},
        {true, false, 2, 1, 1, 0},
        {false, false, 3, 1, 0, 0},
        {false, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << c.b);
        Vertex both(4);
        both.SetFlags(0x18);
        Vertex axial(2);
        axial.SetAxialSingular();
        Vertex cross(2);
        cross.SetCrossSingular();
        const Vertex neither(1);
        EXPECT_EQ(both.GetNormalIndex(c.a, c.b), c.both);
        EXPECT_EQ(axial.GetNormalIndex(c.a, c.b), c.axial);
        EXPECT_EQ(cross.GetNormalIndex(c.a, c.b), c.cross);
        EXPECT_EQ(neither.GetNormalIndex(c.a, c.b), c.neither);
    }
    Vertex axial(2);
    axial.SetAxialSingular();
    // On an axial vertex the axis normal lands at index 1; on the regular vertex below, the same
    // kind of call falls back to index 0.
    axial.SetAxiNormal(Normal(0, 0, 1), true);
    ExpectNormal(axial, 1, 0, 0, 1);
    Vertex plain;
    plain.SetNormal(Normal(0, 1, 0), true, true);
    ExpectNormal(plain, 0, 0, 1, 0);
}

TEST(VertexNormals, MergingJoinsNormalsByAngle)
{
    Vertex target(0, 0, 0, 1, 0, 0);
    Vertex source;
    source.SetNormal(0, 1, 0, 0);
    source.SetNormal(1, 0, 0, 1);
    // The result maps each source normal to its index in the target. (1, 0, 0) matches normal 0
    // within the angle, and (0, 0, 1) matches none and is appended as 1.
    auto where = target.MergeNormalsEx(&source, 0.1);
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(where[0], 0);
    EXPECT_EQ(where[1], 1);
    EXPECT_EQ(target.GetRank(), 2);
    ExpectNormal(target, 0, 1, 0, 0);
    ExpectNormal(target, 1, 0, 0, 1);
    EXPECT_EQ(target.MergeNormalsEx(nullptr, 0.1), nullptr);

    // Without an angle nothing is joined: two normals plus two make four, duplicates included.
    EXPECT_EQ(target.MergeNormals(&source), 4);
    ExpectNormal(target, 3, 0, 0, 1);
}

// The rank is 16 bits: no operation stores a normal past its last value (each wrote past the
// array before).
TEST(VertexNormals, NothingGrowsPastTheLargestRank)
{
    constexpr int kFull = Vertex::kMaxStoredRank;
    Vertex full;
    full.SetRank(kFull, false);
    const float n[3] = {0, 0, 1};
    // A full vertex returns its unchanged rank, so a caller can see from the result that nothing
    // was added.
    EXPECT_EQ(full.AddNormal(n), kFull);
    EXPECT_EQ(full.AddNormal(SMat(0, 0, 1)), kFull);
    // Valid indices end at kFull − 1, so kFull itself is already out of range.
    EXPECT_FALSE(full.SetNormal(kFull, 0, 0, 1));
    full.SetNormal(kFull, SMat(0, 0, 1));
    full.SetNormal(kFull, Normal());
    EXPECT_EQ(full.GetRank(), kFull);

    // A nearly full vertex and a few more: merging keeps what fits.
    constexpr int kRoom = 2;
    constexpr int kMore = 5;
    Vertex a;
    a.SetRank(kFull - kRoom, false);
    Vertex b;
    b.SetRank(kMore, false);
    // Two places are free for five normals, so the rank stops at kFull and three are dropped.
    EXPECT_EQ(a.MergeNormals(&b), kFull);

    Vertex c;
    c.SetRank(kFull - kRoom, false);
    c.SetNormal(0, 1, 0, 0);
    Vertex d;
    for (int j = 0; j < kMore; ++j) {
        d.SetNormal(j, 0, 0, 1); // none within the angle of c's normals
    }
    const auto where = c.MergeNormalsEx(&d, 0.1);
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(c.GetRank(), kFull);
    // The five source normals are equal, yet the first two get separate places: a source normal is
    // compared with the normals c had before the merge, not with those just appended.
    EXPECT_EQ(where[0], kFull - 2);
    EXPECT_EQ(where[1], kFull - 1);
    for (int j = kRoom; j < kMore; ++j) {
        EXPECT_EQ(where[j], 0xFFFF) << "a normal with no room is not kept";
    }
    ExpectNormal(c, 0, 1, 0, 0);
}

TEST(VertexNormals, RemovingUnusedNormalsRenumbersTheRest)
{
    Vertex v;
    v.SetNormal(0, 1, 0, 0);
    v.SetNormal(1, 0, 1, 0);
    v.SetNormal(2, 0, 0, 1);
    const bool all[] = {true, true, true};
    // Null means that nothing was removed and old indices still hold; a map comes back as soon as
    // one normal goes.
    EXPECT_EQ(v.RemoveUnusedNormals(all), nullptr);
    EXPECT_EQ(v.GetRank(), 3);

    const bool some[] = {false, true, true};
    // The map leads from old to new index: 0 is dropped, 1 becomes 0 and 2 becomes 1.
    auto mapping = v.RemoveUnusedNormals(some);
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping[0], 0xFFFF);
    EXPECT_EQ(mapping[1], 0);
    EXPECT_EQ(mapping[2], 1);
    ExpectNormal(v, 0, 0, 1, 0);
    ExpectNormal(v, 1, 0, 0, 1);

    // Two entries suffice, because the call above left two normals.
    const bool none[] = {false, false};
    EXPECT_NE(v.RemoveUnusedNormals(none), nullptr);
    EXPECT_EQ(v.GetRank(), 0);
}

TEST(VertexNormals, QueriesAgainstADirection)
{
    Vertex v;
    v.SetNormal(0, 1, 0, 0);
    v.SetNormal(1, 0, 1, 0);
    // The dot products with the two normals are 0.1 and 1, so the second wins. A zero direction
    // ties them, and index 0 is returned.
    EXPECT_EQ(v.FindNearestNormal(SMat(0.1, 1, 0)), 1);
    EXPECT_EQ(v.FindNearestNormal(SMat(0, 0, 0)), 0);
    // This direction is perpendicular to both normals and so within tolerance of neither.
    EXPECT_EQ(v.FindNormalGroupGeometric(SMat(0, 0, 1), 0.5), -1);
    EXPECT_EQ(v.FindNormalGroupGeometric(SMat(1, 0.1, 0), 0.5), 0);

    RangeR1 range;
    // The range spans the dot products of the direction with the normals, here 1 and 2.
    EXPECT_FALSE(v.GetNormalsRange(SMat(1, 2, 0), range));
    EXPECT_EQ(range.GetMin(), 1.0);
    EXPECT_EQ(range.GetMax(), 2.0);
    // The products are 0 and −1, and one negative product is enough; the direction below gives 0
    // twice and does not count as facing.
    EXPECT_TRUE(v.IsProxyFacing(SMat(0, -1, 0)));
    EXPECT_FALSE(v.IsProxyFacing(SMat(0, 0, 1)));

    // A point with products 0 and 1 is in front, one with −1 twice is behind, and one with 0 twice
    // lies on the planes.
    EXPECT_EQ(v.GetPointLocation(SMat(0, 1, 0)), Plane::locnFront);
    EXPECT_EQ(v.GetPointLocation(SMat(-1, -1, 0)), Plane::locnBehind);
    EXPECT_EQ(v.GetPointLocation(SMat(0, 0, 5)), Plane::locnOn);

    Vertex zeros(2);
    zeros.Reset(eValidLevelMove);
    // After the reset no normal qualifies as nearest, which gives −1, unlike the 0 for a zero
    // direction.
    EXPECT_EQ(zeros.FindNearestNormal(SMat(1, 0, 0)), -1);
}

TEST(VertexNormals, OffsetFollowsTheAverageNormal)
{
    Vertex v(0, 0, 0);
    v.SetNormal(0, 1, 0, 0);
    v.SetNormal(1, 0, 1, 0);
    // The average direction is (h, h, 0) with h = √0.5, so a distance of √2 moves the vertex by 1
    // in x and in y.
    v.Offset(std::sqrt(2.0));
    EXPECT_NEAR(v[0], 1, 1e-12);
    EXPECT_NEAR(v[1], 1, 1e-12);
}

} // namespace
} // namespace svgeom::testing
