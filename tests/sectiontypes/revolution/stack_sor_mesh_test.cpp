// The bands of revolved profile elements: closed solids with their volumes, fans at the axis,
// normals at creases and on the axis, wires and the context answers.

#include "revolution_fixture.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace svgeom {
namespace {

using test::AddProfile;
using test::AuditMesh;
using test::Prepare;
using test::Revolve;

/// (S/2)·sin(2π/S): the area of the S-gon inscribed in the unit circle.
double PolygonArea(int slices)
{
    return 0.5 * slices * std::sin(2.0 * std::numbers::pi / slices);
}

struct Solid
{
    const char* name;
    std::initializer_list<std::pair<double, double>> profile;
    double volumeFactor; ///< the volume over the inscribed polygon's area
    int trianglesPerSlice;
};

TEST(StackSOR, RevolvedProfilesRunningTowardsMinusZAreClosedOutwardSolids)
{
    // The profile runs from the top of the axis outward, down the side and back to the axis.
    const Solid solids[] = {
        {"cylinder r 1 h 2", {{2, 0}, {2, 1}, {0, 1}, {0, 0}}, 2.0, 6},
        {"cone r 1 h 2", {{2, 0}, {0, 1}, {0, 0}}, 2.0 / 3.0, 4},
    };
    for (const Solid& solid : solids) {
        SCOPED_TRACE(solid.name);
        Section owner;
        owner.SetResolution(15);
        SORStrip strip;
        strip.SetOwnerSection(&owner);
        AddProfile(strip, solid.profile);
        Prepare(strip, SORStrip::kDefaultMaxSimplexSize);
        ASSERT_TRUE(strip.IsValid());
        // Resolution 15 at radius 1: twice 15 rounded up to a multiple of four wires.
        ASSERT_EQ(strip.GetSliceCount(), 32);
        Mesh mesh;
        Revolve(strip, mesh);
        const test::MeshAudit audit = AuditMesh(mesh);
        EXPECT_TRUE(audit.closed);
        EXPECT_EQ(audit.euler, 2);
        EXPECT_EQ(audit.degenerate, 0U);
        EXPECT_EQ(audit.triangles, static_cast<std::size_t>(solid.trianglesPerSlice * 32));
        const double volume = solid.volumeFactor * PolygonArea(32);
        EXPECT_NEAR(audit.signedVolume, volume, 1e-9);
        mesh.RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
    }
    EXPECT_NEAR(2.0 * PolygonArea(32), 6.242890, 1e-6);
}

TEST(StackSOR, AClosedProfileClosesOntoItsFirstRing)
{
    // A regular octagon of circumradius 1 about the circle of radius 3, running towards −z on its
    // outer side.
    constexpr int kSides = 8;
    SORStrip strip;
    MLineStrip& profile = strip.GetMLineStrip();
    for (int k = 0; k < kSides; ++k) {
        const double a = 2.0 * std::numbers::pi * k / kSides;
        profile.AddPoint(-std::sin(a), 3.0 + std::cos(a), MLineStrip::eKindLine, /*atHead=*/false);
    }
    ASSERT_NE(profile.CloseLoop(/*reverseFirst=*/false), nullptr);
    Prepare(strip, SORStrip::kDefaultMaxSimplexSize);
    ASSERT_TRUE(strip.IsClosed());
    const int slices = strip.GetSliceCount();
    Mesh mesh;
    Revolve(strip, mesh);
    const test::MeshAudit audit = AuditMesh(mesh);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 0);
    EXPECT_EQ(audit.degenerate, 0U);
    // Each slice's cross-section is the polygon of the profile, its area (8/2)·sin(2π/8), turned
    // at its centroid's radius 3 with the S-gon's area in place of the circle's.
    const double profileArea = 0.5 * kSides * std::sin(2.0 * std::numbers::pi / kSides);
    EXPECT_NEAR(audit.signedVolume, 3.0 * 2.0 * PolygonArea(slices) * profileArea, 1e-9);
    mesh.RemoveAll(true, true);
}

TEST(StackSOR, AProfileRunningTowardsPlusZFacesTheAxis)
{
    SORStrip strip;
    AddProfile(strip, {{0, 0}, {0, 1}, {2, 1}, {2, 0}});
    Prepare(strip, SORStrip::kDefaultMaxSimplexSize);
    Mesh mesh;
    Revolve(strip, mesh);
    const test::MeshAudit audit = AuditMesh(mesh);
    EXPECT_TRUE(audit.closed);
    EXPECT_NEAR(audit.signedVolume, -2.0 * PolygonArea(strip.GetSliceCount()), 1e-9);
    mesh.RemoveAll(true, true);
}

