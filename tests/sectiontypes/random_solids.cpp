#include "random_solids.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace svgeom::test {
namespace {

constexpr double kPi = std::numbers::pi;
/// The shortest edge that a degenerate profile gets, against its size.
constexpr double kShortestEdge = 1e-9;
/// The largest turn between neighbouring knots.
constexpr double kMaxTurn = 0.3;

double Side(const Point2& o, const Point2& a, const Point2& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double DistanceToSegment(const Point2& p, const Point2& a, const Point2& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool SegmentsCross(const Point2& a, const Point2& b, const Point2& c, const Point2& d)
{
    return Side(a, b, c) * Side(a, b, d) < 0.0 && Side(c, d, a) * Side(c, d, b) < 0.0;
}

/// A star-shaped polygon round the origin: counter-clockwise and simple.
std::vector<Point2> StarPolygon(Dice& dice, int n, double size)
{
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) {
        angles.push_back(dice.Uniform(0.0, 2.0 * kPi));
    }
    std::sort(angles.begin(), angles.end());
    // Corners closer than a thousandth of a turn would make edges that the flavours make on purpose.
    angles.erase(std::unique(angles.begin(), angles.end(), [](double a, double b) { return b - a < 2e-3 * kPi; }),
                 angles.end());
    while (angles.size() < 3) {
        angles = {0.0, 2.0 * kPi / 3.0, 4.0 * kPi / 3.0};
    }
    std::vector<Point2> corners;
    const bool convex = dice.Chance(0.3);
    for (double angle : angles) {
        const double radius = size * (convex ? 1.0 : dice.Uniform(0.3, 1.0));
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    // Corners within half a turn of each other leave the origin outside, and their order may run
    // clockwise.
    if (SignedArea(corners) < 0.0) {
        std::reverse(corners.begin(), corners.end());
    }
    return corners;
}

/// Makes the profile degenerate or crossing, or turns it clockwise, as the flavour says.
void ApplyFlavour(Dice& dice, LoftInput& loft)
{
    std::vector<Point2>& c = loft.corners;
    const int n = static_cast<int>(c.size());
    const int i = dice.Integer(0, n - 1);
    const Point2 a = c[static_cast<std::size_t>(i)];
    const Point2 b = c[static_cast<std::size_t>((i + 1) % n)];
    const int pick = dice.Integer(0, 9);
    if (pick <= 4) {
        loft.flavour = "simple";
    } else if (pick == 5) {
        loft.flavour = "clockwise";
        std::reverse(c.begin(), c.end());
    } else if (pick == 6) {
        loft.flavour = "repeated point";
        loft.shape = ProfileShape::eDegenerate;
        c.insert(c.begin() + i + 1, a);
    } else if (pick == 7) {
        loft.flavour = "short edge";
        loft.shape = ProfileShape::eDegenerate;
        const double t = dice.Decades(std::log10(kShortestEdge), -3.0);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double f = std::min(0.5, t * loft.size / length);
        c.insert(c.begin() + i + 1, Point2{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)});
    } else if (pick == 8) {
        loft.flavour = "collinear point";
        loft.shape = ProfileShape::eDegenerate;
        c.insert(c.begin() + i + 1, Point2{0.5 * (a.x + b.x), 0.5 * (a.y + b.y)});
    } else {
        loft.flavour = "crossing";
        std::swap(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>((i + 2) % n)]);
    }
    if (loft.shape != ProfileShape::eDegenerate) {
        loft.shape = HasCrossingOrTouching(c, 1e-12 * loft.size) ? ProfileShape::eCrossing : ProfileShape::eSimple;
    }
}

/// Scales, turns and shifts per knot. A turn goes only with a profile round the axis, where the
/// walls stay near their facets; a shift may reach far.
void ShapeAlongTheAxis(Dice& dice, LoftInput& loft, bool turns, double offset)
{
    const double rise = loft.height / std::max(1, loft.knots - 1);
    double twist = turns ? dice.Uniform(-kPi, kPi) : 0.0;
    Point2 shift{offset, dice.Chance(0.5) ? -offset : 0.0};
    for (int k = 0; k < loft.knots; ++k) {
        double scale = dice.Chance(0.1) ? dice.Decades(-6.0, 0.0) : dice.Uniform(0.3, 1.5);
        const bool end = k == 0 || k == loft.knots - 1;
        if (end && dice.Chance(0.15)) {
            scale = 0.0;
        }
        loft.scales.push_back(scale);
        loft.twists.push_back(twist);
        loft.shifts.push_back(shift);
        if (turns) {
            const double turn = dice.Uniform(-kMaxTurn, kMaxTurn);
            loft.maxTurn = std::max(loft.maxTurn, std::abs(turn));
            twist += turn;
        }
        shift = Point2{shift.x + dice.Uniform(-1.0, 1.0) * rise, shift.y + dice.Uniform(-1.0, 1.0) * rise};
    }
    // Two collapsed ends leave nothing between them.
    if (loft.knots == 2 && loft.scales.front() == 0.0 && loft.scales.back() == 0.0) {
        loft.scales.back() = 1.0;
    }
}

} // namespace

