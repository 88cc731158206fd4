/*
 * Records the line, flat section or side that a surface is attached to and answers one integer for
 * it: an attached line gives -1 before the side or flat ID counts.
 */
#include "svgeom/surface/surface.h"

#include "svgeom/surface/flat/section_flat.h"

namespace svgeom {

void Surface::AttachSurface(CPrLine* line)
{
    m_pLine = line;
    m_pFlat = nullptr;
}

void Surface::AttachSurface(SectionFlat* flat)
{
    m_pFlat = flat;
    m_pLine = nullptr;
}

void Surface::AttachSurface(CSectSOR* sor, int side)
{
    m_pSOR = sor;
    m_nSide = side;
}

int Surface::GetData() const
{
    if (m_pLine) {
        return -1;
    }
    if (m_nSide == 0 || m_nSide == 1) {
        return m_nSide;
    }
    return m_pFlat ? static_cast<int>(m_pFlat->GetID()) : -1;
}

} // namespace svgeom
