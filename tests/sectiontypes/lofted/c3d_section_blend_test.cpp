// Two lofted sections blended along an edge share it without a gap.

#include "loft_fixture.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/sectiontypes/edged/edge_cell.h"
#include "svgeom/surface/cells/cell_side.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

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

/// The triangles of `section`, raised by `height` along z.
std::vector<TriangleCorners> RaisedTriangles(C3DSection& section, double height)
{
    std::vector<TriangleCorners> out = TrianglesOf(section);
    for (TriangleCorners& t : out) {
        for (Point& p : t) {
            p[2] += height;
        }
    }
    return out;
}

/// Two default lofts, one on top of the other, open where they meet.
struct StackedLofts
{
    /// By default the lower's seam points lie about three of the upper's sampling distances apart.
    explicit StackedLofts(int lowerResolution = 4, int upperResolution = 11)
    {
        OpenLoft(lower, lowerResolution, C3DSection::kEndEnd);
        MFrame raised;
        raised.Translate(kSeamHeight, 2);
        upper.SetFrame(raised);
        OpenLoft(upper, upperResolution, C3DSection::kStartEnd);
    }

    LoftScope scope;
    C3DSection lower;
    C3DSection upper;
};

TEST(LoftBlend, BlendedSectionsShareTheirEdgeWithoutAGap)
{
    // A fine section onto a coarse one's edge, and a coarse one onto a fine one's.
    for (const auto& [lowerResolution, upperResolution] : {std::pair{4, 11}, std::pair{11, 4}}) {
        SCOPED_TRACE(std::to_string(lowerResolution) + " below " + std::to_string(upperResolution));
        StackedLofts lofts(lowerResolution, upperResolution);
        C3DSection& upper = lofts.upper;
        // Sampled at different resolutions, the chords of the two round ends part.
        EXPECT_GT(SeamGap(TrianglesOf(lofts.lower), RaisedTriangles(upper, kSeamHeight)), 1e-3);

        CEdge* seam = lofts.lower.GetEdge(C3DSection::kEndEnd);
        ASSERT_NE(seam, nullptr);
        upper.BlendTo(seam, C3DSection::kStartEnd);
        EXPECT_EQ(upper.GetExeption(), nullptr);
        EXPECT_TRUE(upper.GetEdge(C3DSection::kStartEnd)->IsShared());

        const std::vector<TriangleCorners> below = TrianglesOf(lofts.lower);
        const std::vector<TriangleCorners> above = RaisedTriangles(upper, kSeamHeight);
        EXPECT_LT(SeamGap(below, above), 1e-9);
        // Each section is a disc, open only along the seam.
        const MeshAudit aboveAudit = Audit(above);
        EXPECT_EQ(aboveAudit.boundaryEdges, SeamSegments(above, kSeamHeight).size());
        EXPECT_EQ(aboveAudit.euler, 1);
        EXPECT_EQ(aboveAudit.degenerate, 0u);
        EXPECT_EQ(Audit(below).euler, 1);

        // Together they close a cylinder of radius 10 and height 20 along the same seam vertices.
        std::vector<TriangleCorners> both = below;
        both.insert(both.end(), above.begin(), above.end());
        const MeshAudit audit = Audit(both);
        EXPECT_TRUE(audit.closed);
        EXPECT_EQ(audit.euler, 2);
        constexpr double kCylinder = 2.0 * kSeamHeight * std::numbers::pi * 100.0;
        EXPECT_LT(audit.signedVolume, kCylinder);
        EXPECT_GT(audit.signedVolume, 0.99 * kCylinder);
    }
}

TEST(LoftBlend, ABlendThatCannotBeMeshedIsReportedNotThrown)
{
    // The lower's seam points lie about ten of the upper's sampling distances apart, farther than
    // a cell's mesher can step across.
    StackedLofts lofts(3, 30);
    EXPECT_NO_THROW(lofts.upper.BlendTo(lofts.lower.GetEdge(C3DSection::kEndEnd), C3DSection::kStartEnd));
    EXPECT_NE(lofts.upper.GetExeption(), nullptr);
    // What the failure left can still be read, and goes with the section.
    EXPECT_NE(lofts.upper.GetMesh(), nullptr);
}

/// How many of `edge`'s pieces lie on sides that an edge has taken over from their cells.
int TakenOverSides(const CEdge& edge)
{
    int count = 0;
    for (POSITION pos = edge.GetHeadPosition(); pos;) {
        const CSide* side = edge.GetNext(pos)->GetSide();
        count += side && side->m_bModified ? 1 : 0;
    }
    return count;
}

TEST(LoftBlend, AnEdgeTakesOverOnlyTheSidesItIsFittedOnto)
{
    StackedLofts lofts;
    // Listed in an edge, the far end's sides are still sampled by their cells.
    const CEdge* far = lofts.upper.GetEdge(C3DSection::kEndEnd);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(TakenOverSides(*far), 0);
    CEdge* fitted = lofts.upper.GetEdge(C3DSection::kStartEnd);
    ASSERT_NE(fitted, nullptr);
    for (POSITION pos = fitted->GetHeadPosition(); pos;) {
        EXPECT_TRUE(lofts.lower.GetEdge(C3DSection::kEndEnd)->FitCell(fitted->GetNext(pos), EdgePosn()));
    }
    EXPECT_EQ(TakenOverSides(*fitted), fitted->GetCount());
    EXPECT_EQ(TakenOverSides(*far), 0);
}

TEST(LoftBlend, FittedEdgeCellsKnowTheirPartnerUntilTheEdgeIsDetached)
{
    StackedLofts lofts;
    C3DSection& upper = lofts.upper;
    CEdge* seam = lofts.lower.GetEdge(C3DSection::kEndEnd);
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
