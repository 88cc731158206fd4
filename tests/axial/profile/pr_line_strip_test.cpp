/*
 * Builds profile strips point by point on a small bundle and checks that their cross-sections
 * survive editing, undoing, storing, splitting, scaling and knot insertion. The usual order is to
 * attach the bundle, add points with the kind of line that leads to each, close the strip if
 * wanted, call Init, and only then set curvatures. StripShape flattens a strip into numbers so
 * that two states can be compared, with tolerance 0 where an undo must be exact. Other tests cover
 * the structure of open and closed strips and the reference-counted interfaces handed out by a
 * strip.
 */
#include "axial/axial_fixture.h"
#include "axial/strip_shape.h"
#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/bundle_polar_morphism.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/axial/profile/profile_strip_interfaces.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/ranges/ranges_s1.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/range_multi.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace svgeom {
namespace {

constexpr double kPi = 3.14159265358979323846;

using test::ExpectSameShape;
using test::StripShape;

/// A bundle over knots 0, 5 and 10 and a strip on it.
class StripFixture : public ::testing::Test
{
protected:
    // The strip is only attached here; each test adds its points first and then calls Init itself.
    void SetUp() override
    {
        PrLineStrip::InitClass();
        m_bundle.Init(0.0, 10.0, 2);
        m_strip.AttachBundle(&m_bundle);
    }

    // Coordinates are given as Cartesian even for a polar point, which is converted before it is
    // added. The type describes the line from the previous point to this one, so the first point's
    // type creates no line and n points give n − 1 lines.
    CPrPoint* Add(double x, double y, EPrLineType type, ECoordType ct = eCoordCartesian)
    {
        C2DPoint p(x, y);
        if (ct == eCoordPolar) {
            p.ToPolar();
        }
        return m_strip.AddPoint(p, ct, type, false);
    }

    /// Closes the strip with an element of the given class from its last point to its first.
    CPrLine* Close(CPrLine* line)
    {
        // Callers pass a new object and never delete it, since the strip takes it over.
        line->AttachBundle(&m_bundle);
        m_strip.AddLine(line);
        return line;
    }

    /// The line, arc, line and radial arc round a square of side 10, its third corner polar.
    void BuildMixed()
    {
        // Elements run counterclockwise: 0 is the bottom line, 1 the arc on the right, 2 the top
        // line and 3 the radial arc on the left that closes the square. Connector 2 is the polar
        // corner at (5, 5).
        Add(-5, -5, ePrLineLine);
        Add(5, -5, ePrLineLine);
        Add(5, 5, ePrLineArc, eCoordPolar);
        Add(-5, 5, ePrLineLine);
        auto* radial = static_cast<CPrArc*>(Close(new CPrArc));
        m_strip.Init(&m_bundle, false);
        // The arc is made radial before its value is set, so 20 is meant as a radius. That bends
        // it like curvature 0.05; as a curvature, 20 would be far above the limit of 0.2 for a
        // chord of 10.
        radial->SetIsRadial(true);
        radial->GetCurvature().SetVal(20.0);
        Arc(1)->GetCurvature().SetVal(0.05);
        // The finished shape becomes the clean state, so that a later PopModified returns to it
        // and not to a stage of the construction.
        m_strip.ClearModifiedFlags();
        m_strip.SetModifiedFlag(false);
    }

    // The cast is unchecked, so the index must name an element that was added as an arc.
    CPrArc* Arc(int i) { return static_cast<CPrArc*>(m_strip.GetElement(i)); }

    /// A strip loaded from the XML that `source` stores.
    void XmlRoundTrip(PrLineStrip& source, PrLineStrip& loaded)
    {
        XmlDocument document;
        PC stage(23, eSchema2XML);
        // The writer lives in a block of its own, so it is gone before the same document is read.
        stage.m_eDirection = PC::eDirectionWriting;
        {
            PCEx writing(&stage, &document, nullptr);
            writing.PushElement("Section");
            source.PersistXML(writing);
        }
        stage.m_eDirection = PC::eDirectionReading;
        PCEx reading(&stage, &document, nullptr);
        // The root is the "Section" element pushed while writing. If this assertion fails it
        // leaves only this helper, and the calling test goes on with an empty strip.
        ASSERT_TRUE(reading.Push(document.GetRoot()));
        // The bundle is attached before reading and Init follows it, since the loaded strip needs
        // both before its geometry can be evaluated.
        loaded.AttachBundle(&m_bundle);
        loaded.PersistXML(reading);
        loaded.Init(&m_bundle, false);
    }

