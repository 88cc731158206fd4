// The end points' geometry as the line sees it: coordinates, ranges, the chord and the normal of
// the swept surface.

#include "svgeom/axial/pr_line.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/foundation/math/smat.h"

namespace svgeom {

void CPrLine::SetP(double x, double y)
{
    // TODO(CPrPoint): P's first coordinate function becomes the constant x, its second y.
    static_cast<void>(x), static_cast<void>(y);
}

void CPrLine::SetQ(double x, double y)
{
    // TODO(CPrPoint): Q's first coordinate function becomes the constant x, its second y.
    static_cast<void>(x), static_cast<void>(y);
}

void CPrLine::SetPCoord(int c, double a, double b, int k)
{
    // TODO(CPrPoint): CProfile::SetLine(a, b, k) on P's coordinate function c.
    static_cast<void>(c), static_cast<void>(a), static_cast<void>(b), static_cast<void>(k);
}

void CPrLine::SetQCoord(int c, double a, double b, int k)
{
    // TODO(CPrPoint): CProfile::SetLine(a, b, k) on Q's coordinate function c.
    static_cast<void>(c), static_cast<void>(a), static_cast<void>(b), static_cast<void>(k);
}

ECoordType CPrLine::GetCoordType() const
{
    // TODO(CPrPoint): P's coordinate type when Q has the same one.
    return eCoordCartesian;
}

ELineElemType CPrLine::GetAxialElemType() const
{
    // TODO(CPrPoint): P's GetAxialElemType(-1) when it is an arc, else the larger of it and Q's;
    // an absent point counts as a line.
    return eLineElemLine;
}

void CPrLine::Connect(CPrLine* next)
{
    if (next) {
        m_pQ = next->m_pP;
        return;
    }
    m_pQ = nullptr;
    // TODO(CLnLine): every patch's second edge is cleared.
}

void CPrLine::GetRange(Range2D& range) const
{
    // TODO(CPrPoint): the union of P's and Q's 2D ranges over the bundle.
    static_cast<void>(range);
}

bool CPrLine::GetRangeEstim(Range2D& range, bool estimate)
{
    if (estimate) {
        return false;
    }
    GetRange(range);
    return true;
}

double CPrLine::GetMaxVal() const
{
    // TODO(CPrPoint): the larger of P's and Q's GetMaxVal().
    return 0.0;
}

bool CPrLine::Translate(double dx, double dy)
{
    if (dx * dx + dy * dy < kMinTranslationSq) {
        return false;
    }
    // TODO(CPrPoint): P's and Q's Translate(dx, dy).
    return true;
}

void CPrLine::GetVectorAt(double s, SMat& v) const
{
    // TODO(CPrPoint): v = Q's GetValAt(s) − P's GetValAt(s).
    static_cast<void>(s), static_cast<void>(v);
}

void CPrLine::GetNormalAt(double s, double t, SMat& n) const
{
    SMat chord;
    GetVectorAt(s, chord);
    SMat dP;
    SMat dQ;
    // TODO(CPrPoint): dP and dQ are P's and Q's GetDerivativeAt(s).
    const double weightQ = static_cast<float>(t);
    const double weightP = static_cast<float>(1.0 - t);
    SMat atP;
    SMat atQ;
    atP.CrossProd(chord, dP);
    atQ.CrossProd(chord, dQ);
    n = atP * weightP + atQ * weightQ;
}

} // namespace svgeom
