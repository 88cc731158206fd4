// The axial arc: construction, copies, the state stack's protocol and the archive record.

#include "svgeom/axial/functions/axi_arc.h"

#include "axial_archive.h"
#include "svgeom/foundation/platform/archive.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CAxiArc, CAxiLine, kAxialSchema)

CMArc CAxiArc::m_arcTemp{eLineCreateOwnedEnds};

CAxiArc::CAxiArc() : CAxiLine(0)
{
    m_stack.SetInitialStackSize(kInitialStackSize);
}

CAxiArc::CAxiArc(int link) : CAxiLine(link)
{
    m_stack.SetInitialStackSize(kInitialStackSize);
}

CAxiArc::CAxiArc(EScalarType type, int link, ELineCreate mode) : CAxiLine(type, link, mode)
{
    m_stack.SetInitialStackSize(kInitialStackSize);
}

// The end points are used without a test, which relies on eLineCreateOwnedEnds having made them in
// the base constructor.
CAxiArc::CAxiArc(double p, double q, int link) : CAxiLine(eScalarR1, link, eLineCreateOwnedEnds)
{
    // Points of knot 0, as a piece built from bare values has no base of its own; the arc owns
    // them, since nobody else holds them.
    GetStartPoint()->SetKnot(0);
    GetEndPoint()->SetKnot(0);
    GetStartPoint()->SetVal(p, false);
    GetEndPoint()->SetVal(q, false);
    m_stack.SetInitialStackSize(kInitialStackSize);
}

// The source's saved states are not taken over: the copy starts a stack of its own and adopts only
// the initial size.
CAxiArc::CAxiArc(const CAxiArc& src) : CAxiLine(src), m_dCurv(src.m_dCurv)
{
    m_stack.SetInitialStackSize(src.m_stack.GetInitialStackSize());
}

CAxiArc::~CAxiArc() = default;

// An end that this arc lacks is filled with the source's own point object; ends already present
// stay in place. That is why the copy below is asked to create none.
CAxiArc& CAxiArc::operator=(const CAxiArc& src)
{
    if (!GetStartPoint()) {
        SetStartPoint(src.GetStartPoint());
    }
    if (!GetEndPoint()) {
        SetEndPoint(src.GetEndPoint());
    }
    Copy(static_cast<const CAxiLine*>(&src), eLineCreateNoEnds, false);
    return *this;
}

// An end is compared only when both arcs have one, so a missing end never makes them differ.
// Curvatures match within kAxialTolerance, not exactly.
bool CAxiArc::operator==(const CAxiArc& other) const
{
    const CAxiPointBase* p = GetStartPoint();
    const CAxiPointBase* q = GetEndPoint();
    if (p && other.GetStartPoint() && !(*p == *other.GetStartPoint())) {
        return false;
    }
    if (q && other.GetEndPoint() && !(*q == *other.GetEndPoint())) {
        return false;
    }
    return std::abs(m_dCurv - other.m_dCurv) <= kAxialTolerance;
}

void CAxiArc::Push()
{
    m_stack.Push(*this);
    // The assignment keeps the end points that a reused slot still names, which may be points that
    // have gone since; the saved state must name the present ones.
    CAxiArc* saved = m_stack.GetState(0);
    saved->SetStartPoint(GetStartPoint());
    saved->SetEndPoint(GetEndPoint());
}

// Makes every saved state name the end points the arc has now, so that a state restored later does
// not bring back points that were replaced in the meantime.
void CAxiArc::UpdateStack()
{
    for (int i = 0; i < m_stack.GetStackCount(); ++i) {
        CAxiArc* state = m_stack.GetState(i);
        state->SetStartPoint(GetStartPoint());
        state->SetEndPoint(GetEndPoint());
    }
}

// The saved curvature is given only if it is asked for, a state exists and the arc is modified; in
// any other case the present value is the answer.
double CAxiArc::GetCurvature(bool saved) const
{
    if (saved && GetStackCount() > 0 && IsModified()) {
        return GetState(0)->m_dCurv;
    }
    return m_dCurv;
}

// The limit is on curvature, not on height. Evaluation hands such an arc to CAxiLine, as its
// radius 1 / curvature would grow without bound.
bool CAxiArc::IsStright() const
{
    return std::abs(m_dCurv) < kAxialTolerance;
}

