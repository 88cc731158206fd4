/*
 * Looks for faults in a polyline or closed loop: repeated points, pieces that cross and points
 * that touch other pieces. TouchingTolerance derives a distance from the size of the shape, which
 * can then serve as the tolerance of WithoutRepeats and CrossesOrTouches. The sign of SignedArea
 * tells which way a loop runs.
 */
#include "svgeom/foundation/geo2d/polyline_faults.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace svgeom {

namespace {

/// The units in the last place that a computed coordinate may be off by.
constexpr double kRoundingUlps = 16.0;

// Twice the signed area of the triangle o, a, b: positive when b lies left of the direction from o
// to a.
double Side(const C2DPoint& o, const C2DPoint& a, const C2DPoint& b)
{
    return (a.X() - o.X()) * (b.Y() - o.Y()) - (a.Y() - o.Y()) * (b.X() - o.X());
}

double Distance(const C2DPoint& a, const C2DPoint& b)
{
    return std::hypot(a.X() - b.X(), a.Y() - b.Y());
}

double DistanceToPiece(const C2DPoint& p, const C2DPoint& a, const C2DPoint& b)
{
    const double dx = b.X() - a.X();
    const double dy = b.Y() - a.Y();
    const double length2 = dx * dx + dy * dy;
    // The clamp keeps the nearest point on the piece; a piece of zero length is treated as the
    // point a.
    const double t =
        length2 > 0.0 ? std::clamp(((p.X() - a.X()) * dx + (p.Y() - a.Y()) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.X() - (a.X() + t * dx), p.Y() - (a.Y() + t * dy));
}

bool PiecesCross(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c, const C2DPoint& d)
{
    // Strict signs mean that pieces which merely touch or lie on one line do not count here;
    // CrossesOrTouches finds those by distance.
    return Side(a, b, c) * Side(a, b, d) < 0.0 && Side(c, d, a) * Side(c, d, b) < 0.0;
}

} // namespace

double SignedArea(const std::vector<C2DPoint>& loop)
{
    // Taken about the first point: far from the origin the products of absolute coordinates
    // would round away the area of a small loop, and its sign with it.
    double area = 0.0;
    for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
        area += 0.5 * Side(loop[0], loop[i], loop[i + 1]);
    }
    return area;
}

double TouchingTolerance(const std::vector<C2DPoint>& points, double share)
{
    if (points.empty()) {
        return 0.0;
    }
    double largest = 0.0;
    double low[2] = {points.front().X(), points.front().Y()};
    double high[2] = {low[0], low[1]};
    for (const C2DPoint& p : points) {
        largest = std::max({largest, std::abs(p.X()), std::abs(p.Y())});
        low[0] = std::min(low[0], p.X());
        low[1] = std::min(low[1], p.Y());
        high[0] = std::max(high[0], p.X());
        high[1] = std::max(high[1], p.Y());
    }
    const double extent = std::max(high[0] - low[0], high[1] - low[1]);
    // The rounding term takes over for small shapes far from the origin: coordinates near 1e6 give
    // at least about 3.6e-9.
    return std::max(share * extent, kRoundingUlps * std::numeric_limits<double>::epsilon() * largest);
}

std::vector<C2DPoint> WithoutRepeats(const std::vector<C2DPoint>& points, bool loop, double tolerance)
{
    std::vector<C2DPoint> out;
    for (const C2DPoint& p : points) {
        // Compared with the last point kept, so small steps add up: at tolerance 1, x values 0,
        // 0.6 and 1.2 leave 0 and 1.2.
        if (out.empty() || Distance(p, out.back()) > tolerance) {
            out.push_back(p);
        }
    }
    while (loop && out.size() > 1 && Distance(out.front(), out.back()) <= tolerance) {
        out.pop_back();
    }
    return out;
}

bool CrossesOrTouches(const std::vector<C2DPoint>& points, bool loop, double tolerance)
{
    const std::size_t n = points.size();
    const std::size_t pieces = loop ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < pieces; ++i) {
        const std::size_t next = (i + 1) % n;
        const C2DPoint& a = points[i];
        const C2DPoint& b = points[next];
        for (std::size_t j = 0; j < n; ++j) {
            if (j != i && j != next && DistanceToPiece(points[j], a, b) <= tolerance) {
                return true;
            }
        }
        // Neighbouring pieces share a point, so the search starts two further on. In a loop the
        // last piece also ends at point 0, which the test of k against i rules out.
        for (std::size_t j = i + 2; j < pieces; ++j) {
            const std::size_t k = (j + 1) % n;
            if (k != i && PiecesCross(a, b, points[j], points[k])) {
                return true;
            }
        }
    }
    return false;
}

} // namespace svgeom
