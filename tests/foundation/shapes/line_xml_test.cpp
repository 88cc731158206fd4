/*
 * Checks that lines and line styles survive being written to XML and read back. RoundTrip writes a
 * line and has Line::LoadLineXML pick the class to create; ExpectSameGeometry then compares the
 * two. Malformed input is tried as well: a missing element, an unknown class and a broken point
 * list. The caller owns each line that is read and has to release it.
 */
#include "foundation/base/xml_fixture.h"
#include "svgeom/foundation/geo2d/lines/line_style_sv.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/line_flat_arc_spline_strip.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/foundation/shapes/line_sub_curve.h"
#include "svgeom/foundation/shapes/sampled_line.h"

#include <gtest/gtest.h>

#include <functional>

namespace svgeom {
namespace {

/// Writes `line`, reads it back and answers the line read (one reference), or null.
Line* RoundTrip(Line& line)
{
    // Filled by the second callback and stays null if no line could be read.
    Line* read = nullptr;
    test::XmlRoundTrip(
        [&](PCExBase& pc) {
            const XmlElement element = line.PersistXML(pc);
            EXPECT_TRUE(element.HasName(Line::kXmlElement));
            EXPECT_EQ(pc.GetDepth(), 1u) << "the line closes its element";
        },
        [&](PCExBase& pc) {
            // The depth has to be the same after reading as after writing, or whatever follows in
            // the document would be read at the wrong level.
            read = Line::LoadLineXML(pc);
            EXPECT_EQ(pc.GetDepth(), 1u);
        });
    return read;
}

/// Compares two lines at a few parameters.
void ExpectSameGeometry(const Line& a, const Line& b)
{
    EXPECT_EQ(a.GetClass(), b.GetClass());
    EXPECT_EQ(a.IsClosed(), b.IsClosed());
    EXPECT_DOUBLE_EQ(a.GetLength(), b.GetLength());
    // These are arc lengths, not fractions. For the sub-curve, which is 2.5 long, 2.9 lies past
    // the end, so the answer there is compared too.
    for (double t : {0.0, 0.3, 1.7, 2.9}) {
        SMat pa;
        SMat pb;
        a.GetPoint(t, pa);
        b.GetPoint(t, pb);
        EXPECT_TRUE(pa.Is(pb, 1e-12)) << t;
    }
}

TEST(LineXml, EveryKindOfLineReadsBackWithItsGeometry)
{
    SampledLine polyline;
    polyline.SetPointCount(3);
    // One third has no finite decimal form and 1e-17 is easily rounded away, so these coordinates
    // show whether the text keeps full precision.
    polyline.SetPoint(1, 1.0 / 3.0, 2, 0);
    polyline.SetPoint(2, 3, 2, 1e-17);
    polyline.SetClosed(true);
    polyline.SetTable(false);
    LineEllipse ellipse(2.5, 0.75);
    LineInfinite ray(SMat(1, 2, 3), SMat(1, 1, 0), /*ray=*/true);
    LineSubCurve piece(polyline, RangeR1(0.5, 3.0));
    LineFlatArcSplineStrip arcs;
    // The knots cover an arc to one side, an arc to the other side and a straight piece, which
    // here closes the strip.
    arcs.AddKnot(0, 0, 0.25);
    arcs.AddKnot(3, 1, -1.0 / 3.0);
    arcs.AddKnot(4, 4, 0.0);
    arcs.SetClosed(true);

    for (Line* line : std::initializer_list<Line*>{&polyline, &ellipse, &ray, &piece, &arcs}) {
        SCOPED_TRACE(line->GetClass());
        Line* read = RoundTrip(*line);
        // Stops the test before the null pointer would be used below.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRefCount(), 1u);
        ExpectSameGeometry(*line, *read);
        read->Release();
    }
    // The cast relies on the loop above having found the same class after the round trip.
    auto* readPolyline = static_cast<SampledLine*>(RoundTrip(polyline));
    EXPECT_FALSE(readPolyline->IsTable());
    // Compared without tolerance: a coordinate this small would pass any usual one even if it came
    // back as zero.
    EXPECT_EQ(readPolyline->GetTablePoint(2)[2], 1e-17);
    readPolyline->Release();
    auto* readRay = static_cast<LineInfinite*>(RoundTrip(ray));
    EXPECT_TRUE(readRay->IsRay());
    readRay->Release();
}

TEST(LineXml, NoElementOrAnUnknownClassReadsNoLine)
{
    test::LoadedXml nothing("<D/>");
    EXPECT_EQ(Line::LoadLineXML(nothing.pc), nullptr);
    // An unknown class number gives no line, yet the element is left again, so the depth is back
    // at 1.
    test::LoadedXml unknown("<D><Line Class=\"77\"/></D>");
    EXPECT_EQ(Line::LoadLineXML(unknown.pc), nullptr);
    EXPECT_EQ(unknown.pc.GetDepth(), 1u);
    // Four numbers do not make whole points. The line itself is still created, but empty, so the
    // caller must release it.
    test::LoadedXml badPoints("<D><Line Class=\"1\"><Pts>1 2 3 4</Pts></Line></D>");
    Line* line = Line::LoadLineXML(badPoints.pc);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(static_cast<SampledLine*>(line)->GetPointCount(), 0) << "coordinates not in threes are refused";
    line->Release();
}

TEST(LineXml, LineStyleKeepsColourAndWidth)
{
    LineStyleSV style(GLColor(0.25F, 0.5F, 1.0F), 3.5F);
    LineStyleSV read;
    // The same PersistXML call writes or reads, depending on the context it is given.
    test::XmlRoundTrip([&](PCExBase& pc) { style.PersistXML(pc); }, [&](PCExBase& pc) { read.PersistXML(pc); });
    EXPECT_EQ(read, style);
    LineStyleSV untouched(GLColor(0.1F, 0.2F, 0.3F), 2.0F);
    test::LoadedXml empty("<D/>");
    LineStyleSV kept = untouched;
    // Reading from a document without the element must leave the values as they were, not reset
    // them.
    kept.PersistXML(empty.pc);
    EXPECT_EQ(kept, untouched);
}

} // namespace
} // namespace svgeom
