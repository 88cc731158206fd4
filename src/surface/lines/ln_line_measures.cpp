// Surface distances and the estimates that size a patch's sampling.

#include "surface/meshers/step_count.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/surface/lines/ln_line.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

// Measures the patch by sampling points on it and derives size estimates from its two edges. Dist
// sums chords along a straight line in the ratio plane, and DistIntegral uses that sum to choose a
// finer walk over the same line. The edges' curvature leads to a central angle, and that angle
// shortens the sampling step. Apart from AdjustSampler, the estimates taken from the edges expect
// both of them to exist.
constexpr double kTolerance = 1e-10;
/// `DistIntegral` takes this many more segments per simplex size than the length's chord count.
constexpr double kIntegralRefinement = kRulePi * 10.0;
/// `GetEdgeDistEstim` takes at least this many steps.
constexpr int kMinEdgeDistSteps = 4;
constexpr double kNoMin = 1e306;

// Blends the ratios, not the points in space, so the walk follows the surface.
C2DPoint Lerp(const C2DPoint& a, const C2DPoint& b, double rho)
{
    return C2DPoint((1.0 - rho) * a.X() + rho * b.X(), (1.0 - rho) * a.Y() + rho * b.Y());
}

} // namespace

double CLnLine::Dist(const C2DPoint& a, const C2DPoint& b)
{
    const SMat pa = PointAt(a.X(), a.Y());
    const SMat pb = PointAt(b.X(), b.Y());
    // The direct chord sets the number of steps; the added one keeps the division below defined
    // when the two points coincide.
    const int n = surface::CheckedStepCount(pa.Dist(pb), oglMaxSimplexSize, "CLnLine", "Dist") + 1;
    const double dr = 1.0 / n;
    SMat previous = pa;
    double sum = 0.0;
    // The walk starts one step in, because the first point is already stored as the previous one.
    // With n = 4 it visits 0.25, 0.5, 0.75 and 1, so the last segment ends at b up to rounding.
    double rho = dr;
    for (int i = 0; i < n; ++i) {
        const C2DPoint m = Lerp(a, b, rho);
        const SMat point = PointAt(m.X(), m.Y());
        sum += point.Dist(previous);
        previous = point;
        rho += dr;
    }
    return sum;
}

double CLnLine::DistIntegral(const C2DPoint& a, const C2DPoint& b)
{
    const double d = Dist(a, b);
    const int n = surface::CheckedStepCount(d * kIntegralRefinement, oglMaxSimplexSize, "CLnLine", "DistIntegral");
    // No steps means no length to refine, and the return also avoids a division by zero.
    if (n == 0) {
        return 0.0;
    }
    const double dr = 1.0 / n;
    SMat previous = PointAt(a.X(), a.Y());
    double sum = 0.0;
    double rho = dr;
    for (int i = 1; i <= n; ++i) {
        const C2DPoint m = Lerp(a, b, rho);
        const SMat point = PointAt(m.X(), m.Y());
        sum += point.Dist(previous);
        previous = point;
        rho += dr;
    }
    return sum;
}

double CLnLine::GetLayerLength(double r, double t0, double t1)
{
    return PointAt(r, t0).Dist(PointAt(r, t1));
}

double CLnLine::GetAxialSize() const
{
    return std::max(m_pEdgeP->GetAxiLength(), m_pEdgeQ->GetAxiLength());
}

double CLnLine::GetNormL2() const
{
    return m_pEdgeP->DistL2(*m_pEdgeQ);
}

