/*
 * Makes a quick estimate of whether a sphere meets a flat polygon. The sphere is moved into the
 * polygon's frame and cut with the plane z = 0, and the resulting disc is compared with the
 * bounding rectangle of the outline. A true answer is therefore no proof of contact: the disc may
 * touch just an empty corner of the rectangle.
 */
#include "svgeom/foundation/shapes/polygon3d.h"

#include "svgeom/foundation/base/ow.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/foundation/shapes/m_sphere.h"

#include <cmath>

namespace svgeom {

namespace {

/// The extent of the outline, bulges of arcs included.
Range2D OutlineExtent(const MLineStrip& outline)
{
    Range2D extent;
    for (POSITION pos = outline.GetHeadPosition(); pos;) {
        const CMLine* line = outline.GetNext(pos);
        Range2D piece;
        line->GetRange(piece);
        if (!piece.IsEmpty()) {
            extent.Include(piece);
        }
    }
    return extent;
}

/// The sphere meets the plane in a disc; the disc must reach the outline's extent.
bool SphereMayMeet(const Polygon3D& polygon, const MSphere& sphere)
{
    const Range2D extent = OutlineExtent(polygon.GetOutline());
    if (extent.IsEmpty() || sphere.GetRadius() < 0.0) {
        return false;
    }
    SMat centre;
    polygon.GetFrame().ToLocal(sphere.GetCenter(), centre);
    const double radius = sphere.GetRadius();
    if (std::fabs(centre[2]) > radius) {
        return false;
    }
    // Radius of the cut circle by Pythagoras: a sphere of radius 5 whose centre is 3 above the
    // plane leaves a disc of radius 4.
    const double disc = std::sqrt(radius * radius - centre[2] * centre[2]);
    const double dx = centre[0] - extent.GetRange(0).ToRange(centre[0]);
    const double dy = centre[1] - extent.GetRange(1).ToRange(centre[1]);
    return dx * dx + dy * dy <= disc * disc;
}

} // namespace

bool Polygon3D::IsIntersectionEstim(const OW& other) const
{
    // Other kinds of object, and none at all, are answered with false.
    if (!other.GetObject() || other.GetType() != OW::eTypeSphere) {
        return false;
    }
    return SphereMayMeet(*this, *static_cast<const MSphere*>(other.GetObject()));
}

} // namespace svgeom
