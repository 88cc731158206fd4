// A seeded sweep of random valid lofts: convex and concave profiles of lines and arcs that form a
// simple loop, scaled, twisted and shifted along a few knots with walls that lean up to twice what
// they rise, meshed at resolutions 3 to 30. None may crash or come out
// open without a failure that the section reports, and the closed ones hold the volume that their
// cross-sections integrate to, within a faceting tolerance that falls with the square of the
// resolution. SVGEOM_LOFT_SWEEP sets the number of lofts (a slice by default).

#include "loft_fixture.h"
#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/surface/meshers/except_meshing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <random>

namespace svgeom::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kDefaultLofts = 60;
constexpr unsigned kSeed = 20261229;
/// The relative volume error allowed at resolution n is kFacetingConstant / n².
constexpr double kFacetingConstant = 1.0;
/// The largest turn of a cross-section, and the largest lean of a wall (sideways over upward).
constexpr double kMaxTwist = 0.25 * kPi;
constexpr double kMaxLean = 2.0;
/// At least this share of the lofts comes out closed.
constexpr double kMinClosedShare = 0.99;

struct RandomLoft
{
    std::vector<C2DPoint> corners;
    std::vector<double> curvatures; ///< of element i from corner i to i + 1; 0 for a line
    std::vector<double> scales;     ///< at each knot
    std::vector<double> twists;
    std::vector<C2DPoint> shifts;
    double height = 0.0;
    int resolution = 0;
};

/// The area that a circular segment over a chord of length c adds for curvature k (signed: an arc
/// with k > 0 bulges to the right of the chord, out of a counter-clockwise polygon).
double SegmentArea(double c, double k)
{
    if (k == 0.0) {
        return 0.0;
    }
    const double r = 1.0 / std::abs(k);
    const double theta = 2.0 * std::asin(std::min(1.0, 0.5 * c / r));
    return std::copysign(0.5 * r * r * (theta - std::sin(theta)), k);
}

double ProfileArea(const RandomLoft& loft)
{
    double area = 0.0;
    const std::size_t n = loft.corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const C2DPoint& p = loft.corners[i];
        const C2DPoint& q = loft.corners[(i + 1) % n];
        area += 0.5 * (p.X() * q.Y() - q.X() * p.Y());
        area += SegmentArea(std::hypot(q.X() - p.X(), q.Y() - p.Y()), loft.curvatures[i]);
    }
    return area;
}

/// The exact integral of the cross-section areas: the scale runs linearly between knots, and
/// turning and shifting keep the area.
double LoftVolume(const RandomLoft& loft)
{
    const double area = ProfileArea(loft);
    const double h = loft.height / static_cast<double>(loft.scales.size() - 1);
    double volume = 0.0;
    for (std::size_t k = 0; k + 1 < loft.scales.size(); ++k) {
        const double a = loft.scales[k];
        const double b = loft.scales[k + 1];
        volume += h / 3.0 * (a * a + a * b + b * b) * area;
    }
    return volume;
}

/// The point at fraction t along element i: on its chord, moved sideways by the arc's bulge.
C2DPoint ElementPoint(const RandomLoft& loft, std::size_t i, double t)
{
    const C2DPoint& p = loft.corners[i];
    const C2DPoint& q = loft.corners[(i + 1) % loft.corners.size()];
    const double dx = q.X() - p.X();
    const double dy = q.Y() - p.Y();
    const double chord = std::hypot(dx, dy);
    const double k = loft.curvatures[i];
    double offset = 0.0;
    if (k != 0.0) {
        // The sagitta of the circle through both ends at the chord position t.
        const double r = 1.0 / std::abs(k);
        const double x = (t - 0.5) * chord;
        offset = std::copysign(std::sqrt(r * r - x * x) - std::sqrt(r * r - 0.25 * chord * chord), k);
    }
    // A positive curvature bulges to the right of the chord.
    return C2DPoint(p.X() + t * dx + offset * dy / chord, p.Y() + t * dy - offset * dx / chord);
}

bool SegmentsCross(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c, const C2DPoint& d)
{
    auto side = [](const C2DPoint& o, const C2DPoint& u, const C2DPoint& v) {
        return (u.X() - o.X()) * (v.Y() - o.Y()) - (u.Y() - o.Y()) * (v.X() - o.X());
    };
    return side(a, b, c) * side(a, b, d) < 0.0 && side(c, d, a) * side(c, d, b) < 0.0;
}

/// The profile, its arcs drawn as polylines, is a simple loop.
bool IsSimpleProfile(const RandomLoft& loft)
{
    constexpr int kPiecesPerElement = 8;
    std::vector<C2DPoint> outline;
    for (std::size_t i = 0; i < loft.corners.size(); ++i) {
        for (int j = 0; j < kPiecesPerElement; ++j) {
            outline.push_back(ElementPoint(loft, i, static_cast<double>(j) / kPiecesPerElement));
        }
    }
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if ((j + 1) % n != i && SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) {
                return false;
            }
        }
    }
    return true;
}

