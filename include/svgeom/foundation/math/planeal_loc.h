#pragma once
/// A half-plane whose line starts at a point of a triangle: where it cuts the triangle.

#include "planeal.h"

namespace svgeom {

class Triangle3D;

class PlanealLoc : public Planeal
{
public:
    using Planeal::Planeal;

    /// The side of the triangle where the half-plane, entering the triangle at its line's point,
    /// crosses its boundary again; p receives the crossing and bAtCorner whether it lies within
    /// 1e-9 of a corner. With bBothWays a half-plane that leaves no side ahead is tried the
    /// other way. −1 when it lies in the triangle's plane or does not cross it.
    int GetIntersectionTriangleEdge(const Triangle3D& tri, SMat& p, bool& bAtCorner, bool bBothWays = false) const;
};

} // namespace svgeom