// Estimates the smallest gap between the edges and, on request, the largest. Near a joined end the
// gap is close to zero by design, so it is kept out of the minimum until it has passed a first
// peak. If no gap ever counts, kNoMin is returned.
double CLnLine::GetEdgeDistEstim(int n, double tol, double* pMax) const
{
    n = std::max(n, kMinEdgeDistSteps);
    const double dr = 1.0 / n;
    double minimum = kNoMin;
    double maximum = -kNoMin;
    bool joinedStart = IsJoinedEdges(true, 0.5 * tol);
    const bool joinedEnd = IsJoinedEdges(false, 0.5 * tol);
    auto distanceAt = [this](double rho) {
        C2DPoint p;
        C2DPoint q;
        m_pEdgeP->GetPointAt(rho, p);
        m_pEdgeQ->GetPointAt(rho, q);
        return p.Dist(q);
    };
    double front = 0.0;
    double back = 1.0;
    double lastFront = 0.0;
    double lastBack = 0.0;
    bool backCounting = false;
    // With a joined end the two samplers move towards each other and stop when they meet;
    // otherwise back stays at 1 and front alone crosses the patch.
    for (int step = 0; step < n && back - front >= kTolerance; ++step) {
        const double dF = distanceAt(front);
        maximum = std::max(maximum, dF);
        if (joinedStart) {
            // The gap next to a joined end grows at first; it counts once it stops growing.
            if (dF < lastFront) {
                joinedStart = false;
            } else {
                lastFront = dF;
            }
        }
        if (!joinedStart) {
            minimum = std::min(minimum, dF);
        }
        front += dr;
        if (joinedEnd) {
            const double dB = distanceAt(back);
            maximum = std::max(maximum, dB);
            // Going inwards from ratio 1, the first gap smaller than the one before it switches
            // counting on, and it stays on for the rest of the walk.
            if (dB < lastBack) {
                backCounting = true;
            } else {
                lastBack = dB;
            }
            if (backCounting) {
                minimum = std::min(minimum, dB);
            }
            back -= dr;
        }
    }
    if (pMax) {
        *pMax = maximum;
    }
    return minimum;
}

double CLnLine::GetEdgeCurvEstimation() const
{
    return std::max(m_pEdgeP->GetCurvatureEstimation(), m_pEdgeQ->GetCurvatureEstimation());
}

double CLnLine::GetCurvatureEstimation()
{
    return GetEdgeCurvEstimation();
}

// The angle under which half the link's length is seen from a distance of one radius, doubled. A
// length of 2 and a curvature of 1 give 2 * atan2(1, 1), a right angle. Since the radius is
// positive, the result stays below a half turn.
double CLnLine::GetCentralAngleEstim()
{
    const double k = GetEdgeCurvEstimation();
    // Straight edges have no finite radius, so they return before the division by k.
    if (k < kTolerance) {
        return 0.0;
    }
    const double length = GetBaseEnd() - GetBaseBegin();
    if (length < kTolerance) {
        return 0.0;
    }
    return 2.0 * std::atan2(0.5 * length, 1.0 / k);
}

double CLnLine::AdjustSampler(double step)
{
    if (!m_pEdgeP || !m_pEdgeQ) {
        return step;
    }
    // The divisor is 1 for straight edges, which keep their step, and grows with the angle: at
    // half of kRulePi the step is halved.
    return step / (2.0 * GetCentralAngleEstim() / kRulePi + 1.0);
}

// The product exceeds 2 as soon as one edge has degree 3 and the other at least 1; the arc's
// validity check then searches for several extremes.
int CLnLine::GetDegree() const
{
    return m_pEdgeP->GetDegree() * m_pEdgeQ->GetDegree();
}

// Edges of different types have no common polar description, so a mixed patch counts as Cartesian.
ECoordType CLnLine::GetCoordType() const
{
    const ECoordType type = m_pEdgeP->GetCoordType();
    return type == m_pEdgeQ->GetCoordType() ? type : eCoordCartesian;
}

double CLnLine::GetNearParam(double s) const
{
    return m_pEdgeP->GetNearParam(s);
}

void CLnLine::GetRange(Range2D& range) const
{
    Range2D q;
    m_pEdgeP->GetRange(range);
    m_pEdgeQ->GetRange(q);
    range.Include(q);
}

void CLnLine::GetRange(RangeR1& range) const
{
    range.Set(GetBaseBegin(), GetBaseEnd());
}

// Both ends are widened by the tolerance, so a parameter that rounding has pushed just past a knot
// still belongs to the link.
bool CLnLine::InRange(double s) const
{
    return GetBaseBegin() - kTolerance <= s && s <= GetBaseEnd() + kTolerance;
}

} // namespace svgeom
