#pragma once
/// A sample of a 2D element: its position and its unit right-hand normal.

namespace svgeom {

struct Vertex2D
{
    double m_x = 0;
    double m_y = 0;
    double m_nx = 0;
    double m_ny = 0;
};

} // namespace svgeom
