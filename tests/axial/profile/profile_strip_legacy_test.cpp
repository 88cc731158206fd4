/*
 * Sends profile strips through the legacy strip classes and back, and checks that the points,
 * elements and cross-section shape survive. The fixture builds m_strip closed or open, CopyToOg
 * writes it into the strip of m_geometry, and a second strip is initialised from that geometry.
 * Initialising has two stages: the geometry overload reads the legacy lists, then the bundle
 * overload readies the strip, as the build helpers also do. The other tests cover a repeated copy,
 * a geometry with no usable strip, and a legacy line whose end is not a point of its strip.
 */
#include "axial/legacy_axial_fixture.h"
#include "axial/strip_shape.h"
#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_profile_strip.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace svgeom {
namespace {

using test::StripShape;

class ProfileStripLegacy : public test::LegacyAxialFixture
{
protected:
    void SetUp() override
    {
        LegacyAxialFixture::SetUp();
        PrLineStrip::InitClass();
        m_strip.AttachBundle(&m_bundle);
    }

    // The type belongs to the element that ends at this point, so the type given with the first
    // point of a strip makes no element. In BuildOpen the types line, line, arc give two elements,
    // a line and an arc.
    void Add(double x, double y, EPrLineType type, ECoordType ct = eCoordCartesian)
    {
        C2DPoint p(x, y);
        if (ct == eCoordPolar) {
            p.ToPolar();
        }
        m_strip.AddPoint(p, ct, type, false);
    }

    /// A line, an arc, a line and a radial arc round a square of side 10, its third corner polar.
    void BuildClosed()
    {
        // The four points give three elements; the radial arc added by hand is the fourth and
        // closes the ring from (-5, 5) back to (-5, -5).
        Add(-5, -5, ePrLineLine);
        Add(5, -5, ePrLineLine);
        Add(5, 5, ePrLineArc, eCoordPolar);
        Add(-5, 5, ePrLineLine);
        // The pointer is used again after Init, so the strip has to keep this very object rather
        // than a copy.
        auto* radial = new CPrArc;
        radial->AttachBundle(&m_bundle);
        m_strip.AddLine(radial);
        m_strip.Init(&m_bundle, false);
        radial->SetIsRadial(true);
        // The radial arc carries 20.0 where the plain arc below carries 0.05, its reciprocal, so a
        // copy that dropped the radial flag would change the shape.
        radial->GetCurvature().SetVal(20.0);
        static_cast<CPrArc*>(m_strip.GetElement(1))->GetCurvature().SetVal(0.05);
        m_strip.GetConnector(1)->SetRegularity(CPrPoint::kNotSmooth);
    }

    /// Three points joined by a line and then an arc.
    void BuildOpen()
    {
        Add(0, 0, ePrLineLine);
        Add(4, 0, ePrLineLine);
        Add(4, 3, ePrLineArc);
        m_strip.Init(&m_bundle, false);
        static_cast<CPrArc*>(m_strip.GetElement(1))->GetCurvature().SetVal(-0.1);
    }

    /// The strip copied into a lofted legacy geometry's strip, and a new strip made from that.
    void RoundTrip(PrLineStrip& back)
    {
        m_strip.CopyToOg(m_geometry.GetGeometry(true), &m_geometry.GetAxiBase());
        back.Init(&m_geometry, m_bundle);
        back.Init(&m_bundle, false);
    }

