/*
 * Keeps an arc as the ends held by the line base plus one signed curvature, and derives length,
 * angle and validity from these on demand. An arc fits its chord when half the chord times the
 * curvature stays within 1 in size, apart from a small slack. The save stack here holds curvatures
 * only, so code that also moves an end has to push that end separately.
 */
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"

#include "arc_frame.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CMArc, CMLine, 1)

CMArc::~CMArc() = default;

std::unique_ptr<CMLine> CMArc::Create(ELineCreate mode) const
{
    return std::make_unique<CMArc>(mode);
}

bool CMArc::SetCurv(double k, bool check)
{
    // The product is the sine of half the central angle. With a chord of 4, k = 0.5 gives 1, a
    // half circle, while k = 0.6 gives 1.2 and is refused. The negated comparison refuses NaN as
    // well.
    if (check) {
        const double d = k * GetChordLength() / 2;
        if (!(std::abs(d) <= 1 + kValidSlack)) {
            return false;
        }
    }
    m_dCurv = k;
    return true;
}

double CMArc::GetDiatricity() const
{
    return DiatricityOf(GetChordLength());
}

double CMArc::DiatricityOf(double chord) const
{
    return geo2d::SnappedDiatricity(m_dCurv, chord);
}

double CMArc::GetCentralAngle() const
{
    C2DPoint p;
    C2DPoint q;
    return GetEnds(p, q) ? geo2d::ArcFrame(p, q, m_dCurv).CentralAngle() : 0.0;
}

double CMArc::GetLength(double t0, double t1) const
{
    // Length grows evenly with the parameter, and the order of t0 and t1 does not matter: 0.75 to
    // 0.25 gives half the arc.
    return std::abs(t1 - t0) * GetLength();
}

bool CMArc::IsValidGeometry() const
{
    C2DPoint p;
    C2DPoint q;
    const bool ends = GetEnds(p, q);
    if (ends && !(p.IsValid() && q.IsValid())) {
        return false;
    }
    return IsValidCurvature(ends ? p.Dist(q) : 0.0);
}

bool CMArc::IsValidCurvature(double chord) const
{
    return geo2d::CurvatureFits(m_dCurv, chord, kValidSlack);
}

bool CMArc::IsValid() const
{
    return CMLine::IsValid() && IsValidGeometry();
}

bool CMArc::Init()
{
    Elemt::Init();
    return IsValid();
}

bool CMArc::InitSafe(bool check)
{
    if (check) {
        return Init();
    }
    Elemt::Init();
    // On this path the curvature is not tested against the chord.
    return CMLine::IsValid();
}

bool CMArc::Copy(const Elemt* src)
{
    if (!CMLine::Copy(src)) {
        return false;
    }
    // A source of another kind that the base accepts leaves curvature and polar form as they were.
    // The polar form is cloned because each arc owns its own.
    if (src != this && src->IsKindOf(RUNTIME_CLASS(CMArc))) {
        const auto* arc = static_cast<const CMArc*>(src);
        m_dCurv = arc->m_dCurv;
        m_pPolar = arc->m_pPolar ? std::make_unique<PolarForm>(*arc->m_pPolar) : nullptr;
    }
    return true;
}

void CMArc::Reset()
{
    m_dCurv = 0;
    m_pPolar.reset();
    ResetStack();
    SetInit(false);
}

void CMArc::Reverse()
{
    CMLine::Reverse();
    // Seen along the opposite direction, the same curve bends to the other side.
    m_dCurv = -m_dCurv;
}

int CMArc::GetSampleCount(double step) const
{
    const int pieces = CMLine::GetSampleCount(step);
    // One piece would be just the chord, so an arc with length gets at least two.
    return GetLength() > 0 ? std::max(2, pieces) : pieces;
}

int CMArc::GetStackCount() const
{
    return m_pStack ? static_cast<int>(m_pStack->size()) : 0;
}

void CMArc::Push()
{
    if (!m_pStack) {
        m_pStack = std::make_unique<std::vector<double>>();
    }
    m_pStack->push_back(m_dCurv);
}

void CMArc::Pop()
{
    if (GetStackCount() == 0) {
        return;
    }
    m_dCurv = m_pStack->back();
    m_pStack->pop_back();
}

bool CMArc::Discard()
{
    if (GetStackCount() == 0) {
        return false;
    }
    const bool differed = m_pStack->back() != m_dCurv;
    m_pStack->pop_back();
    return differed;
}

void CMArc::ResetStack()
{
    m_pStack.reset();
}

bool CMArc::PopDifferent()
{
    if (GetStackCount() == 0) {
        return false;
    }
    // Compare before Pop, which overwrites the curvature and would hide the difference.
    const bool different = m_pStack->back() != m_dCurv;
    Pop();
    return different;
}

} // namespace svgeom
