// The end points' geometry as the line sees it: coordinates, ranges, the chord and the normal of
// the swept surface.

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/surface/lines/ln_line.h"

#include <algorithm>

namespace svgeom {

void CPrLine::SetP(double x, double y)
{
    // The values go into the two coordinate profiles as they are, without conversion to the
    // point's coordinate type. A missing end makes the call do nothing.
    if (m_pP) {
        m_pP->GetProfile(0) = x;
        m_pP->GetProfile(1) = y;
    }
}

void CPrLine::SetQ(double x, double y)
{
    if (m_pQ) {
        m_pQ->GetProfile(0) = x;
        m_pQ->GetProfile(1) = y;
    }
}

void CPrLine::SetPCoord(int c, double a, double b, int k)
{
    if (m_pP) {
        m_pP->GetProfile(c).SetLine(a, b, k);
    }
}

void CPrLine::SetQCoord(int c, double a, double b, int k)
{
    if (m_pQ) {
        m_pQ->GetProfile(c).SetLine(a, b, k);
    }
}

ECoordType CPrLine::GetCoordType() const
{
    // Polar is reported just when both ends agree on it; a mixed pair or a missing end counts as
    // Cartesian.
    if (m_pP && m_pQ && m_pP->GetCoordType() == m_pQ->GetCoordType()) {
        return m_pP->GetCoordType();
    }
    return eCoordCartesian;
}

ELineElemType CPrLine::GetAxialElemType() const
{
    const ELineElemType first = m_pP ? m_pP->GetAxialElemType(-1) : eLineElemLine;
    if (first == eLineElemArc) {
        return first;
    }
    const ELineElemType second = m_pQ ? m_pQ->GetAxialElemType(-1) : eLineElemLine;
    // One arc end is enough to make the line an arc axially. The maximum relies on eLineElemArc
    // being greater than eLineElemLine.
    return std::max(first, second);
}

void CPrLine::Connect(CPrLine* next)
{
    if (next) {
        // The two lines now share one point object, so moving it moves both.
        m_pQ = next->m_pP;
        return;
    }
    m_pQ = nullptr;
    for (int i = 0; i < m_patches.GetSize(); ++i) {
        if (CLnLine* patch = m_patches.GetAt(i)) {
            // The patches' Q edges belong to the point just given up, so they are unlinked along
            // with it.
            patch->SetEdgeQ(nullptr);
        }
    }
}

void CPrLine::GetRange(Range2D& range) const
{
    // Starting from the empty range lets a line with one end answer that end's range, and a line
    // with none answer empty.
    range.SetEmpty();
    for (const CPrPoint* end : {m_pP, m_pQ}) {
        if (end) {
            Range2D own;
            end->GetRange(own);
            range.Include(own);
        }
    }
}

bool CPrLine::GetRangeEstim(Range2D& range, bool estimate)
{
    // There is no cheaper estimate to offer; false tells the caller that the range was not filled
    // in.
    if (estimate) {
        return false;
    }
    GetRange(range);
    return true;
}

double CPrLine::GetMaxVal() const
{
    if (!m_pP || !m_pQ) {
        return m_pP ? m_pP->GetMaxVal() : (m_pQ ? m_pQ->GetMaxVal() : 0.0);
    }
    return std::max(m_pP->GetMaxVal(), m_pQ->GetMaxVal());
}

bool CPrLine::Translate(double dx, double dy)
{
    // Comparing squares avoids a root: a shift of (3, 4) is tested as 25. False means that nothing
    // was moved.
    if (dx * dx + dy * dy < kMinTranslationSq) {
        return false;
    }
    for (CPrPoint* end : {m_pP, m_pQ}) {
        if (end) {
            end->Translate(dx, dy);
        }
    }
    return true;
}

void CPrLine::GetVectorAt(double s, SMat& v) const
{
    // With an end missing, v keeps whatever the caller passed in.
    if (!m_pP || !m_pQ) {
        return;
    }
    SMat atP;
    SMat atQ;
    m_pP->GetValAt(s, atP);
    m_pQ->GetValAt(s, atQ);
    v = atQ - atP;
}

void CPrLine::GetNormalAt(double s, double t, SMat& n) const
{
    SMat chord;
    GetVectorAt(s, chord);
    SMat dP;
    SMat dQ;
    if (m_pP && m_pQ) {
        m_pP->GetDerivativeAt(s, dP);
        m_pQ->GetDerivativeAt(s, dQ);
    }
    // Linear weights between the ends: t = 0 gives the normal at P, t = 1 the one at Q, and t =
    // 0.25 takes 0.75 of P and 0.25 of Q. They are rounded to single precision first.
    const double weightQ = static_cast<float>(t);
    const double weightP = static_cast<float>(1.0 - t);
    SMat atP;
    SMat atQ;
    // Chord times derivative, in this order; swapping the factors would flip the normal. The
    // result is not scaled to unit length.
    atP.CrossProd(chord, dP);
    atQ.CrossProd(chord, dQ);
    n = atP * weightP + atQ * weightQ;
}

} // namespace svgeom
