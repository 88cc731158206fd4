/*
 * Hands cached measurements from one triangle record to another, each judged separately: a
 * negative source value is skipped, and the target is overwritten just while it is below
 * kUnknownLimit.
 */
#include "svgeom/meshelem/simplex/triangle_ex_info.h"

#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/triangle_ex.h"

namespace svgeom {

void TriangleExInfo::CopyCalculations(const TriangleExInfo& src)
{
    if (src.m_dLength >= 0.0 && m_dLength < kUnknownLimit) {
        m_dLength = src.m_dLength;
    }
    if (src.m_dParam >= 0.0 && m_dParam < kUnknownLimit) {
        m_dParam = src.m_dParam;
    }
}

Vertex* TriangleExInfo::GetDivisionVertex() const
{
    return m_pDivided ? m_pDivided->GetSimplex()->GetVtx(m_nCorner) : nullptr;
}

} // namespace svgeom
