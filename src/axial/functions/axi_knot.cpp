/*
 * Copies an axial knot together with its modified flag, and archives it as the element record, the
 * value and the regularity.
 */
#include "svgeom/axial/functions/axi_knot.h"

#include "svgeom/axial/axial_types.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CAxiKnot, Elemt, kAxialSchema)

CAxiKnot::CAxiKnot(const CAxiKnot& other) : Elemt(), m_cRegularity(other.m_cRegularity), m_dValue(other.m_dValue)
{
    SetModifiedFlag(other.IsModified());
}

void CAxiKnot::Serialize(CArchive& ar)
{
    Elemt::Serialize(ar);
    if (ar.IsStoring()) {
        // Loading must read in this same order.
        ar << m_dValue << m_cRegularity;
    } else {
        ar >> m_dValue >> m_cRegularity;
    }
}

} // namespace svgeom
