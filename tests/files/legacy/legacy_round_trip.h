#pragma once
// What a legacy round trip must keep of the sections whose geometry is a profile: the volume
// of their meshes and their profiles.
#include "sectiontypes/lofted/loft_fixture.h"
#include "sectiontypes/revolution/sor_section_fixture.h"
#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_revolution.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom::test {

/// The signed volume of the section's own mesh, built as a host builds it.
inline double MeshedVolume(CSectSOR& section)
{
    return AuditMesh(Build(section)).signedVolume;
}

/// The signed volume of a lofted section's mesh, caps included, built as a host builds it.
inline double MeshedVolume(C3DSection& section)
{
    section.Init(/*force=*/true);
    section.InitEx();
    return Audit(TrianglesOf(section)).signedVolume;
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

/// Both lofted entities hold the same profile points: the data of both coordinate profiles of
/// every point, in order, and as many lines.
inline void ExpectSameProfilePoints(OG::Entity& a, OG::Entity& b)
{
    const OG::PrLineStrip* first = static_cast<OG::S3DGeometry*>(a.GetGeometry())->GetGeometry();
    const OG::PrLineStrip* second = static_cast<OG::S3DGeometry*>(b.GetGeometry())->GetGeometry();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->GetPointCount(), second->GetPointCount());
    EXPECT_EQ(first->GetElementCount(), second->GetElementCount());
    for (int i = 0; i < first->GetPointCount(); ++i) {
        for (int c = 0; c < OG::PrPoint::kProfileCount; ++c) {
            std::vector<double> values[2];
            std::vector<int> kinds[2];
            std::vector<double> params[2];
            first->GetPoint(i)->GetProfiles()[c].GetData(values[0], kinds[0], params[0]);
            second->GetPoint(i)->GetProfiles()[c].GetData(values[1], kinds[1], params[1]);
            EXPECT_EQ(values[0], values[1]) << "point " << i << " coordinate " << c;
            EXPECT_EQ(kinds[0], kinds[1]) << "point " << i << " coordinate " << c;
            EXPECT_EQ(params[0], params[1]) << "point " << i << " coordinate " << c;
        }
    }
}

} // namespace svgeom::test
