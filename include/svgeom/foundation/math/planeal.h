#pragma once
/// A half-plane: the part of a plane on one side of a line, given by the line and a vector that
/// points from the line into the half-plane.

#include "lineal.h"

namespace svgeom {

class Planeal : public Lineal
{
public:
    /// Where another half-plane turns with respect to this one, about their common line:
    /// undefined when either cannot be built, in this one's plane, towards this one's normal
    /// (direction × inward) or away from it.
    enum EOrientation
    {
        orientUndefined = 0,
        orientCoplanar = 1,
        orientFront = 2,
        orientBehind = 3
    };

    Planeal() = default;
    Planeal(const SMat& point, const SMat& direction, const SMat& inward) { Set(point, direction, inward); }

    /// Takes the line and the inward vector; `Init` makes them a half-plane.
    void Set(const SMat& point, const SMat& direction, const SMat& inward);
    /// Makes the inward vector a unit vector orthogonal to the line; with bKeepInward it is only
    /// normalised. False when the line is invalid or the inward vector is along it.
    bool Init(bool bKeepInward);
    bool IsValidHalfPlane() const { return m_bHalfPlane; }
    const SMat& GetInward() const { return m_inward; }
    /// direction × inward.
    const SMat& GetNormal() const { return m_normal; }

    /// How other's inward vector leans with respect to this half-plane's plane, with a dead band
    /// of tol on the sine of their angle.
    EOrientation GetOrientation(const Planeal& other, double tol = kGeomTol) const;

protected:
    SMat m_inward;
    SMat m_normal;
    bool m_bHalfPlane = false;
};

} // namespace svgeom
