// Points, cross-sections and tangents of a surface patch.

#include "svgeom/axial/axi_base.h"
#include "svgeom/axial/axi_line.h"
#include "svgeom/axial/bundle.h"
#include "svgeom/core/state_geom.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/cm_line.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/surface/ln_line.h"

#include <algorithm>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// The ratio step of the axial tangent's differences.
constexpr double kAxialStep = 1e-5;
/// A cross chord shorter than this has collapsed: its direction is round-off.
constexpr double kZeroChord = 1e3 * kTolerance;
/// The cross chord below which the tangent is looked at more closely, per maximum simplex size,
/// and its ceiling.
constexpr double kShortChordRatio = 0.01;
constexpr double kShortChordMax = 0.01;
/// How far into the patch a collapsed end's chord is sampled, per short chord.
constexpr double kEndSampleRatio = 0.1;

void SetEnd(C2DPoint* end, const SMat& point)
{
    if (end) {
        end->SetAuto(point[0], point[1], false);
    }
}

[[noreturn]] void ThrowZeroCrossection(const char* function)
{
    throw GeometryException("Zero surface crossection", "CLnLine", function);
}

} // namespace

SMat CLnLine::PointAt(double r, double t)
{
    SMat v;
    GetPointAt(r, t, v);
    return v;
}

void CLnLine::GetPointAt(double r, double t, SMat& v)
{
    const double s = RatioToParam(r);
    const AxiBaseScope scope(m_pBundle);
    SMat a;
    SMat b;
    m_pEdgeP->GetPoint(s, a, true);
    m_pEdgeQ->GetPoint(s, b, true);
    v.Combine(a, b, t);
}

void CLnLine::GetPointAt(double r, double t, double* v)
{
    const SMat p = PointAt(r, t);
    for (int i = 0; i < 3; ++i) {
        v[i] = p[i];
    }
}

void CLnLine::GetPointParamRatio(double s, double t, SMat& v)
{
    SMat a;
    SMat b;
    m_pEdgeP->GetPoint(s, a, true);
    m_pEdgeQ->GetPoint(s, b, true);
    v.Combine(a, b, t);
    v[2] = s;
}

void CLnLine::GetCrossPointAt(double r, double t, C2DPoint& p)
{
    const SMat v = PointAt(r, t);
    p.SetAuto(v[0], v[1], true);
    if (p.IsCartesian() || p.X() >= kTolerance) {
        return;
    }
    // At the axis the angle is ill-defined: blend the edges' angles instead.
    auto edgeAngle = [r](const CLnPoint* edge) {
        if (edge->GetCoordType() == eCoordPolar) {
            return edge->GetLine(1)->GetValAtNatRatio(r, false);
        }
        double buffer[2];
        edge->GetCrossSectionNatRatio(r, buffer, true);
        return buffer[1];
    };
    p.SetY((1.0 - t) * edgeAngle(m_pEdgeP) + t * edgeAngle(m_pEdgeQ));
}

void CLnLine::GetCrossSection(double s, CMLine& cross, bool bTransform, bool /*bValidateOnly*/) const
{
    SMat point;
    if (cross.GetP()) {
        m_pEdgeP->GetPoint(s, point, bTransform);
        SetEnd(cross.GetP(), point);
    }
    if (cross.GetQ()) {
        m_pEdgeQ->GetPoint(s, point, bTransform);
        SetEnd(cross.GetQ(), point);
    }
}

void CLnLine::GetCrossSectionRatio(double r, CMLine& cross, bool bTransform, bool bValidateOnly) const
{
    GetCrossSection(RatioToParam(r), cross, bTransform, bValidateOnly);
}

bool CLnLine::GetAxialTangent(double r, double t, SMat& v, bool bCentral)
{
    if (r < kAxialStep) {
        v = PointAt(kAxialStep, t) - PointAt(0.0, t);
    } else if (r > 1.0 - kAxialStep || !bCentral) {
        v = PointAt(r, t) - PointAt(r - kAxialStep, t);
    } else {
        // The derivative at P1 of the quadratic through the three points, parametrised by signed
        // chord length.
        const SMat p0 = PointAt(r - kAxialStep, t);
        const SMat p1 = PointAt(r, t);
        const SMat p2 = PointAt(r + kAxialStep, t);
        const double a = -p1.Dist(p0);
        const double b = p2.Dist(p1);
        if (a * b != 0.0) {
            v = p0 * (-b / ((a - b) * a)) - p1 * ((a + b) / (a * b)) - p2 * (a / ((b - a) * b));
        }
    }
    v.Normalize(kTolerance);
    return true;
}

bool CLnLine::GetCrossTangent(double r, double t, SMat& v)
{
    AssertParamInRange(r, t);
    v = PointAt(r, 1.0) - PointAt(r, 0.0);
    const double len = v.Norm();
    const double eps = std::min(kShortChordRatio * theState.m_dMaxSimplexSize, kShortChordMax);
    // A narrow patch has a short chord whose direction is still sound; only a chord at round-off
    // length gives none.
    if ((len >= eps && len > 0.0) || len >= kZeroChord) {
        v /= len;
        return true;
    }
    const bool interior = r > kTolerance && r < 1.0 - kTolerance;
    if (interior) {
        ThrowZeroCrossection("GetCrossTangent(double,double,SMat&))");
    }
    // A collapsed end: the direction in which the cross-section opens just inside the patch.
    const double h = kEndSampleRatio * (eps > 0.0 ? eps : kShortChordMax);
    const double s = r < kTolerance ? GetBaseBegin() + h : GetBaseEnd() - h;
    SMat a;
    SMat b;
    m_pEdgeP->GetPoint(s, a, true);
    m_pEdgeQ->GetPoint(s, b, true);
    v = b - a;
    const double len2 = v.Norm();
    if (len2 < kZeroChord) {
        ThrowZeroCrossection("@3 GetCrossTangent(double,double,SMat&))");
    }
    v /= len2;
    return true;
}

} // namespace svgeom