RandomLoft MakeCandidate(std::mt19937& random)
{
    auto uniform = [&random](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    auto integer = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    RandomLoft loft;
    const int n = integer(3, 12);
    const double size = uniform(1.0, 20.0);
    const bool concave = integer(0, 1) == 1;
    for (int i = 0; i < n; ++i) {
        const double angle = 2.0 * kPi * (i + uniform(-0.3, 0.3)) / n;
        const double radius = size * (concave ? uniform(0.5, 1.0) : 1.0);
        loft.corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    for (int i = 0; i < n; ++i) {
        const C2DPoint& p = loft.corners[static_cast<std::size_t>(i)];
        const C2DPoint& q = loft.corners[static_cast<std::size_t>((i + 1) % n)];
        const double chord = std::hypot(q.X() - p.X(), q.Y() - p.Y());
        // A bulge of at most a fifth of the chord, either way.
        const double diatricity = integer(0, 2) == 0 ? 0.0 : uniform(-0.4, 0.4);
        loft.curvatures.push_back(2.0 * diatricity / chord);
    }
    const int knots = integer(2, 5);
    loft.height = uniform(0.2, 2.0) * size;
    // Between two knots the walls lean at most as far as they rise: the outline turns and moves
    // by no more than the interval's height at the profile's size.
    const double rise = loft.height / (knots - 1);
    double twist = uniform(-kMaxTwist, kMaxTwist);
    C2DPoint shift(uniform(-0.2, 0.2) * size, uniform(-0.2, 0.2) * size);
    for (int k = 0; k < knots; ++k) {
        loft.scales.push_back(uniform(0.6, 1.4));
        loft.twists.push_back(twist);
        loft.shifts.push_back(shift);
        twist = std::clamp(twist + uniform(-1.0, 1.0) * kMaxLean * rise / size, -kMaxTwist, kMaxTwist);
        shift = C2DPoint(shift.X() + uniform(-0.5, 0.5) * kMaxLean * rise,
                         shift.Y() + uniform(-0.5, 0.5) * kMaxLean * rise);
    }
    loft.resolution = integer(3, 30);
    return loft;
}

/// A random loft whose profile is a simple loop.
RandomLoft MakeLoft(std::mt19937& random)
{
    RandomLoft loft = MakeCandidate(random);
    while (!IsSimpleProfile(loft)) {
        loft = MakeCandidate(random);
    }
    return loft;
}

void Build(C3DSection& section, const RandomLoft& loft)
{
    const int intervals = static_cast<int>(loft.scales.size()) - 1;
    auto shape = [&loft](CBundlePolarMorphism& morphism) {
        for (int k = 0; k <= static_cast<int>(loft.scales.size()) - 1; ++k) {
            const auto i = static_cast<std::size_t>(k);
            morphism.m_profScale.SetValAtKnot(k, loft.scales[i]);
            morphism.m_profRotation.SetValAtKnot(k, loft.twists[i]);
            morphism.GetTranslation(0).SetValAtKnot(k, loft.shifts[i].X());
            morphism.GetTranslation(1).SetValAtKnot(k, loft.shifts[i].Y());
        }
    };
    BuildLoft(section, loft.corners, loft.curvatures, loft.height, intervals, loft.resolution, shape);
}

int SweepSize()
{
    const char* size = std::getenv("SVGEOM_LOFT_SWEEP");
    return size ? std::atoi(size) : kDefaultLofts;
}

TEST(LoftSweep, RandomLoftsAreClosedWithTheVolumeOfTheirCrossSections)
{
    std::mt19937 random(kSeed);
    const int count = SweepSize();
    int closed = 0;
    int reported = 0;
    std::map<int, int> causes;
    double worst = 0.0;
    for (int i = 0; i < count; ++i) {
        const RandomLoft loft = MakeLoft(random);
        SCOPED_TRACE("loft " + std::to_string(i));
        LoftScope scope;
        C3DSection section;
        try {
            Build(section, loft);
        } catch (ExceptMeshing& failure) {
            ++reported;
            ++causes[failure.GetCause()];
            continue;
        } catch (GeometryException&) {
            ++reported;
            continue;
        }
        const MeshAudit audit = Audit(TrianglesOf(section), 1e-9 * loft.height);
        if (!audit.closed) {
            EXPECT_NE(section.GetExeption(), nullptr) << "open without a reported failure";
            ++reported;
            continue;
        }
        ++closed;
        const double volume = LoftVolume(loft);
        const double error = std::abs(audit.signedVolume - volume) / volume * loft.resolution * loft.resolution;
        worst = std::max(worst, error);
        EXPECT_LT(error, kFacetingConstant)
            << audit.signedVolume << " against " << volume << " at resolution " << loft.resolution;
    }
    std::printf("%d lofts: %d closed, %d reported failures; worst volume error x n^2 = %.3f\n", count, closed, reported,
                worst);
    for (const auto& [cause, times] : causes) {
        std::printf("  meshing failures of cause %d: %d\n", cause, times);
    }
    EXPECT_GE(closed, kMinClosedShare * count);
}

} // namespace
} // namespace svgeom::test