TEST(StackSOR, APartialRangeReachesItsEndAngleWithoutWrappingRound)
{
    SORStrip strip;
    AddProfile(strip, {{2, 1}, {0, 1}});
    strip.SetRange(0.0, std::numbers::pi);
    Prepare(strip, SORStrip::kDefaultMaxSimplexSize);
    const int slices = strip.GetSliceCount();
    ASSERT_EQ(strip.GetHead()->GetRingSize(), slices + 1);
    Mesh mesh;
    Revolve(strip, mesh);
    const test::MeshAudit audit = AuditMesh(mesh);
    EXPECT_EQ(audit.triangles, static_cast<std::size_t>(4 * slices));
    // Half a cylinder of height 2: S quads over chords of the half turn, no quad across it.
    EXPECT_NEAR(audit.area, 2.0 * slices * 2.0 * std::sin(std::numbers::pi / (2 * slices)), 1e-9);
    EXPECT_FALSE(audit.closed);
    bool reachesEnd = false;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            const SMat& p = s->GetVtx(k)->GetPoint();
            reachesEnd = reachesEnd || (std::abs(p[0] + 1.0) < 1e-12 && std::abs(p[1]) < 1e-12);
        }
    }
    EXPECT_TRUE(reachesEnd);
    mesh.RemoveAll(true, true);
}

/// The normal that corner k of the triangle uses.
SMat CornerNormal(const Simplex* s, int k)
{
    SMat n;
    s->GetVtx(k)->GetNormal(s->GetNormalIndex(k), n);
    return n;
}

TEST(StackSOR, AxisVerticesCarryANormalPerSliceAndCreasesOnePerSide)
{
    SORStrip strip;
    AddProfile(strip, {{2, 0}, {2, 1}, {0, 1}, {0, 0}});
    Prepare(strip, SORStrip::kDefaultMaxSimplexSize);
    Mesh mesh;
    Revolve(strip, mesh);
    const int slices = strip.GetSliceCount();
    int rimCorners = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        bool allOnTop = true;
        for (int k = 0; k < 3; ++k) {
            allOnTop = allOnTop && std::abs(s->GetVtx(k)->GetPoint()[2] - 2.0) < 1e-12;
        }
        for (int k = 0; k < 3; ++k) {
            const Vertex* v = s->GetVtx(k);
            const SMat& p = v->GetPoint();
            const double r = std::hypot(p[0], p[1]);
            if (r < StackSOR::kAxisTolerance) {
                EXPECT_EQ(v->GetRank(), slices);
            }
            if (std::abs(r - 1.0) > 1e-12 || std::abs(p[2] - 2.0) > 1e-12) {
                continue;
            }
            // The top rim is a crease: the disk sees +z there, the side the radial direction.
            ++rimCorners;
            EXPECT_EQ(v->GetRank(), 2);
            const SMat n = CornerNormal(s, k);
            if (allOnTop) {
                EXPECT_NEAR(n[2], 1.0, 1e-12);
            } else {
                EXPECT_NEAR(n[2], 0.0, 1e-12);
                EXPECT_NEAR(n[0] * p[0] + n[1] * p[1], 1.0, 1e-12);
            }
        }
    }
    // Each rim vertex is a corner of two fan triangles and three side triangles.
    EXPECT_EQ(rimCorners, 5 * slices);
    mesh.RemoveAll(true, true);
}

TEST(StackSOR, AnApexOfManySlicesGivesEachTriangleANormalOfItsOwnSlice)
{
    // A cone from its apex at z = 1 to its base, with more slices than a corner's normal index
    // byte can tell apart.
    Section owner;
    owner.SetResolution(150);
    SORStrip strip;
    strip.SetOwnerSection(&owner);
    AddProfile(strip, {{1, 0}, {0, 1}, {0, 0}});
    Prepare(strip, SORStrip::kDefaultMaxSimplexSize);
    const int slices = strip.GetSliceCount();
    ASSERT_GT(slices, 256);
    Mesh mesh;
    Revolve(strip, mesh);
    const test::MeshAudit audit = AuditMesh(mesh);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_NEAR(audit.signedVolume, PolygonArea(slices) / 3.0, 1e-9);
    // Slices beyond the normals that a valid vertex holds share them with their neighbours.
    const int share = (slices + Vertex::kMaxRank - 1) / Vertex::kMaxRank;
    const double bound = 0.5 * share * 2.0 * std::numbers::pi / slices + 1e-9;
    int apexCorners = 0;
    int invalidCorners = 0;
    double worst = 0.0;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            const Vertex* v = s->GetVtx(k);
            invalidCorners += v->IsValid() ? 0 : 1;
            const SMat& p = v->GetPoint();
            if (std::hypot(p[0], p[1]) >= StackSOR::kAxisTolerance || p[2] < 0.5) {
                continue;
            }
            // The fan's second corner lies at the angle of the triangle's slice.
            ++apexCorners;
            const SMat n = CornerNormal(s, k);
            const SMat& at = s->GetVtx(1)->GetPoint();
            const double off =
                std::remainder(std::atan2(n[1], n[0]) - std::atan2(at[1], at[0]), 2.0 * std::numbers::pi);
            worst = std::max(worst, std::abs(off));
        }
    }
    EXPECT_EQ(apexCorners, slices);
    EXPECT_EQ(invalidCorners, 0);
    EXPECT_LE(worst, bound) << "the largest turn of an apex normal away from its slice";
    mesh.RemoveAll(true, true);
}