double Dice::Decades(double a, double b)
{
    return std::pow(10.0, Uniform(a, b));
}

LoftInput MakeLoft(Dice& dice)
{
    LoftInput loft;
    loft.size = dice.Decades(-3.0, 6.0);
    loft.corners = StarPolygon(dice, dice.Integer(3, 60), loft.size);
    ApplyFlavour(dice, loft);
    // A bundle keeps at least the two knots it starts with.
    loft.knots = dice.Integer(2, dice.Chance(0.2) ? 40 : 6);
    loft.height = loft.size * dice.Uniform(0.2, 2.0);
    loft.resolution = dice.Integer(1, 40);
    const bool turns = dice.Chance(0.3);
    const double offset = !turns && dice.Chance(0.3) ? dice.Decades(0.0, 6.0) : 0.0;
    ShapeAlongTheAxis(dice, loft, turns, offset);
    loft.reach = loft.size * 2.0 + offset + loft.height * loft.knots;
    return loft;
}

RevolutionInput MakeRevolution(Dice& dice)
{
    RevolutionInput rev;
    rev.size = dice.Decades(-3.0, 6.0);
    rev.resolution = dice.Integer(1, 40);
    const int n = dice.Integer(2, 20);
    // Down the axis from the top, off the axis in between; an end may sit on the axis.
    double z = rev.size * dice.Uniform(0.5, 2.0);
    const double step = z / n * 2.0;
    for (int i = 0; i < n; ++i) {
        const bool end = i == 0 || i == n - 1;
        const double r = end && dice.Chance(0.3) ? 0.0 : rev.size * dice.Uniform(0.1, 1.0);
        rev.profile.push_back({z, r});
        z -= step * dice.Uniform(0.05, 1.0);
    }
    // Both ends on the axis with nothing between is no solid.
    if (n == 2 && rev.profile[0].y == 0.0 && rev.profile[1].y == 0.0) {
        rev.profile[0].y = rev.size;
    }
    const int pick = dice.Integer(0, 9);
    const auto i = static_cast<std::size_t>(dice.Integer(0, n - 1));
    if (pick <= 6) {
        rev.flavour = "simple";
    } else if (pick == 7) {
        rev.flavour = "across the axis";
        rev.profile[i].y = -rev.size * dice.Uniform(0.01, 1.0);
        rev.valid = false;
    } else {
        rev.flavour = "folded in z";
        rev.profile[i].x += rev.size * dice.Uniform(0.5, 3.0);
        // Folding back is fine while the region stays simple.
        std::vector<Point2> region = rev.profile;
        // An end on the axis is a corner of the region already.
        if (rev.profile.back().y != 0.0) {
            region.push_back({rev.profile.back().x, 0.0});
        }
        if (rev.profile.front().y != 0.0) {
            region.push_back({rev.profile.front().x, 0.0});
        }
        rev.valid = !HasCrossingOrTouching(region, 1e-12 * rev.size);
    }
    // Half of them run up the axis instead: the same solid, which must still face outward.
    if (dice.Chance(0.5)) {
        std::reverse(rev.profile.begin(), rev.profile.end());
        rev.flavour += ", turned round";
    }
    return rev;
}

