/*
 * Sweeps profile points, lines and arcs along a bundle of two knot intervals and checks the
 * surface patches that result. The fixture supplies two end points, (2, 0) and (0, 2), and each
 * test wires its own line or arc between them, so expected positions follow from linear blending.
 * Many checks compare pointers rather than coordinates, because neighbouring elements must share
 * the same swept edge and not just coincide. Each element is detached from its points before it is
 * released, since the fixture owns those points.
 */
#include "patch_fixture.h"
#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/surface/lines/ln_point_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace svgeom {
namespace {

/// Profile points and lines over a bundle of two knot intervals, 0 to 10.
class ProfilePatches : public testing::Test
{
protected:
    ProfilePatches()
    {
        m_bundle.Init(0.0, 10.0, 2);
        m_p = MakePoint(2.0, 0.0);
        m_q = MakePoint(0.0, 2.0);
    }

    std::unique_ptr<CPrPoint> MakePoint(double a, double b)
    {
        auto point = std::make_unique<CPrPoint>(eCoordCartesian, eLineElemLine, &m_bundle);
        point->Init(false);
        point->Set(a, b);
        return point;
    }

    /// Binds the line to both points and builds its patches.
    void Wire(CPrLine& line)
    {
        // Init comes last so that the ends and the bundle are already in place when the patches
        // are built.
        line.SetP(m_p.get());
        line.SetQ(m_q.get());
        line.AttachBundle(&m_bundle);
        line.Init();
    }

    // Declaration order matters: members are destroyed in reverse, so the points go before the
    // bundle they were given, and the global sampling state is reset last.
    test::SamplingScope m_sampling{1.0};
    CBundle m_bundle;
    std::unique_ptr<CPrPoint> m_p;
    std::unique_ptr<CPrPoint> m_q;
};

TEST_F(ProfilePatches, PointsSweepOneLinePerKnotInterval)
{
    const LnPointStrip& strip = *m_p->GetStrip();
    ASSERT_EQ(strip.GetSize(), 2);
    SMat at;
    m_p->GetLnPoint(1)->GetPoint(7.5, at, true);
    EXPECT_NEAR(at.Dist(SMat(2.0, 0.0, 7.5)), 0.0, 1e-12);
    // Both links meet at z = 5 in one shared point object.
    EXPECT_EQ(strip.GetAt(0)->GetQ(), strip.GetAt(1)->GetP());
    EXPECT_TRUE(m_p->IsValidGeometry());
    EXPECT_THROW(m_p->GetLnPoint(2), CInvalidArgException);
}

TEST_F(ProfilePatches, LinePatchesRestOnTheirPointsSweptLines)
{
    auto line = std::make_unique<CPrLine>();
    Wire(*line);
    ASSERT_EQ(line->GetLnLineCount(), 2);
    for (int i = 0; i < 2; ++i) {
        CLnLine* patch = line->GetLnLine(i);
        EXPECT_EQ(patch->GetEdgeP(), m_p->GetLnPoint(i));
        EXPECT_EQ(patch->GetEdgeQ(), m_q->GetLnPoint(i));
        SMat middle;
        patch->GetPointAt(0.5, 0.5, middle);
        // Halfway between (2, 0) and (0, 2) is (1, 1); the intervals' midpoints lie at z = 2.5 and
        // 7.5.
        EXPECT_NEAR(middle.Dist(SMat(1.0, 1.0, 2.5 + 5.0 * i)), 0.0, 1e-12);
    }
    // Asked to create both ends, the element gets edges of its own instead of the profile points'
    // swept lines.
    std::unique_ptr<CLnLine> own(line->CreateLnElement(1, eLineCreateBothEnds));
    ASSERT_NE(own->GetEdgeP(), nullptr);
    EXPECT_NE(own->GetEdgeP(), m_p->GetLnPoint(1));
    SMat corner;
    own->GetPointAt(1.0, 1.0, corner);
    EXPECT_NEAR(corner.Dist(SMat(0.0, 2.0, 10.0)), 0.0, 1e-12);
    line->SetQ(nullptr);
    line->SetP(nullptr);
    line.release()->Release();
}

TEST_F(ProfilePatches, ArcPatchesBendThroughTheCurvature)
{
    auto arc = std::make_unique<CPrArc>();
    Wire(*arc);
    ASSERT_EQ(arc->GetLnLineCount(), 2);
    auto* patch = dynamic_cast<CLnArc*>(arc->GetLnLine(0));
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->GetCurvFunc(), arc->GetCurvature().GetAt(0));
    EXPECT_TRUE(arc->IsValidGeometry(-1, 0));
    arc->SetQ(nullptr);
    arc->SetP(nullptr);
    arc.release()->Release();
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

/// Breaking a line across blends its patch at t into a new point, which the line now ends at and
/// the new element starts from; the surface stays where it was.
TEST_F(ProfilePatches, BreakingALineBlendsItsPatchIntoANewPoint)
{
    auto* line = new CPrLine;
    Wire(*line);
    CPrLine* second = line->BreakAt(0.25);
    ASSERT_NE(second, nullptr);
    CPrPoint* middle = second->GetP();
    EXPECT_EQ(line->GetQ(), middle);
    EXPECT_EQ(second->GetQ(), m_q.get());
    SMat at;
    middle->GetPointAt(5.0, at);
    // A quarter of the way from (2, 0) to (0, 2): 2 - 0.25 * 2 = 1.5 and 0.25 * 2 = 0.5.
    EXPECT_NEAR(at.Dist(SMat(1.5, 0.5, 5.0)), 0.0, 1e-12);
    ASSERT_EQ(second->GetLnLineCount(), 2);
    EXPECT_EQ(second->GetLnLine(1)->GetEdgeP(), middle->GetLnPoint(1));
    EXPECT_EQ(line->GetLnLine(1)->GetEdgeQ(), middle->GetLnPoint(1));
    SMat onOld;
    // The first parameter runs along the axis, the second from P to Q, so 1.0 lands on the new
    // shared edge.
    line->GetLnLine(0)->GetPointAt(0.5, 1.0, onOld);
    EXPECT_NEAR(onOld.Dist(SMat(1.5, 0.5, 2.5)), 0.0, 1e-12);

    // Both lines let go of the middle point before it is released.
    second->SetP(nullptr);
    second->SetQ(nullptr);
    second->Release();
    line->SetP(nullptr);
    line->SetQ(nullptr);
    line->Release();
    middle->Release();
}

} // namespace
} // namespace svgeom
