/*
 * Describes a position on a strip by index, ratio and a location code that Set derives from the
 * ratio.
 */
#include "svgeom/foundation/geo2d/strip_posn.h"

namespace svgeom {

void StripPosnBase::Reset()
{
    *this = StripPosnBase();
}

void StripPosnBase::GetLocationFromRatio()
{
    // Ratios below 0 count as the start and those above 1 as the end, so only values clearly
    // inside give eLocnBetween.
    if (m_dRatio <= kRatioTolerance) {
        m_eLocation = CMLine::eLocnStart;
    } else if (m_dRatio >= 1 - kRatioTolerance) {
        m_eLocation = CMLine::eLocnEnd;
    } else {
        m_eLocation = CMLine::eLocnBetween;
    }
}

void StripPosnBase::SetAtPoint()
{
    m_dRatio = 0;
    m_dLength = 0;
    m_eLocation = CMLine::eLocnStart;
}

void StripPosnBase::SetPoint(double x, double y, double z)
{
    m_point[0] = x;
    m_point[1] = y;
    m_point[2] = z;
    m_bPointKnown = true;
}

StripPosn::StripPosn(int index, double ratio)
{
    Set(index, ratio);
}

void StripPosn::Set(int index, double ratio)
{
    m_nIndex = index;
    m_dRatio = ratio;
    GetLocationFromRatio();
}

} // namespace svgeom
