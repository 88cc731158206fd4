#pragma once
/// The straight segment between two points of a function graph, (x0, y0) to (x1, y1), with its
/// slope and its unit normal.

namespace svgeom {

struct LineVal
{
    /// The slope dy/dx, the same everywhere on the segment; 0 for a segment without width.
    double GetDerivativeAt(double x) const;
    /// The unit normal (−dy, dx)/|d| on the left of the direction, into n[0] and n[1]; (0, 0) for
    /// a segment without length.
    void GetNormal(float x, float* n) const;

    double m_x0 = 0.0;
    double m_y0 = 0.0;
    double m_x1 = 0.0;
    double m_y1 = 0.0;
};

} // namespace svgeom