TEST(StackSOR, ASegmentOnTheAxisMakesNothing)
{
    SORStrip strip;
    AddProfile(strip, {{3, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}});
    Prepare(strip, SORStrip::kDefaultMaxSimplexSize);
    Mesh mesh;
    Revolve(strip, mesh);
    const test::MeshAudit audit = AuditMesh(mesh);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.degenerate, 0U);
    EXPECT_EQ(audit.triangles, static_cast<std::size_t>(6 * strip.GetSliceCount()));
    mesh.RemoveAll(true, true);
}

TEST(StackSOR, ContextCountsOvercountPolesAndCollectsEverySecondOrFourthSlice)
{
    SORStrip strip;
    AddProfile(strip, {{2, 0}, {2, 1}, {0, 1}, {0, 0}});
    Prepare(strip, SORStrip::kDefaultMaxSimplexSize);
    const int slices = strip.GetSliceCount();
    ObjectContext count(ObjectContext::eParamCountSimplexes);
    strip.GetContext(count);
    // (2n + 2)·S per element with n = 0, 1, 0 interior samples: 8S, though the fans make 2S.
    EXPECT_EQ(count.m_nResult, 8 * slices);

    for (const auto& [sliceCount, visited] : {std::pair{12, 7}, std::pair{16, 5}}) {
        SCOPED_TRACE(sliceCount);
        strip.UpdateTable(sliceCount);
        for (POSITION pos = strip.GetHeadPosition(); pos;) {
            strip.GetNext(pos)->SetSlices(sliceCount, 4);
        }
        CPtrList records;
        ObjectContext collect(ObjectContext::eParamCollectVertices);
        collect.m_nResult2 = reinterpret_cast<LONG_PTR>(&records);
        strip.GetHead()->GetContext(collect);
        // The top disk has its two ends as samples.
        EXPECT_EQ(records.GetCount(), 2 * visited);
        // Slice S is slice 0 on a full circle; the disk's normal is +z.
        std::vector<const float*> all;
        for (POSITION at = records.GetHeadPosition(); at;) {
            all.push_back(static_cast<const float*>(records.GetNext(at)));
        }
        const float* rimStart = all[static_cast<std::size_t>(visited)];
        for (int k = 0; k < 6; ++k) {
            EXPECT_FLOAT_EQ(all.back()[k], rimStart[k]);
        }
        EXPECT_FLOAT_EQ(rimStart[5], 1.0F);
        while (!records.IsEmpty()) {
            delete[] static_cast<float*>(records.RemoveHead());
        }
    }
}

TEST(StackSOR, ParametricWiresAreMeridiansAndParallelsSeparatedByMinusOne)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {2, 1}});
    Prepare(strip, SORStrip::kDefaultMaxSimplexSize);
    StackSOR* element = strip.GetHead();
    const int slices = element->GetSliceCount();
    const int wires = element->GetWireCount();
    const int n = element->GetInteriorCount();
    ASSERT_EQ(n, 1);
    SegmentStripSection section;
    element->AddParametricWires(&section, /*withEnd=*/true);
    const int points = (n + 2) * wires + 2 * (slices + 1);
    ASSERT_EQ(section.GetPointCount(), points);
    const std::vector<std::int32_t>& refs = section.GetReferences();
    ASSERT_EQ(section.GetRefCount(), points + wires + 2);
    int separators = 0;
    for (const std::int32_t ref : refs) {
        separators += ref == StackSOR::kWireSeparator ? 1 : 0;
    }
    EXPECT_EQ(separators, wires + 2);
    EXPECT_EQ(refs[static_cast<std::size_t>(n + 2)], StackSOR::kWireSeparator);
    // The start parallel closes on a full circle: its last point is its first.
    const int parallel = (n + 2) * wires;
    const std::vector<SMat>& xyz = section.GetPoints();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(xyz[static_cast<std::size_t>(parallel)][k], xyz[static_cast<std::size_t>(parallel + slices)][k],
                    1e-12);
    }

    StackSOR bare;
    bare.AddParametricWires(&section, false);
    bare.AddParametricWires(nullptr, false);
    EXPECT_EQ(section.GetPointCount(), points);
}

} // namespace
} // namespace svgeom
