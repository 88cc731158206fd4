#pragma once
/// `StdShapeBuilder` is a frame that appends arcs to a segment-strip section, one strip each, and
/// makes the wire frame of a sphere.

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

class SegmentStripSection;

class StdShapeBuilder
{
public:
    /// A radius not above this makes no sphere.
    static constexpr double kMinRadius = 1e-10;
    /// The segments of each circle of the sphere's wire frame.
    static constexpr int kWireFrameSegments = 50;
    /// The meridians of the wire frame; the equator comes on top.
    static constexpr int kWireFrameMeridians = 4;

    StdShapeBuilder() = default;
    StdShapeBuilder(const StdShapeBuilder& other) = default;
    StdShapeBuilder& operator=(const StdShapeBuilder& other) = default;
    ~StdShapeBuilder() = default;

    /// Appends the arc of radius r about the frame's origin in its x-y plane from angle a0 over
    /// `sweep` in n segments, as one new strip of n + 1 points; nothing for a null section or n < 1.
    void AddArc(double r, double a0, double sweep, int n, SegmentStripSection* section);
    /// Four meridians and the equator of a sphere of radius r about the origin, five strips of 51
    /// points; null for r not above 1e-10. The caller owns the section.
    static SegmentStripSection* CreateSphereWireFrame(double r);
    /// The same in this builder's frame, which it resets on the way.
    SegmentStripSection* CreateSphereWireFrameCore(double r);

    MFrame& GetFrame() { return m_frame; }

private:
    MFrame m_frame;
};

} // namespace svgeom
