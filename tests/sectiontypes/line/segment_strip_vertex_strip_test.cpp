/*
 * Dumps a strip of three vertices as a polyline section, then checks its indices, name and colour
 * and the child section that draws a pointer at the strip's last vertex.
 */
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace svgeom {
namespace {

TEST(SegmentStripVertexStrip, AStripDumpIsAPolylineWithAPointerAtItsEnd)
{
    VertexStrip strip;
    strip.CopyPointStrip({SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0)});
    // The dump is given back through Release, not delete, and the deleter also does so when an
    // ASSERT leaves the test early.
    std::unique_ptr<PointArraySection, void (*)(PointArraySection*)> dump(
        strip.CreateDump(/*bPointer=*/true, /*bPolyline=*/true, nullptr), [](PointArraySection* s) { s->Release(); });
    auto* polyline = dynamic_cast<SegmentStripSection*>(dump.get());
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->GetReferences(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(polyline->GetPointSize(), 5);
    char name[32];
    // The name carries the strip's address cut to 32 bits, so the expected text must be cut the
    // same way.
    std::snprintf(name, sizeof name, "VertexStrip %#8x",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&strip)));
    EXPECT_STREQ(polyline->GetName(), name);
    GLColor color;
    polyline->GetPointColor(0, color);
    EXPECT_EQ(color, GLColor(1.0F, 0.0F, 0.0F));

    ASSERT_EQ(polyline->GetChildCount(false), 1);
    auto* pointer = dynamic_cast<SegmentStripSection*>(polyline->GetChild(0));
    ASSERT_NE(pointer, nullptr);
    EXPECT_STREQ(pointer->GetName(), "Pointer");
    ASSERT_EQ(pointer->GetPointCount(), 3);
    EXPECT_TRUE(pointer->GetPoints()[1].Is(SMat(2, 0, 0)));
    // The last edge runs from x = 1 to x = 2, so a tenth of its length back from the tip is 1.9.
    EXPECT_NEAR(pointer->GetPoints()[0][0], 1.9, 1e-12) << "the base lies a tenth of the edge back";
    strip.ClearAll();
}

} // namespace
} // namespace svgeom
