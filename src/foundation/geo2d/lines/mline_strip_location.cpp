#include "foundation/geo2d/arcs/arc_frame.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"

#include <cmath>
#include <numbers>

namespace svgeom {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Where along each line of a strip its side of another strip is probed.
constexpr double kProbes[] = {0.25, 0.5, 0.75};

/// The angle that a line or arc sweeps as seen from x. An arc sweeps its chord's angle, less a
/// full turn when x lies between the chord and the bulge, where the arc passes behind x.
double SweptAngle(const CMLine& line, const C2DPoint& x)
{
    C2DPoint p;
    C2DPoint q;
    if (!line.GetEnds(p, q)) {
        return 0;
    }
    const C2DPoint a = p - x;
    const C2DPoint b = q - x;
    double angle = std::atan2(a.CrossProd(b), a.Prod(b));
    const geo2d::ArcFrame frame(p, q, line.GetCurvature());
    const double k = frame.Curvature();
    if (k != 0) {
        const C2DPoint local = frame.ToLocal(x);
        const bool inCircle = frame.Implicit(local) * k < 0;
        const bool bulgeSide = k * local.Y() < 0;
        if (inCircle && bulgeSide) {
            // k > 0 runs counter-clockwise about its centre, and so about x.
            angle += k > 0 ? kTurn : -kTurn;
        }
    }
    return angle;
}

/// Whether the point lies on one of the strip's lines.
bool OnStrip(const MLineStrip& strip, const C2DPoint& x)
{
    for (POSITION pos = strip.GetHeadPosition(); pos != nullptr;) {
        if (strip.GetNext(pos)->Insident(x)) {
            return true;
        }
    }
    return false;
}

/// Every connector of `of` lies on `on`.
bool PointsOn(const MLineStrip& of, const MLineStrip& on)
{
    for (int i = 0; i < of.GetConnectorCount(); ++i) {
        if (!OnStrip(on, *of.GetConnector(i))) {
            return false;
        }
    }
    return true;
}

} // namespace

int MLineStrip::GetWinding(const C2DPoint& point) const
{
    const C2DPoint x = point.GetCartesian();
    double total = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        total += SweptAngle(*GetNext(pos), x);
    }
    if (!IsClosed() && GetFirstPoint() && GetLastPoint()) {
        const C2DPoint a = GetLastPoint()->GetCartesian() - x;
        const C2DPoint b = GetFirstPoint()->GetCartesian() - x;
        total += std::atan2(a.CrossProd(b), a.Prod(b));
    }
    return static_cast<int>(std::lround(total / kTurn));
}

MLineStrip::ELocnStrip MLineStrip::GetStripLocation(const MLineStrip& a, const MLineStrip& b, bool /*closed*/,
                                                    C2DPoint* at)
{
    if (a.IsEmpty() || b.IsEmpty()) {
        return eStripUndefined;
    }
    int meetings = 0;
    for (POSITION pa = a.GetHeadPosition(); pa != nullptr;) {
        const CMLine* la = a.GetNext(pa);
        for (POSITION pb = b.GetHeadPosition(); pb != nullptr;) {
            std::array<C2DPoint, 2> points;
            const int count = la->Intersect(*b.GetNext(pb), points);
            if (count > 0 && meetings == 0 && at) {
                *at = points[0];
            }
            meetings += count;
        }
    }
    if (meetings == 0) {
        if (a.GetWinding(*b.GetFirstPoint()) != 0) {
            return eStripInside;
        }
        return b.GetWinding(*a.GetFirstPoint()) != 0 ? eStripContains : eStripApart;
    }
    if (PointsOn(a, b) && PointsOn(b, a)) {
        return eStripSame;
    }
    // Where b runs off a: inside, outside or both, seen at its points and along its lines.
    bool inside = false;
    bool outside = false;
    auto classify = [&](const C2DPoint& x) {
        if (!OnStrip(a, x)) {
            (a.GetWinding(x) != 0 ? inside : outside) = true;
        }
    };
    for (int i = 0; i < b.GetConnectorCount(); ++i) {
        classify(*b.GetConnector(i));
    }
    for (POSITION pb = b.GetHeadPosition(); pb != nullptr;) {
        const CMLine* line = b.GetNext(pb);
        for (const double t : kProbes) {
            C2DPoint x;
            line->GetPoint(t, x);
            classify(x);
        }
    }
    if (inside && outside) {
        return eStripIntersecting;
    }
    return inside ? eStripInside : eStripTouching;
}

} // namespace svgeom
