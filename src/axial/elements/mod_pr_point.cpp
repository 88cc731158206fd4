#include "svgeom/axial/elements/mod_pr_point.h"

#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/functions/axi_point3d.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/surface/lines/ln_point.h"
#include "svgeom/surface/lines/ln_point_strip.h"

#include <algorithm>
#include <optional>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(ModPrPoint, BaseModel)

namespace {
/// The share of the clip volume's axial extent added at each end.
constexpr double kAxialMargin = 0.05;
/// The clip volume of a polar point across and along its radius.
constexpr double kPolarWidthFactor = 1.15;
constexpr double kPolarDepthFactor = 2.0;
/// How many snap distances a drag on a segment keeps away from the segment's knots.
constexpr double kKnotClearance = 2.0;
/// A stored wheel width at or below this is not set.
constexpr double kMinWheelWidth = 1e-10;
/// The profile of the first coordinate (x, or the polar radius) and of the second (y, or the
/// polar angle).
constexpr int kFirstProfile = 0;
constexpr int kSecondProfile = 1;
constexpr int kClipAxial = 0;
constexpr int kClipFirst = 1;
constexpr int kClipSecond = 2;
} // namespace

ModPrPoint::ModPrPoint()
{
    SetAxisOrientation(false);
}

CAxiBase* ModPrPoint::GetWorkBase() const
{
    return m_pBase ? m_pBase : theState.m_pBase;
}

CPrPoint* ModPrPoint::AttachPrPoint(CPrPoint* p)
{
    CPrPoint* former = m_pPrPoint;
    m_pPrPoint = p;
    if (p) {
        // The base attached by the owning section wins over whatever base happens to be current.
        if (!m_pBase) {
            UpdateBaseReference();
        }
        m_dSegmLength = (GetB() - GetA()) / m_nSegments;
        m_bSelected = p->IsSelected();
    }
    m_bValid = p != nullptr;
    return former;
}

void ModPrPoint::UpdateBaseReference()
{
    if (theState.m_pBase) {
        m_pBase = theState.m_pBase;
    }
}

double ModPrPoint::GetA() const
{
    const CAxiBase* base = GetWorkBase();
    return base ? base->GetMin() : 0.0;
}

double ModPrPoint::GetB() const
{
    const CAxiBase* base = GetWorkBase();
    return base ? base->GetMax() : 0.0;
}

CLnPoint* ModPrPoint::GetSegment(int i)
{
    return m_pPrPoint ? m_pPrPoint->GetStrip()->GetElement(i) : nullptr;
}

double ModPrPoint::CalculateWheelWidth(int i, int n)
{
    if (n == 0) {
        return 0.0;
    }
    m_dWheelWidth = i * (GetB() - GetA()) / n;
    return m_dWheelWidth;
}

double ModPrPoint::GetWheelWidth() const
{
    return m_dWheelWidth > kMinWheelWidth ? m_dWheelWidth : (GetB() - GetA()) * m_dWheelRatio;
}

void ModPrPoint::Init()
{
    if (!m_pPrPoint) {
        return;
    }
    m_pPrPoint->Init(false);
    GetClipVolume(m_boxClip);
    m_bValid = true;
}

bool ModPrPoint::GetClipVolume(Box& box)
{
    const double a = GetA();
    const double b = GetB();
    const double c = b + (b - a) * m_dWheelRatio;
    const double d = (c - a) * kAxialMargin;
    if (!m_pPrPoint) {
        return true;
    }
    if (m_pPrPoint->GetValueType() == eScalarS1) {
        RangeR1 radius;
        m_pPrPoint->GetProfile(kFirstProfile).GetRange(radius);
        const double r = radius.GetMax();
        box.SetRange(kClipAxial, a - d, c + d);
        box.SetRange(kClipFirst, -kPolarWidthFactor * r, kPolarWidthFactor * r);
        box.SetRange(kClipSecond, -kPolarDepthFactor * r, kPolarDepthFactor * r);
        GetDimsRef().SetRange(kClipAxial, a, c);
        GetDimsRef().SetRange(kClipFirst, radius);
        GetDimsRef().SetRange(kClipSecond, radius);
        return true;
    }
    Range2D range;
    m_pPrPoint->GetRange(range);
    box.SetRange(kClipAxial, a, c);
    box.SetRange(kClipFirst, range.GetRange(0));
    box.SetRange(kClipSecond, range.GetRange(1));
    GetDimsRef() = box;
    return true;
}

