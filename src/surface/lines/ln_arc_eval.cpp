// The cross-section arc of an arc patch, and the points, tangents, lengths and estimates that go
// through it.

#include "cross_arc.h"
#include "surface/base_scopes.h"
#include "surface/patch_section.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/functions/axi_position.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/bundle_polar_morphism.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/lines/ln_arc.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// The curvature set before the failure of a radial arc without radius.
constexpr double kNoRadiusCurvature = 0.5 * 1e307;
/// A chord at least this long gives a sound cross tangent.
constexpr double kMinTangentChord = 1e5 * kTolerance;
/// Where the cross tangent of a collapsed section is taken instead: r' = a·r + b, or the ratio just
/// before the middle for r at the middle.
constexpr double kCollapsedRatioScale = 0.999;
constexpr double kCollapsedRatioShift = 0.0005;
constexpr double kCollapsedMiddle = 0.499;
/// `GetCurvatureEstimation` answers this for a radial arc without a usable radius.
constexpr double kUnboundedCurvature = 1e306;
/// A radius spans a chord up to this many times its length.
constexpr double kDiameterFactor = 2.0;

/// The current bundle's morphism when its transform is enabled, else null.
CBundleMorphism* ActiveMorphism()
{
    const CBundle* bundle = theState.m_pBundle;
    return bundle && bundle->IsTransformEnabled() ? bundle->GetMorphism() : nullptr;
}

/// The failure of a cross-section that is not a valid arc, and where a checked one is built.
constexpr const char* kInvalidCrossection = "Invalid crossection ";
constexpr const char* kValidatedCrossSection = "@3 GetCrossSection(double,CMLine&,bool,bool)";
constexpr const char* kBuiltCrossSection = "@2 GetCrossSection(z,CMLine,bool,bool)";

/// Both plane coordinates of an edge's point are finite.
bool IsFinitePoint(const SMat& point)
{
    return std::isfinite(point[0]) && std::isfinite(point[1]);
}

/// What a host reads when a wall's cross-section is no arc.
constexpr const char* kReasonNoCrossArc =
    "A curved wall of the section is no arc across at a point: it bends too far for the width between its edges";
/// What a host reads when a radial wall has no radius where its edges lie apart.
constexpr const char* kReasonNoRadius =
    "A curved wall of the section has no radius at a point where its edges lie apart";

[[noreturn]] void ThrowInvalidCrossection(const char* message, const char* function)
{
    GeometryException failure(message, "CLnArc", function);
    failure.SetReason(kReasonNoCrossArc);
    throw failure;
}

} // namespace

double CLnArc::CurvatureAt(double s) const
{
    AxialPosition at(s);
    return CurvatureAt(at);
}

double CLnArc::CurvatureAt(AxialPosition& at) const
{
    // A patch still waiting for its function has straight sections.
    if (!m_pCurvFunc) {
        return 0.0;
    }
    const double s = at.X();
    const surface::ReadBaseScope scope(m_pBundle);
    double v = m_pCurvFunc->GetFuncValAt(at, false);
    if (!m_bRadial) {
        return v;
    }
    if (std::abs(v) < kTolerance) {
        const double near = GetNearParam(s);
        v = m_pCurvFunc->GetFuncVal(near, false);
        if (std::abs(v) < kTolerance) {
            SMat p;
            SMat q;
            m_pEdgeP->GetPoint(near, p, false);
            m_pEdgeQ->GetPoint(near, q, false);
            if (p.Dist(q) > kDiameterFactor * v) {
                GeometryException failure("@1 CLnArc::GetCrossSection(): Zero curvature in radial CLnArc ");
                failure.SetReason(kReasonNoRadius);
                throw failure;
            }
        }
    }
    // The function gives the radius.
    return v != 0.0 ? 1.0 / v : 0.0;
}

void CLnArc::GetCrossSection(double s, CMLine& line, bool bTransform, bool bValidateOnly) const
{
    auto* arc = dynamic_cast<CMArc*>(&line);
    if (!arc) {
        CLnLine::GetCrossSection(s, line, bTransform, false);
        return;
    }
    CrossArcAt(s, *arc, bTransform);
    if (bValidateOnly) {
        if (!arc->IsValid()) {
            ThrowInvalidCrossection(kInvalidCrossection, kValidatedCrossSection);
        }
    } else if (!arc->Init() && !arc->IsValid()) {
        ThrowInvalidCrossection(kInvalidCrossection, kBuiltCrossSection);
    }
}

void CLnArc::CrossArcAt(double s, CMArc& arc, bool bTransform) const
{
    CLnLine::GetCrossSection(s, arc, bTransform, false);
    double k = 0.0;
    try {
        k = CurvatureAt(s);
    } catch (const GeometryException&) {
        arc.SetCurv(kNoRadiusCurvature, false);
        throw;
    }
    if (bTransform) {
        // A cross-section scaled by the bundle has its curvature divided by the scale, whether the
        // function gave a curvature or a radius.
        if (const auto* polar = dynamic_cast<const CBundlePolarMorphism*>(ActiveMorphism())) {
            const double scale = polar->m_profScale.GetValAt(s, false);
            if (std::abs(scale) > CBundlePolarMorphism::kMinScale) {
                k /= scale;
            }
        }
    }
    arc.SetCurv(k, false);
}

void CLnArc::GetCrossSectionRatio(double r, CMLine& arc, bool bTransform, bool bValidateOnly) const
{
    GetCrossSection(RatioToParam(r), arc, bTransform, bValidateOnly);
}

