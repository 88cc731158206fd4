/*
 * Checks that profile points, lines and arcs keep their data when copied into the legacy OG types
 * with CopyToOg and rebuilt by the constructors that take a legacy object. The fixture supplies
 * m_bundle, the axial base of the new elements, and m_legacyBase, the one their legacy copies must
 * point to. Each test fills elements, copies them out, compares profiles through DataOf, and
 * builds new elements from the legacy ones to compare again. Lines and arcs refer to end points
 * that the test owns.
 */
#include "axial/legacy_axial_fixture.h"
#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_profile_elements.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace svgeom {
namespace {

using test::DataOf;

class ProfileElementsLegacy : public test::LegacyAxialFixture
{
protected:
    /// A point on the bundle whose coordinates run from (a, b) at the first knot to (a + 1, 2b)
    /// at the last.
    std::unique_ptr<CPrPoint> MakePoint(double a, double b, ECoordType ct, char regularity)
    {
        auto point = std::make_unique<CPrPoint>(ct, eLineElemLine, &m_bundle);
        point->Init(false);
        point->GetProfile(0).Init({a, a + 0.5, a + 1.0}, {eLineElemLine, eLineElemLine}, {});
        // The last list holds one value for the single arc link; the profile above has only
        // straight links and passes an empty list. With b = 0.5 the three knot values are 0.5,
        // 0.75 and 1.0. The two profiles differ in values and link types, so swapping them in a
        // copy would fail the comparison.
        point->GetProfile(1).Init({b, 1.5 * b, 2.0 * b}, {eLineElemLine, eLineElemArc}, {0.0625});
        point->SetRegularity(regularity);
        point->SetModifiedFlag(false);
        return point;
    }

    // Compared by address only, to show that a copy points to the base it was handed and not to
    // m_bundle.
    OG::AxiBase m_legacyBase;
};

TEST_F(ProfileElementsLegacy, PointsOfEachKindGoToTheLegacyPointAndBack)
{
    struct Case
    {
        const char* name;
        ECoordType ct;
        char regularity;
    };
    const Case cases[] = {
        {"smooth Cartesian", eCoordCartesian, CPrPoint::kSmooth},
        {"corner Cartesian", eCoordCartesian, CPrPoint::kNotSmooth},
        {"smooth polar", eCoordPolar, CPrPoint::kSmooth},
        {"corner polar", eCoordPolar, CPrPoint::kNotSmooth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CPrPoint> point = MakePoint(2.0, 0.5, c.ct, c.regularity);
        // Flag 3 is bit 3 of the legacy flag word, so the copy must read 1 << 3 = 8 with no other
        // bit set.
        point->SetFlag(3, true);

        OG::PrPoint legacy;
        point->CopyToOg(&legacy, &m_legacyBase);
        EXPECT_EQ(legacy.GetAxiBase(), &m_legacyBase);
        EXPECT_EQ(legacy.GetRegularity(), c.regularity);
        EXPECT_EQ(legacy.GetFlags(), 1U << 3);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(legacy.GetProfiles()[i].GetBase(), &m_legacyBase);
            EXPECT_EQ(DataOf(legacy.GetProfiles()[i]), DataOf(point->GetProfile(i)));
        }

        // The legacy point still refers to m_legacyBase, so the bundle is passed in and both
        // rebuilt profiles must refer to it.
        CPrPoint back(legacy, m_bundle);
        EXPECT_EQ(back.GetBundle(), &m_bundle);
        EXPECT_EQ(back.GetCoordType(), c.ct);
        EXPECT_EQ(back.GetRegularity(), c.regularity);
        EXPECT_TRUE(back.GetFlag(3));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(back.GetProfile(i).GetBase(), &m_bundle);
            EXPECT_EQ(DataOf(back.GetProfile(i)), DataOf(point->GetProfile(i)));
        }
    }
}