    CBundle m_bundle;
    PrLineStrip m_strip;
};

TEST_F(StripFixture, MakingValidFindsThePointOrElementInEitherFieldOfTheRecord)
{
    Add(0, 0, ePrLineLine);
    CPrPoint* end = Add(10, 0, ePrLineArc);
    CPrArc* arc = Arc(0);
    ASSERT_NE(arc, nullptr);
    struct Case
    {
        const char* name;
        bool inCommandWord;
        EModelElem part;
        Elemt* element;
    };
    const Case cases[] = {
        {"element, command word", true, eModelElemProfileElement, arc},
        {"element, model element and object", false, eModelElemProfileElement, arc},
        {"point, command word", true, eModelElemProfilePoint, end},
        {"point, model element and object", false, eModelElemProfilePoint, end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An arc on a chord of 10 has a radius of at least 5, so its curvature cannot exceed 0.2.
        // The value 0.3 is therefore invalid and must be repaired to 0, and it is set again for
        // each case because the previous one repaired it.
        arc->GetCurvature().SetVal(0.3);
        MMC record;
        record.m_eAttrSet = eAttrSetProfileGeometry;
        if (c.inCommandWord) {
            // A record can name the part in two ways: its kind cast into the command word with the
            // object in m_pElem, or its kind in m_eModelElem with the object in m_pObject.
            record.m_eCommand = static_cast<EMmcCommand>(c.part);
            record.m_pElem = c.element;
        } else {
            record.m_eModelElem = c.part;
            record.m_pObject = c.element;
        }
        EXPECT_TRUE(m_strip.MakeValidGeometry(&record));
        EXPECT_DOUBLE_EQ(arc->GetCurvature().GetValAt(5.0, false), 0.0);
    }
}

TEST_F(StripFixture, ThreeArcsOfRadiusTenEncloseTheirCircle)
{
    for (double angle : {90.0, 210.0}) {
        Add(10 * std::cos(angle * kPi / 180), 10 * std::sin(angle * kPi / 180), ePrLineArc);
    }
    Add(10 * std::cos(330 * kPi / 180), 10 * std::sin(330 * kPi / 180), ePrLineArc);
    // Three points give two arcs, and this third one closes the circle. Each arc then spans 120
    // degrees with curvature 1/10.
    Close(new CPrArc);
    m_strip.Init(&m_bundle, false);
    for (int i = 0; i < 3; ++i) {
        Arc(i)->GetCurvature().SetVal(0.1);
    }
    ASSERT_TRUE(m_strip.IsValid(false));
    MLineStrip ms;
    m_strip.CreateCrossection(5.0, ms);
    EXPECT_NEAR(ms.GetArea(), 100 * kPi, 1e-9);
    // Reversing changes the direction of travel from counterclockwise to clockwise, which flips
    // the sign of the area but not its size.
    m_strip.Reverse(true);
    m_strip.CreateCrossection(5.0, ms);
    EXPECT_NEAR(ms.GetArea(), -100 * kPi, 1e-9);
}

TEST_F(StripFixture, AConnectorBetweenArcsMovesOnTheWorkStripAndIsUndone)
{
    Add(10, 0, ePrLineArc);
    Add(0, 10, ePrLineArc);
    CPrPoint* corner = Add(-10, 0, ePrLineArc);
    m_strip.Init(&m_bundle, false);
    // The three points lie on the circle of radius 10 about the origin, so curvature 0.1 makes
    // each arc a quarter of it.
    Arc(0)->GetCurvature().SetVal(0.1);
    Arc(1)->GetCurvature().SetVal(0.1);
    m_strip.ClearModifiedFlags();
    m_strip.SetModifiedFlag(false);
    const std::vector<double> before = StripShape(m_strip);
    CPrPoint* middle = m_strip.GetConnector(1);
    // The target is √82 ≈ 9.06 from the origin, off the original circle, so the connector cannot
    // reach it by sliding along the arcs.
    C2DPoint target(1.0, 9.0);
    ASSERT_EQ(m_strip.ModifyConnector(middle, target, 5.0), eModsChanged);
    C2DPoint moved;
    middle->GetCrossection(5.0, moved);
    EXPECT_NEAR(moved.Dist(target), 0.0, 1e-9);
    C2DPoint end;
    corner->GetCrossection(5.0, end);
    EXPECT_NEAR(end.Dist(C2DPoint(-10, 0)), 0.0, 1e-9);
    // Popping restores the stored states themselves, hence the comparison with tolerance 0.
    m_strip.PopModified();
    ExpectSameShape(before, StripShape(m_strip), 0.0);
    // The first call adds the closing element and returns 1; the second finds the strip closed and
    // returns 0. With true the new element goes to the head, so the head now starts at the former
    // last point.
    EXPECT_EQ(m_strip.CloseLoop(true), 1);
    EXPECT_EQ(m_strip.CloseLoop(true), 0);
    EXPECT_EQ(m_strip.GetHead()->GetP(), corner);
}

TEST_F(StripFixture, AMixedProfileKeepsItsCrossSectionsThroughBothStoredForms)
{
    BuildMixed();
    const std::vector<double> before = StripShape(m_strip);
    // Three numbers, namely x, y and curvature, for each of four elements in each of five
    // cross-sections.
    ASSERT_EQ(before.size(), 5u * 4u * 3u);

    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) { m_strip.Serialize(ar); });
    PrLineStrip fromArchive;
    test::LoadArchive(bytes, [&](CArchive& ar) { fromArchive.Serialize(ar); });
    fromArchive.Init(&m_bundle, false);
    ExpectSameShape(before, StripShape(fromArchive), 1e-12);
    // Checked separately because the shape cannot show it: radius 20 and curvature 0.05 describe
    // the same arc.
    EXPECT_TRUE(static_cast<CPrArc*>(fromArchive.GetElement(3))->IsRadial());

