// Display sections of points, sampled lines, circles, segments and planes, and their dumps.

#include "debug_channel_fixture.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/files/debug/dumper_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/containers/ptr_list.h"
#include "svgeom/foundation/math/circle.h"
#include "svgeom/foundation/math/frustum.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom::test {
namespace {

// Sections are reference counted, so a unique_ptr has to give up its reference with Release and
// must not delete them.
struct SectionRelease
{
    void operator()(Section* section) const { section->Release(); }
};
using StripPtr = std::unique_ptr<SegmentStripSection, SectionRelease>;

// Reads in the section's own coordinates unless global is set, in which case the section's frame
// is applied as well.
SMat PointOf(SegmentStripSection& section, int i, bool global = false)
{
    SMat p;
    section.GetArrayPoint(i, p, global);
    return p;
}

GLColor ColourOf(SegmentStripSection& section, int i)
{
    GLColor colour;
    section.GetPointColor(i, colour);
    return colour;
}

// Compares exactly, which suits the components used here: 0 and 1 have exact float values.
void ExpectColour(const GLColor& colour, float r, float g, float b)
{
    EXPECT_EQ(colour.R(), r);
    EXPECT_EQ(colour.G(), g);
    EXPECT_EQ(colour.B(), b);
}

TEST(DumperGeom, PointPolylinesAreRedWithPointSizeFour)
{
    // No points still gives a section, already set up with its point size and one colour.
    StripPtr empty(DumperGeom::CreateDump(std::vector<SMat>{}));
    EXPECT_EQ(empty->GetPointCount(), 0);
    EXPECT_EQ(empty->GetPointSize(), DumperGeom::kPointSize);
    EXPECT_EQ(empty->GetColorCount(), 1);
    // The colour shows once there is a point to carry it.
    empty->AddPoint(0, 0, 0);
    ExpectColour(ColourOf(*empty, 0), 1, 0, 0);

    SampledLine line;
    line.SetPointCount(3);
    line.SetPoint(0, 0, 0, 0);
    line.SetPoint(1, 1, 0, 0);
    line.SetPoint(2, 1, 1, 0);
    StripPtr open(DumperGeom::CreateDump(line));
    EXPECT_EQ(open->GetPointCount(), 3);
    // Closing the line repeats its first point at the end, so three points become four. The open
    // section was made before this call and has three.
    line.SetClosed(true);
    StripPtr closed(DumperGeom::CreateDump(line));
    ASSERT_EQ(closed->GetPointCount(), 4);
    EXPECT_TRUE(PointOf(*closed, 3).IsSame(PointOf(*closed, 0)));
}

TEST(StateGeomDbgShapes, ACircleIsThirtySevenPointsInItsOwnPlane)
{
    const Circle circle(Lineal(SMat(1, 2, 3), SMat(1, 0, 0)), 2.0);
    StripPtr section(theState.GetDbg().CreateDump(circle));
    // Steps of 10 degrees give 36 points, and the 37th closes the circle on the first.
    ASSERT_EQ(section->GetPointCount(), 37);
    EXPECT_TRUE(PointOf(*section, 36).IsSame(PointOf(*section, 0), 1e-12));
    EXPECT_FALSE(section->GetFrameFlag());
    ExpectColour(ColourOf(*section, 0), 0, 1, 1);
    // Nine steps are 90 degrees, so this looks at the four quarter points and the closing one.
    for (int i = 0; i < 37; i += 9) {
        const SMat p = PointOf(*section, i, /*global=*/true);
        // The circle's normal is along x, so x stays at the centre's 1 and the radius 2 shows in y
        // and z about (2, 3).
        EXPECT_NEAR(p[0], 1.0, 1e-12) << i;
        EXPECT_NEAR(std::hypot(p[1] - 2.0, p[2] - 3.0), 2.0, 1e-12) << i;
    }
}

TEST(StateGeomDbgShapes, APlaneIsACircleWithItsNormalAsAChild)
{
    const Plane plane(SMat(0, 0, 1), SMat(0, 0, 1));
    StripPtr section(theState.GetDbg().CreateDump(plane, 2.0));
    EXPECT_EQ(section->GetPointCount(), 37);
    ASSERT_EQ(section->GetChildCount(/*deep=*/false), 1);
    auto* normal = dynamic_cast<SegmentStripSection*>(section->GetChild(0));
    ASSERT_NE(normal, nullptr);
    ASSERT_EQ(normal->GetPointCount(), 2);
    // The normal is three times as long as the circle's radius: from z = 1 with radius 2 it ends
    // at 1 + 3 * 2 = 7.
    EXPECT_TRUE(PointOf(*normal, 1, /*global=*/true).IsSame(SMat(0, 0, 7)));
    ExpectColour(ColourOf(*normal, 0), 1, 0, 0);
    ExpectColour(ColourOf(*normal, 1), 0, 0, 1);
}

TEST(SegmentStripSectionDump, EachSegmentIsAStripOfItsEnds)
{
    Vertex a(SMat(0, 0, 0));
    Vertex b(SMat(1, 0, 0));
    Vertex c(SMat(1, 1, 0));
    auto* ab = new VertexSegment(&a, &b);
    auto* bc = new VertexSegment(&b, &c);
    TWPtrList<VertexSegment> segments;
    segments.AddTail(ab);
    segments.AddTail(bc);
    StripPtr section(SegmentStripSection::CreateDump(segments));
    EXPECT_EQ(section->GetNameString(), "Segments");
    EXPECT_EQ(section->GetLineWidth(), 2);
    // Segments do not share points: the vertex between them is stored twice, which makes four
    // points in two strips.
    EXPECT_EQ(section->GetPointCount(), 4);
    EXPECT_EQ(section->GetStripCount(), 2);
    EXPECT_TRUE(PointOf(*section, 3).IsSame(SMat(1, 1, 0)));
    // A segment's base owns the segment.
    delete ab->GetBase();
    delete bc->GetBase();
}

/// A perspective frustum seen from (0, 0, 5), its near rectangle 2 by 2 at distance 1.
Frustum ViewFrom5(bool ortho)
{
    MFrame frame;
    frame.SetOrigin(0, 0, 5);
    // The ranges are x and y from -1 to 1 and depths from 1 to 4, seen along the frame's negative
    // z. An orthographic frustum takes the same numbers as a box.
    return Frustum(frame, -1, 1, -1, 1, 1, 4, ortho);
}

/// The section's points and its references: what a frustum's wireframe is made of.
void ExpectWireframe(SegmentStripSection& section, const Frustum& frustum)
{
    // Eight corners followed by two points at the apex, the frame's origin. The references below
    // use point 9 for the apex and leave point 8 out.
    ASSERT_EQ(section.GetPointCount(), 10);
    for (int i = 0; i < Frustum::kCornerCount; ++i) {
        EXPECT_TRUE(PointOf(section, i).IsSame(frustum.GetFrustumCorner(i, /*bGlobal=*/false))) << i;
        EXPECT_TRUE(PointOf(section, i, /*global=*/true).IsSame(frustum.GetFrustumCorner(i, /*bGlobal=*/true))) << i;
    }
    EXPECT_TRUE(PointOf(section, 8).IsSame(SMat()));
    EXPECT_TRUE(PointOf(section, 9, /*global=*/true).IsSame(SMat(0, 0, 5)));
    // A -1 ends a strip. Two closed rectangles, four edges between them and four lines from
    // corners 4 to 7 to the apex make the ten strips.
    const std::vector<std::int32_t> expected = {0, 1, 2,  3, 0, -1, 4, 5, 6,  7, 4, -1, 0, 4, -1, 1, 5, -1,
                                                2, 6, -1, 3, 7, -1, 4, 9, -1, 5, 9, -1, 6, 9, -1, 7, 9, -1};
    EXPECT_EQ(section.GetReferences(), expected);
    EXPECT_EQ(section.GetStripCount(), 10);
}

TEST(StateGeomDbgShapes, AFrustumWireframeJoinsItsRectanglesAndItsFarCornersToTheApex)
{
    const Frustum frustum = ViewFrom5(/*ortho=*/false);
    StripPtr section(theState.GetDbg().CreateFrustumWireframe(frustum));
    ExpectWireframe(*section, frustum);
    // The wireframe has no name of its own; the one found in the dump file is given when the
    // frustum is dumped.
    EXPECT_TRUE(section->GetNameString().empty());
    EXPECT_TRUE(section->GetFrame().IsSame(frustum.GetFrame()));

    StripPtr empty(DumperGeom::CreateFrustumDump(frustum));
    EXPECT_EQ(empty->GetPointCount(), 0);
}

using DebugShapeDumps = DebugChannelTest;

TEST_F(DebugShapeDumps, AFrameLoadsBackAsItsThreeAxes)
{
    MFrame frame;
    frame.SetOrigin(1, 2, 3);
    // Axis 0 points along +y and axis 1 along -x, so the third is their cross product, +z. With
    // length 2 the ends are (1, 4, 3), (-1, 2, 3) and (1, 2, 5).
    frame.SetAxes(0, SMat(0, 1, 0), 1, SMat(-1, 0, 0));
    Section* section = StateGeomDbg::CreateDump(frame, 2.0);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetNameString(), "Frame");
    m_dbg.Dump(section, /*dumpNow=*/true);
    // The caller's reference is given up once the section has been dumped; from here on the test
    // works on the copy loaded from the file.
    section->Release();

    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->GetSectCount(/*withChildren=*/false), 1);
    auto* axes = dynamic_cast<SegmentStripSection*>(loaded->GetSection(0));
    ASSERT_NE(axes, nullptr);
    ASSERT_EQ(axes->GetPointCount(), 6);
    EXPECT_EQ(axes->GetStripCount(), 3);
    const SMat ends[] = {SMat(1, 4, 3), SMat(-1, 2, 3), SMat(1, 2, 5)};
    const float colours[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        // Each axis has two points, the shared origin at the even index and its end at the odd
        // one.
        EXPECT_TRUE(PointOf(*axes, 2 * axis, /*global=*/true).IsSame(SMat(1, 2, 3), 1e-12));
        EXPECT_TRUE(PointOf(*axes, 2 * axis + 1, /*global=*/true).IsSame(ends[axis], 1e-12));
        ExpectColour(ColourOf(*axes, 2 * axis + 1), colours[axis][0], colours[axis][1], colours[axis][2]);
    }
}

