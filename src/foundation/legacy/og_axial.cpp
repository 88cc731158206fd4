/*
 * Keeps one line strip, built on the first call that allows creation.
 */
#include "svgeom/foundation/legacy/og_axial.h"

namespace svgeom::OG {

PrLineStrip* S3DGeometry::GetGeometry(bool create)
{
    if (create && !m_pStrip) {
        m_pStrip = std::make_unique<PrLineStrip>();
    }
    return m_pStrip.get();
}

} // namespace svgeom::OG
