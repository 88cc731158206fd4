// The diatricity of an arc patch along its axis, and the validity check built on it: an arc of
// the given bend must be able to span the chord between the edge points everywhere.

#include "cross_arc.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/surface/lines/ln_arc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// The diatricity's limit, reached by a semicircle.
constexpr double kMaxDiatricity = 1.0;
/// Joined edges are closer than this share of the maximum simplex size.
constexpr double kJoinTolRatio = 0.05;
/// At a joined end a curvature above this share of 1/tol, or a radius below tol, is critical.
constexpr double kCriticalCurvatureRatio = 0.1;
/// A derivative of an edge beyond this makes its end singular.
constexpr double kSingularDerivative = 10.0;
/// What a host reads when the radius of a wall vanishes all about a point.
constexpr const char* kReasonRadiusVanishes =
    "A curved wall of the section has no radius over a stretch of its length: it shrinks to a line there";
/// The share of the interval next to a critical end that is sampled instead of searched.
constexpr double kZoneRatio = 0.035;
constexpr int kZoneSamples = 7;
/// The ratios tested when an extreme comes close to the limit.
constexpr double kProbeRatios[] = {0.25, 0.5, 0.75};

} // namespace

double CLnArc::GetExtremFuncVal(double s)
{
    surface::CrossArc cross;
    CMArc& arc = cross.arc;
    try {
        GetCrossSection(s, arc, true, false);
        return arc.GetDiatricity();
    } catch (const GeometryException& first) {
        if (!m_bRadial) {
            throw;
        }
        return RadialFallbackDiatricity(s, first);
    }
}

double CLnArc::RadialFallbackDiatricity(double s, const GeometryException& first)
{
    const double near = GetNearParam(s);
    double radius = 0.0;
    {
        const AxiBaseScope scope(m_pBundle);
        radius = m_pCurvFunc->GetFuncVal(near, false);
    }
    if (std::abs(radius) < kTolerance) {
        SMat p;
        SMat q;
        m_pEdgeP->GetPoint(near, p, true);
        m_pEdgeQ->GetPoint(near, q, true);
        // A section that has shrunk to a point with its radius spans nothing: it is flat.
        if (p.Dist(q) < kTolerance) {
            return 0.0;
        }
        first.Rethrow();
    }
    surface::CrossArc cross;
    CMArc& arc = cross.arc;
    try {
        GetCrossSection(near, arc, true, false);
    } catch (const GeometryException&) {
        first.Rethrow();
    }
    return arc.GetDiatricity();
}

double CLnArc::GetDerivativeExtr(double s)
{
    if (!m_bRadial) {
        if (m_pBundle && m_pBundle->IsKnot(s + m_dH2, GetBaseLink() + 1) && IsJoinedEdges(false, kTolerance)) {
            s -= m_dH2;
        }
        return CScalarSolver::GetDerivativeExtr(s);
    }
    const double h = std::min(m_dH1, m_dH2);
    auto radiusAt = [this](double x) {
        const AxiBaseScope scope(m_pBundle);
        return std::abs(m_pCurvFunc->GetFuncVal(x, false));
    };
    const double f0 = radiusAt(s);
    const double f1 = radiusAt(s + h);
    if (f0 > kTolerance && f1 > kTolerance) {
        return CScalarSolver::GetDerivativeExtr(s);
    }
    if (std::abs(f1 - f0) < kTolerance) {
        return 0.0;
    }
    // Next to a zero of the radius: a one-sided difference from a regular point just inside.
    if (std::abs(s - GetBaseBegin()) < kTolerance) {
        s += 0.5 * h;
    } else if (std::abs(s - GetBaseEnd()) < kTolerance) {
        s -= 0.5 * h;
    }
    const double s0 = s;
    const double s1 = s + 0.5 * h;
    if (radiusAt(s0) < kTolerance || radiusAt(s1) < kTolerance) {
        char message[64];
        std::snprintf(message, sizeof message, "Could not find a regular point near %4.4f", s);
        GeometryException failure(message, "CLnArc", "GetDerivativeExtr(double)");
        failure.SetReason(kReasonRadiusVanishes);
        throw failure;
    }
    return (GetExtremFuncVal(s1) - GetExtremFuncVal(s0)) / (s1 - s0);
}

double CLnArc::GetExtremeVal(CMArc::EElement element, bool bMax, double* pAt)
{
    if (element != CMArc::eElementDiatricity) {
        return kNoExtreme;
    }
    const double at = GetExtrem(m_rangeExtr.GetMin(), m_rangeExtr.GetMax(), bMax, false);
    if (pAt) {
        *pAt = at;
    }
    return GetExtremFuncVal(at);
}

bool CLnArc::IsValidGeometry() const
{
    // The check records the zeros and the extreme range it found, which `GetExtremeVal` reads.
    return const_cast<CLnArc*>(this)->IsValidGeometryImpl();
}

