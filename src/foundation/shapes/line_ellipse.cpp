/*
 * Describes an ellipse about the origin in the plane z = 0, addressed by arc length although its
 * formula runs on an angle. SetAxes tabulates the arc length at equally spaced angles, and AngleAt
 * inverts that table to serve GetPoint and GetTangent. The table depends on both axes, so a change
 * of either has to go through SetAxes, as copying and loading do.
 */
#include "svgeom/foundation/shapes/line_ellipse.h"

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/box.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace svgeom {

namespace {

/// Equal angle intervals of the arc-length table.
constexpr int kIntervals = 256;
/// Newton steps that turn an arc length into an angle; each squares the error.
constexpr int kNewtonSteps = 6;
constexpr const char* kXmlA = "A";
constexpr const char* kXmlB = "B";

/// Gauss–Legendre nodes and weights of order 8 on [−1, 1].
constexpr std::array<double, 4> kNodes = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                          0.9602898564975363};
// Each weight serves the two nodes at plus and minus the same distance from the middle, so four
// entries make eight sample points.
constexpr std::array<double, 4> kWeights = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                            0.1012285362903763};

// For example, k = 64 gives a quarter turn and k = kIntervals the full turn.
double IntervalAngle(int k)
{
    return kTwoPi * static_cast<double>(k) / static_cast<double>(kIntervals);
}

} // namespace

SVGEOM_IMPLEMENT_DYNAMIC(LineEllipse, Line)

LineEllipse::LineEllipse(double a, double b)
{
    SetAxes(a, b);
}

LineEllipse::LineEllipse(const LineEllipse& other)
    : Line(other), m_dA(other.m_dA), m_dB(other.m_dB), m_arcLengths(other.m_arcLengths)
{}

HRESULT LineEllipse::QueryInterface(REFIID iid, void** out)
{
    // A null out falls through to Line::QueryInterface, which rejects it.
    if (out && iid == ILineEllipse_SV::kIid) {
        *out = static_cast<ILineEllipse_SV*>(&m_xEllipse);
        AddRef();
        return status::kOk;
    }
    return Line::QueryInterface(iid, out);
}

void LineEllipse::SetAxes(double a, double b)
{
    m_dA = a;
    m_dB = b;
    // Has to follow the assignment of both axes, because Speed reads them while the table is
    // summed.
    BuildArcLengths();
    SetModified(true);
}

bool LineEllipse::Copy(const Line& src)
{
    const auto* other = dynamic_cast<const LineEllipse*>(&src);
    if (!other) {
        return false;
    }
    SetAxes(other->m_dA, other->m_dB);
    return true;
}

double LineEllipse::Speed(double angle) const
{
    // Length of the derivative (-a sin, b cos) of the point by the angle, that is, arc length
    // gained per radian.
    return std::hypot(m_dA * std::sin(angle), m_dB * std::cos(angle));
}

double LineEllipse::ArcLength(double angle0, double angle1) const
{
    const double half = 0.5 * (angle1 - angle0);
    const double middle = 0.5 * (angle1 + angle0);
    double sum = 0.0;
    for (std::size_t i = 0; i < kNodes.size(); ++i) {
        sum += kWeights[i] * (Speed(middle - half * kNodes[i]) + Speed(middle + half * kNodes[i]));
    }
    // The rule is stated for [-1, 1], so the sum is scaled by half the width of the interval.
    return half * sum;
}

void LineEllipse::BuildArcLengths()
{
    // One entry more than there are intervals: entry k is the length from angle 0 to
    // IntervalAngle(k), and the last is the whole circumference.
    m_arcLengths.assign(kIntervals + 1, 0.0);
    for (int k = 0; k < kIntervals; ++k) {
        m_arcLengths[static_cast<std::size_t>(k) + 1] =
            m_arcLengths[static_cast<std::size_t>(k)] + ArcLength(IntervalAngle(k), IntervalAngle(k + 1));
    }
}

double LineEllipse::AngleAt(double t) const
{
    const double length = GetLength();
    if (!(length > 0.0)) {
        return 0.0;
    }
    // Parameters wrap around the closed curve, so t equal to the length lands on angle 0 again,
    // and a negative t counts back from the end.
    t = std::fmod(t, length);
    if (t < 0.0) {
        t += length;
    }
    // The last entry is left out of the search so that the interval found has an end. With both
    // axes 2 and t = 2, each interval is about 0.0491 long, so k is 40.
    const auto after = std::upper_bound(m_arcLengths.begin(), m_arcLengths.end() - 1, t);
    const int k = std::clamp(static_cast<int>(after - m_arcLengths.begin()) - 1, 0, kIntervals - 1);
    const double start = m_arcLengths[static_cast<std::size_t>(k)];
    const double span = m_arcLengths[static_cast<std::size_t>(k) + 1] - start;
    const double angle0 = IntervalAngle(k);
    const double angle1 = IntervalAngle(k + 1);
    // Linear interpolation in the interval gives the first guess; for a circle it is already the
    // answer, in the example above the angle 1.
    double angle = span > 0.0 ? angle0 + (angle1 - angle0) * (t - start) / span : angle0;
    for (int step = 0; step < kNewtonSteps; ++step) {
        const double speed = Speed(angle);
        if (!(speed > 0.0)) {
            break;
        }
        // Newton step: the surplus of arc length at the current angle divided by the speed there.
        // The clamp holds the iteration inside the interval that is known to contain t.
        angle = std::clamp(angle - (start + ArcLength(angle0, angle) - t) / speed, angle0, angle1);
    }
    return angle;
}

void LineEllipse::GetPoint(double t, SMat& point) const
{
    const double angle = AngleAt(t);
    point.Set(m_dA * std::cos(angle), m_dB * std::sin(angle), 0.0);
}

void LineEllipse::GetTangent(double t, Lineal& tangent) const
{
    const double angle = AngleAt(t);
    const SMat point(m_dA * std::cos(angle), m_dB * std::sin(angle), 0.0);
    tangent.Set(point, SMat(-m_dA * std::sin(angle), m_dB * std::cos(angle), 0.0));
}

bool LineEllipse::GetDims(Box& box) const
{
    // Axes may be negative, which mirrors the direction of travel but not the extent. The box
    // comes straight from the axes, without the polyline of the base class.
    const double a = std::fabs(m_dA);
    const double b = std::fabs(m_dB);
    box = Box(SMat(-a, -b, 0.0), SMat(a, b, 0.0));
    return true;
}

void LineEllipse::PersistXMLBody(PCExBase& pc)
{
    double a = m_dA;
    double b = m_dB;
    pc.PersistDouble(kXmlA, a);
    pc.PersistDouble(kXmlB, b);
    if (pc.IsLoading()) {
        // Loading goes through locals and SetAxes so that the arc-length table is rebuilt for the
        // new axes.
        SetAxes(a, b);
    }
}

} // namespace svgeom
