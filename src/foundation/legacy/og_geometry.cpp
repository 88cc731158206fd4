#include "svgeom/foundation/legacy/og_geometry.h"

namespace svgeom::OG {

std::unique_ptr<Geometry> CreateGeometry(const std::string& typeName)
{
    return std::make_unique<Geometry>(typeName);
}

} // namespace svgeom::OG
