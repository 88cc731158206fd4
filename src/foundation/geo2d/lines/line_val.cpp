/*
 * Gives the slope and unit normal of a straight segment, which are the same at every x.
 */
#include "svgeom/foundation/geo2d/lines/line_val.h"

#include <cmath>

namespace svgeom {

double LineVal::GetDerivativeAt(double /*x*/) const
{
    const double dx = m_x1 - m_x0;
    // A vertical segment answers 0.
    return dx != 0.0 ? (m_y1 - m_y0) / dx : 0.0;
}

void LineVal::GetNormal(float /*x*/, float* n) const
{
    const double dx = m_x1 - m_x0;
    const double dy = m_y1 - m_y0;
    const double length = std::hypot(dx, dy);
    // The direction turned a quarter counter-clockwise: (3, 4) gives (-0.8, 0.6). Zero length
    // gives a zero vector.
    n[0] = length > 0.0 ? static_cast<float>(-dy / length) : 0.0f;
    n[1] = length > 0.0 ? static_cast<float>(dx / length) : 0.0f;
}

} // namespace svgeom
