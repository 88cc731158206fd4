#include "svgeom/foundation/math/frustum.h"

namespace svgeom {

namespace {

constexpr int kNearCornerCount = 4;

} // namespace

Frustum::Frustum(const MFrame& frame, double left, double right, double bottom, double top, double nearDist,
                 double farDist, bool ortho)
    : m_frame(frame), m_bOrtho(ortho)
{
    SetBounds(left, right, bottom, top, nearDist, farDist);
}

void Frustum::SetBounds(double left, double right, double bottom, double top, double nearDist, double farDist)
{
    m_dLeft = left;
    m_dRight = right;
    m_dBottom = bottom;
    m_dTop = top;
    m_dNear = nearDist;
    m_dFar = farDist;
}

SMat Frustum::GetFrustumCorner(int i, bool bGlobal) const
{
    if (i < 0 || i >= kCornerCount) {
        return SMat();
    }
    const bool onFar = i >= kFarCornerOffset;
    const int k = i % kNearCornerCount;
    // Counter-clockwise seen from the eye, which looks along −z: (left, bottom) first.
    const double x = (k == 1 || k == 2) ? m_dRight : m_dLeft;
    const double y = (k >= 2) ? m_dTop : m_dBottom;
    const double depth = onFar ? m_dFar : m_dNear;
    // A perspective frustum scales its near rectangle by the ratio of the distances.
    const double scale = (onFar && !m_bOrtho && m_dNear != 0.0) ? m_dFar / m_dNear : 1.0;
    SMat corner(x * scale, y * scale, -depth);
    if (bGlobal) {
        m_frame.ToGlobal(corner);
    }
    return corner;
}

SMat Frustum::GetApex(bool bLocal) const
{
    return bLocal ? SMat() : m_frame.GetOrigin();
}

} // namespace svgeom