TEST_F(ProfileElementsLegacy, SingularKnotsSurviveTheRoundTrip)
{
    OG::PrPoint legacy;
    for (OG::Profile* profile = legacy.GetProfiles(); profile != legacy.GetProfiles() + 2; ++profile) {
        profile->Init({1.0, 2.0, 3.0}, {eLineElemLine, eLineElemLine}, {});
    }
    // One entry per knot, with only the middle one singular, so a shifted or reversed copy of the
    // flags would be noticed at index 0 or 1.
    legacy.GetSingularityFlags() = {CPrPoint::kKnotRegular, CPrPoint::kKnotSingular, CPrPoint::kKnotRegular};
    CPrPoint point(legacy, m_bundle);
    ASSERT_EQ(point.GetKnotFlagCount(), 3);
    EXPECT_FALSE(point.IsKnotSingular(0));
    EXPECT_TRUE(point.IsKnotSingular(1));
    // Position 7.5 falls midway between the last two knots, whose values are 2 and 3, hence 2.5.
    EXPECT_NEAR(point.GetProfile(1).GetValAt(7.5, false), 2.5, 1e-12);

    OG::PrPoint again;
    point.CopyToOg(&again, &m_legacyBase);
    EXPECT_EQ(again.GetSingularityFlags(), legacy.GetSingularityFlags());
}

TEST_F(ProfileElementsLegacy, LinesAndArcsTakeTheirEndsBaseFunctionAndRadialFlag)
{
    // The unique pointers keep ownership of the ends; the line and the arcs below get raw
    // pointers, so p and q must outlive them.
    std::unique_ptr<CPrPoint> p = MakePoint(0.0, 1.0, eCoordCartesian, CPrPoint::kSmooth);
    std::unique_ptr<CPrPoint> q = MakePoint(4.0, 1.0, eCoordCartesian, CPrPoint::kSmooth);
    OG::PrPoint legacyP;
    OG::PrPoint legacyQ;

    CPrLine line;
    line.AttachBundle(&m_bundle);
    line.SetP(p.get());
    line.SetQ(q.get());
    line.SetSelected(true);
    OG::PrLine legacyLine;
    line.CopyToOg(&legacyLine, &m_legacyBase, &legacyP, &legacyQ);
    EXPECT_EQ(legacyLine.GetP(), &legacyP);
    EXPECT_EQ(legacyLine.GetQ(), &legacyQ);
    EXPECT_TRUE(legacyLine.IsSelected());
    // The two legacy ends were only default constructed, so their base can come from nowhere but
    // the copy of the line.
    for (const OG::PrElem* element :
         {static_cast<const OG::PrElem*>(&legacyLine), static_cast<const OG::PrElem*>(&legacyP),
          static_cast<const OG::PrElem*>(&legacyQ)}) {
        EXPECT_EQ(element->GetAxiBase(), &m_legacyBase);
    }
    CPrLine lineBack(legacyLine);
    EXPECT_TRUE(lineBack.IsSelected());
    // Built without a bundle, the line has neither base nor ends, although the legacy line has
    // both; these have to be attached afterwards.
    EXPECT_EQ(lineBack.GetBundle(), nullptr);
    EXPECT_EQ(lineBack.GetP(), nullptr);

    for (bool radial : {false, true}) {
        SCOPED_TRACE(radial ? "radial arc" : "arc");
        CPrArc arc;
        arc.AttachBundle(&m_bundle);
        arc.SetP(p.get());
        arc.SetQ(q.get());
        arc.Init();
        // Three knot values, two links and one value for the arc link, the same layout as the
        // point profiles.
        arc.GetCurvature().Init({0.05, 0.1, 0.2}, {eLineElemLine, eLineElemArc}, {0.001});
        arc.SetIsRadial(radial);
        OG::PrArc legacyArc;
        arc.CopyToOg(&legacyArc, &m_legacyBase, &legacyP, &legacyQ);
        EXPECT_EQ(legacyArc.IsRadial(), radial);
        EXPECT_EQ(legacyArc.GetProfile().GetBase(), &m_legacyBase);
        EXPECT_EQ(DataOf(legacyArc.GetProfile()), DataOf(arc.GetCurvature()));

        // Unlike the line, an arc has a curvature profile of its own, so its constructor takes the
        // bundle as well.
        CPrArc back(legacyArc, m_bundle);
        EXPECT_EQ(back.IsRadial(), radial);
        EXPECT_EQ(back.GetBundle(), &m_bundle);
        EXPECT_EQ(back.GetCurvature().GetName(), arc.GetCurvature().GetName());
        EXPECT_EQ(DataOf(back.GetCurvature()), DataOf(arc.GetCurvature()));

        // Into a legacy line, an arc writes only its line part.
        OG::PrLine plain;
        arc.CopyToOg(&plain, &m_legacyBase, &legacyP, &legacyQ);
        EXPECT_EQ(plain.GetP(), &legacyP);
    }
}

} // namespace
} // namespace svgeom
