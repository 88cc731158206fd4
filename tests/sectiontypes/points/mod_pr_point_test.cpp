// Dragging a lofted section's profile point along its axis, and the axial view of the section.

#include "sectiontypes/lofted/loft_fixture.h"
#include "surface_fixture.h"
#include "svgeom/axial/elements/mod_pr_point.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/functions/axi_section.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/surface/lines/ln_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace svgeom::test {
namespace {

constexpr double kHalf = 2.0;

std::vector<C2DPoint> Square()
{
    return {C2DPoint(-kHalf, -kHalf), C2DPoint(kHalf, -kHalf), C2DPoint(kHalf, kHalf), C2DPoint(-kHalf, kHalf)};
}

std::vector<TriangleCorners> Sorted(std::vector<TriangleCorners> triangles)
{
    std::sort(triangles.begin(), triangles.end());
    return triangles;
}

/// The cross-section of a point at axial position z.
C2DPoint CrossAt(const CPrPoint& point, double z)
{
    SMat v;
    point.GetValAt(z, v);
    return C2DPoint(v[0], v[1]);
}

/// The vertices of a section's patches first to last − 1.
std::vector<SMat> PatchVertices(C3DSection& section, int first, int last)
{
    std::vector<SMat> out;
    for (int k = first; k < last; ++k) {
        for (const Simplex* s : SimplexesOf(*section.GetPatchMesh(k))) {
            for (int i = 0; i < 3; ++i) {
                out.push_back(s->GetVtx(i)->GetPoint());
            }
        }
    }
    return out;
}

/// The points of a that b holds too, each once.
std::vector<SMat> SharedVertices(const std::vector<SMat>& a, const std::vector<SMat>& b)
{
    std::vector<SMat> out;
    auto near = [](const SMat& p) { return [&p](const SMat& q) { return q.Dist(p) < 1e-9; }; };
    for (const SMat& p : a) {
        if (std::any_of(b.begin(), b.end(), near(p)) && std::none_of(out.begin(), out.end(), near(p))) {
            out.push_back(p);
        }
    }
    return out;
}

/// A square prism of the given height over `intervals` knot intervals, with the modifier
/// attached to its base and its first profile point.
class PointDrag : public testing::Test
{
protected:
    void Build(double height, int intervals)
    {
        BuildPrism(m_section, Square(), height, intervals, 7);
        m_point = m_section.GetGeometry().GetFirstPoint();
        m_mod.AttachBase(&m_section.GetBundle());
        m_mod.AttachPrPoint(m_point);
        m_mod.Init();
    }

