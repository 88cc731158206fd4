/*
 * Treats a range as an arc of a circle, stored as a start angle plus the turn to its end, so the
 * end may lie beyond kPi. Comparisons first bring the other angle onto this arc's turn.
 */
#include "svgeom/foundation/base/ranges/ranges_s1.h"

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/angle_s1.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

RangeS1::RangeS1()
{
    SetFullAngle();
}

void RangeS1::Set(double a, double b)
{
    RangeR1::Set(a, a + S1::diff(b, a, true));
}

bool RangeS1::IsFull(double tol) const
{
    return GetLength() >= kTwoPi - tol;
}

bool RangeS1::Contains(double angle, double tol) const
{
    if (IsFull(tol)) {
        return true;
    }
    const double along = S1::diff(angle, GetA(), true);
    // An angle just before the start measures almost a full turn, so the second test applies the
    // tolerance there.
    return along <= GetLength() + tol || along >= kTwoPi - tol;
}

bool RangeS1::Intersect(const RangeS1& other, RangeS1* pOut) const
{
    // Put other's start on this range's turn, then try it there and one turn earlier.
    const double start = GetA() + S1::diff(other.GetA(), GetA(), true);
    for (const double shift : {start - kTwoPi, start}) {
        const double low = std::max(GetA(), shift);
        const double high = std::min(GetB(), shift + other.GetLength());
        if (low <= high) {
            if (pOut) {
                // The base class's Set keeps the ends as computed, without measuring the turn
                // again.
                pOut->RangeR1::Set(low, high);
            }
            return true;
        }
    }
    return false;
}

bool RangeS1::IsSingular(double a, double b)
{
    // Ends over half a turn apart as numbers lie across the seam: 3.1 and -3.1 differ by 6.2.
    return std::fabs(a - b) > kPi + kRangeTol;
}

} // namespace svgeom
