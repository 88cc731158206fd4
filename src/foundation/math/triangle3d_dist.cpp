/*
 * Finds the point of a triangle nearest to a given one, and pulls points onto its sides. Dist
 * projects onto the plane and searches the sides when the projection falls outside, while
 * SnapToSides looks at the sides alone. Both can describe the resulting point in a SimplPoint.
 */
#include "svgeom/foundation/math/triangle3d.h"

namespace svgeom {

double Triangle3D::Dist(const SMat& p, SMat* pNearest, SimplPoint* sp, const double* normal) const
{
    SMat n;
    SMat nearest;
    if (!GetNormal(n, normal)) {
        // A degenerate triangle is as near as its nearest side.
        double best = kNoValue;
        for (int i = 0; i < 3; ++i) {
            SMat foot;
            const double d = GetSide(i).Dist(p, &foot);
            if (d < best) {
                best = d;
                nearest = foot;
            }
        }
    } else {
        const SMat q = p - n * (p - m_corner[0]).Prod(n);
        // Zero tolerance sends a projection slightly beyond a side to the side search, which
        // brings it back onto the triangle.
        if (GetPointLocation(q, normal, 0.0) == SimplPointBase::locnOutside) {
            double best = kNoValue;
            for (int i = 0; i < 3; ++i) {
                SMat foot;
                // Measuring from q picks the same point as measuring from p, because the offset
                // between them is perpendicular to the plane.
                const double d = GetSide(i).Dist(q, &foot);
                if (d < best) {
                    best = d;
                    nearest = foot;
                }
            }
        } else {
            nearest = q;
        }
    }
    if (pNearest) {
        *pNearest = nearest;
    }
    if (sp) {
        // GetPointLocation2 reads the point from sp, so it must be stored first.
        sp->m_pt = nearest;
        GetPointLocation2(*sp, normal);
    }
    return nearest.Dist(p);
}

int Triangle3D::SnapToSides(SMat& p, double maxDist, SimplPoint* sp) const
{
    int nearestSide = -1;
    double best = kNoValue;
    SMat foot;
    for (int i = 0; i < 3; ++i) {
        SMat candidate;
        const double d = GetSide(i).Dist(p, &candidate);
        if (d < best) {
            best = d;
            nearestSide = i;
            foot = candidate;
        }
    }
    if (nearestSide < 0 || best > maxDist) {
        // The nearest side is returned even when it is too far away to snap, so the result alone
        // does not tell whether p moved.
        return nearestSide;
    }
    p = foot;
    if (sp) {
        sp->m_pt = foot;
        sp->StickToSide(nearestSide, *this);
    }
    return nearestSide;
}

} // namespace svgeom
