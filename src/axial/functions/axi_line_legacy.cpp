#include "axial/elements/elem_legacy.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/foundation/legacy/og_axial_elements.h"

// Conversion of an axial piece into the legacy line.

namespace svgeom {

void CAxiLine::CopyToOg(OG::AxiLine* dst, OG::AxiPointBase* start, OG::AxiPointBase* end) const
{
    if (!dst) {
        return;
    }
    CopyElemtToOg(*this, *dst);
    dst->SetPoints(start, end);
    dst->SetLink(m_nLink);
}

} // namespace svgeom
