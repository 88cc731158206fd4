#include "svgeom/foundation/math/simpl_inters_info.h"

#include "svgeom/foundation/base/angle_constants.h"

namespace svgeom {

SimplIntersInfo::SimplIntersInfo()
{
    UpdateCornerAngles();
}

void SimplIntersInfo::ResetHits()
{
    for (int k = 0; k < kMaxHits; ++k) {
        m_hit[k] = SimplPoint();
        m_segPt[k] = SegmentPoint();
    }
    m_nCount = 0;
}

double SimplIntersInfo::GetCornerAngle(int i) const
{
    return i >= 0 && i < 3 ? m_dCornerAngle[i] : -3.0 * kPi;
}

void SimplIntersInfo::SetTriangle(const Triangle3D& tri)
{
    m_tri = tri;
    UpdateCornerAngles();
}

bool SimplIntersInfo::Update(const SMat& n)
{
    if (!m_tri.SetNormal(n)) {
        return false;
    }
    UpdateCornerAngles();
    return true;
}

void SimplIntersInfo::UpdateCornerAngles()
{
    for (int i = 0; i < 3; ++i) {
        m_dCornerAngle[i] = m_tri.GetCornerAngle(i);
    }
}

} // namespace svgeom
