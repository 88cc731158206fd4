#include "elem_legacy.h"
#include "svgeom/axial/elements/pr_elem.h"
#include "svgeom/foundation/legacy/og_profile_elements.h"

// Conversions of the profile element base from and into the legacy element.

namespace svgeom {

CPrElem::CPrElem(OG::PrElem& og)
{
    CopyElemtFromOg(og, *this);
}

void CPrElem::CopyToOg(OG::PrElem* og, OG::AxiBase* axi)
{
    if (!og) {
        return;
    }
    CopyElemtToOg(*this, *og);
    og->AttachAxiBase(axi);
}

} // namespace svgeom