    LoftScope m_scope;
    C3DSection m_section;
    CPrPoint* m_point = nullptr;
    ModPrPoint m_mod;
};

TEST_F(PointDrag, WheelAndSegmentFiguresFollowTheBase)
{
    Build(10.0, 1);
    EXPECT_TRUE(m_mod.IsValid());
    EXPECT_DOUBLE_EQ(m_mod.GetSegmLength(), 0.2);
    EXPECT_DOUBLE_EQ(m_mod.GetWheelWidth(), 0.2);
    EXPECT_DOUBLE_EQ(m_mod.CalculateWheelWidth(1, 4), 2.5);
    EXPECT_DOUBLE_EQ(m_mod.GetWheelWidth(), 2.5);
    EXPECT_EQ(m_mod.CalculateWheelWidth(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(m_mod.GetWheelWidth(), 2.5);
    // The clip volume runs along the axis from the first knot past the last by the wheel ratio.
    EXPECT_DOUBLE_EQ(m_mod.GetClip().GetRange(0).GetMin(), 0.0);
    EXPECT_DOUBLE_EQ(m_mod.GetClip().GetRange(0).GetMax(), 10.2);
    EXPECT_EQ(m_mod.AttachPrPoint(nullptr), m_point);
    EXPECT_FALSE(m_mod.IsValid());
}

TEST_F(PointDrag, ADragOnASegmentKeepsAwayFromItsKnots)
{
    Build(10.0, 1);
    SMat drag(-2.5, -2.25, 0.05);
    EXPECT_EQ(m_mod.Modify(m_mod.GetSegment(0), drag), eModsChanged);
    const C2DPoint at = CrossAt(*m_point, 0.2);
    EXPECT_NEAR(at.X(), -2.5, 1e-9);
    EXPECT_NEAR(at.Y(), -2.25, 1e-9);
}

// A segment shorter than the clearance from both its knots takes the drag at its middle: the
// drag stays on the segment, wherever along the axis it was made.
TEST_F(PointDrag, ADragOnAShortSegmentStaysOnIt)
{
    Build(10.0, 50); // segments of 0.2, a clearance of 0.2 from each knot
    const C2DPoint far = CrossAt(*m_point, 9.5);
    SMat drag(-2.5, -2.25, 9.5);
    EXPECT_EQ(m_mod.Modify(m_mod.GetSegment(0), drag), eModsChanged);
    const C2DPoint at = CrossAt(*m_point, 0.1);
    EXPECT_NEAR(at.X(), -2.5, 1e-9);
    EXPECT_NEAR(at.Y(), -2.25, 1e-9);
    EXPECT_NEAR(CrossAt(*m_point, 9.5).Dist(far), 0.0, 1e-12);
}

TEST_F(PointDrag, TheAttachedBaseWinsOverTheCurrentOne)
{
    Build(10.0, 1);
    C3DSection other;
    BuildPrism(other, Square(), 100.0, 1, 5);
    AxiBaseScope current(&other.GetBundle());
    ModPrPoint attached;
    attached.AttachBase(&m_section.GetBundle());
    attached.AttachPrPoint(m_point);
    EXPECT_EQ(attached.GetBase(), &m_section.GetBundle());
    EXPECT_DOUBLE_EQ(attached.GetSegmLength(), 0.2);
    SMat drag(-2.5, -2.25, 0.05);
    EXPECT_EQ(attached.Modify(attached.GetSegment(0), drag), eModsChanged);
    EXPECT_NEAR(CrossAt(*m_point, 0.2).X(), -2.5, 1e-9);

    ModPrPoint adopting;
    adopting.AttachPrPoint(m_point);
    EXPECT_EQ(adopting.GetBase(), &other.GetBundle());
}

TEST_F(PointDrag, DraggingAlongTheAxisChangesTheSolidAsItsCrossSectionsSay)
{
    Build(3.0, 3);
    m_section.GetGeometry().Push(m_point);
    SMat drag(-2.5, -2.25, 2.5);
    ASSERT_EQ(m_mod.Modify(m_mod.GetSegment(2), drag), eModsChanged);
    ASSERT_TRUE(m_section.Update());
    const C2DPoint at = CrossAt(*m_point, 2.5);
    EXPECT_NEAR(at.X(), -2.5, 1e-9);
    EXPECT_NEAR(at.Y(), -2.25, 1e-9);
    // The drag reshapes the profile only on the dragged segment's knot interval and its ends.
    for (const double knot : {0.0, 1.0}) {
        EXPECT_NEAR(CrossAt(*m_point, knot).X(), -kHalf, 1e-12) << knot;
    }

    // The dragged corner is the edge that the walls of the last and the first profile element
    // share (patch k belongs to element k / intervals). Each of its vertices lies where the
    // point's cross-section at its height says; between the last two knots it has moved out.
    const std::vector<SMat> corner =
        SharedVertices(PatchVertices(m_section, 3 * 3, 4 * 3), PatchVertices(m_section, 0, 3));
    int onCorner = 0;
    double largestMove = 0.0;
    for (const SMat& v : corner) {
        const C2DPoint cross = CrossAt(*m_point, v[2]);
        EXPECT_NEAR(v[0], cross.X(), 1e-9) << v[2];
        EXPECT_NEAR(v[1], cross.Y(), 1e-9) << v[2];
        largestMove = std::max(largestMove, std::hypot(v[0] + kHalf, v[1] + kHalf));
        ++onCorner;
    }
    EXPECT_GT(onCorner, 3);
    EXPECT_GT(largestMove, 0.3);
    const MeshAudit audit = Audit(TrianglesOf(m_section));
    EXPECT_TRUE(audit.closed);
}

TEST_F(PointDrag, ARefusedDragChangesNothing)
{
    Build(3.0, 3);
    const std::vector<TriangleCorners> before = Sorted(TrianglesOf(m_section));
    SMat drag(-2.5, -2.25, 2.5);
    EXPECT_EQ(m_mod.Modify(nullptr, drag), eModsRejected);
    EXPECT_EQ(m_mod.Modify(m_section.GetGeometry().GetElement(0), drag), eModsRejected);
    ModPrPoint baseless;
    baseless.AttachPrPoint(m_point);
    baseless.AttachBase(nullptr);
    EXPECT_EQ(baseless.Modify(baseless.GetSegment(2), drag), eModsRejected);
    m_section.Update();
    EXPECT_EQ(Sorted(TrianglesOf(m_section)), before);
    EXPECT_NEAR(CrossAt(*m_point, 2.5).X(), -kHalf, 1e-12);
}

TEST(LoftPointModel, FollowsTheCurrentProfilePoint)
{
    LoftScope scope;
    C3DSection section;
    BuildPrism(section, Square(), 3.0, 3, 5);
    ModPrPoint& model = section.GetModPoint();
    EXPECT_EQ(model.GetBase(), &section.GetBundle());
    GLColor active(0.0F, 0.0F, 0.0F);
    model.GetElemColor(eAspectAlternate, eEditorStateActive, active);
    EXPECT_EQ(active.G(), C3DSection::kPointModelColor[1]);

    CPrPoint* point = section.GetGeometry().GetFirstPoint();
    section.SetCurPrPoint(point);
    EXPECT_EQ(model.GetPrPoint(), point);
    EXPECT_DOUBLE_EQ(model.GetSegmLength(), 3.0 / ModPrPoint::kSegmentCount);
    section.SetCurPrPoint(nullptr);
    EXPECT_EQ(model.GetPrPoint(), nullptr);
    EXPECT_FALSE(model.IsValid());
}

TEST(AxiSection, ASectionOfAnotherKindLeavesTheViewEmpty)
{
    MeshSection mesh;
    AxiSection view;
    view.SetSection(&mesh);
    EXPECT_EQ(view.GetSection(), nullptr);
    EXPECT_EQ(view.GetBundle(), nullptr);
    EXPECT_EQ(view.GetCrossPosn(), 0.0);
    MLineStrip strip;
    EXPECT_FALSE(view.GetCrossection(strip));
    void* out = &view;
    EXPECT_EQ(view.QueryInterface(IUnknown::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(view.QueryInterface(IUnknown::kIid, nullptr), status::kBadArgument);
}

TEST(AxiSection, CreatingACrossSectionLeavesTheGlobalStateAsItWas)
{
    LoftScope scope;
    C3DSection section;
    BuildPrism(section, Square(), 3.0, 3, 5);
    C3DSection other;
    BuildPrism(other, Rectangle(1.0, 1.0), 2.0, 1, 5);
    other.SetGlobalCurrent(true, /*push=*/false);
    const CAxiBase* base = theState.m_pBase;
    const CBundle* bundle = theState.m_pBundle;
    const CBundleMorphism* morphism = theState.m_pMorphism;

    AxiSection view;
    view.SetSection(&section);
    EXPECT_EQ(view.GetBundle(), &section.GetBundle());
    view.SetCrossPosn(1.5);
    EXPECT_DOUBLE_EQ(view.GetCrossPosn(), 1.5);
    MLineStrip strip;
    view.CreateCrossection(strip);
    EXPECT_EQ(strip.GetConnectorCount(), 4);
    EXPECT_EQ(theState.m_pBase, base);
    EXPECT_EQ(theState.m_pBundle, bundle);
    EXPECT_EQ(theState.m_pMorphism, morphism);
}

} // namespace
} // namespace svgeom::test
