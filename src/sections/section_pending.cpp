#include "svgeom/foundation/base/ranges_r1.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// Members of the section whose work is still to be written. Each does nothing or answers an empty
// result until its concern lands.

void Section::Copy(OG::ModelItem* /*legacy*/)
{
    // TODO(OG::ModelItem): the section's state from a legacy model item.
}

void Section::CopyTo(OG::Entity* /*legacy*/)
{
    // TODO(OG::Entity): the section's state into a legacy entity.
}

OG::Entity* Section::CloneOG()
{
    return nullptr;
}

} // namespace svgeom