    PrLineStrip fromXml;
    XmlRoundTrip(m_strip, fromXml);
    ExpectSameShape(before, StripShape(fromXml), 1e-12);
    EXPECT_TRUE(static_cast<CPrArc*>(fromXml.GetElement(3))->IsRadial());
    // Likewise, a corner reloaded as Cartesian would give the same points, so its coordinate type
    // is tested by itself.
    EXPECT_FALSE(fromXml.GetConnector(2)->IsCartesian());
}

TEST_F(StripFixture, AnEditThatPushesItsStatesIsUndoneExactly)
{
    struct Edit
    {
        const char* name;
        std::function<EModsResult(PrLineStrip&)> apply;
        bool refused;
    };
    // The connector is looked up at each call, because the points are built anew for every edit
    // and a kept pointer would dangle.
    auto corner = [](PrLineStrip& strip) { return strip.GetConnector(2); };
    // Each edit runs on a fresh mixed strip, and the flag tells whether it must be refused. Making
    // the radial arc straight is refused, since a straight line would need an infinite radius.
    const Edit edits[] = {
        {"point moved", [&](PrLineStrip& s) { return corner(s)->SetCrossectionAt(2.5, C2DPoint(6, 6)); }, false},
        {"point refused by its arc",
         [&](PrLineStrip& s) {
             // The arc below this corner starts at (5, -5), so the move would stretch its chord to
             // 65, while curvature 0.05 allows at most the diameter, 40.
             C2DPoint far(5, 60);
             return corner(s)->SetCrossectionAt(2.5, far, &s, false);
         },
         true},
        {"connector dragged",
         [&](PrLineStrip& s) {
             C2DPoint to(7, 4);
             return s.ModifyConnector(corner(s), to, 5.0);
         },
         false},
        {"connector dragged beyond its arc",
         [&](PrLineStrip& s) {
             // Dragging the connector to the same far target is accepted, unlike setting the point
             // directly, so here the arc has to give way.
             C2DPoint to(5, 60);
             return s.ModifyConnector(corner(s), to, 6.0);
         },
         false},
        {"curvature",
         [&](PrLineStrip& s) { return static_cast<CPrArc*>(s.GetElement(1))->SetCurvatureAt(6.0, 0.08, false); },
         false},
        {"radial arc made straight",
         [&](PrLineStrip& s) { return static_cast<CPrArc*>(s.GetElement(3))->SetCurvatureAt(6.0, 0.0, false); }, true},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // The one fixture strip serves all edits, so the previous profile is removed before the
        // next is built.
        m_strip.ClearLists();
        BuildMixed();
        const std::vector<double> before = StripShape(m_strip);
        const EModsResult result = edit.apply(m_strip);
        // Results below eModsNone are refusals; all others count as accepted.
        EXPECT_EQ(result < eModsNone, edit.refused) << result;
        if (!edit.refused) {
            // Without this an edit that did nothing would pass the undo check below.
            EXPECT_NE(StripShape(m_strip), before);
        }
        // Popping after a refused edit matters too: whatever the attempt pushed or changed before
        // giving up must also be taken back.
        m_strip.PopModified();
        ExpectSameShape(before, StripShape(m_strip), 0.0);
    }
}