bool CLnArc::IsValidGeometryImpl()
{
    if (!CLnLine::IsValidGeometry() || !m_pCurvFunc || !m_pCurvFunc->IsValid()) {
        return false;
    }
    double begin = GetBaseBegin();
    double end = GetBaseEnd();
    if (!CheckZeros(begin, end)) {
        return false;
    }
    if (m_bRadial && m_nZeros > kZerosMaxCount) {
        return IsZeroWidth(kTolerance);
    }
    try {
        const double tol = kJoinTolRatio * theState.m_dMaxSimplexSize;
        return ZonesAreValid(begin, end, tol) && ExtremesAreValid(begin, end);
    } catch (const GeometryException&) {
        return false;
    }
}

bool CLnArc::CheckZeros(double& begin, double& end)
{
    {
        const AxiBaseScope scope(m_pBundle);
        m_nZeros = m_pCurvFunc->Solve(0.0, m_adZero.data());
    }
    if (m_nZeros == 1 || m_nZeros == 2) {
        for (int dropped = 0; dropped < 2 && m_nZeros > 0; ++dropped) {
            if (RangeR1::In(m_adZero[static_cast<std::size_t>(m_nZeros - 1)], begin, end, kTolerance)) {
                break;
            }
            --m_nZeros;
        }
    }
    m_rangeExtr.Set(begin, end);
    if (!m_bRadial || m_nZeros < 1 || m_nZeros > kZerosMaxCount) {
        return true;
    }
    // A radius may vanish only at the ends of the interval; the search keeps clear of them.
    RangeR1 range;
    GetRange(range);
    for (int i = 0; i < m_nZeros; ++i) {
        if (!range.IsEnd(m_adZero[static_cast<std::size_t>(i)], kTolerance)) {
            return false;
        }
    }
    if (m_nZeros == 1) {
        if (std::abs(m_adZero[0] - begin) >= kTolerance) {
            end -= m_dH1;
        } else {
            begin += m_dH1;
        }
    } else {
        begin += m_dH1;
        end -= m_dH1;
    }
    m_rangeExtr.Set(begin, end);
    return true;
}

bool CLnArc::IsZoneCritical(bool bStart, double tol) const
{
    const double e = std::abs(bStart ? m_pCurvFunc->GetPY() : m_pCurvFunc->GetQY());
    const bool tooBent = m_bRadial ? e < tol : e > kCriticalCurvatureRatio / tol;
    return tooBent || m_pEdgeP->IsSingularEnd(bStart, kSingularDerivative) ||
           m_pEdgeQ->IsSingularEnd(bStart, kSingularDerivative);
}

bool CLnArc::SampledZoneIsValid(double a, double b, bool bStart)
{
    const RangeR1 zone(a, b);
    for (int i = 0; i < kZoneSamples; ++i) {
        if (GetExtremFuncVal(zone.GetArcSingilarSamplingPt(i, kZoneSamples, bStart)) > kMaxDiatricity) {
            return false;
        }
    }
    return true;
}

bool CLnArc::ZonesAreValid(double begin, double end, double tol)
{
    const AxiBaseScope scope(m_pBundle);
    if (IsJoinedEdges(true, tol) && IsZoneCritical(true, tol)) {
        const double a = begin + kZoneRatio * (end - begin);
        m_rangeExtr.Set(a, m_rangeExtr.GetMax());
        if (!SampledZoneIsValid(begin, a, true)) {
            return false;
        }
    }
    if (IsJoinedEdges(false, tol) && IsZoneCritical(false, tol)) {
        const double b = end - kZoneRatio * (end - begin);
        m_rangeExtr.Set(m_rangeExtr.GetMin(), b);
        if (!SampledZoneIsValid(b, end, false)) {
            return false;
        }
    }
    return true;
}

bool CLnArc::ExtremesAreValid(double begin, double end)
{
    const int degree = GetDegree();
    if (degree > 2) {
        std::vector<double> extremes;
        if (!GetExtremums(RangeR1(begin, end), extremes, (end - begin) / degree)) {
            return false;
        }
        return std::all_of(extremes.begin(), extremes.end(),
                           [this](double x) { return std::abs(GetExtremFuncVal(x)) <= kMaxDiatricity; });
    }
    const double highest = GetExtremeVal(CMArc::eElementDiatricity, true, nullptr);
    const double lowest = GetExtremeVal(CMArc::eElementDiatricity, false, nullptr);
    if (std::abs(highest) > kMaxDiatricity + kTolerance || std::abs(lowest) > kMaxDiatricity + kTolerance) {
        return false;
    }
    if (std::max(std::abs(highest), std::abs(lowest)) > kMaxDiatricity - kTolerance) {
        for (const double r : kProbeRatios) {
            if (GetExtremFuncVal(RatioToParam(r)) > kMaxDiatricity) {
                return false;
            }
        }
    }
    return true;
}

} // namespace svgeom