TEST_F(DebugShapeDumps, APerspectiveFrustumLoadsBackAsItsWireframeAndAnOrthographicOneAddsNoSection)
{
    const Frustum frustum = ViewFrom5(/*ortho=*/false);
    // Sends the frustum over the module's bus instead of calling the debug object. The object
    // field is not const, hence the cast.
    QC request(&DMID_GEOM);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpDump;
    request.m_eObjectType = QC::eQcObjViewFrustum;
    request.m_pObject = const_cast<Frustum*>(&frustum);
    ASSERT_TRUE(dynaModuleGeom.Execute(request));
    // The request adds the wireframe to the stream, and this call writes the stream to the file.
    m_dbg.Dump();
    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->GetSectCount(/*withChildren=*/false), 1);
    auto* wireframe = dynamic_cast<SegmentStripSection*>(loaded->GetSection(0));
    ASSERT_NE(wireframe, nullptr);
    // rfind with position 0 can match at the start alone, so this tests the beginning of the name
    // and ignores the part that varies.
    EXPECT_EQ(wireframe->GetNameString().rfind("Frustum Section 0x", 0), 0U) << wireframe->GetNameString();
    ExpectWireframe(*wireframe, frustum);

    // An orthographic frustum goes to the debugger output as a box.
    std::string output;
    const DebugOutputHandler previous =
        SetDebugOutputHandler([&output](std::string_view text) { output.append(text); });
    m_dbg.DumpFrustum(ViewFrom5(/*ortho=*/true), /*unused=*/false);
    // The handler refers to the local string, so the earlier one is put back before the string
    // goes away, and before a failure message could end up in it.
    SetDebugOutputHandler(previous);
    // The depths 1 to 4 lie along negative z, so the box reads [-4, -1].
    EXPECT_EQ(output.rfind("Frustum [-1, 1] x [-1, 1] x [-4, -1]\n", 0), 0U) << output;
    EXPECT_EQ(m_dbg.GetCurStream()->GetModel()->GetSectCount(/*withChildren=*/false), 1);
}