TEST_F(StripFixture, InsertingAKnotIntoATaperedTwistedProfileMovesNoPoint)
{
    CBundle bundle;
    bundle.EnableMorphism(true);
    bundle.Init(0.0, 10.0, 2);
    auto& polar = dynamic_cast<CBundlePolarMorphism&>(*bundle.GetMorphism());
    polar.m_profScale.SetValAt(10.0, 0.5, false);
    polar.m_profRotation.SetValAt(10.0, 3.0, false);
    // The strip moves from the fixture's bundle to this local one, which has a morphism, before it
    // gets its points.
    m_strip.AttachBundle(&bundle);
    Add(1, 0, ePrLineLine);
    Add(0, 2, ePrLineArc);
    Add(-1, 0, ePrLineLine, eCoordPolar);
    m_strip.Init(&bundle, false);
    Arc(0)->GetCurvature().SetVal(0.3);
    // Only the value at the last knot, z = 10, changes, from (0, 2) to (0.5, 3), so the profile
    // differs along the axis and a wrongly interpolated new knot would show.
    m_strip.GetConnector(1)->SetCrossAtKnot(2, 0.5, 3.0);

    // Samples 21 positions. Each line gives its two ends after the morphism and its middle before
    // it; the middle also reveals a changed curvature, which the ends alone would miss.
    auto sample = [&]() {
        std::vector<double> values;
        for (int i = 0; i <= 20; ++i) {
            MLineStrip ms;
            m_strip.CreateCrossection(0.5 * i, ms);
            for (POSITION pos = ms.GetHeadPosition(); pos;) {
                const CMLine* line = ms.GetNext(pos);
                for (const C2DPoint* end : {line->GetP(), line->GetQ()}) {
                    // Transform changes its argument in place, so it works on a copy and leaves
                    // the cross-section intact for the middle taken below.
                    C2DPoint p(*end);
                    polar.Transform(0.5 * i, p);
                    values.insert(values.end(), {p.X(), p.Y()});
                }
                C2DPoint middle;
                line->GetPoint(0.5, middle);
                values.insert(values.end(), {middle.X(), middle.Y()});
            }
        }
        return values;
    };
    const std::vector<double> before = sample();
    CBundle other;
    other.Init(100.0, 5.0, 2);
    // A foreign bundle is current during the insertion, so strip and bundle must find their knots
    // through their own links.
    AxiBaseScope otherCurrent(&other);
    // The strip gets the knot while its bundle still holds the old ones, and the bundle follows
    // with the same index and value. Index 1 fits because 3.7 falls between knots 0 and 5.
    m_strip.InsertNewKnot(1, 3.7);
    bundle.InsertNewKnot(1, 3.7);
    // Two pieces along the axis become three.
    ASSERT_EQ(m_strip.GetConnector(0)->GetLineCount(), 3);
    ExpectSameShape(before, sample(), 1e-9);
}

