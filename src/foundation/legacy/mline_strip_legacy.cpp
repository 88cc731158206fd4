/*
 * Converts a 2D strip of straight and arc elements to and from legacy lists of points and lines.
 * Reading adds the points in order, each bringing the element that leads to it, then sets
 * curvatures and finishes with InitSafe. Writing lists the points first and the elements after
 * them.
 */
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/legacy/og_revolution.h"

#include <algorithm>
#include <memory>

// Conversions of a 2D line strip from and into the legacy line strip.

namespace svgeom {

namespace {

int ElementKind(const OG::StripLine& legacy)
{
    return legacy.kind == OG::StripLine::kKindArc ? MLineStrip::eKindArc : MLineStrip::eKindLine;
}

void SetCurvature(CMLine* line, double curvature)
{
    // Only arcs take a curvature; for a straight element or a null pointer the cast gives null and
    // nothing happens.
    if (auto* arc = dynamic_cast<CMArc*>(line)) {
        arc->SetCurv(curvature, /*check=*/false);
    }
}

} // namespace

void MLineStrip::Copy(const OG::MLineStrip& legacy)
{
    ClearLists();
    const auto& points = legacy.points;
    if (points.empty()) {
        return;
    }
    AddPoint(points.front().x, points.front().y, eKindLine, /*atHead=*/false);
    const std::size_t count = std::min(legacy.lines.size(), points.size());
    for (std::size_t i = 0; i < count; ++i) {
        const OG::StripLine& element = legacy.lines[i];
        if (i + 1 < points.size()) {
            AddPoint(points[i + 1].x, points[i + 1].y, ElementKind(element), /*atHead=*/false);
        } else {
            // The last element of a closed strip returns to the first point.
            std::unique_ptr<CMLine> closing = CMLine::Create(eLineCreateNoEnds, ElementKind(element));
            // The unique_ptr gives up the element only after AddLine has accepted it; a refused
            // one is freed here, and the loop ends before the curvature could reach the wrong
            // tail.
            if (!AddLine(closing.get())) {
                break;
            }
            closing.release();
        }
        SetCurvature(GetTail(), element.curvature);
    }
    InitSafe();
}

void MLineStrip::CopyTo(OG::MLineStrip& legacy) const
{
    legacy.points.clear();
    legacy.lines.clear();
    TWPtrList<C2DPoint> points;
    ListPoints(points);
    // When ListPoints yields nothing, the points come from the strip's own connection list
    // instead.
    if (points.IsEmpty()) {
        for (POSITION pos = m_listConn.GetHeadPosition(); pos != nullptr;) {
            points.AddTail(m_listConn.GetNext(pos));
        }
    }
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;) {
        const C2DPoint at = points.GetNext(pos)->GetCartesian();
        legacy.points.push_back(OG::Point2D{at.X(), at.Y()});
    }
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CMLine* line = GetNext(pos);
        const bool arc = dynamic_cast<const CMArc*>(line) != nullptr;
        legacy.lines.push_back(
            OG::StripLine{arc ? OG::StripLine::kKindArc : OG::StripLine::kKindLine, line->GetCurvature()});
    }
}

} // namespace svgeom
