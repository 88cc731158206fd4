// Two lofted sections blended along an edge share it without a gap.

#include "loft_fixture.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/sectiontypes/edge.h"
#include "svgeom/sectiontypes/edge_cell.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom::test {
namespace {

constexpr double kSeamHeight = 10.0;

/// The edges of triangles that lie on the plane z = height.
std::vector<std::array<Point, 2>> SeamSegments(const std::vector<TriangleCorners>& triangles, double height)
{
    std::vector<std::array<Point, 2>> out;
    for (const TriangleCorners& t : triangles) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Point& a = t[i];
            const Point& b = t[(i + 1) % 3];
            if (std::abs(a[2] - height) < 1e-9 && std::abs(b[2] - height) < 1e-9) {
                out.push_back({a, b});
            }
        }
    }
    return out;
}

double DistanceToSegment(const Point& p, const std::array<Point, 2>& s)
{
    Point d{};
    Point w{};
    double dd = 0.0;
    double wd = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        d[i] = s[1][i] - s[0][i];
        w[i] = p[i] - s[0][i];
        dd += d[i] * d[i];
        wd += w[i] * d[i];
    }
    const double t = dd > 0.0 ? std::clamp(wd / dd, 0.0, 1.0) : 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double e = w[i] - t * d[i];
        sum += e * e;
    }
    return std::sqrt(sum);
}

/// How far the farthest seam vertex of `upper` lies from the seam polyline of `lower`.
double SeamGap(const std::vector<TriangleCorners>& lower, const std::vector<TriangleCorners>& upper)
{
    const auto polyline = SeamSegments(lower, kSeamHeight);
    double gap = 0.0;
    for (const auto& segment : SeamSegments(upper, kSeamHeight)) {
        for (const Point& p : segment) {
            double nearest = 1e300;
            for (const auto& s : polyline) {
                nearest = std::min(nearest, DistanceToSegment(p, s));
            }
            gap = std::max(gap, nearest);
        }
    }
    return gap;
}

/// The default loft at one resolution, its end `open` uncovered and remeshed.
void OpenLoft(C3DSection& section, int resolution, int open)
{
    section.SetResolution(resolution);
    section.InitDefaultGeometry();
    section.InitEx();
    section.CoverEdge(open, false);
    section.UpdateMesh(open, eAspectMesh);
}

// TODO(MeshEdge): the fitted sides keep the lower section's points through the remesh, but those
// segments are about three of the upper section's sampling distances long, and the corner step
// gives up next to a neighbour farther than 2.2 of them (the parameter placement fails as well), so
// the remesh of the first fitted cell throws. Enable this test once the mesher meshes a cell whose
// side is much coarser than its sampling distance.
TEST(LoftBlend, DISABLED_BlendedSectionsShareTheirEdgeWithoutAGap)
{
    LoftScope scope;
    C3DSection lower;
    OpenLoft(lower, 4, C3DSection::kEndEnd);
    C3DSection upper;
    MFrame raised;
    raised.Translate(kSeamHeight, 2);
    upper.SetFrame(raised);
    OpenLoft(upper, 11, C3DSection::kStartEnd);
    auto upperTriangles = [&upper] {
        std::vector<TriangleCorners> out = TrianglesOf(upper);
        for (TriangleCorners& t : out) {
            for (Point& p : t) {
                p[2] += kSeamHeight;
            }
        }
        return out;
    };
    // Sampled at different resolutions, the chords of the two round ends part.
    EXPECT_GT(SeamGap(TrianglesOf(lower), upperTriangles()), 1e-3);

    CEdge* seam = lower.GetEdge(C3DSection::kEndEnd);
    ASSERT_NE(seam, nullptr);
    upper.BlendTo(seam, C3DSection::kStartEnd);
    EXPECT_TRUE(upper.GetEdge(C3DSection::kStartEnd)->IsShared());
    EXPECT_LT(SeamGap(TrianglesOf(lower), upperTriangles()), 1e-9);
    EXPECT_EQ(Audit(upperTriangles()).boundaryEdges, SeamSegments(upperTriangles(), kSeamHeight).size());
}

TEST(LoftBlend, FittedEdgeCellsKnowTheirPartnerUntilTheEdgeIsDetached)
{
    LoftScope scope;
    C3DSection lower;
    OpenLoft(lower, 4, C3DSection::kEndEnd);
    C3DSection upper;
    MFrame raised;
    raised.Translate(kSeamHeight, 2);
    upper.SetFrame(raised);
    OpenLoft(upper, 11, C3DSection::kStartEnd);
    CEdge* seam = lower.GetEdge(C3DSection::kEndEnd);
    ASSERT_NE(seam, nullptr);
    // The fit of a blend, without the remesh that follows it.
    CEdge* fitted = upper.GetEdge(C3DSection::kStartEnd);
    ASSERT_NE(fitted, nullptr);
    for (POSITION pos = fitted->GetHeadPosition(); pos;) {
        EXPECT_TRUE(seam->FitCell(fitted->GetNext(pos), EdgePosn()));
    }
    auto partners = [fitted] {
        int count = 0;
        for (POSITION pos = fitted->GetHeadPosition(); pos;) {
            count += fitted->GetNext(pos)->GetPartnerEdge() != nullptr ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(partners(), fitted->GetCount());
    upper.DetachEdge(nullptr);
    EXPECT_EQ(partners(), 0);
}

} // namespace
} // namespace svgeom::test
