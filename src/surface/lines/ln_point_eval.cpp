// Evaluation of a swept line: points at axial positions and natural ratios, derivatives, ends,
// ranges and lengths.

#include "surface/base_scopes.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/functions/axi_point3d.h"
#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/axial/functions/axi_position.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/surface/lines/ln_point.h"

#include <cmath>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// The interior natural ratios whose points bound a polar line.
constexpr int kPolarRangeSteps = 4;

/// The current bundle's morphism when its transform is enabled, else null.
CBundleMorphism* CurrentMorphism()
{
    const CBundle* bundle = theState.m_pBundle;
    return bundle && bundle->IsTransformEnabled() ? bundle->GetMorphism() : nullptr;
}

/// F of the polar length: the integral of sqrt(x² + c²).
double PolarLengthPrimitive(double x, double c2)
{
    const double root = std::sqrt(x * x + c2);
    if (x + root < 0) {
        return -1e307;
    }
    // The derivative of this by x is the root itself. With x = 3 and c2 = 16 the root is 5 and the
    // value 0.5 * (15 + 16 * ln 8), about 24.14.
    return 0.5 * (x * root + c2 * std::log(x + root));
}

} // namespace

void CLnPoint::TransformByCurrent(double t, double* p)
{
    if (const CBundleMorphism* morphism = CurrentMorphism()) {
        morphism->Transform(t, p);
    }
}

void CLnPoint::GetPoint(double t, double* p, bool bTransform, bool bRaw) const
{
    AxialPosition at(t);
    GetPoint(at, p, bTransform, bRaw);
}

// The order matters: polar values become x and y before the transform is applied. Radius 2 at
// angle π/2 gives (0, 2), or the stored pair (2, π/2) with bRaw.
void CLnPoint::GetPoint(AxialPosition& at, double* p, bool bTransform, bool bRaw) const
{
    double c0 = 0.0;
    double c1 = 0.0;
    {
        // Without a bundle the pieces read whatever base is current.
        const surface::ReadBaseScope scope(m_pBundle ? m_pBundle : theState.m_pBase);
        c0 = m_pLines[0]->GetFuncValAt(at, false);
        c1 = m_pLines[1]->GetFuncValAt(at, false);
    }
    p[0] = c0;
    p[1] = c1;
    if (!bRaw && GetCoordType() == eCoordPolar) {
        p[0] = std::cos(c1) * c0;
        p[1] = std::sin(c1) * c0;
    }
    if (bTransform) {
        TransformByCurrent(at.X(), p);
    }
}

void CLnPoint::GetPoint(double t, SMat& p, bool bTransform) const
{
    AxialPosition at(t);
    GetPoint(at, p, bTransform);
}

void CLnPoint::GetPoint(AxialPosition& at, SMat& p, bool bTransform) const
{
    double xy[2];
    GetPoint(at, xy, bTransform, false);
    p = SMat(xy[0], xy[1], at.X());
}

void CLnPoint::GetPoint(double t, C2DPoint& p) const
{
    double xy[2];
    GetPoint(t, xy, false, false);
    p.Set(xy[0], xy[1]);
}

// Writes x and y, not a stored radius and angle, into the connector's points and gives them the
// line's base link as their knot. An absent point is skipped.
void CLnPoint::GetPoint(double t, AxiPoint3D& connector) const
{
    double xy[2];
    GetPoint(t, xy, false, false);
    const int link = GetBaseLink();
    CAxiPointBase* points[] = {connector.GetFirst(), connector.GetSecond()};
    for (int i = 0; i < 2; ++i) {
        if (points[i]) {
            points[i]->SetVal(xy[i], false);
            points[i]->SetKnot(link);
        }
    }
}

// With sampling, r is a share of the line's length; otherwise, or if that length leads outside the
// interval, it is a share of the interval: 0.25 on 2 to 6 gives 3.
double CLnPoint::NatRatioToParam(double r) const
{
    const double begin = GetBaseBegin();
    const double end = GetBaseEnd();
    if (HasSampling()) {
        const double t = LengthToParam(r * GetLength());
        if (RangeR1::In(t, begin, end, kTolerance)) {
            return t;
        }
    }
    return begin + (end - begin) * r;
}

