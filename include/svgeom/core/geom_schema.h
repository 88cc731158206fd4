#pragma once
/// The current object schema of a model archive being read (`eGeomCurSchema`), as the first record
/// that carries one sets it.

#include "svgeom/core/state/state_geom_settings.h"

namespace svgeom {

class CArchive;

/// Takes the pending object schema of a loading archive as the current schema while none is known:
/// 17, 18 and 19 are kept; older schemas and a missing one leave it unknown; any newer schema
/// throws `GeometryException` "Unknown Model Schema". The model-file layer resets it.
void geomUpdateCurSchema(CArchive& ar);

} // namespace svgeom
