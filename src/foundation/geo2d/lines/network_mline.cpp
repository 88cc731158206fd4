/*
 * Owns a network's points and lines in two vectors of unique pointers and hands out raw ones.
 * These stay good as the vectors grow, because only the owning pointers move.
 */
#include "svgeom/foundation/geo2d/lines/network_mline.h"

namespace svgeom {

C2DPoint* NetworkMLine::AddPoint(double x, double y)
{
    m_points.push_back(std::make_unique<Point2DEx>(x, y));
    return m_points.back().get();
}

CMLine* NetworkMLine::AddLineEx(C2DPoint* p, C2DPoint* q)
{
    std::unique_ptr<CMLine> line = CMLine::Create(eLineCreateNoEnds, CMLine::eSegmentLine);
    line->SetP(p);
    line->SetQ(q);
    m_lines.push_back(std::move(line));
    return m_lines.back().get();
}

C2DPoint* NetworkMLine::GetPoint(int i) const
{
    // An index outside the list gives null.
    return i >= 0 && i < GetPointCount() ? m_points[static_cast<std::size_t>(i)].get() : nullptr;
}

CMLine* NetworkMLine::GetLine(int i) const
{
    return i >= 0 && i < GetLineCount() ? m_lines[static_cast<std::size_t>(i)].get() : nullptr;
}

} // namespace svgeom