TEST_F(StripFixture, StructureOfOpenAndClosedStrips)
{
    Add(0, 0, ePrLineLine);
    Add(1, 0, ePrLineLine);
    // Two points with one line between them enclose nothing, so the strip refuses to close and
    // returns 0.
    EXPECT_EQ(m_strip.CloseLoop(false), 0);
    Add(1, 1, ePrLineLine);
    Add(0, 1, ePrLineLine);
    m_strip.Init(&m_bundle, false);
    EXPECT_EQ(m_strip.GetCount(), 3);
    EXPECT_EQ(m_strip.GetConnectorCount(), 4);
    EXPECT_TRUE(m_strip.IsValid(false));
    // Removing the middle line of an open strip would leave two separate chains, so it is refused.
    EXPECT_FALSE(m_strip.DeletePrLine(m_strip.GetElement(1)));

    m_strip.SetRegularityAll(CPrPoint::kSmooth);
    EXPECT_EQ(m_strip.CloseLoop(false), 1);
    EXPECT_EQ(m_strip.GetCount(), 4);
    EXPECT_TRUE(m_strip.IsClosed());
    // Everything was smooth before closing; the two ends of the closing line, connectors 3 and 0,
    // lose it.
    EXPECT_FALSE(m_strip.GetConnector(0)->IsSmooth());
    EXPECT_FALSE(m_strip.GetConnector(3)->IsSmooth());

    // Deleting a middle line of the closed strip opens it after the gap.
    CPrPoint* after = m_strip.GetElement(2)->GetP();
    // Removing the line from (1, 0) to (1, 1) leaves a chain that starts at (1, 1), passes (0, 1)
    // and (0, 0) and ends at (1, 0).
    ASSERT_TRUE(m_strip.DeletePrLine(m_strip.GetElement(1)));
    EXPECT_FALSE(m_strip.IsClosed());
    EXPECT_EQ(m_strip.GetCount(), 3);
    EXPECT_EQ(m_strip.GetHead()->GetP(), after);
    EXPECT_TRUE(m_strip.IsValid(false));

    // Taken before the deletion, which shifts the indices. Deleting the head of an open strip also
    // drops its first point, so four connectors become three and this point moves to the front.
    CPrPoint* second = m_strip.GetElement(1)->GetP();
    ASSERT_TRUE(m_strip.DeletePrLine(m_strip.GetHead()));
    EXPECT_EQ(m_strip.GetConnectorCount(), 3);
    EXPECT_EQ(m_strip.GetConnector(0), second);
}

TEST_F(StripFixture, CrossSectionsAreBuiltOnceAndRebuiltWhenAKindDiffers)
{
    Add(0, 0, ePrLineLine);
    Add(1, 0, ePrLineLine);
    Add(1, 1, ePrLineLine);
    Add(0, 2, ePrLineArc);
    m_strip.Init(&m_bundle, false);
    MLineStrip ms;
    ASSERT_TRUE(m_strip.GetCrossection(5.0, ms, false));
    ASSERT_EQ(ms.GetCount(), 3);
    EXPECT_EQ(ms.GetConnectorCount(), 4);
    const CMLine* first = ms.GetHead();
    EXPECT_FALSE(ms.GetElement(1)->IsKindOf(RUNTIME_CLASS(CMArc)));
    EXPECT_TRUE(ms.GetElement(2)->IsKindOf(RUNTIME_CLASS(CMArc)));
    ASSERT_TRUE(m_strip.GetCrossection(5.0, ms, false));
    // The same head object shows that the second call updated the existing lines instead of
    // building new ones.
    EXPECT_EQ(ms.GetHead(), first);
    EXPECT_DOUBLE_EQ(ms.GetElement(2)->GetQ()->Y(), 2.0);

    // The same counts with an arc where the cross-section holds a line.
    PrLineStrip other;
    other.AttachBundle(&m_bundle);
    const std::pair<C2DPoint, EPrLineType> points[] = {{C2DPoint(0, 0), ePrLineLine},
                                                       {C2DPoint(1, 0), ePrLineArc},
                                                       {C2DPoint(1, 1), ePrLineLine},
                                                       {C2DPoint(0, 2), ePrLineLine}};
    for (const auto& [p, type] : points) {
        other.AddPoint(p, eCoordCartesian, type, false);
    }
    other.Init(&m_bundle, false);
    ASSERT_TRUE(other.GetCrossection(5.0, ms, false));
    // Reuse judged by counts alone would have kept the straight line here; the kinds have to match
    // as well.
    EXPECT_TRUE(ms.GetElement(0)->IsKindOf(RUNTIME_CLASS(CMArc)));
    EXPECT_FALSE(ms.GetElement(2)->IsKindOf(RUNTIME_CLASS(CMArc)));

    PrLineStrip connector;
    connector.AttachBundle(&m_bundle);
    connector.AddPoint(C2DPoint(3, 4), eCoordCartesian, ePrLineLine, false);
    connector.Init(&m_bundle, false);
    // The target still holds three lines from the previous strip. A strip with one point and no
    // line must clear them and leave a lone connector.
    connector.CreateCrossection(5.0, ms);
    EXPECT_EQ(ms.GetCount(), 0);
    ASSERT_EQ(ms.GetConnectorCount(), 1);
    EXPECT_DOUBLE_EQ(ms.GetConnector(0)->X(), 3.0);
}

