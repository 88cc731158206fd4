// The math library's translations of the 2D corner's location codes, which sit above it.

#include "svgeom/foundation/geo2d/corner2d.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/triangle3d.h"

namespace svgeom {

Plane::ESegmLocn Plane::ToPlaneLocation(int cornerSegmentLocation)
{
    switch (cornerSegmentLocation) {
    case Corner2D::eSegmInside:
        return segmBehind;
    case Corner2D::eSegmOnSide:
        return segmOn;
    case Corner2D::eSegmOutside:
        return segmFront;
    case Corner2D::eSegmCrossing:
        return segmCrossing;
    default:
        return segmUndefined;
    }
}

SimplPointBase::ELocn Triangle3D::To3DLocn(int cornerPointLocation)
{
    switch (cornerPointLocation) {
    case Corner2D::eLocnInside:
        return SimplPointBase::locnInside;
    case Corner2D::eLocnOnSide:
        return SimplPointBase::locnSide;
    case Corner2D::eLocnOnApex:
        return SimplPointBase::locnCorner;
    default:
        return SimplPointBase::locnOutside;
    }
}

} // namespace svgeom
