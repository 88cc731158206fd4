#pragma once
/// Positions on a `StripBase`. The record offers `Reset`, `Set(index, ratio)` (for `StripPosn`),
/// `GetLocationFromRatio` and the fields `m_nIndex`, `m_posElem`, `m_dRatio`, `m_dParam2` and
/// `m_eLocation`, whose type has the enumerators `eLocnStart` and `eLocnEnd`.

#include "strip_base.h"
#include "svgeom/foundation/base/angle_s1.h"

#include <type_traits>

namespace svgeom {

template <typename L, typename P>
template <typename Posn>
void StripBase<L, P>::GetEndPosn(Posn& position) const
{
    position.Reset();
    position.Set(this->GetCount() - 1, 1.0);
    position.m_posElem = this->GetTailPosition();
}

template <typename L, typename P>
template <typename Posn>
void StripBase<L, P>::GetClosedStripPosition(double angle, Posn& position) const
{
    // The half turn to the precision that spaces the stacks of a revolved strip.
    constexpr double kHalfTurn = 3.14159265358979;
    position.Reset();
    if (this->IsEmpty()) {
        return;
    }
    const double step = 2.0 * kHalfTurn / this->GetCount();
    const double t = S1::diff(angle, 0.0, true) / step;
    position.m_nIndex = static_cast<int>(t);
    position.m_posElem = this->IndexToPosition(position.m_nIndex, nullptr);
    position.m_dRatio = t - position.m_nIndex;
    position.GetLocationFromRatio();
}

template <typename L, typename P>
template <typename Posn>
int StripBase<L, P>::GetConnectorCount(const Posn& from, const Posn& to) const
{
    using Location = std::remove_cvref_t<decltype(from.m_eLocation)>;
    constexpr double kTolerance = 1e-10;
    const int connectors = m_listConn.GetCount();
    int count = to.m_nIndex - from.m_nIndex;
    if (count == 0) {
        // Within one element, by the ratio, or by the second parameter when the ratio is unset.
        const bool byParam = from.m_dRatio <= -kTolerance;
        const double fromValue = byParam ? from.m_dParam2 : from.m_dRatio;
        const double toValue = byParam ? to.m_dParam2 : to.m_dRatio;
        if (fromValue > toValue + kTolerance) {
            if (!IsClosed()) {
                return 0;
            }
            count = connectors;
        }
    }
    if (count < 0) {
        if (!IsClosed()) {
            return 0;
        }
        count += connectors;
    }
    if (count < 0) {
        count -= (from.m_eLocation == Location::eLocnEnd ? 1 : 0) + (to.m_eLocation == Location::eLocnStart ? 1 : 0);
    } else {
        count += (from.m_eLocation == Location::eLocnStart ? 1 : 0) + (to.m_eLocation == Location::eLocnEnd ? 1 : 0);
    }
    return count;
}

} // namespace svgeom
