// Points, cross-sections and tangents of a surface patch.

#include "surface/patch_section.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/surface/lines/ln_line.h"

#include <algorithm>
#include <limits>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// The ratio step of the axial tangent's differences.
constexpr double kAxialStep = 1e-5;
/// A cross chord shorter than this has collapsed: its direction is round-off ...
constexpr double kZeroChord = 1e3 * kTolerance;
/// ... unless it is still this many units of round-off at the magnitude of its ends, as the
/// chord of a narrow feature of a small model is.
constexpr double kChordRoundOffUnits = 1e3;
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

/// What a host reads when a wall's cross-section has no length.
constexpr const char* kReasonZeroCrossection = "A wall of the lofted section shrinks to nothing across: an edge of "
                                               "its profile or its cross-section between two knots is too small for "
                                               "its mesh";

[[noreturn]] void ThrowZeroCrossection(const char* function)
{
    GeometryException failure("Zero surface crossection", "CLnLine", function);
    failure.SetReason(kReasonZeroCrossection);
    throw failure;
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
    surface::PatchSection section;
    BuildSection(r, section);
    SectionPoint(section, t, v);
}

void CLnLine::BuildSection(double r, surface::PatchSection& section) const
{
    section.r = r;
    section.s = RatioToParam(r);
    const AxiBaseScope scope(m_pBundle);
    m_pEdgeP->GetPoint(section.s, section.p, true);
    m_pEdgeQ->GetPoint(section.s, section.q, true);
}

void CLnLine::SectionPoint(const surface::PatchSection& section, double t, SMat& v) const
{
    v.Combine(section.p, section.q, t);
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
    AxialTangent(nullptr, nullptr, r, t, v, bCentral);
    return true;
}

void CLnLine::AxialTangent(const surface::PatchSection* atR, const SMat* pointAtR, double r, double t, SMat& v,
                           bool bCentral) const
{
    auto point = [this, atR, pointAtR, t](double x) {
        SMat p;
        if (atR && x == atR->r) {
            if (pointAtR) {
                p = *pointAtR;
            } else {
                SectionPoint(*atR, t, p);
            }
        } else {
            surface::PatchSection section;
            BuildSection(x, section);
            SectionPoint(section, t, p);
        }
        return p;
    };
    if (r < kAxialStep) {
        v = point(kAxialStep) - point(0.0);
    } else if (r > 1.0 - kAxialStep || !bCentral) {
        v = point(r) - point(r - kAxialStep);
    } else {
        // The derivative at P1 of the quadratic through the three points, parametrised by signed
        // chord length.
        const SMat p0 = point(r - kAxialStep);
        const SMat p1 = point(r);
        const SMat p2 = point(r + kAxialStep);
        const double a = -p1.Dist(p0);
        const double b = p2.Dist(p1);
        if (a * b != 0.0) {
            v = p0 * (-b / ((a - b) * a)) - p1 * ((a + b) / (a * b)) - p2 * (a / ((b - a) * b));
        }
    }
    if (!v.Normalize(kTolerance)) {
        // A patch so short along the axis that the step spans less than the tolerance still has
        // a direction there: the knots of its link differ, so only an exact zero has none.
        v.Normalize(0.0);
    }
}

bool CLnLine::GetCrossTangent(double r, double t, SMat& v)
{
    AssertParamInRange(r, t);
    surface::PatchSection section;
    BuildSection(r, section);
    SectionCrossTangent(section, t, v);
    return true;
}

void CLnLine::SectionCrossTangent(surface::PatchSection& section, double t, SMat& v) const
{
    SMat end;
    SectionPoint(section, 1.0, end);
    SectionPoint(section, 0.0, v);
    v = end - v;
    const double len = v.Norm();
    const double eps = std::min(kShortChordRatio * theState.m_dMaxSimplexSize, kShortChordMax);
    const double roundOff = kChordRoundOffUnits * std::numeric_limits<double>::epsilon() * end.Norm();
    // A narrow patch has a short chord whose direction is still sound; only a chord at round-off
    // length gives none.
    if ((len >= eps && len > 0.0) || len >= kZeroChord || len > roundOff) {
        v /= len;
        return;
    }
    const double r = section.r;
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
}

} // namespace svgeom
