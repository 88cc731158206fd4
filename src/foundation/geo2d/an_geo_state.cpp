/*
 * Defines the single global theStateAnGeo, which all code naming it shares.
 */
#include "svgeom/foundation/geo2d/an_geo_state.h"

namespace svgeom {

AnGeoState theStateAnGeo;

} // namespace svgeom
