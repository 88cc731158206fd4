/*
 * Measures the gap between two curves as a root mean square distance, pairing points at equal
 * natural ratios and integrating by the trapezoidal rule.
 */
#include "svgeom/foundation/geo2d/lines/line_base.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(LineBase, LineFreeForm)

double LineBase::DistL2(const LineBase& other) const
{
    double sum = 0.0;
    for (int k = 0; k <= kDistL2Pieces; ++k) {
        const double r = static_cast<double>(k) / kDistL2Pieces;
        SMat a;
        SMat b;
        GetPointAtNatRatio(r, a);
        other.GetPointAtNatRatio(r, b);
        // End samples count half, so the weights sum to kDistL2Pieces and a constant gap d yields
        // exactly d.
        const double weight = k == 0 || k == kDistL2Pieces ? 0.5 : 1.0;
        sum += weight * a.SquareDist(b);
    }
    return std::sqrt(sum / kDistL2Pieces);
}

} // namespace svgeom
