#pragma once
/// The plain box record that the interfaces pass: the lower and the upper corner.

namespace svgeom {

struct SVBox
{
    double dMin[3] = {0.0, 0.0, 0.0};
    double dMax[3] = {0.0, 0.0, 0.0};
};

} // namespace svgeom
