#pragma once
// The morphism through which cell sampling moves a cross-section point into place.

#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/state/state_geom.h"

namespace svgeom::surface {

/// The current bundle's morphism when its transform is enabled, else null.
inline CBundleMorphism* EnabledMorphism()
{
    const CBundle* bundle = theState.m_pBundle;
    return bundle && bundle->IsTransformEnabled() ? bundle->GetMorphism() : nullptr;
}

} // namespace svgeom::surface
