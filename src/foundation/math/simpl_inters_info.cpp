/*
 * Keeps the triangle and the hits of an intersection query, and estimates how badly the first hit
 * would split the triangle. The corner angles are cached from the triangle, so the methods that
 * change it here refresh them. The estimate reads the first hit and needs a positive hit count.
 */
#include "svgeom/foundation/math/simpl_inters_info.h"

#include "svgeom/foundation/base/angle_constants.h"

#include <algorithm>

namespace svgeom {

namespace {

/// The angle of an equilateral triangle, against which the triangle's smallest angle is weighed.
constexpr double kEquilateralAngle = kPi / 3.0;

/// The smallest angle of the triangle (a, b, h); 0 when it has no angle at a or at b.
double SmallestAngle(const SMat& a, const SMat& b, const SMat& h)
{
    const double atA = a.Angle(b, h);
    const double atB = b.Angle(a, h);
    // Catches kNoValue, which Angle returns when h coincides with a or b.
    if (atA > kPi || atB > kPi) {
        return 0.0;
    }
    return std::min({atA, atB, std::max(0.0, kPi - atA - atB)});
}

} // namespace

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
    // No real corner angle is negative, so -3π marks a bad index.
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

// Joins the first hit to the ends of each side and returns the smallest angle of the three
// triangles formed. A hit on a side gives 0. Without a hit, side is kNoSide and weight is 0.
double SimplIntersInfo::GetMinAngleSideEstim(int& side, double& weight) const
{
    side = kNoSide;
    weight = 0.0;
    if (m_nCount <= 0) {
        return 0.0;
    }
    const SMat& hit = m_hit[0].m_pt;
    double smallest = kPi;
    for (int s = 0; s < 3; ++s) {
        const double angle = SmallestAngle(m_tri.GetVertex(s), m_tri.GetVertex((s + 1) % 3), hit);
        if (angle < smallest) {
            smallest = angle;
            side = s;
        }
    }
    const double thinnest = std::min({m_dCornerAngle[0], m_dCornerAngle[1], m_dCornerAngle[2]});
    // An equilateral triangle weighs 1, and one whose smallest corner is 30° weighs 0.5.
    weight = std::clamp(thinnest / kEquilateralAngle, 0.0, 1.0);
    return smallest;
}

void SimplIntersInfo::UpdateCornerAngles()
{
    for (int i = 0; i < 3; ++i) {
        m_dCornerAngle[i] = m_tri.GetCornerAngle(i);
    }
}

} // namespace svgeom
