// Whether a surface of revolution's profile (axial position, radius) can be revolved: it stays on
// its side of the axis, touches the axis only at the ends of an open profile, and does not cross
// or touch itself.

#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/geo2d/lines/line_outline.h"
#include "svgeom/foundation/geo2d/polyline_faults.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"

#include <algorithm>
#include <vector>

namespace svgeom {

namespace {

constexpr const char* kFaultProfile = "The profile of a surface of revolution crosses the axis or itself";
constexpr const char* kFaultFlat = "The profile of a surface of revolution encloses no volume";

/// The profile's points in order; an open profile ends with its last point.
std::vector<C2DPoint> OutlineOf(const MLineStrip& profile)
{
    std::vector<C2DPoint> outline;
    const CMLine* last = nullptr;
    for (POSITION pos = profile.GetHeadPosition(); pos;) {
        const CMLine* element = profile.GetNext(pos);
        if (!element || !element->GetP() || !element->GetQ()) {
            continue;
        }
        AppendOutline(*element, outline);
        last = element;
    }
    if (last && !profile.IsClosed()) {
        outline.push_back(*last->GetQ());
    }
    return outline;
}

/// The largest radius of the profile's points.
double LargestRadius(const std::vector<C2DPoint>& outline)
{
    double largest = 0.0;
    for (const C2DPoint& p : outline) {
        largest = std::max(largest, p.Y());
    }
    return largest;
}

/// Whether a point off the ends of an open profile, or any point of a closed one, lies on the
/// axis or beyond it. A point off the ends within the axis tolerance is on the axis: the mesh
/// would put it there and pinch the solid. (A profile below `SORStrip::kAxisRadius` is not sliced
/// at all, so only the touching tolerance applies to it.)
bool ReachesTheAxis(const std::vector<C2DPoint>& outline, bool closed, double tolerance)
{
    const double largest = LargestRadius(outline);
    const double onAxis =
        largest < SORStrip::kAxisRadius ? tolerance : std::max(tolerance, SORStrip::AxisToleranceFor(largest));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const bool end = !closed && (i == 0 || i + 1 == outline.size());
        if (outline[i].Y() < -tolerance || (!end && outline[i].Y() <= onAxis)) {
            return true;
        }
    }
    return false;
}

/// Whether every point of the profile lies at one axial position, within the tolerance.
bool SpansNoLength(const std::vector<C2DPoint>& outline, double tolerance)
{
    const auto [lowest, highest] = std::minmax_element(
        outline.begin(), outline.end(), [](const C2DPoint& a, const C2DPoint& b) { return a.X() < b.X(); });
    return highest->X() - lowest->X() <= tolerance;
}

} // namespace

bool CSectSOR::EnclosesNoVolume(const std::vector<C2DPoint>& outline, bool closed, double tolerance) const
{
    if (closed || outline.empty() || !m_bCoverEdge[kStartCap] || !m_bCoverEdge[kEndCap]) {
        return false;
    }
    // A profile below `SORStrip::kAxisRadius` is not sliced and makes no mesh at all: a solid of
    // no triangles. The solid's size across is its radius, which the profile's own extent may not
    // show.
    const double largest = LargestRadius(outline);
    return largest < SORStrip::kAxisRadius ||
           SpansNoLength(outline, std::max(tolerance, kOutlineTouchingShare * largest));
}

bool CSectSOR::CapsCross(const std::vector<C2DPoint>& points)
{
    if (GetEdgeCount() == 0 || !m_bCoverEdge[kStartCap] || !m_bCoverEdge[kEndCap]) {
        return false;
    }
    // The region that revolves: down the profile, along the caps and back up the axis.
    std::vector<C2DPoint> region = points;
    region.emplace_back(points.back().X(), 0.0);
    region.emplace_back(points.front().X(), 0.0);
    const double tolerance = TouchingTolerance(region, kOutlineTouchingShare);
    return CrossesOrTouches(WithoutRepeats(region, /*loop=*/true, tolerance), /*loop=*/true, tolerance);
}

void CSectSOR::CheckProfile()
{
    const MLineStrip& profile = GetMLineStrip();
    const std::vector<C2DPoint> outline = OutlineOf(profile);
    const double tolerance = TouchingTolerance(outline, kOutlineTouchingShare);
    // An open profile whose ends meet goes round like a closed one.
    const bool closed =
        profile.IsClosed() ||
        (outline.size() > 2 && WithoutRepeats({outline.front(), outline.back()}, false, tolerance).size() == 1);
    if (EnclosesNoVolume(outline, closed, tolerance)) {
        throw GeometryException(GeometryException::eInvalidGeometry, kFaultFlat, "CSectSOR", "CheckProfile");
    }
    const std::vector<C2DPoint> points = WithoutRepeats(outline, closed, tolerance);
    if (points.size() < 2) {
        return;
    }
    if (ReachesTheAxis(points, closed, tolerance) || CrossesOrTouches(points, closed, tolerance) ||
        (!closed && CapsCross(points))) {
        throw GeometryException(GeometryException::eInvalidGeometry, kFaultProfile, "CSectSOR", "CheckProfile");
    }
}

} // namespace svgeom
