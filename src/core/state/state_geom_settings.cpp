#include "svgeom/core/state/state_geom_settings.h"

namespace svgeom {

double oglMaxSimplexSize = 0.0;
std::int32_t nglSiplexPerDim = -1;
double oglMaxWireFrameSegm = 15.0;
double oglReallocationToler = 0.2;
double oglMinKnotDistRatio = 0.0001;
bool glbMorphismRequested = false;
double* pglTMPBuffer = nullptr;
const char* szTWPropertyFlatSectArray = "FlatObjectArray";
ESchema eGeomCurSchema = eSchemaNone;
UINT uGeomCurSchema2 = 0;

double oglEdgeToler = 0.1;
double oglKnotSnapRatio = 0.01;
std::int32_t nglLocGridCoarsening = 2;

} // namespace svgeom