void CLnArc::BuildSection(double r, surface::PatchSection& section) const
{
    section.r = r;
    section.s = RatioToParam(r);
    FillSection(section, kValidatedCrossSection);
}

void CLnArc::FillSection(surface::PatchSection& section, const char* where) const
{
    // The arc that `CrossArcAt` fills, untransformed, taken straight into its frame; the check is
    // the arc's `IsValid`, with the chord that the frame measured.
    AxialPosition at(section.s);
    m_pEdgeP->GetPoint(at, section.p, false);
    m_pEdgeQ->GetPoint(at, section.q, false);
    const double k = CurvatureAt(at);
    const geo2d::ArcFrame frame(C2DPoint(section.p[0], section.p[1]), C2DPoint(section.q[0], section.q[1]), k);
    if (!(IsFinitePoint(section.p) && IsFinitePoint(section.q) &&
          geo2d::CurvatureFits(k, frame.Chord(), CMArc::kValidSlack))) {
        ThrowInvalidCrossection(kInvalidCrossection, where);
    }
    section.frame.emplace(surface::SectionArc{frame, frame.Start()});
}

double CLnArc::CrossDistance(double s, const C2DPoint& point, C2DPoint& foot, bool bStrict) const
{
    if (ActiveMorphism()) {
        return CLnLine::CrossDistance(s, point, foot, bStrict);
    }
    surface::PatchSection section;
    section.s = s;
    FillSection(section, kBuiltCrossSection);
    const surface::SectionArc& arc = *section.frame;
    return arc.frame.Project(point.GetCartesian(), &foot, true, bStrict, &arc.start);
}

void CLnArc::SectionPoint(const surface::PatchSection& section, double t, SMat& point) const
{
    const C2DPoint p = section.frame->frame.PointAt(section.frame->start, t);
    point = SMat(p.X(), p.Y(), section.s);
    if (CBundleMorphism* morphism = ActiveMorphism()) {
        morphism->Transform(section.s, point);
    }
    point[2] = section.s;
}

void CLnArc::GetPointParamRatio(double s, double t, SMat& point)
{
    // The arc through the transformed edge points, with its curvature scaled alike, is already the
    // transformed cross-section: the morphism is not applied again.
    surface::CrossArc cross;
    CMArc& arc = cross.arc;
    GetCrossSection(s, arc, ActiveMorphism() != nullptr, false);
    C2DPoint p;
    arc.GetPoint(t, p);
    point = SMat(p.X(), p.Y(), s);
}

void CLnArc::SectionCrossTangent(surface::PatchSection& section, double t, SMat& tangent) const
{
    C2DPoint d;
    if (section.frame->frame.Chord() >= kMinTangentChord) {
        // The section's arc passed its validity check when the section was built.
        d = section.frame->frame.TangentAt(section.frame->start, t);
    } else {
        // The cross-section has collapsed: its direction is that of a section just beside it.
        const double r = section.r;
        const double near =
            std::abs(r - 0.5) < kTolerance ? kCollapsedMiddle : kCollapsedRatioScale * r + kCollapsedRatioShift;
        surface::CrossArc collapsed;
        CMArc& beside = collapsed.arc;
        GetCrossSectionRatio(near, beside);
        if (!beside.InitSafe(true)) {
            ThrowInvalidCrossection("Invalid crossection", "GetCrossTangent(double,double,SMat) @0");
        }
        if (beside.GetLength() < kTolerance) {
            ThrowInvalidCrossection("Zero patch", "GetCrossTangent(double,double,SMat)");
        }
        beside.GetTangentAt(t, d);
    }
    tangent = SMat(d.X(), d.Y(), 0.0);
    if (CBundleMorphism* morphism = ActiveMorphism()) {
        morphism->TransformVect(section.s, tangent);
    }
}

double CLnArc::GetLayerLength(double r, double t0, double t1)
{
    surface::CrossArc cross;
    CMArc& arc = cross.arc;
    GetCrossSectionRatio(r, arc);
    arc.Init();
    return arc.GetLength(t0, t1);
}

bool CLnArc::Insident(Vertex* v)
{
    const SMat& p = v->GetPoint();
    if (!InRange(p[2])) {
        return false;
    }
    surface::CrossArc cross;
    CMArc& arc = cross.arc;
    GetCrossSection(p[2], arc, false, true);
    return arc.Insident(C2DPoint(p[0], p[1]));
}

double CLnArc::GetCentralAngleEstim()
{
    surface::CrossArc cross;
    CMArc& arc = cross.arc;
    GetCrossSectionRatio(0.5, arc);
    return std::max(CLnLine::GetCentralAngleEstim(), std::abs(arc.GetCentralAngle()));
}

double CLnArc::GetCurvatureEstimation()
{
    const double b = CLnLine::GetCurvatureEstimation();
    if (!m_pCurvFunc) {
        return b;
    }
    double a = 0.0;
    double c = 0.0;
    {
        const AxiBaseScope scope(m_pBundle);
        a = std::abs(m_pCurvFunc->GetMaxVal(nullptr));
        c = std::abs(m_pCurvFunc->GetMinVal(nullptr));
    }
    if (!m_bRadial) {
        return std::max({b, a, c});
    }
    // The largest curvature is that of the smallest radius, raised to that of the edges.
    const double m = std::min(a, c);
    if (m < kTolerance) {
        return kUnboundedCurvature;
    }
    double k = 1.0 / m;
    if (b > kTolerance && b > k) {
        k = b;
    }
    return k < kTolerance ? kUnboundedCurvature : k;
}

} // namespace svgeom
