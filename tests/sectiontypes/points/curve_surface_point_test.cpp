// Chains of surface points across a mesh: the cleaning steps and the debug section.

#include "support/unit_cube_section.h"
#include "surface_fixture.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/surface/points/curve_surface_point.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace svgeom::test {
namespace {

/// A chain over the unit cube's triangles, named by letters: 'A' is the first triangle, 'B' the
/// second; each point lies at its triangle's centre, shifted along x by its index so that no two
/// coincide.
class Chain : public testing::Test
{
protected:
    ~Chain() override { m_section->Release(); }

    void Make(const std::string& letters)
    {
        const std::vector<Simplex*> simplexes = SimplexesOf(*m_section->GetMesh());
        for (std::size_t i = 0; i < letters.size(); ++i) {
            Simplex* s = simplexes[static_cast<std::size_t>(letters[i] - 'A')];
            auto* point = new SurfacePoint(PointOnTriangle(*m_section, s));
            point->pt() += SMat(0.01 * static_cast<double>(i), 0.0, 0.0);
            point->SetData(static_cast<DWORD>(i));
            m_chain.AddTail(point);
        }
    }

    /// The original indices of the points left, in order.
    std::vector<DWORD> Kept() const
    {
        std::vector<DWORD> out;
        for (POSITION p = m_chain.GetHeadPosition(); p;) {
            out.push_back(m_chain.GetNext(p)->GetData());
        }
        return out;
    }

    MeshSection* m_section = NewUnitCubeSection();
    CurveSurfacePoint m_chain;
};

TEST_F(Chain, RedundantPointsInsideARunOnOneTriangleGo)
{
    const std::vector<std::pair<std::string, std::vector<DWORD>>> kCases = {
        {"AAAABBB", {0, 3, 4, 6}}, {"AAA", {0, 2}}, {"ABA", {0, 1, 2}}, {"A", {0}}, {"AAB", {0, 1, 2}}, {"", {}},
    };
    for (const auto& [letters, kept] : kCases) {
        SCOPED_TRACE(letters);
        m_chain.DeleteAll();
        Make(letters);
        m_chain.RemoveRedundant();
        EXPECT_EQ(Kept(), kept);
    }
}

TEST_F(Chain, CoincidingPointsAreMeasuredFromTheLastKept)
{
    for (const double x : {0.0, 0.6e-6, 1.2e-6}) {
        m_chain.AddTail(new SurfacePoint(SMat(x, 0.0, 0.0)));
        m_chain.GetTail()->SetData(static_cast<DWORD>(m_chain.GetCount() - 1));
    }
    m_chain.RemoveCoinsiding();
    EXPECT_EQ(Kept(), (std::vector<DWORD>{0, 2}));
}

TEST_F(Chain, PointsOffTheirTriangleGoUnlessTheyAreEndsOrFar)
{
    Make("AAAAA");
    // Stored globally, as the intersection code stores them; the frame is the identity.
    POSITION p = m_chain.GetHeadPosition();
    m_chain.GetNext(p);
    SurfacePoint* off = m_chain.GetNext(p);
    // Out of the triangle in its plane, but nearer than twice its size to the point before.
    off->pt() += SMat(0.0, -2.0, 0.0);
    // Farther than twice the triangle's size from the last point kept: snapped into it.
    SurfacePoint* far = m_chain.GetNext(p);
    far->pt() += SMat(0.0, -5.0, 0.0);
    SurfacePoint* tail = m_chain.GetTail();
    tail->pt() += SMat(0.0, -2.0, 0.0);
    m_chain.RemoveIncorrectLocationPoints();
    EXPECT_EQ(Kept(), (std::vector<DWORD>{0, 2, 3, 4}));
    EXPECT_NE(far->GetSimplex()->GetPointLocation(far->pt()), SimplPointBase::locnOutside);
    // The tail lies nearest to a corner of its triangle's boundary, the head to a side.
    EXPECT_EQ(m_chain.GetTail()->GetSimplex()->GetPointLocation(m_chain.GetTail()->pt()), SimplPointBase::locnCorner);
    EXPECT_EQ(m_chain.GetHead()->GetSimplex()->GetPointLocation(m_chain.GetHead()->pt()), SimplPointBase::locnSide);
}

TEST_F(Chain, DumpShowsThePointsWithTheFirstMarked)
{
    std::unique_ptr<SegmentStripSection, void (*)(SegmentStripSection*)> empty(
        m_chain.CreateDump(), [](SegmentStripSection* s) { s->Release(); });
    EXPECT_EQ(empty->GetPointCount(), 0);
    Make("AB");
    std::unique_ptr<SegmentStripSection, void (*)(SegmentStripSection*)> dump(
        m_chain.CreateDump(), [](SegmentStripSection* s) { s->Release(); });
    ASSERT_EQ(dump->GetPointCount(), 2);
    EXPECT_TRUE(dump->GetPointRef(1)->Is(m_chain.GetTail()->pt()));
    EXPECT_EQ(dump->GetLineWidth(), CurveSurfacePoint::kDumpLineWidth);
    GLColor colour(0.0F, 0.0F, 0.0F);
    dump->GetPointColor(0, colour);
    EXPECT_EQ(colour.G(), 0.5F);
}

} // namespace
} // namespace svgeom::test
