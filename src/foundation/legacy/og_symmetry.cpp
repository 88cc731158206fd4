/*
 * Appends symmetries in the order of the calls, ignoring null.
 */
#include "svgeom/foundation/legacy/og_symmetry.h"

namespace svgeom::OG {

void Symmetries::Add(SymmetryOg* symmetry)
{
    if (symmetry) {
        m_items.emplace_back(symmetry);
    }
}

} // namespace svgeom::OG
