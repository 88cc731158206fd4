#include "svgeom/foundation/shapes/segment_strip3d.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(SegmentStrip3D, ResetDestroysThePointsAndClearsTheWord)
{
    SegmentStrip3D strip;
    EXPECT_EQ(strip.m_nValue, 0);
    strip.Add(new SMat(1, 2, 3), /*bHead=*/false);
    strip.Add(new SMat(4, 5, 6), /*bHead=*/false);
    strip.m_nValue = 7;
    ASSERT_EQ(strip.GetCount(), 2);
    EXPECT_EQ((*strip.GetTail())[2], 6.0);
    strip.Reset();
    EXPECT_EQ(strip.GetCount(), 0);
    EXPECT_EQ(strip.m_nValue, 0);
    strip.Add(new SMat(), /*bHead=*/false); // the strip's own destructor frees what it still holds
}

} // namespace
} // namespace svgeom
