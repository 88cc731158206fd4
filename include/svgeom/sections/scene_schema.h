#pragma once
/// The object schema under which scene items and sections are stored: versionable, version 19.

#include "svgeom/foundation/platform/object.h"

namespace svgeom {

inline constexpr UINT kSceneSchema = CRuntimeClass::kVersionableSchema | 19;

} // namespace svgeom
