#pragma once
// What a legacy round trip must keep of the sections whose geometry is a profile.
#include "sectiontypes/sor/sor_section_fixture.h"
#include "svgeom/foundation/legacy/og_revolution.h"

#include <gtest/gtest.h>

namespace svgeom::test {

/// The signed volume of the section's own mesh, built as a host builds it.
inline double MeshedVolume(CSectSOR& section)
{
    return AuditMesh(Build(section)).signedVolume;
}

inline void ExpectSameProfile(const OG::MLineStrip& a, const OG::MLineStrip& b)
{
    ASSERT_EQ(a.points.size(), b.points.size());
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        EXPECT_DOUBLE_EQ(a.points[i].x, b.points[i].x) << "point " << i;
        EXPECT_DOUBLE_EQ(a.points[i].y, b.points[i].y) << "point " << i;
    }
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_EQ(a.lines[i].kind, b.lines[i].kind) << "line " << i;
        EXPECT_DOUBLE_EQ(a.lines[i].curvature, b.lines[i].curvature) << "line " << i;
    }
}

inline const OG::MLineStrip& ProfileOf(const OG::Entity& legacy)
{
    return static_cast<const OG::SORGeometry*>(legacy.GetGeometry())->GetLineStrip();
}

} // namespace svgeom::test
