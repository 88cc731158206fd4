#pragma once
/// `GeomStrip<L, P>`: the strip level on which geometric strips (the profile strip) are built. It
/// adds nothing to `Strip` but its place in the hierarchy.

#include "strip.h"

namespace svgeom {

template <typename L, typename P>
class GeomStrip : public Strip<L, P>
{
public:
    GeomStrip() = default;
    ~GeomStrip() override = default;
};

} // namespace svgeom
