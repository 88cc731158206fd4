#include "svgeom/surface/lines/line_geod.h"

#include "surface/meshers/step_count.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/surface/lines/ln_line.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(LineGeod, Line3D)

namespace {

constexpr double kTolerance = 1e-10;
/// How much farther than dQ a first step may stay from Q.
constexpr double kDistSlack = 2e-10;
/// The smallest table that is made uniform.
constexpr int kMinUniformEntries = 3;

/// The value of the table at x by linear interpolation between its enclosing knots; an interval
/// narrower than the tolerance's square root takes the mean of its ends.
double TableValueAt(const std::vector<double>& knots, const std::vector<double>& values, double x)
{
    if (x > knots.back() - kTolerance) {
        return values.back();
    }
    const auto upper = std::upper_bound(knots.begin(), knots.end(), x + kTolerance);
    const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(upper - knots.begin()), 1, knots.size() - 1);
    const double width = knots[i] - knots[i - 1];
    if (width * width < kTolerance) {
        return 0.5 * (values[i - 1] + values[i]);
    }
    const double r = std::clamp((x - knots[i - 1]) / width, 0.0, 1.0);
    return values[i - 1] + r * (values[i] - values[i - 1]);
}

} // namespace

void LineGeod::SetEnds(const C2DPoint& start, const C2DPoint& end)
{
    m_aptParam[0] = start;
    m_aptParam[1] = end;
}

C2DPoint LineGeod::ParamAt(double t) const
{
    const C2DPoint& a = m_aptParam[0];
    const C2DPoint& b = m_aptParam[1];
    return C2DPoint((1.0 - t) * a.X() + t * b.X(), (1.0 - t) * a.Y() + t * b.Y());
}

void LineGeod::GetPoint(double t, SMat& point) const
{
    const C2DPoint q = ParamAt(t);
    m_pCarrier->GetPointAt(q.X(), q.Y(), point);
}

void LineGeod::GetParamAtLength(double length, C2DPoint& q) const
{
    q = ParamAt(LengthToParam(length));
}

int LineGeod::Sample(double step)
{
    SMat start;
    SMat end;
    GetPoint(0.0, start);
    GetPoint(1.0, end);
    SMat middle;
    GetPoint(0.5, middle);
    // An arc over the chord is at most a half circle, π/2 times the chord; a line through a middle
    // point farther out than that turns further, and that polyline is the better first estimate.
    const double bent = start.Dist(middle) + middle.Dist(end);
    const double chord = std::max(CLnLine::kDistFactor * start.Dist(end), bent) - kTolerance;
    surface::CheckStep(step, "LineGeod", "Sample");
    const int n = std::max(1, surface::CheckedCount(std::ceil(chord / step), "LineGeod", "Sample"));

    std::vector<double> params(static_cast<std::size_t>(n) + 1);
    std::vector<SMat> points(params.size());
    for (int i = 0; i <= n; ++i) {
        params[static_cast<std::size_t>(i)] = static_cast<double>(i) / n;
        GetPoint(params[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i)]);
    }
    // Split every pair of neighbouring samples that lie too far apart on the surface.
    const double tol = kRefineFactor * step;
    std::size_t k = 1;
    for (int inserted = 0; inserted < kMaxInserted;) {
        std::size_t j = k;
        while (j < params.size() && points[j].Dist(points[j - 1]) <= tol) {
            ++j;
        }
        if (j == params.size()) {
            break;
        }
        const double middle = 0.5 * (params[j - 1] + params[j]);
        SMat point;
        GetPoint(middle, point);
        params.insert(params.begin() + static_cast<std::ptrdiff_t>(j), middle);
        points.insert(points.begin() + static_cast<std::ptrdiff_t>(j), point);
        ++inserted;
        k = j;
    }
    SetEnds(0.0, 1.0);
    Line3D::Init(params);
    MakeTableUniform();

    const double length = GetLength();
    if (length <= (kMinStepsFactor * step) + kTolerance) {
        return 0;
    }
    return surface::CheckedStepCount(length + kTolerance, step, "LineGeod", "Sample");
}

void LineGeod::MakeTableUniform()
{
    const Table* table = GetTable();
    if (!table || table->GetCount() < kMinUniformEntries) {
        return;
    }
    const std::vector<double> knots = table->m_params;
    const std::vector<double> lengths = table->m_lengths;
    const int m = table->GetCount();
    const double lo = knots.front();
    const double step = (knots.back() - lo) / (m - 1);
    for (int i = 0; i < m; ++i) {
        const double x = lo + i * step;
        SetParam(i, x);
        SetLengthAt(i, TableValueAt(knots, lengths, x));
    }
}

void LineGeod::GetPointAtDist(double dStart, double /*unused1*/, double /*unused2*/, const SMat& Q, double dQ,
                              C2DPoint& q) const
{
    SMat start;
    SMat end;
    GetPoint(0.0, start);
    GetPoint(1.0, end);
    const double chord = start.Dist(end);
    if (dStart >= chord && dQ > Q.Dist(end)) {
        GeometryException failure(GeometryException::eOutOfRange, "Requested point is outside the segment", "LineGeod",
                                  "GetPointAtDist");
        failure.m_nCode = kOutsideCode;
        failure.m_dValue = chord;
        throw failure;
    }
    // The count is taken in double: a resolution of hundreds of millions does not fit an int.
    const double wanted = std::ceil(kDistSearchFactor * nglSiplexPerDim);
    int n = static_cast<int>(std::clamp(wanted, 1.0, static_cast<double>(kMaxSearchCount)));
    double h = 1.0 / n;
    SMat p;
    GetPoint(h, p);
    // The first step shrinks until its point lies within both distances.
    while (p.Dist(start) > dStart || Q.Dist(p) > dQ + kDistSlack) {
        if (h < kMinSearchStep) {
            GeometryException failure(GeometryException::eOutOfRange, "No point within the requested distances",
                                      "LineGeod", "GetPointAtDist");
            failure.m_nCode = kNoPointCode;
            throw failure;
        }
        n *= 2;
        h = 1.0 / n;
        GetPoint(h, p);
    }
    double best = h;
    for (int k = 2; k < n; ++k) {
        const double t = k * h;
        GetPoint(t, p);
        if (p.Dist(start) > dStart || Q.Dist(p) > dQ) {
            break;
        }
        best = t;
    }
    q = ParamAt(best);
}

} // namespace svgeom