    PrLineStrip m_strip;
    OG::S3DGeometry m_geometry;
};

TEST_F(ProfileStripLegacy, ClosedAndOpenStripsKeepTheirShapeThroughTheLegacyStrip)
{
    struct Case
    {
        const char* name;
        bool closed;
        int points;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"closed",
         true,
         4,
         {CPrLine::kElemTypeLine, CPrLine::kElemTypeArc, CPrLine::kElemTypeLine, CPrLine::kElemTypeArc}},
        {"open", false, 3, {CPrLine::kElemTypeLine, CPrLine::kElemTypeArc}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share m_strip and m_geometry, so the strip is emptied here, while the legacy
        // lists of the closed case have to be replaced by the copy of the open one.
        m_strip.ClearLists();
        if (c.closed) {
            BuildClosed();
        } else {
            BuildOpen();
        }
        ASSERT_TRUE(m_strip.IsValid(false));
        const std::vector<double> before = StripShape(m_strip);
        // Two empty shapes would compare equal, so the comparison below needs something in it.
        ASSERT_FALSE(before.empty());

        PrLineStrip back;
        RoundTrip(back);
        const OG::PrLineStrip& legacy = *m_geometry.GetGeometry();
        ASSERT_EQ(legacy.GetPointCount(), c.points);
        ASSERT_EQ(legacy.GetElementCount(), static_cast<int>(c.kinds.size()));
        for (int i = 0; i < legacy.GetElementCount(); ++i) {
            const OG::PrLine& element = *legacy.GetElement(i);
            const bool isArc = dynamic_cast<const OG::PrArc*>(&element) != nullptr;
            EXPECT_EQ(isArc, c.kinds[static_cast<std::size_t>(i)] == CPrLine::kElemTypeArc) << i;
            EXPECT_EQ(legacy.IndexOf(element.GetP()), i);
            // The remainder covers both cases: closed, element 3 ends at (3 + 1) % 4 = point 0;
            // open, element 1 ends at (1 + 1) % 3 = point 2 and nothing wraps.
            EXPECT_EQ(legacy.IndexOf(element.GetQ()), (i + 1) % c.points);
            EXPECT_EQ(element.GetAxiBase(), &m_geometry.GetAxiBase());
        }

        ASSERT_EQ(back.GetConnectorCount(), c.points);
        ASSERT_EQ(back.GetCount(), static_cast<int>(c.kinds.size()));
        for (int i = 0; i < back.GetCount(); ++i) {
            EXPECT_EQ(back.GetElement(i)->GetElemType(), c.kinds[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(back.GetElement(i)->GetP(), back.GetConnector(i));
            EXPECT_EQ(back.GetElement(i)->GetQ(), back.GetConnector((i + 1) % c.points));
        }
        for (int i = 0; i < c.points; ++i) {
            EXPECT_EQ(back.GetConnector(i)->GetRegularity(), m_strip.GetConnector(i)->GetRegularity()) << i;
            EXPECT_EQ(back.GetConnector(i)->GetCoordType(), m_strip.GetConnector(i)->GetCoordType()) << i;
        }
        EXPECT_TRUE(back.IsValid(false));
        test::ExpectSameShape(before, StripShape(back), 1e-12);
    }
}

TEST_F(ProfileStripLegacy, CopyingAgainReplacesTheLegacyLists)
{
    BuildOpen();
    OG::PrLineStrip* legacy = m_geometry.GetGeometry(true);
    m_strip.CopyToOg(legacy, &m_geometry.GetAxiBase());
    m_strip.CopyToOg(legacy, &m_geometry.GetAxiBase());
    // Appending instead of replacing would give 6 points and 4 elements here.
    EXPECT_EQ(legacy->GetPointCount(), 3);
    EXPECT_EQ(legacy->GetElementCount(), 2);
    // Null arguments have to be accepted quietly; the call has no result to check.
    m_strip.CopyToOg(nullptr, nullptr);
}

TEST_F(ProfileStripLegacy, AGeometryWithoutAStripOrOfAnotherKindGivesNothing)
{
    PrLineStrip back;
    // GetGeometry(true) has not been called in this test, so m_geometry has no strip to read.
    back.Init(&m_geometry, m_bundle);
    OG::Geometry other("Mesh");
    back.Init(&other, m_bundle);
    back.Init(nullptr, m_bundle);
    EXPECT_EQ(back.GetConnectorCount(), 0);
    EXPECT_EQ(back.GetCount(), 0);
}

TEST_F(ProfileStripLegacy, ALegacyLineThatEndsOffTheStripIsRefusedBeforeAnythingIsBuilt)
{
    BuildOpen();
    OG::PrLineStrip* legacy = m_geometry.GetGeometry(true);
    m_strip.CopyToOg(legacy, &m_geometry.GetAxiBase());
    OG::PrPoint stray;
    // The stray point is in no list of the legacy strip, so the element's end cannot be matched to
    // an index.
    legacy->GetElement(1)->SetQ(&stray);
    PrLineStrip back;
    EXPECT_THROW(back.Init(&m_geometry, m_bundle), CInvalidArgException);
    // No connectors after the throw shows that the ends are checked before the points are built.
    EXPECT_EQ(back.GetConnectorCount(), 0);
    // A null end is refused in the same way, and setting it also drops the pointer to the local
    // point.
    legacy->GetElement(1)->SetQ(nullptr);
    EXPECT_THROW(back.Init(&m_geometry, m_bundle), CInvalidArgException);
    EXPECT_EQ(back.GetCount(), 0);
}

} // namespace
} // namespace svgeom
