#pragma once
/// The 1 × 2 × 3 box that the editing tests change, and what its mesh measures.

#include "loft_fixture.h"

#include <gtest/gtest.h>

namespace svgeom::test {

inline constexpr double kBoxVolume = 6.0;
inline constexpr int kBoxResolution = 4;

/// The box [0, 1] × [0, 2] × [0, 3] in one knot interval, meshed.
inline void BuildBox(C3DSection& section)
{
    BuildPrism(section, Rectangle(1.0, 2.0), 3.0, 1, kBoxResolution);
}

/// Closed, outward, of Euler characteristic 2 and of the given volume.
inline void ExpectSolid(const std::vector<TriangleCorners>& triangles, double volume)
{
    const MeshAudit audit = Audit(triangles);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_NEAR(audit.signedVolume, volume, 1e-9 * volume);
}

inline void ExpectSolid(C3DSection& section, double volume)
{
    ExpectSolid(TrianglesOf(section), volume);
}

/// Builds the section again from its profile and bundle.
inline void Rebuild(C3DSection& section)
{
    section.Init(/*force=*/true);
    section.InitEx();
}

} // namespace svgeom::test
