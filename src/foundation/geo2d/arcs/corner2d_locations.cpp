// The math library's translations of the 2D corner's location codes, which sit above it.

#include "svgeom/foundation/geo2d/arcs/corner2d.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/triangle3d.h"

namespace svgeom {

// An edge's cross-section runs from face 0 along +x, with face 0's normal as +y, to face 1; the
// corner's interior, swept counter-clockwise from face 0, lies in front of the faces.

Plane::ESegmLocn Plane::ToPlaneLocation(int cornerSegmentLocation)
{
    switch (cornerSegmentLocation) {
    case Corner2D::eSegmInside:
        return segmFront;
    case Corner2D::eSegmOnSide:
        return segmOn;
    case Corner2D::eSegmOutside:
        return segmBehind;
    case Corner2D::eSegmCrossing:
        return segmCrossing;
    default:
        return segmUndefined;
    }
}

Plane::ELocn Triangle3D::To3DLocn(int cornerPointLocation)
{
    switch (cornerPointLocation) {
    case Corner2D::eLocnInside:
        return Plane::locnFront;
    case Corner2D::eLocnOnSide:
    case Corner2D::eLocnOnApex:
        return Plane::locnOn;
    case Corner2D::eLocnOutside:
        return Plane::locnBehind;
    default:
        return Plane::locnUndefined;
    }
}

} // namespace svgeom