TEST_F(StripFixture, ReplacingAPointRewiresItsLines)
{
    Add(0, 0, ePrLineLine);
    CPrPoint* middle = Add(1, 0, ePrLineLine);
    Add(1, 1, ePrLineLine);
    m_strip.Init(&m_bundle, false);
    auto* replacement = new CPrPoint(*middle);
    // A null replacement and a line offered in place of a point are both refused, and the strip
    // stays usable.
    EXPECT_FALSE(m_strip.Replace(middle, nullptr));
    EXPECT_FALSE(m_strip.Replace(middle, m_strip.GetElement(0)));
    // On success the strip takes over the replacement, and both neighbouring lines must share it:
    // one ends there and the next starts there.
    ASSERT_TRUE(m_strip.Replace(middle, replacement));
    EXPECT_EQ(m_strip.GetElement(0)->GetQ(), replacement);
    EXPECT_EQ(m_strip.GetElement(1)->GetP(), replacement);
    EXPECT_EQ(m_strip.GetConnector(1), replacement);
    EXPECT_TRUE(m_strip.IsValid(false));
}

TEST_F(StripFixture, XmlOfAnOpenStripRebuildsItsLines)
{
    Add(0, 0, ePrLineLine);
    Add(1, 0, ePrLineArc);
    Add(1, 1, ePrLineLine);
    m_strip.Init(&m_bundle, false);
    XmlDocument document;
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    {
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Section");
        m_strip.PersistXML(writing);
    }
    const XmlElement strip = document.GetRoot().GetChild("PrLS");
    ASSERT_TRUE(strip);
    // Points and lines are stored in separate lists, and each line's element name tells its kind:
    // three points, one straight line and one arc.
    EXPECT_EQ(strip.GetChild("LsP").CountChildren("PrP"), 3u);
    EXPECT_EQ(strip.GetChild("Lns").CountChildren("PrL"), 1u);
    EXPECT_EQ(strip.GetChild("Lns").CountChildren("PrA"), 1u);

    PrLineStrip loaded;
    XmlRoundTrip(m_strip, loaded);
    EXPECT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.GetConnectorCount(), 3);
    EXPECT_FALSE(loaded.IsClosed());
    // The kinds are stored under different names, so this confirms that their order was kept: the
    // arc comes first.
    EXPECT_TRUE(loaded.GetElement(0)->IsKindOf(RUNTIME_CLASS(CPrArc)));
    EXPECT_TRUE(loaded.IsValid(false));
}

TEST_F(StripFixture, LoadingRefusesLinesThatEndOutsideTheStrip)
{
    Add(0, 0, ePrLineLine);
    Add(1, 0, ePrLineLine);
    m_strip.Init(&m_bundle, false);
    CPrPoint stray(eCoordCartesian, eLineElemLine, &m_bundle);
    CPrLine line;
    line.SetP(m_strip.GetConnector(0));
    line.SetQ(&stray);
    // A strip without points whose only line names two points of its own.
    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) {
        // Written by hand in the order that loading expects: the number of points, the number of
        // lines, then the line itself.
        ar.WriteCount(0);
        ar.WriteCount(1);
        ar.WriteObject(&line);
    });
    // Detached again while everything is alive, because one point belongs to m_strip and the other
    // is a local object.
    line.SetP(nullptr);
    line.SetQ(nullptr);
    PrLineStrip loaded;
    EXPECT_THROW(test::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
    // After the exception the strip is empty, not half loaded.
    EXPECT_TRUE(loaded.IsEmptyStrip());
}

