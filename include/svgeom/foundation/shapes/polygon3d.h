#pragma once
/// `Polygon3D`, a planar region in space: an outline of lines and arcs in the plane spanned by the
/// first two axes of its frame.

#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

class OW;

class Polygon3D
{
public:
    /// The identity frame with an empty outline.
    Polygon3D() = default;
    Polygon3D(const Polygon3D&) = delete;
    Polygon3D& operator=(const Polygon3D&) = delete;

    MFrame& GetFrame() { return m_frame; }
    const MFrame& GetFrame() const { return m_frame; }
    /// The outline, in the frame's (x, y) coordinates.
    MLineStrip& GetOutline() { return m_outline; }
    const MLineStrip& GetOutline() const { return m_outline; }

    /// A quick test whether the shape that `other` names may meet the polygon: it never misses a
    /// real meeting but may report one that is not, since it tests against the outline's extent.
    /// Serves spheres (kind 12, an `MSphere` in global coordinates); false for an empty outline,
    /// a null object or any other kind.
    bool IsIntersectionEstim(const OW& other) const;

private:
    MFrame m_frame;
    MLineStrip m_outline;
};

} // namespace svgeom