// The way back from NatRatioToParam: 3 on the interval 2 to 6 gives 0.25. A line of almost no
// length or interval answers 0, which avoids dividing by nearly zero.
double CLnPoint::ParamToNatRatio(double t) const
{
    if (HasSampling()) {
        const double total = GetLength();
        return total < kTolerance ? 0.0 : GetLengthAt(t) / total;
    }
    const double begin = GetBaseBegin();
    const double span = GetBaseEnd() - begin;
    return span < kTolerance ? 0.0 : (t - begin) / span;
}

double CLnPoint::ToRange(double t) const
{
    return RangeR1::ToRange(GetBaseBegin(), GetBaseEnd(), t);
}

bool CLnPoint::ParamInRange(double t) const
{
    return GetBaseBegin() - kTolerance <= t && t <= GetBaseEnd() + kTolerance;
}

double CLnPoint::GetNearParam(double t) const
{
    const surface::OptionalBaseScope scope(m_pBundle);
    return m_pLines[0]->GetNearParam(t);
}

double CLnPoint::GetCrossSectionNatRatio(double r, C2DPoint& p) const
{
    const double t = NatRatioToParam(r);
    GetPoint(t, p);
    return t;
}

double CLnPoint::GetCrossSectionNatRatio(double r, double* p, bool bTransform) const
{
    const double t = NatRatioToParam(r);
    GetPoint(t, p, bTransform, false);
    return t;
}

// Sets the first two components of p and leaves the third alone; the axial position is the return
// value.
double CLnPoint::GetCrossSectionNatRatio(double r, SMat& p, bool bTransform) const
{
    double xy[2];
    const double t = GetCrossSectionNatRatio(r, xy, bTransform);
    p[0] = xy[0];
    p[1] = xy[1];
    return t;
}

void CLnPoint::GetPointAt(double r, double* p) const
{
    const double t = NatRatioToParam(r);
    GetPoint(t, p, false, false);
    TransformByCurrent(t, p);
    // p needs room for three values. The axial position is written last, so it stays t whatever
    // the transform does to p.
    p[2] = t;
}

void CLnPoint::GetPointAt(double r, SMat& p) const
{
    const double t = NatRatioToParam(r);
    double xy[2];
    GetPoint(t, xy, false, false);
    p = SMat(xy[0], xy[1], t);
    if (CBundleMorphism* morphism = CurrentMorphism()) {
        morphism->Transform(t, p);
    }
}

void CLnPoint::GetPointAt(double r, C2DPoint& p) const
{
    double xyz[3];
    GetPointAt(r, xyz);
    p.Set(xyz[0], xyz[1]);
}

// For a polar line the chain rule turns radius and angle rates into x and y rates: radius 2, angle
// 0, radius rate 1 and angle rate 3 give (1, 6).
void CLnPoint::GetDerivatives(double t, C2DPoint& d) const
{
    double d0 = 0.0;
    double d1 = 0.0;
    {
        const surface::OptionalBaseScope scope(m_pBundle);
        d0 = m_pLines[0]->GetDerivativeAt(t);
        d1 = m_pLines[1]->GetDerivativeAt(t);
    }
    if (GetCoordType() != eCoordPolar) {
        d.Set(d0, d1);
        return;
    }
    double raw[2];
    GetPoint(t, raw, false, true);
    const double rho = raw[0];
    const double phi = raw[1];
    d.Set(std::cos(phi) * d0 - std::sin(phi) * rho * d1, std::sin(phi) * d0 + std::cos(phi) * rho * d1);
}

namespace {

/// The cross-section point from the functions' start (or end) axial points.
void GetEndPoint(const CLnPoint& line, bool atStart, C2DPoint& p)
{
    auto value = [&](int i) {
        const CAxiLine* f = line.GetLine(i);
        const CAxiPointBase* point = atStart ? f->GetStartPoint() : f->GetEndPoint();
        return point ? point->GetVal(false) : kAxialNoValue;
    };
    p.Set(value(0), value(1));
    if (line.GetValueType() == eScalarS1) {
        p.ToCartesian();
    }
}

} // namespace

