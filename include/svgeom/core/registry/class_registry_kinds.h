#pragma once
/// The kind codes that the class registry and the commands classify objects by.

#include "svgeom/foundation/base/object_type.h"

#include <cstdint>

namespace svgeom {

/// The kind of a section. 5, 10, 12, 13 and 14 are kinds of sections made by other modules of the
/// suite; this library only carries them.
enum ESectType : std::int32_t
{
    eSectTypeNone = 0,
    eSectType3D = 1,  ///< a lofted 3D section
    eSectTypeSOR = 2, ///< a surface of revolution
    eSectTypeMesh = 3,
    eSectTypeSegmentStrip = 4, ///< a polyline
    eSectTypeGeomEx = 5,       ///< a kind that the geometry-extension module makes
    eSectTypePipe = 6,
    eSectTypePointArray = 7, ///< a point cloud
    eSectTypeLine = 9,
    eSectTypeOverlay = 11,
    eSectTypeImageOriented = 15,
};

/// What a `VirtConstructor` makes.
enum EConstrucType : std::int32_t
{
    eConstrucVertex = 0,  ///< a vertex of the constructor's vertex format
    eConstrucSegment = 1, ///< a topological segment
    eConstrucSimplex = 2, ///< a topological triangle
};

/// The object type with the number `value`; every number converts unchanged, also those beyond the
/// types this library defines.
constexpr EObjectType intToObjectType(int value)
{
    return static_cast<EObjectType>(value);
}

} // namespace svgeom