bool ModPrPoint::GetDimensions(Box& box, bool /*visibleOnly*/)
{
    if (m_pPrPoint) {
        m_pPrPoint->GetDimensions(box);
    }
    return true;
}

bool ModPrPoint::GetDragPosition(Elemt* e, const SMat& p, double& z) const
{
    if (const auto* axial = dynamic_cast<const AxiPoint3D*>(e)) {
        z = axial->GetAxiPosn();
        return true;
    }
    const auto* segment = dynamic_cast<const CLnPoint*>(e);
    if (!segment || !m_pBase) {
        return false;
    }
    const double t = oglKnotSnapRatio * m_pBase->GetLength();
    const double begin = segment->GetBaseBegin() + kKnotClearance * t;
    const double end = segment->GetBaseEnd() - kKnotClearance * t;
    // A segment too short to keep that clearance from both knots takes the drag at its middle,
    // which stays on the segment, as far from both as it can.
    z = begin <= end ? std::clamp(p[2], begin, end) : 0.5 * (segment->GetBaseBegin() + segment->GetBaseEnd());
    return true;
}

EModsResult ModPrPoint::Modify(Elemt* e, SMat& p)
{
    if (!e || !m_pPrPoint) {
        return eModsRejected;
    }
    // The drag is measured along the attached base, whichever base the caller left current.
    std::optional<AxiBaseScope> scope;
    if (m_pBase) {
        scope.emplace(m_pBase);
    }
    double z = 0.0;
    if (!GetDragPosition(e, p, z)) {
        return eModsRejected;
    }
    return m_pPrPoint->SetCrossectionAt(z, C2DPoint(p[0], p[1]));
}

CAxiLine* ModPrPoint::ChangeClass(CAxiLine* e, const CRuntimeClass* rc)
{
    if (!m_pPrPoint) {
        return nullptr;
    }
    CAxiLine* piece = m_pPrPoint->GetProfile(kSecondProfile).ChangeClass(e, rc);
    if (!piece) {
        return nullptr;
    }
    LnPointStrip* strip = m_pPrPoint->GetStrip();
    for (int i = 0; i < strip->GetSize(); ++i) {
        CLnPoint* segment = strip->GetElement(i);
        if (segment->GetLine(kSecondProfile) == e) {
            segment->SetLine(kSecondProfile, piece);
        }
    }
    return piece;
}

void ModPrPoint::DiscardModified(Elemt* e)
{
    if (!m_pPrPoint) {
        return;
    }
    LnPointStrip* strip = m_pPrPoint->GetStrip();
    if (auto* axial = dynamic_cast<AxiPoint3D*>(e)) {
        strip->DiscardModified(axial);
    } else if (auto* segment = dynamic_cast<CLnPoint*>(e)) {
        strip->DiscardModified(segment);
    }
}

void ModPrPoint::PopModified(Elemt* e)
{
    if (!m_pPrPoint) {
        return;
    }
    LnPointStrip* strip = m_pPrPoint->GetStrip();
    if (auto* axial = dynamic_cast<AxiPoint3D*>(e)) {
        strip->PopModified(axial);
    } else if (auto* segment = dynamic_cast<CLnPoint*>(e)) {
        strip->PopModifiedElem(segment);
    }
}

void ModPrPoint::SetModifiedFlag(bool modified)
{
    if (m_pPrPoint) {
        m_pPrPoint->SetModifiedFlag(modified);
    }
}

} // namespace svgeom