TEST_F(StripFixture, RangesAndInterfaces)
{
    Add(1, 0, ePrLineLine, eCoordPolar);
    Add(0, 1, ePrLineLine);
    m_strip.Init(&m_bundle, false);
    CPrPoint* polar = m_strip.GetConnector(0);
    RangeR1 range;
    // For a polar connector profile 0 is the radius, bounded by 0 and kMaxRadius, and profile 1
    // the angle, which may cover a full turn.
    m_strip.GetRange(5.0, &polar->GetProfile(0), polar, range);
    EXPECT_EQ(range.GetMin(), 0.0);
    EXPECT_EQ(range.GetMax(), PrLineStrip::kMaxRadius);
    m_strip.GetRange(5.0, &polar->GetProfile(1), polar, range);
    EXPECT_NEAR(range.GetLength(), 2 * kPi, 1e-12);

    IStrip* strip = nullptr;
    ASSERT_EQ(m_strip.QueryInterface(IStrip::kIid, reinterpret_cast<void**>(&strip)), status::kOk);
    IUnknown* element = nullptr;
    // The strip has two connectors and one line. Index 1 is valid with kStripFalse, which counts
    // connectors, and out of range with kStripTrue, which counts lines.
    EXPECT_EQ(strip->GetElement(1, kStripFalse, &element), status::kOk);
    ASSERT_NE(element, nullptr);
    element->Release();
    EXPECT_EQ(strip->GetElement(1, kStripTrue, &element), status::kBadIndex);
    // Starts with the opposite of the expected answer, so a call that wrote nothing would be
    // noticed.
    int closed = 1;
    EXPECT_EQ(strip->IsClosed(&closed), status::kOk);
    EXPECT_EQ(closed, kStripFalse);
    strip->Release();

    IStripRender* render = nullptr;
    ASSERT_EQ(m_strip.QueryInterface(IStripRender::kIid, reinterpret_cast<void**>(&render)), status::kOk);
    polar->SetSmooth(true);
    int smooth = 0;
    EXPECT_EQ(render->GetKnotRegularity(0, &smooth), status::kOk);
    EXPECT_EQ(smooth, kStripTrue);
    EXPECT_EQ(render->GetKnotRegularity(2, &smooth), status::kBadIndex);
    render->Release();
    // Each successful QueryInterface was paired with a Release, so only the original reference
    // remains.
    EXPECT_EQ(m_strip.m_nRef, 1);
}

TEST_F(StripFixture, TheCrossSectionAtAPositionIsHandedOutAsAnElement)
{
    Add(0, 0, ePrLineLine);
    Add(4, 0, ePrLineArc);
    Add(4, 3, ePrLineLine);
    m_strip.Init(&m_bundle, false);
    Arc(0)->GetCurvature().SetVal(0.1);

    IProfiledElement_SV* profiled = nullptr;
    ASSERT_EQ(m_strip.QueryInterface(IProfiledElement_SV::kIid, reinterpret_cast<void**>(&profiled)), status::kOk);
    IUnknown* unknown = nullptr;
    ASSERT_EQ(profiled->GetCrossection(5.0, &unknown), status::kOk);
    // The strip's interface is released before the element is used, so the element must stand on
    // its own.
    profiled->Release();
    auto* element = static_cast<IElementStd*>(unknown);
    LONG count = 0;
    ASSERT_EQ(element->GetParamCount(&count), status::kOk);
    // Parameters 0 to 5 are x and y of connectors 0 to 2, and 6 and 7 are the curvatures, so index
    // 7 is K1 and index 8 is out of range.
    EXPECT_EQ(count, 3 * 2 + 2) << "two coordinates per connector and a curvature per line";
    const std::pair<const char*, double> expected[] = {{"X0", 0.0}, {"Y0", 0.0}, {"X2", 4.0},
                                                       {"Y2", 3.0}, {"K0", 0.1}, {"K1", 0.0}};
    for (const auto& [name, value] : expected) {
        double actual = -1.0;
        EXPECT_EQ(element->GetNamedParam(name, &actual), status::kOk) << name;
        EXPECT_NEAR(actual, value, 1e-12) << name;
    }
    char buffer[kElementTextBufferSize] = {};
    EXPECT_EQ(element->GetParamName(7, buffer), status::kOk);
    EXPECT_STREQ(buffer, "K1");
    EXPECT_EQ(element->SetNamedParam("K0", 0.2), status::kOk);
    // The chord from (0, 0) to (4, 0) allows a radius no smaller than 2, so curvature stops at
    // 0.5: 0.2 fits and 0.6 does not.
    EXPECT_EQ(element->SetNamedParam("K0", 0.6), status::kNotComputable) << "beyond a half circle on a chord of 4";
    EXPECT_EQ(element->GetParamName(8, buffer), status::kBadIndex);
    EXPECT_EQ(element->GetNamedParam("X3", nullptr), status::kUnknownName);
    EXPECT_EQ(element->GetNamedParam("Z0", nullptr), status::kUnknownName);
    EXPECT_EQ(element->SetNamedParam("K1", 0.2), status::kNotComputable) << "a straight line takes no curvature";
    EXPECT_EQ(element->SetNamedParam("Y1", 2.0), status::kOk);
    double moved = 0.0;
    // Y1 is parameter 2 · 1 + 1 = 3, so the named and the numbered access must reach the same
    // value.
    element->GetParam(3, &moved);
    EXPECT_EQ(moved, 2.0);
    EXPECT_EQ(element->GetElemType(buffer), status::kOk);
    EXPECT_STREQ(buffer, "MLineStrip");
    // A result of 0 shows that the caller held the last reference to the element.
    EXPECT_EQ(element->Release(), 0U);
    EXPECT_EQ(m_strip.m_nRef, 1);
}

