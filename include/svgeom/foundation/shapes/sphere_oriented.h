#pragma once
/// The bounding sphere of a section: a reference-counted sphere that grows to hold points.

#include "m_sphere.h"
#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

class SphereOriented : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(SphereOriented)

public:
    /// At the origin with radius 0.
    SphereOriented() = default;

    const MSphere& GetSphere() const { return m_sphere; }
    const SMat& GetCenter() const { return m_sphere.GetCenter(); }
    void SetCenter(const SMat& centre) { m_sphere.SetCenter(centre); }
    double GetRadius() const { return m_sphere.GetRadius(); }
    void SetRadius(double radius) { m_sphere.SetRadius(radius); }
    /// Grows the radius, about the fixed centre, so that p lies inside.
    void Include(const SMat& p);
    bool IsIn(const SMat& p, double tol = kGeomTol) const { return m_sphere.IsIn(p, tol); }

private:
    MSphere m_sphere;
};

} // namespace svgeom