// Taken from the functions' end points without the current transform, so it can differ from
// GetPointAt at ratio 0.
void CLnPoint::GetEndP(C2DPoint& p) const
{
    GetEndPoint(*this, true, p);
}

void CLnPoint::GetEndQ(C2DPoint& q) const
{
    GetEndPoint(*this, false, q);
}

void CLnPoint::GetChord(SMat& v)
{
    SMat start;
    GetPointAt(0.0, start);
    GetPointAt(1.0, v);
    v -= start;
}

void CLnPoint::GetRange(Range2D& range) const
{
    if (GetCoordType() != eCoordPolar) {
        const surface::OptionalBaseScope scope(m_pBundle);
        m_pLines[0]->GetRange(range.GetRange(0));
        m_pLines[1]->GetRange(range.GetRange(1));
        return;
    }
    range.SetEmpty();
    // Points at the ratios 0.25, 0.5 and 0.75 are included, since the ranges of radius and angle
    // are no bounds in x and y.
    for (int i = 1; i < kPolarRangeSteps; ++i) {
        C2DPoint p;
        GetPointAt(static_cast<double>(i) / kPolarRangeSteps, p);
        range.Include(p.X(), p.Y());
    }
}

double CLnPoint::GetLinearLength() const
{
    if (GetCoordType() == eCoordPolar) {
        return GetLinearPolarLength(GetBaseEnd());
    }
    SMat begin;
    SMat end;
    GetPoint(GetBaseBegin(), begin);
    GetPoint(GetBaseEnd(), end);
    return begin.Dist(end);
}

// Treats radius and angle as linear from the start to tEnd and integrates sqrt(kr² + 1 + (radius *
// ka)²) over the axial position, where kr and ka are their rates. An empty or reversed stretch
// gives 0.
double CLnPoint::GetLinearPolarLength(double tEnd) const
{
    const double t0 = GetBaseBegin();
    const double dt = tEnd - t0;
    if (dt < kTolerance) {
        return 0.0;
    }
    const surface::OptionalBaseScope scope(m_pBundle);
    const double r0 = m_pLines[0]->GetPY();
    const double a0 = m_pLines[1]->GetPY();
    const double rE = m_pLines[0]->GetFuncVal(tEnd, false);
    const double aE = m_pLines[1]->GetFuncVal(tEnd, false);
    const double ka = (aE - a0) / dt;
    const double kr = (rE - r0) / dt;
    const double s = kr * kr + 1.0;
    // Without turning the path is straight, and this case must leave before c2 divides by ka².
    if (std::abs(ka) < kTolerance) {
        return dt * std::sqrt(s);
    }
    const double c2 = s / (ka * ka);
    // At constant radius the general formula would divide by a kr near zero. Radius 1.5, ka = 0.5
    // and dt = 2 give c2 = 4 and 0.5 * 2 * sqrt(6.25) = 2.5.
    if (std::abs(kr) < kTolerance) {
        return std::abs(ka) * dt * std::sqrt(r0 * r0 + c2);
    }
    // Integrating over the radius instead of the axial position brings in the factor 1 / kr; the
    // absolute values cover a shrinking radius.
    const double f = PolarLengthPrimitive(r0 + dt * kr, c2) - PolarLengthPrimitive(r0, c2);
    return std::abs(f * std::abs(ka) / std::abs(kr));
}

// Length in the space of axial position and raw function values, so an angle difference counts
// like a distance: differences 2, 1 and 2 give 3.
double CLnPoint::GetAxiLength() const
{
    const double dz = m_pLines[0]->GetEnd() - m_pLines[0]->GetBegin();
    const double d0 = m_pLines[0]->GetQY() - m_pLines[0]->GetPY();
    const double d1 = m_pLines[1]->GetQY() - m_pLines[1]->GetPY();
    return std::sqrt(dz * dz + d0 * d0 + d1 * d1);
}

// Absolute values keep opposite bends from cancelling: 0.5 and -0.5 give 1.
double CLnPoint::GetCurvatureEstimation() const
{
    return std::abs(m_pLines[0]->GetCurvature()) + std::abs(m_pLines[1]->GetCurvature());
}

} // namespace svgeom