TEST_F(StripFixture, ScalingMovesPointsAndBendsArcsThroughTheirScaledMiddles)
{
    Add(0, 0, ePrLineLine);
    Add(4, 0, ePrLineArc);
    Add(4, 3, ePrLineLine);
    m_strip.Init(&m_bundle, false);
    Arc(0)->GetCurvature().SetVal(0.2);
    const std::vector<double> before = StripShape(m_strip);
    // Factors this close to 1 count as no scaling: the call returns false and changes nothing.
    EXPECT_FALSE(m_strip.Scale(1.0, 1.0 + 1e-11));
    ExpectSameShape(before, StripShape(m_strip), 0.0);

    ASSERT_TRUE(m_strip.Scale(2.0, 2.0));
    const std::vector<double> after = StripShape(m_strip);
    ASSERT_EQ(after.size(), before.size());
    // Steps through x, y and curvature. Doubling all lengths doubles the coordinates and halves
    // the curvature, so the arc goes from 0.2 to 0.1.
    for (std::size_t i = 0; i < before.size(); i += 3) {
        EXPECT_NEAR(after[i], 2 * before[i], 1e-9) << i;
        EXPECT_NEAR(after[i + 1], 2 * before[i + 1], 1e-9) << i;
        EXPECT_NEAR(after[i + 2], 0.5 * before[i + 2], 1e-9) << i;
    }
}

TEST_F(StripFixture, SplittingAClosedStripGivesTheTailItsOwnClosedChain)
{
    Add(0, 0, ePrLineLine);
    Add(1, 0, ePrLineLine);
    Add(1, 1, ePrLineArc);
    Add(0, 1, ePrLineLine);
    Close(new CPrLine);
    m_strip.Init(&m_bundle, false);
    PrLineStrip other;
    m_strip.Split(5.0, 1, other);
    EXPECT_EQ(other.GetCount(), 4);
    ASSERT_EQ(other.GetConnectorCount(), 4);
    // The tail's closing line must return to the tail's own first point and not to the one left in
    // the source strip.
    EXPECT_EQ(other.GetTail()->GetQ(), other.GetConnector(0));
    EXPECT_TRUE(other.GetElement(1)->IsKindOf(RUNTIME_CLASS(CPrArc)));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(other.GetElement(i)->GetP(), other.GetConnector(i)) << i;
        // Each connector had two pieces along the axis, 0 to 5 and 5 to 10; the split leaves one
        // on either side.
        EXPECT_EQ(other.GetConnector(i)->GetLineCount(), 1) << i;
        EXPECT_EQ(m_strip.GetConnector(i)->GetLineCount(), 1) << i;
    }
    EXPECT_FALSE(m_strip.GetConnector(0)->IsModified());
}

TEST_F(StripFixture, AHalfTurnOfEqualRadiiIsPeriodicOverHalfATurn)
{
    Add(2, 0, ePrLineLine);
    Add(0, 2, ePrLineLine);
    Add(-2, 0, ePrLineLine);
    m_strip.Init(&m_bundle, false);
    RangeS1 range;
    EXPECT_EQ(m_strip.GetPolarAngleRangeAt(5.0, range), 1);
    // The points sit at angles 0, π/2 and π with radius 2, so the strip spans half a turn. Its
    // ends match when turned by π, but it does not cover the period 2π.
    EXPECT_NEAR(range.GetLength(), kPi, 1e-12);
    EXPECT_TRUE(m_strip.IsAxiPeriodic(kPi));
    EXPECT_FALSE(m_strip.IsAxiPeriodic(2 * kPi));
    // Moves the last point to radius 3 at z = 10 only. The ends still match at 0 and 5, so the
    // check has to look at every knot.
    m_strip.GetConnector(2)->SetCrossAtKnot(2, -3.0, 0.0);
    EXPECT_FALSE(m_strip.IsAxiPeriodic(kPi));
}

} // namespace
} // namespace svgeom
