#pragma once
/// The archive schema of the profile and axial element classes.

#include "svgeom/foundation/platform/object.h"

namespace svgeom {

/// Versionable, number 19.
inline constexpr UINT kAxialSchema = CRuntimeClass::kVersionableSchema | 19;

} // namespace svgeom
