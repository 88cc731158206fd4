// Edits of a profile line: moving its ends, writing cross-sections back, breaking it in two.

#include "svgeom/axial/pr_line.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/cm_line.h"

namespace svgeom {

int CPrLine::UpdateGeometry(int k, double value, ELineCreate create)
{
    int first = 0;
    if (HasStart(create) && m_pP) {
        // TODO(CPrPoint): first = P's UpdateGeometry(k, value).
        if (first < 0) {
            return first;
        }
    }
    if (!HasEnd(create) || !m_pQ) {
        return first;
    }
    // TODO(CPrPoint): second = Q's UpdateGeometry(k, value).
    static_cast<void>(k), static_cast<void>(value);
    const int second = 0;
    return second < 0 || second > first ? second : first;
}

EModsResult CPrLine::ModifyEnd(bool first, const C2DPoint& pt, double s)
{
    CPrPoint* end = first ? m_pP : m_pQ;
    if (!end) {
        return eModsRejected;
    }
    // TODO(CPrPoint): that end's SetCrossectionAt(s, pt).
    static_cast<void>(pt), static_cast<void>(s);
    return eModsNone;
}

EModsResult CPrLine::SetCrossectionAt(double s, const CMLine& line)
{
    // TODO(CPrPoint): r1 = P's SetCrossectionAt(s, first point), r2 = Q's with the second point;
    // each negative answer is returned before the other end is touched.
    static_cast<void>(s), static_cast<void>(line);
    const EModsResult first = eModsNone;
    const EModsResult second = eModsNone;
    if (first >= eModsChanged || second >= eModsChanged) {
        SetModifiedFlag(true);
        return eModsChanged;
    }
    return eModsNone;
}

EModsResult CPrLine::SetCrossectionAt(double s, const Elemt* element)
{
    const auto* line = dynamic_cast<const CMLine*>(element);
    if (!line || !line->GetP() || !line->GetP()->IsModified()) {
        return eModsNone;
    }
    // TODO(CPrPoint): result = P's SetCrossectionAt(s, first point); a negative one is returned.
    static_cast<void>(s);
    const EModsResult result = eModsNone;
    if (result >= eModsChanged) {
        SetModifiedFlag(true);
    }
    return result;
}

CPrLine* CPrLine::BreakAt(double t)
{
    if (!m_pBundle) {
        return nullptr;
    }
    // TODO(CLnLine): a new element from CreatePatch (its new first point non-smooth and
    // initialised, sharing Q) whose patch i blends this line's patch edges at t (GetEdgeCombination)
    // into the new point's pieces. Every interval is blended on work patches before anything of
    // this line is re-linked, so that a failure leaves the line as it was and frees the new element.
    static_cast<void>(t);
    return nullptr;
}

CPrLine* CPrLine::BreakAtPoint(C2DPoint& pt)
{
    // TODO(CPrPoint): new = Create(); new->Construct(GetCoordType(), start); new->Copy(this, 0) and
    // AttachBundle(bundle); the new point is set to pt (its polar form for polar coordinates);
    // new's Q = Q, this Q = new's P; the modified flag is set.
    static_cast<void>(pt);
    return nullptr;
}

} // namespace svgeom
