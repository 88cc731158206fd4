/*
 * Starts the library, then finds two section classes in the shared registry by full class name and
 * checks the short name in each record. The strip's record must also create a working section.
 */
#include "svgeom/core/geom_start.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/section_info.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(SectionRegistry, PointAndStripSectionsHaveTheirRecords)
{
    ASSERT_EQ(InitGeomDll(nullptr, DynaModule::eConfigStandard, nullptr), 1);
    const SectionInfo* points = theClassRegistry.GetSectionInfo("PointArraySection");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->GetClassName(), "MeshSection") << "a point array shares the meshed object's short name";
    EXPECT_FALSE(points->HasAxiBase());

    const SectionInfo* strip = theClassRegistry.GetSectionInfo("SegmentStripSection");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetClassName(), "SegmentStrip");
    // The cast checks the concrete type; the new section carries a reference that is released
    // below.
    auto* made = dynamic_cast<SegmentStripSection*>(strip->CreateSection());
    ASSERT_NE(made, nullptr);
    made->Release();
}

} // namespace
} // namespace svgeom
