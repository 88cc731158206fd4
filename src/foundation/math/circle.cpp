/*
 * Places evenly spaced samples on a circle, each with its radial direction, starting from a
 * reference vector made orthogonal to the axis.
 */
#include "svgeom/foundation/math/circle.h"

#include "svgeom/foundation/base/angle_constants.h"

#include <cmath>

namespace svgeom {

bool Circle::GetSampling(int n, SMat& reference, Lineal* samples) const
{
    if (n < 1 || !samples || !IsValid()) {
        return false;
    }
    SMat u = reference;
    if (u.IsZero()) {
        m_direction.GetAnyOrthoVect(u);
    } else if (!u.Normalize() || !u.MakeOrtho(m_direction)) {
        return false;
    }
    if (!u.Normalize()) {
        return false;
    }
    SMat v;
    v.CrossProd(m_direction, u);
    // Tells a caller that passed a zero vector where sample 0 lies.
    reference = u;
    for (int j = 0; j < n; ++j) {
        // For n = 4 the angles are 0, 90, 180 and 270 degrees; the start is not repeated.
        const double angle = kTwoPi * static_cast<double>(j) / static_cast<double>(n);
        const SMat radial = std::cos(angle) * u + std::sin(angle) * v;
        samples[j].Set(m_point + m_dRadius * radial, radial);
    }
    return true;
}

} // namespace svgeom
