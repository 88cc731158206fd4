/*
 * Gives ViewPoint its serial runtime class under SceneItemOriented, with a defaulted constructor
 * and destructor.
 */
#include "svgeom/model/view_point.h"

namespace svgeom {

/// Versionable, generation 19.
SVGEOM_IMPLEMENT_SERIAL(ViewPoint, SceneItemOriented, CRuntimeClass::kVersionableSchema | 0x13)

ViewPoint::ViewPoint() = default;

ViewPoint::~ViewPoint() = default;

} // namespace svgeom
