// Display sections of points, sampled lines, circles, segments and planes, and their dumps.

#include "debug_channel_fixture.h"

#include "svgeom/files/debug/dumper_geom.h"
#include "svgeom/foundation/containers/ptr_list.h"
#include "svgeom/foundation/math/circle.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/meshelem/vertex.h"
#include "svgeom/meshelem/vertex_segment.h"
#include "svgeom/sectiontypes/segment_strip_section.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom::test {
namespace {

struct SectionRelease
{
    void operator()(Section* section) const { section->Release(); }
};
using StripPtr = std::unique_ptr<SegmentStripSection, SectionRelease>;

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

void ExpectColour(const GLColor& colour, float r, float g, float b)
{
    EXPECT_EQ(colour.R(), r);
    EXPECT_EQ(colour.G(), g);
    EXPECT_EQ(colour.B(), b);
}

TEST(DumperGeom, PointPolylinesAreRedWithPointSizeFour)
{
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
    line.SetClosed(true);
    StripPtr closed(DumperGeom::CreateDump(line));
    ASSERT_EQ(closed->GetPointCount(), 4);
    EXPECT_TRUE(PointOf(*closed, 3).IsSame(PointOf(*closed, 0)));
}

TEST(StateGeomDbgShapes, ACircleIsThirtySevenPointsInItsOwnPlane)
{
    const Circle circle(Lineal(SMat(1, 2, 3), SMat(1, 0, 0)), 2.0);
    StripPtr section(theState.GetDbg().CreateDump(circle));
    ASSERT_EQ(section->GetPointCount(), 37);
    EXPECT_TRUE(PointOf(*section, 36).IsSame(PointOf(*section, 0), 1e-12));
    EXPECT_FALSE(section->GetFrameFlag());
    ExpectColour(ColourOf(*section, 0), 0, 1, 1);
    for (int i = 0; i < 37; i += 9) {
        const SMat p = PointOf(*section, i, /*global=*/true);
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
    EXPECT_EQ(section->GetPointCount(), 4);
    EXPECT_EQ(section->GetStripCount(), 2);
    EXPECT_TRUE(PointOf(*section, 3).IsSame(SMat(1, 1, 0)));
    // A segment's base owns the segment.
    delete ab->GetBase();
    delete bc->GetBase();
}

using DebugShapeDumps = DebugChannelTest;

TEST_F(DebugShapeDumps, TheSameCircleReplacesItsDumpAndEachDumpIsWritten)
{
    const Circle circle(Lineal(SMat(0, 0, 0), SMat(0, 0, 1)), 1.0);
    m_dbg.Dump(circle);
    ModelPtr first = LoadDump();
    ASSERT_TRUE(first);
    EXPECT_EQ(Names(*first), std::vector<std::string>{"Circle"});
    const Segment segment(SMat(0, 0, 0), SMat(0, 0, 4));
    m_dbg.Dump(segment);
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
    EXPECT_EQ(Names(*loaded), (std::vector<std::string>{"Circle", "Segment", "Segment", "Plane"}));
    auto* red = static_cast<SegmentStripSection*>(loaded->GetSection(2));
    EXPECT_EQ(red->GetLineWidth(), 2);
    EXPECT_TRUE(PointOf(*red, 0).IsSame(SMat(1, 1, 1)));
    EXPECT_EQ(loaded->GetSection(3)->GetChildCount(/*deep=*/false), 1);
}

} // namespace
} // namespace svgeom::test
