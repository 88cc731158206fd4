#pragma once
/// The bounding capsule of a section: the points within a radius of a piece of its axis. The
/// axis is axis 2 of the capsule's frame; the piece is a range of heights along it.

#include "m_sphere.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

class Capsule2DOriented;

class CapsuleOriented : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(CapsuleOriented)

public:
    /// No piece yet, radius 0, in the identity frame.
    CapsuleOriented() = default;

    /// Back to the state of a new capsule.
    void Construct();
    /// The frame whose origin and axis 2 carry the axis line; callers place it and make it valid.
    MFrame& GetFrame() { return m_frame; }
    const MFrame& GetFrame() const { return m_frame; }
    /// The heights along the axis of the piece's ends; empty before the first point.
    const RangeR1& GetAxialRange() const { return m_axial; }
    double GetRadius() const { return m_dRadius; }

    /// Grows so that the global point p lies inside: a point farther from the axis than the
    /// radius widens it; one beyond the caps lengthens the piece just enough.
    void Include(const SMat& p);
    bool IsIn(const SMat& p, double tol = kGeomTol) const;
    /// The sphere inside the capsule: at the middle of the piece (global), with the radius.
    void GetEmbeddedSphere(MSphere& out) const;

    /// The capsule's outline seen along axis 2 of `eye`: its piece of axis and its radius in the
    /// eye frame's (x, y) plane. A capsule without a piece gives a point with radius 0.
    void Project(const MFrame& eye, Capsule2DOriented& outline) const;

private:
    MFrame m_frame;
    RangeR1 m_axial;
    double m_dRadius = 0.0;
};

} // namespace svgeom