TEST_F(DebugShapeDumps, TheSameCircleReplacesItsDumpAndEachDumpIsWritten)
{
    const Circle circle(Lineal(SMat(0, 0, 0), SMat(0, 0, 1)), 1.0);
    m_dbg.Dump(circle);
    ModelPtr first = LoadDump();
    ASSERT_TRUE(first);
    EXPECT_EQ(Names(*first), std::vector<std::string>{"Circle"});
    const Segment segment(SMat(0, 0, 0), SMat(0, 0, 4));
    m_dbg.Dump(segment);
    // Dumping the same object again replaces its section in place: the circle stays first and the
    // list has two names, not three.
    m_dbg.Dump(circle);
    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Names(*loaded), (std::vector<std::string>{"Circle", "Segment"}));
    auto* dumpedSegment = static_cast<SegmentStripSection*>(loaded->GetSection(1));
    EXPECT_TRUE(PointOf(*dumpedSegment, 1).IsSame(SMat(0, 0, 4)));

    m_dbg.DumpSegment(SMat(1, 1, 1), SMat(2, 2, 2));
    m_dbg.Dp(Plane(SMat(0, 0, 0), SMat(0, 1, 0)), 1.0);
    loaded = LoadDump();
    ASSERT_TRUE(loaded);
    // The segment given by its two ends is a section of its own and does not replace the earlier
    // one, although both have the same name.
    EXPECT_EQ(Names(*loaded), (std::vector<std::string>{"Circle", "Segment", "Segment", "Plane"}));
    auto* red = static_cast<SegmentStripSection*>(loaded->GetSection(2));
    EXPECT_EQ(red->GetLineWidth(), 2);
    EXPECT_TRUE(PointOf(*red, 0).IsSame(SMat(1, 1, 1)));
    // The plane's circle lies in the plane y = 0 about its origin, its normal along +y.
    auto* plane = static_cast<SegmentStripSection*>(loaded->GetSection(3));
    ASSERT_EQ(plane->GetPointCount(), 37);
    // Six steps are 60 degrees, so seven points are checked, the last being the closing one.
    for (int i = 0; i < 37; i += 6) {
        const SMat p = PointOf(*plane, i, /*global=*/true);
        EXPECT_NEAR(p[1], 0.0, 1e-12) << i;
        EXPECT_NEAR(std::hypot(p[0], p[2]), 1.0, 1e-12) << i;
    }
    ASSERT_EQ(plane->GetChildCount(/*deep=*/false), 1);
    auto* normal = static_cast<SegmentStripSection*>(plane->GetChild(0));
    // Three times the radius 1 along +y, the same ratio as for a plane shown with radius 2.
    EXPECT_TRUE(PointOf(*normal, 1, /*global=*/true).IsSame(SMat(0, 3, 0), 1e-12));
}

} // namespace
} // namespace svgeom::test
