#pragma once
/// The library-wide settings and the mirrors of the published sampling parameters, with their
/// values at load.

#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

/// The schema of the object records of a model archive.
enum ESchema : std::int32_t
{
    eSchemaNone = 0,
    eSchema17 = 17,
    eSchema18 = 18, ///< the first schema whose scene items store their frame
    eSchema19 = 19,
};

/// The maximum simplex size last published (0.0 at load); the meshers read it.
extern double oglMaxSimplexSize;
/// The simplexes per dimension last published (−1 at load: none).
extern std::int32_t nglSiplexPerDim;
/// The maximum wire-frame segment length of surface-of-revolution slices (15.0 at load).
extern double oglMaxWireFrameSegm;
/// The relative re-allocation tolerance of surface-of-revolution slices (0.2).
extern double oglReallocationToler;
/// The minimum knot distance ratio (0.0001); kept for hosts.
extern double oglMinKnotDistRatio;
/// Kept for hosts (false at load).
extern bool glbMorphismRequested;
/// A work buffer pointer for the host; the library sets none.
extern double* pglTMPBuffer;
/// The name of the model property that answers the array of flat sections.
extern const char* szTWPropertyFlatSectArray;
/// The object schema of the model archive being read (none at load).
extern ESchema eGeomCurSchema;
/// The file version of the staged model archive being read or written (0 at load).
extern UINT uGeomCurSchema2;

/// The length below which edge code counts points as coincident (0.1 at load); a section that
/// publishes itself sets it to `oglEdgeTolerRatio` times its maximum simplex size.
extern double oglEdgeToler;
constexpr double oglEdgeTolerRatio = 0.01;
/// The fraction of the axial base length within which a position counts as on a knot.
extern double oglKnotSnapRatio;
/// The divisor of the localisation grid's cell counts.
extern std::int32_t nglLocGridCoarsening;

} // namespace svgeom
