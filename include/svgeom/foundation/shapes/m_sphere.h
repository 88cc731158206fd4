#pragma once
/// A sphere by centre and radius; a negative radius stands for no sphere.

#include "svgeom/foundation/math/smat.h"

namespace svgeom {

class MSphere
{
public:
    /// At the origin with radius 0.
    MSphere() = default;
    MSphere(const SMat& centre, double radius) : m_center(centre), m_dRadius(radius) {}

    const SMat& GetCenter() const { return m_center; }
    void SetCenter(const SMat& centre) { m_center = centre; }
    double GetRadius() const { return m_dRadius; }
    void SetRadius(double radius) { m_dRadius = radius; }
    /// p lies within the radius widened by tol.
    bool IsIn(const SMat& p, double tol = kGeomTol) const { return m_center.Dist(p) <= m_dRadius + tol; }

private:
    SMat m_center;
    double m_dRadius = 0.0;
};

} // namespace svgeom
