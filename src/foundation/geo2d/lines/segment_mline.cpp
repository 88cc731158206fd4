// Segment's translation of its location codes into those of the 2D line, which sits above it.

#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/math/segment.h"

namespace svgeom {

int Segment::LocSegmToMLine(ELocn locn)
{
    switch (locn) {
    case locnBetween:
        return CMLine::eLocnBetween;
    case locnStart:
        return CMLine::eLocnStart;
    case locnEnd:
        return CMLine::eLocnEnd;
    case locnNone:
    case locnOff:
        break;
    }
    return CMLine::eLocnOff;
}

} // namespace svgeom
