/*
 * Samples arcs and circles into points in the local xy plane, with z = 0. Where the shape has a
 * place in space, the section's frame carries it there, so the points stay relative to the centre.
 * Fewer than two samples create no points.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/angle_s1.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/circle.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <cmath>

namespace svgeom {

// Arcs as polylines: samples of an arc's form by angles in the section's local plane.

namespace {

constexpr int kFrameXAxis = 0;
constexpr int kFrameYAxis = 1;
constexpr int kFrameZAxis = 2;

} // namespace

void SegmentStripSection::CreateArc(CMArc& arc, int n)
{
    if (n <= 1) {
        return;
    }
    C2DPoint centre;
    double radius = 0.0;
    double a0 = 0.0;
    double a1 = 0.0;
    arc.GetPolarForm(centre, radius, a0, a1);
    // The extent is taken as a positive difference, so an arc whose end angle is numerically below
    // its start still gets forward steps.
    const double extent = S1::diff(a1, a0, /*bPositive=*/true);
    SetArraySize(n);
    for (int i = 0; i < n; ++i) {
        C2DPoint point;
        // Dividing by n - 1 puts samples on both ends: n = 5 over 90 degrees steps by 22.5.
        arc.GetPointPolar(a0 + i * extent / (n - 1), point);
        m_points[static_cast<std::size_t>(i)] = SMat(point.X(), point.Y(), 0.0);
    }
    SetName("Arc");
    SetFrameFlag(false, false);
}

void SegmentStripSection::CreateCircle(const Circle& circle, int n)
{
    if (n <= 1) {
        return;
    }
    const double radius = circle.GetRadius();
    SetArraySize(n);
    // A circle has n distinct points but n + 1 references; n = 4 gives 0, 1, 2, 3, 0, which
    // IsClosed recognises.
    SetRefCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const double angle = kTwoPi * i / n;
        m_points[static_cast<std::size_t>(i)] = SMat(radius * std::cos(angle), radius * std::sin(angle), 0.0);
        m_references[static_cast<std::size_t>(i)] = i;
    }
    m_references[static_cast<std::size_t>(n)] = 0;
    MFrame& frame = GetFrame();
    frame.SetOrigin(circle.GetOrigin());
    frame.SetAxisRand(kFrameZAxis, circle.GetDirection(), kFrameXAxis);
    SetName("Circle");
    SetFrameFlag(false, false);
    SetModifiedPersist(true);
}

void SegmentStripSection::CreateArc(const SMat& centre, double radius, const SMat& normal, const SMat& start,
                                    double angle, int n)
{
    CMArc arc;
    // The arc starts at angle 0, on the local x axis, so giving that axis the start direction
    // places the first sample there.
    arc.Define(C2DPoint(0.0, 0.0), radius, 0.0, angle);
    CreateArc(arc, n);
    MFrame& frame = GetFrame();
    frame.SetOrigin(centre);
    frame.SetAxis(kFrameXAxis, start);
    frame.SetAxis(kFrameZAxis, normal);
    // The y axis comes last because it completes the x and z axes set above.
    frame.Init(kFrameYAxis, /*bRightHanded=*/true);
}

} // namespace svgeom
