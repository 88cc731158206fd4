/*
 * Keeps a crease flag, two normals and a pointer to a 2D point, which copies share instead of
 * duplicating.
 */
#include "svgeom/sectiontypes/edged/apex2d.h"

#include "svgeom/foundation/base/zero_tolerance.h"
#include "svgeom/foundation/geo2d/c2d_point.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(CApex2D, Elemt)

CApex2D::CApex2D(C2DPoint* point) : m_pPoint(point)
{
    SetCrease(true);
}

CApex2D::CApex2D(const CApex2D& other) : Elemt(other), m_pPoint(other.m_pPoint), m_normal(other.m_normal)
{
    SetCrease(other.IsCrease());
}

CApex2D& CApex2D::operator=(const CApex2D& other)
{
    if (this != &other) {
        Elemt::operator=(other);
        Copy(other);
    }
    return *this;
}

void CApex2D::Copy(const CApex2D& src)
{
    SetCrease(src.IsCrease());
    m_normal = src.m_normal;
    m_pPoint = src.m_pPoint;
}

// Points are compared by value when both exist; otherwise the pointers must match, so two absent
// points are equal but one absent point is not. The crease flag takes no part.
bool CApex2D::operator==(const CApex2D& other) const
{
    const bool samePoint = m_pPoint && other.m_pPoint ? *m_pPoint == *other.m_pPoint : m_pPoint == other.m_pPoint;
    if (!samePoint) {
        return false;
    }
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 2; ++k) {
            if (!zEqual(m_normal[side][k], other.m_normal[side][k])) {
                return false;
            }
        }
    }
    return true;
}

} // namespace svgeom
