/*
 * Passes a base down to what an element holds: a line to its end points, a point to its profiles,
 * an arc also to its own profile.
 */
#include "svgeom/foundation/legacy/og_profile_elements.h"

namespace svgeom::OG {

void PrPoint::AttachAxiBase(AxiBase* base)
{
    PrElem::AttachAxiBase(base);
    for (Profile& profile : m_profiles) {
        profile.SetBase(base);
    }
}

void PrLine::AttachAxiBase(AxiBase* base)
{
    PrElem::AttachAxiBase(base);
    // Either end may be null.
    for (PrPoint* end : {m_pP, m_pQ}) {
        if (end) {
            end->AttachAxiBase(base);
        }
    }
}

void PrArc::AttachAxiBase(AxiBase* base)
{
    PrLine::AttachAxiBase(base);
    m_profile.SetBase(base);
}

} // namespace svgeom::OG
