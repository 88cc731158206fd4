/*
 * Exercises a strip of lines and arcs chained through shared connector points. The tests build
 * strips point by point or from finished elements, then measure, repair, edit and store them.
 * Several rest on one geometric limit: an arc over a chord of length c cannot have a curvature
 * above 2 / c, where it is a half circle. Edits save the old state on the point and on the arc,
 * and each is popped by itself.
 */
#include "foundation/base/xml_fixture.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/platform/file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace svgeom {
namespace {

constexpr double kPi = std::numbers::pi;

// Gives null for a straight element, so the tests also use it to check an element's kind.
CMArc* ArcAt(const MLineStrip& strip, int index)
{
    return dynamic_cast<CMArc*>(strip.GetElement(index));
}

/// The unit circle about (1, 0) as two counter-clockwise half circles.
void MakeCircle(MLineStrip& strip)
{
    auto* lower = new CMArc(eLineCreateBothEnds);
    lower->GetP()->Set(0, 0);
    lower->GetQ()->Set(2, 0);
    lower->SetCurv(1, true);
    // Without end points this arc has no chord yet; AddLine supplies both points from the strip.
    auto* upper = new CMArc(eLineCreateNoEnds);
    upper->SetCurv(1, false);
    // ASSERT macros return from the enclosing function, which must therefore return void. A
    // failure here ends only the helper, not the test that called it.
    ASSERT_TRUE(strip.AddLine(lower));
    ASSERT_TRUE(strip.AddLine(upper)); // takes the last point and closes on the first
}

TEST(MLineStrip, PointsAddElementsOfTheirKind)
{
    MLineStrip strip;
    C2DPoint* first = strip.AddPoint(0, 0, MLineStrip::eKindLine, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(strip.GetCount(), 0); // the first call adds only a point
    strip.AddPoint(1, 0, MLineStrip::eKindLine, false);
    strip.AddPoint(1, 1, MLineStrip::eKindArc, false);
    strip.AddPoint(C2DPoint(-1, 0), MLineStrip::eKindLine);
    // The last argument puts the point in front, which moves the existing elements up by one.
    // Element 0 is now the new arc, and its end is the former first point.
    C2DPoint* head = strip.AddPoint(0, -1, MLineStrip::eKindArc, true);
    ASSERT_EQ(strip.GetCount(), 4);
    EXPECT_EQ(strip.GetConnectorCount(), 5);
    EXPECT_EQ(strip.GetFirstPoint(), head);
    EXPECT_EQ(strip.GetElement(0)->GetQ(), first);
    EXPECT_NE(ArcAt(strip, 0), nullptr);
    EXPECT_EQ(ArcAt(strip, 1), nullptr);
    EXPECT_NE(ArcAt(strip, 2), nullptr);
    // A kind that is neither line nor arc is refused with null.
    EXPECT_EQ(strip.AddPoint(5, 5, 7, false), nullptr);
    EXPECT_TRUE(strip.Init());
    EXPECT_TRUE(strip.IsValid());

    StripPosn end;
    strip.GetEndPosn(end);
    // The end position names the last of the four elements, not the last of the five points.
    EXPECT_EQ(end.m_nIndex, 3);
    EXPECT_EQ(end.m_eLocation, CMLine::eLocnEnd);
}

TEST(MLineStrip, TwoArcsMakeAValidLoop)
{
    MLineStrip strip;
    MakeCircle(strip);
    EXPECT_TRUE(strip.IsClosed());
    // In a closed strip the last point is the first one, so there are as many connectors as
    // elements; an open strip has one more.
    EXPECT_EQ(strip.GetConnectorCount(), 2);
    EXPECT_TRUE(strip.Init());
    EXPECT_TRUE(strip.IsValid());
    // Both chords lie on the same line and enclose nothing, so the whole area comes from the two
    // bulges.
    EXPECT_NEAR(strip.GetArea(), kPi, 1e-14);
    EXPECT_EQ(strip.GetOrientation(), 1);
    EXPECT_NEAR(strip.GetAngle(strip.GetConnector(1)), kPi, 1e-14); // smooth joint
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    ASSERT_TRUE(strip.GetDimensions(xMin, xMax, yMin, yMax));
    // Both connectors have y = 0, so these limits can come only from the arcs.
    EXPECT_NEAR(yMin, -1, 1e-15);
    EXPECT_NEAR(yMax, 1, 1e-15);
    EXPECT_EQ(strip.AddPoint(3, 3, MLineStrip::eKindLine, false), nullptr); // closed

    strip.Reverse(true);
    EXPECT_NEAR(strip.GetArea(), -kPi, 1e-14);
    EXPECT_EQ(strip.GetOrientation(), -1);
}

TEST(MLineStrip, OrientationOfAnOpenPolylineClosesImplicitly)
{
    MLineStrip strip;
    strip.AddPoint(0, 0, MLineStrip::eKindLine, false);
    strip.AddPoint(1, 0, MLineStrip::eKindLine, false);
    strip.AddPoint(1, 1, MLineStrip::eKindLine, false);
    // The missing side from (1, 1) back to (0, 0) is implied: half of 1 · 1 is 0.5.
    EXPECT_NEAR(strip.GetArea(), 0.5, 1e-15);
    EXPECT_EQ(strip.GetOrientation(), 1);
    EXPECT_NEAR(strip.GetAngle(strip.GetConnector(1)), kPi / 2, 1e-15);
    EXPECT_EQ(strip.GetAngle(strip.GetConnector(0)), kPi); // an open end
    strip.AddPoint(2, 2, MLineStrip::eKindLine, false);
    strip.Translate(1, 2);
    EXPECT_EQ(*strip.GetConnector(3), C2DPoint(3, 4));

    CMLine across(C2DPoint(2.5, 1), C2DPoint(2.5, 5));
    C2DPoint hit;
    ASSERT_TRUE(strip.FindSegmentIntersection(across, hit));
    // After the shift the last line runs from (2, 3) to (3, 4), so it has y = 3.5 at x = 2.5.
    EXPECT_NEAR(hit.Y(), 3.5, 1e-15);
    MLineStrip other;
    other.AddPoint(3, 5, MLineStrip::eKindLine, false);
    POSITION mine = nullptr;
    // The other strip has one point and no element, yet a distance is found: from (3, 4) to (3, 5)
    // it is 1. The position reported belongs to this strip's nearest connector.
    EXPECT_NEAR(strip.DistPtArray(other, &mine, nullptr), 1, 1e-15);
    EXPECT_EQ(mine, strip.FindConnector(strip.GetConnector(3)));
}

TEST(MLineStrip, ImpossibleCurvaturesAreCorrectedAfterwards)
{
    MLineStrip strip;
    strip.AddPoint(0, 0, MLineStrip::eKindLine, false);
    auto* arc = new CMArc(eLineCreateEnd);
    arc->GetQ()->Set(2, 0);
    arc->SetCurv(5, false); // accepted although no arc of this chord can have it
    ASSERT_TRUE(strip.AddLine(arc));
    // A chord of 2 allows at most k = 1, and k = 5 would need a radius of 0.2. Init only reports
    // this, while InitSafe lowers k to the limit.
    EXPECT_FALSE(strip.Init());
    EXPECT_TRUE(strip.InitSafe());
    EXPECT_EQ(arc->GetCurv(), 1);
}

TEST(MLineStrip, MovingAConnectorKeepsTheCurvaturesItCan)
{
    MLineStrip strip;
    MakeCircle(strip);
    C2DPoint* joint = strip.GetConnector(1);
    // With a chord of 1.5 the limit is about 1.33, so k = 1 still fits. With a chord of 4 it is
    // 0.5, and k has to give way.
    EXPECT_EQ(strip.ModifyConnector(joint, C2DPoint(1.5, 0), true), eModsChanged);
    EXPECT_EQ(ArcAt(strip, 0)->GetCurv(), 1); // the chord shrank: k stays
    EXPECT_EQ(strip.ModifyConnector(joint, C2DPoint(4, 0), true), eModsChanged);
    EXPECT_DOUBLE_EQ(ArcAt(strip, 0)->GetCurv(), 0.5); // reduced to a half circle
    EXPECT_TRUE(ArcAt(strip, 0)->IsModified());
    EXPECT_TRUE(strip.IsModified());
    // Moving to the same place changes nothing and saves no state; otherwise the Pop below would
    // return (4, 0) instead of (1.5, 0).
    EXPECT_EQ(strip.ModifyConnector(joint, C2DPoint(4, 0), true), eModsNone);
    joint->Pop();
    ArcAt(strip, 0)->Pop();
    EXPECT_EQ(*joint, C2DPoint(1.5, 0));
    EXPECT_EQ(ArcAt(strip, 0)->GetCurv(), 1);

    C2DPoint stranger;
    // Only a point object that is one of the strip's connectors can be moved.
    EXPECT_EQ(strip.ModifyConnector(&stranger, C2DPoint(1, 1), false), eModsRejected);
    strip.SetModifiedFlag(false);
    // Clearing the flag on the strip reaches its elements too.
    EXPECT_FALSE(ArcAt(strip, 1)->IsModified());
}

TEST(MLineStrip, ArchiveKeepsPointsKindsLinksAndClosure)
{
    MLineStrip strip;
    MakeCircle(strip);
    // One connector goes to polar form, so that storing and loading has to handle both forms.
    strip.GetConnector(1)->ToPolar();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        strip.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    {
        CMemFile in(bytes.data(), bytes.size());
        CArchive ar(&in, CArchive::load);
        MLineStrip loaded;
        loaded.Serialize(ar);
        ASSERT_EQ(loaded.GetCount(), 2);
        EXPECT_TRUE(loaded.IsClosed());
        EXPECT_TRUE(loaded.IsValid());
        EXPECT_EQ(*loaded.GetConnector(1), *strip.GetConnector(1));
        // The pointers must match, not just the coordinates: a loaded element has to refer to the
        // strip's own connector, or a moved point would leave the element behind.
        EXPECT_EQ(loaded.GetElement(1)->GetP(), loaded.GetConnector(1));
        ASSERT_NE(ArcAt(loaded, 1), nullptr);
        EXPECT_NEAR(loaded.GetArea(), kPi, 1e-14);
    }
    // The last line names a sixth point of two: the end index sits before the closed state.
    const std::size_t qOfLastLine = bytes.size() - 4 - 4;
    // With two points only the indices 0 and 1 exist, so loading must stop with an exception
    // rather than link the line to nothing.
    bytes[qOfLastLine] = 5;
    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    MLineStrip loaded;
    EXPECT_THROW(loaded.Serialize(ar), CArchiveException);
}

TEST(MLineStrip, XmlFormRoundTrips)
{
    MLineStrip strip;
    strip.AddPoint(0, 0, MLineStrip::eKindLine, false);
    strip.AddPoint(2, 0, MLineStrip::eKindArc, false);
    strip.AddPoint(2, 1, MLineStrip::eKindLine, false);
    ArcAt(strip, 0)->SetCurv(0.1, true);
    test::XmlRoundTrip([&](PCExBase& pc) { strip.PersistXML(pc); },
                       [&](PCExBase& pc) {
                           MLineStrip loaded;
                           loaded.PersistXML(pc);
                           ASSERT_EQ(loaded.GetCount(), 2);
                           ASSERT_EQ(loaded.GetConnectorCount(), 3);
                           ASSERT_NE(ArcAt(loaded, 0), nullptr);
                           // The comparison is exact, so the XML text has to carry enough digits
                           // to give back the same double.
                           EXPECT_EQ(ArcAt(loaded, 0)->GetCurv(), 0.1);
                           EXPECT_EQ(*loaded.GetConnector(2), C2DPoint(2, 1));
                           EXPECT_TRUE(loaded.IsValid());
                       });
}

} // namespace
} // namespace svgeom
