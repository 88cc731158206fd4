#pragma once
/// A net of 2D points joined by straight lines, with no order among the lines: the lines share the
/// net's points, and the net owns both.

#include "cm_line.h"
#include "svgeom/foundation/geo2d/point2d_ex.h"

#include <memory>
#include <vector>

namespace svgeom {

class NetworkMLine
{
public:
    NetworkMLine() = default;
    NetworkMLine(const NetworkMLine&) = delete;
    NetworkMLine& operator=(const NetworkMLine&) = delete;
    ~NetworkMLine() = default;

    /// A new point of the net, able to carry an extension record.
    C2DPoint* AddPoint(double x, double y);
    /// A new straight line from p to q, two points of this net.
    CMLine* AddLineEx(C2DPoint* p, C2DPoint* q);

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    /// Point or line i in the order of addition; null outside the net.
    C2DPoint* GetPoint(int i) const;
    CMLine* GetLine(int i) const;

private:
    // Declared before the lines, so that the lines, which name the points, go first.
    std::vector<std::unique_ptr<Point2DEx>> m_points;
    std::vector<std::unique_ptr<CMLine>> m_lines;
};

} // namespace svgeom