// Lets base code that needs another piece obtain an arc. This arc's curvature does not go into it;
// BreakAtPoint copies it over afterwards.
std::unique_ptr<CAxiLine> CAxiArc::CreateAxiLine(EScalarType type, int link, ELineCreate mode) const
{
    return std::make_unique<CAxiArc>(type, link, mode);
}

bool CAxiArc::Copy(const CAxiLine* src, ELineCreate mode, bool saved)
{
    const bool copied = CAxiLine::Copy(src, mode, false);
    const auto* arc = dynamic_cast<const CAxiArc*>(src);
    if (!arc) {
        return copied;
    }
    const double k = arc->GetCurvature(saved);
    // Either a change reported by the base or a curvature step above the tolerance counts as
    // modified. The flag is set to that result, so a copy that changes nothing also clears it.
    const bool modified = std::abs(k - m_dCurv) > kAxialTolerance || copied;
    m_dCurv = k;
    SetModifiedFlag(modified);
    return modified;
}

// A source that is not an arc straightens this one, as its curvature is taken as 0. Here the
// modified flag is only raised and never cleared.
bool CAxiArc::Copy(const CAxiLine* src)
{
    // The cast selects the base overload that takes an Elemt.
    bool changed = CAxiLine::Copy(static_cast<const Elemt*>(src));
    const auto* arc = dynamic_cast<const CAxiArc*>(src);
    const double k = arc ? arc->m_dCurv : 0.0;
    if (arc && std::abs(k - m_dCurv) > kAxialTolerance) {
        changed = true;
    }
    m_dCurv = k;
    if (changed) {
        SetModifiedFlag(true);
    }
    return changed;
}

bool CAxiArc::Copy(const Elemt* src)
{
    if (!src) {
        return false;
    }
    bool changed = CAxiLine::Copy(src);
    const auto* arc = dynamic_cast<const CAxiArc*>(src);
    if (!arc) {
        return changed;
    }
    if (std::abs(arc->m_dCurv - m_dCurv) > kAxialTolerance) {
        changed = true;
    }
    m_dCurv = arc->m_dCurv;
    SetModifiedFlag(changed);
    return changed;
}

// The only copy here that saves a state: the old curvature is pushed before it is overwritten. A
// line that is not an arc, or one of the same curvature, changes nothing and pushes nothing.
bool CAxiArc::Copy(CMLine* line)
{
    const auto* arc = dynamic_cast<const CMArc*>(line);
    if (!arc || std::abs(arc->GetCurv() - m_dCurv) < kAxialTolerance) {
        return false;
    }
    SetModifiedFlag(true);
    Push();
    m_dCurv = arc->GetCurv();
    return true;
}

// The target may be a plain arc or another axial arc. For the latter the curvature is written
// straight into the member, without a saved state and without raising its modified flag here.
void CAxiArc::CopyTo(Elemt* dst) const
{
    CAxiLine::CopyTo(dst);
    if (auto* arc = dynamic_cast<CMArc*>(dst)) {
        arc->SetCurv(m_dCurv, false);
    } else if (auto* axial = dynamic_cast<CAxiArc*>(dst)) {
        axial->m_dCurv = m_dCurv;
    }
}

// Writes the curvature only where it differs by more than the tolerance. Any change, of ends or
// curvature, clears the line's initialised flag, because what it derived from the old shape no
// longer holds.
bool CAxiArc::ToMLine(CMLine* line) const
{
    bool changed = CAxiLine::ToMLine(line);
    auto* arc = dynamic_cast<CMArc*>(line);
    if (arc && std::abs(arc->GetCurv() - m_dCurv) > kAxialTolerance) {
        arc->SetCurv(m_dCurv, false);
        changed = true;
    }
    if (changed) {
        line->SetInit(false);
    }
    return changed;
}

bool CAxiArc::IsModified() const
{
    return IsOwnModified() || CAxiLine::IsModified();
}

// The base test comes first, so the shared work arc is left alone when that already fails.
bool CAxiArc::IsValid() const
{
    return CAxiLine::IsValid() && IsValidGeometry();
}

// The base's part comes first and the curvature last, in both directions; changing the order on
// one side alone would make stored arcs unreadable.
void CAxiArc::Serialize(CArchive& ar)
{
    CAxiLine::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dCurv;
    } else {
        m_dCurv = ReadAxialValue(ar);
    }
}

} // namespace svgeom