PipeInput MakePipe(Dice& dice)
{
    PipeInput pipe;
    pipe.length = dice.Decades(-3.0, 6.0);
    pipe.resolution = dice.Integer(1, 40);
    const int pick = dice.Integer(0, 9);
    if (pick <= 6) {
        pipe.radius = pipe.length * dice.Decades(-3.0, 1.0);
    } else if (pick == 7) {
        pipe.radius = std::numeric_limits<double>::infinity();
        pipe.valid = false;
    } else if (pick == 8) {
        pipe.radius = -pipe.length * dice.Uniform(0.01, 1.0);
        pipe.valid = false;
    } else {
        pipe.radius = std::numeric_limits<double>::quiet_NaN();
        pipe.valid = false;
    }
    return pipe;
}

ShapeInput MakeShape(Dice& dice)
{
    ShapeInput shape;
    shape.kind = static_cast<ShapeInput::Kind>(dice.Integer(0, 4));
    auto size = [&dice]() {
        const int pick = dice.Integer(0, 19);
        if (pick == 0) {
            return std::numeric_limits<double>::infinity();
        }
        if (pick == 1) {
            return -dice.Decades(-3.0, 3.0);
        }
        if (pick == 2) {
            return 0.0;
        }
        if (pick == 3) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return dice.Decades(pick < 8 ? -10.0 : -3.0, 6.0);
    };
    shape.a = size();
    shape.b = dice.Chance(0.5) ? shape.a * dice.Decades(-3.0, 3.0) : size();
    shape.c = size();
    return shape;
}

double SignedArea(const std::vector<Point2>& polygon)
{
    double area = 0.0;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point2& p = polygon[i];
        const Point2& q = polygon[(i + 1) % n];
        area += 0.5 * (p.x * q.y - q.x * p.y);
    }
    return area;
}

bool HasCrossingOrTouching(const std::vector<Point2>& polygon, double tolerance)
{
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point2& a = polygon[i];
        const Point2& b = polygon[(i + 1) % n];
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i || (j + 1) % n == i || j == (i + 1) % n) {
                continue;
            }
            if (DistanceToSegment(polygon[j], a, b) <= tolerance) {
                return true;
            }
            if (j > i && SegmentsCross(a, b, polygon[j], polygon[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

double LoftVolume(const LoftInput& loft)
{
    const double area = std::abs(SignedArea(loft.corners));
    const double h = loft.height / static_cast<double>(loft.knots - 1);
    double volume = 0.0;
    for (std::size_t k = 0; k + 1 < loft.scales.size(); ++k) {
        const double a = loft.scales[k];
        const double b = loft.scales[k + 1];
        volume += h / 3.0 * (a * a + a * b + b * b) * area;
    }
    return volume;
}

double RevolvedMoment(const std::vector<Point2>& profile)
{
    // The region runs down the profile and back up the axis, counter-clockwise in (z, r) for a
    // profile that runs towards −z; ∫∫ r dA by Green's theorem.
    std::vector<Point2> region = profile;
    region.push_back({profile.back().x, 0.0});
    region.push_back({profile.front().x, 0.0});
    double moment = 0.0;
    const std::size_t n = region.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point2& p = region[i];
        const Point2& q = region[(i + 1) % n];
        moment += (p.y + q.y) * (p.x * q.y - q.x * p.y) / 6.0;
    }
    return moment;
}

} // namespace svgeom::test
