#pragma once
/// The principal axes of a set of points: their mean, and the directions of their covariance
/// from the greatest spread to the least.

#include "smat.h"

#include <array>
#include <vector>

namespace svgeom {

struct PrincipalAxes
{
    SMat mean;
    /// Unit directions, mutually orthogonal and right-handed; the identity's axes for no spread.
    std::array<SMat, 3> axes{SMat(1.0, 0.0, 0.0), SMat(0.0, 1.0, 0.0), SMat(0.0, 0.0, 1.0)};
    /// The variance along each axis, in decreasing order.
    std::array<double, 3> variances{};
};

/// The principal axes of `points`; the origin and the identity's axes for none. Directions of equal
/// spread keep the order of the coordinate axes, so that the result does not depend on rounding
/// of a diagonal covariance.
PrincipalAxes FindPrincipalAxes(const std::vector<SMat>& points);

} // namespace svgeom
