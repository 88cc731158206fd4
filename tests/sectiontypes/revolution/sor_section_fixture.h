#pragma once
// Surfaces of revolution built from profiles of their own, meshed as a host meshes them.

#include "revolution_fixture.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace svgeom::test {

/// S · sin(2π/S) for the default S = 32: the volume of a cylinder of radius 1 and height 2.
inline constexpr double kCylinderVolume32 = 6.242890;

/// Appends straight lines through the points (z, r), in order.
inline void AddPoints(CSectSOR& section, std::initializer_list<std::pair<double, double>> points)
{
    for (const auto& [z, r] : points) {
        section.GetMLineStrip().AddPoint(z, r, MLineStrip::eKindLine, /*atHead=*/false);
    }
}

/// Appends an arc of curvature `k` to (z, r).
inline void AddArc(CSectSOR& section, double z, double r, double k)
{
    MLineStrip& profile = section.GetMLineStrip();
    profile.AddPoint(z, r, MLineStrip::eKindArc, /*atHead=*/false);
    static_cast<CMArc*>(profile.GetTail())->SetCurv(k, /*check=*/false);
}

/// Builds, samples and meshes the section; its own mesh.
inline Mesh& Build(CSectSOR& section)
{
    section.Init(/*force=*/true);
    section.InitEx();
    return *section.GetMesh();
}

/// The unit sphere: one semicircle from the north pole to the south pole, facing outward.
inline void AddSphere(CSectSOR& section)
{
    AddPoints(section, {{1.0, 0.0}});
    AddArc(section, -1.0, 0.0, 1.0);
}

/// The torus of radii (3, 1): two semicircles round (0, 3), counter-clockwise in (z, r).
inline void AddTorus(CSectSOR& section, double major = 3.0)
{
    AddPoints(section, {{1.0, major}});
    AddArc(section, -1.0, major, 1.0);
    MLineStrip& profile = section.GetMLineStrip();
    std::unique_ptr<CMLine> closing = CMLine::Create(eLineCreateNoEnds, CMLine::eSegmentArc);
    static_cast<CMArc*>(closing.get())->SetCurv(1.0, /*check=*/false);
    if (profile.AddLine(closing.get())) {
        closing.release();
    }
}

/// The segments m of the first element's sampled line.
inline int SegmentsOfFirst(CSectSOR& section)
{
    return section.GetStrip().GetHead()->GetInteriorCount() + 1;
}

} // namespace svgeom::test
