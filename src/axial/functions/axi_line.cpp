/*
 * Evaluates one piece of an axial function, spanning the link between knots m_nLink and m_nLink +
 * 1. The piece holds only the link and two end points; the knot values come from the shared
 * theState.m_pBase, which must be the matching base before a length, parameter or value is asked
 * for. GetFuncVal turns a parameter into a ratio of the link, and GetValAtNatRatio and
 * InterpolateAt turn the ratio into a value. End points can be shared with other pieces, so
 * m_bOwner decides whether this piece deletes them.
 */
#include "svgeom/axial/functions/axi_line.h"

#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/functions/axi_position.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/angle_s1.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"

#include <cmath>
#include <typeinfo>

namespace svgeom {

namespace {

/// The point when it is a plain scalar point, else null. The type records are compared by
/// address: a second record of the same type would only send the point the general way.
const CAxiPoint* PlainPoint(const CAxiPointBase* point)
{
    // The match is exact, so a class derived from CAxiPoint also gives null and keeps its own way
    // of interpolating. The point itself must not be null.
    return &typeid(*point) == &typeid(CAxiPoint) ? static_cast<const CAxiPoint*>(point) : nullptr;
}

} // namespace

SVGEOM_IMPLEMENT_SERIAL(CAxiLine, CLineElem, kAxialSchema)

namespace {

bool CreatesStart(ELineCreate mode)
{
    // This depends on the order of the enumeration: every mode from eLineCreateBothEnds upwards
    // creates both ends.
    return mode == eLineCreateStart || mode >= eLineCreateBothEnds;
}

bool CreatesEnd(ELineCreate mode)
{
    return mode == eLineCreateEnd || mode >= eLineCreateBothEnds;
}

} // namespace

CAxiLine::CAxiLine(int link, ELineCreate mode) : CAxiLine(eScalarR1, link, mode) {}

CAxiLine::CAxiLine(EScalarType type, int link, ELineCreate mode) : m_nLink(link)
{
    CreatePoints(type, link, mode);
}

CAxiLine::CAxiLine(CAxiPointBase* start, CAxiPointBase* end, int link) : m_nLink(link), m_pStart(start), m_pEnd(end)
{
    // Only the start is given its knot index here; the end keeps the one it has until SetBaseLink
    // is called.
    if (m_pStart) {
        m_pStart->SetKnot(link);
    }
}

CAxiLine::CAxiLine(CAxiPointBase* start, int link) : CAxiLine(start, nullptr, link) {}

// The copy refers to the same points, and m_bOwner is deliberately absent from the list: two
// owners would delete the points twice.
CAxiLine::CAxiLine(const CAxiLine& src) : CLineElem(), m_nLink(src.m_nLink), m_pStart(src.m_pStart), m_pEnd(src.m_pEnd)
{}

CAxiLine::~CAxiLine()
{
    DeleteOwnedPoints();
}

void CAxiLine::DeleteOwnedPoints()
{
    // Pointers to points that are not owned stay in place. Clearing the flag with the pointers
    // makes a second call harmless.
    if (m_bOwner) {
        delete m_pStart;
        delete m_pEnd;
        m_pStart = nullptr;
        m_pEnd = nullptr;
        m_bOwner = false;
    }
}

void CAxiLine::CreatePoints(EScalarType type, int link, ELineCreate mode)
{
    if (CreatesStart(mode)) {
        m_pStart = CreateAxiPointByType(type);
        if (m_pStart) {
            m_pStart->SetKnot(link);
        }
    }
    if (CreatesEnd(mode)) {
        m_pEnd = CreateAxiPointByType(type);
        if (m_pEnd) {
            m_pEnd->SetKnot(link + 1);
        }
    }
    // In the other modes the new points have no owner in this piece, so the caller must see that
    // something else holds and deletes them.
    m_bOwner = mode == eLineCreateOwnedEnds;
}

void CAxiLine::CreateAttrib(EScalarType type, int link, ELineCreate mode)
{
    // Points that the piece owned go with it; others belong to the profile that holds them.
    DeleteOwnedPoints();
    // An end that the mode does not create keeps its earlier pointer, unless the piece owned it
    // and has just deleted it.
    CreatePoints(type, link, mode);
    m_nLink = link;
}

std::unique_ptr<CAxiLine> CAxiLine::CreateAxiLine(ELineElemType kind, EScalarType type, int link, ELineCreate mode)
{
    // Every kind other than an arc gives a straight piece.
    if (kind == eLineElemArc) {
        return std::make_unique<CAxiArc>(type, link, mode);
    }
    return std::make_unique<CAxiLine>(type, link, mode);
}

std::unique_ptr<CAxiLine> CAxiLine::CreateAxiLine(EScalarType type, int link, ELineCreate mode) const
{
    return std::make_unique<CAxiLine>(type, link, mode);
}

double CAxiLine::GetBegin() const
{
    const CAxiBase* base = theState.m_pBase;
    return base ? base->GetKnotValue(m_nLink) : 0.0;
}

double CAxiLine::GetEnd() const
{
    const CAxiBase* base = theState.m_pBase;
    return base ? base->GetKnotValue(m_nLink + 1) : 1.0;
}

double CAxiLine::GetPY() const
{
    return m_pStart ? m_pStart->GetVal(false) : kAxialNoValue;
}

double CAxiLine::GetQY() const
{
    return m_pEnd ? m_pEnd->GetVal(false) : kAxialNoValue;
}

EScalarType CAxiLine::GetValueType() const
{
    return m_pStart ? m_pStart->GetValueType() : eScalarR1;
}

bool CAxiLine::InRange(double x) const
{
    return RangeR1::In(x, GetBegin(), GetEnd(), kAxialTolerance);
}

double CAxiLine::GetNearParam(double x) const
{
    // Steps forwards while more than two steps remain before the end, otherwise backwards. At the
    // end itself the result is therefore one step before it, not beyond the piece.
    return GetEnd() - x > 2 * kAxialNearStep ? x + kAxialNearStep : x - kAxialNearStep;
}

void CAxiLine::GetRange(RangeR1& range) const
{
    range.Set(GetMinVal(nullptr), GetMaxVal(nullptr));
}

int CAxiLine::GetStorageSizeUpperEstim() const
{
    return kStorageSize + (GetLineType() == eLineElemArc ? kCurvatureStorageSize : 0);
}

void CAxiLine::SetBaseLink(int link)
{
    m_nLink = link;
    if (m_pStart) {
        m_pStart->SetKnot(link);
    }
    if (m_pEnd) {
        m_pEnd->SetKnot(link + 1);
    }
}

bool CAxiLine::IsModified() const
{
    return IsOwnModified() || IsModified(true);
}

bool CAxiLine::IsModified(bool points) const
{
    if (!points) {
        return IsOwnModified();
    }
    // With points set, only the two end points are asked; the piece's own flag is left out, which
    // is why IsModified() combines both.
    return (m_pStart && m_pStart->IsModified()) || (m_pEnd && m_pEnd->IsModified());
}

bool CAxiLine::UpdateModifiedFlags()
{
    // Records the points' state in the piece's own flag, so the change stays visible here after
    // the points' flags are cleared.
    if (IsModified(true)) {
        SetModifiedFlag(true);
    }
    return IsOwnModified();
}

bool CAxiLine::IsValid() const
{
    if (!m_pStart || !m_pEnd || m_pStart->GetValueType() != m_pEnd->GetValueType()) {
        return false;
    }
    return Elemt::IsValid();
}

double CAxiLine::InterpolateAt(double r, bool saved) const
{
    if (!m_pStart || !m_pEnd) {
        // With either end missing the value is that of the start, or kAxialNoValue if the start is
        // the missing one.
        return GetPY();
    }
    // Two plain scalar points blend their present values as their segment does, without a call
    // for the segment and each value.
    if (!saved) {
        const CAxiPoint* p = PlainPoint(m_pStart);
        const CAxiPoint* q = p ? PlainPoint(m_pEnd) : nullptr;
        if (q) {
            return CAxiPoint::Blend(p->GetPresentVal(), q->GetPresentVal(), r);
        }
    }
    return m_pStart->GetSegmentVal(*m_pEnd, r, saved);
}

double CAxiLine::GetValAtNatRatio(double r, bool saved) const
{
    return InterpolateAt(r, saved);
}

double CAxiLine::GetFuncVal(double x, bool saved) const
{
    const CAxiBase* base = theState.m_pBase;
    if (!base) {
        return GetPY();
    }
    return GetValAtNatRatio(base->ParamToNatRatio(x, m_nLink), saved);
}

double CAxiLine::GetFuncValAt(AxialPosition& at, bool saved) const
{
    // Only a straight piece reads its value through the ratio of its link; an arc has its own.
    // The type records are compared by address, as for the points.
    if (&typeid(*this) != &typeid(CAxiLine)) {
        return GetFuncVal(at.X(), saved);
    }
    const CAxiBase* base = theState.m_pBase;
    if (!base) {
        return GetPY();
    }
    // This class's value at a ratio is the interpolation.
    return InterpolateAt(at.RatioIn(*base, m_nLink), saved);
}

double CAxiLine::GetDerivativeAt(double /*x*/) const
{
    const double length = GetEnd() - GetBegin();
    // A link of almost no length has no usable slope, and returning zero avoids the division.
    // Otherwise the slope is the same throughout: values 1 and 3 over knots 2 and 6 give 0.5.
    if (!m_pStart || !m_pEnd || std::abs(length) < kAxialTolerance) {
        return 0.0;
    }
    double rise = GetQY() - GetPY();
    if (GetValueType() == eScalarS1) {
        // An angle runs the shorter way round the circle, as the interpolation does.
        rise = S1::Factorize(rise);
    }
    return rise / length;
}

double CAxiLine::GetMinVal(double* at) const
{
    const double p = GetPY();
    const double q = GetQY();
    // Equal ends count as not at the start, so a level piece reports GetEnd() as the place of its
    // minimum, and likewise of its maximum.
    const bool atStart = q > p;
    if (at) {
        *at = atStart ? GetBegin() : GetEnd();
    }
    return atStart ? p : q;
}

double CAxiLine::GetMaxVal(double* at) const
{
    const double p = GetPY();
    const double q = GetQY();
    const bool atStart = p > q;
    if (at) {
        *at = atStart ? GetBegin() : GetEnd();
    }
    return atStart ? p : q;
}

bool CAxiLine::HasRoots() const
{
    // Ends on opposite sides of zero have a negative product, such as -6 for -2 and 3; an end
    // exactly on zero gives 0.
    return GetPY() * GetQY() < kAxialTolerance;
}

// Returns the number of solutions, or kAxialSolveEverywhere for a level piece at v, with the begin
// as its representative. A null out asks for the count alone.
int CAxiLine::Solve(double v, double* out) const
{
    const double p = GetPY();
    const double q = GetQY();
    if (!RangeR1::In(v, p, q, kAxialTolerance)) {
        return 0;
    }
    const double begin = GetBegin();
    // This must come before the division by q - p below.
    if (std::abs(q - p) < kAxialTolerance) {
        if (out) {
            out[0] = begin;
        }
        return kAxialSolveEverywhere;
    }
    if (out) {
        // For values 1 and 3 over knots 2 and 6, v = 2.5 gives 2 + 4 * 1.5 / 2 = 5.
        out[0] = begin + (GetEnd() - begin) * (v - p) / (q - p);
    }
    return 1;
}

bool CAxiLine::Sample(double /*step*/, std::vector<double>& /*out*/) const
{
    return false;
}

} // namespace svgeom
