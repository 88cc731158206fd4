// A list of triangle records, thinned by the segment parameter of their hits.

#include "svgeom/foundation/base/ranges/ranges_ex.h"
#include "svgeom/mesh/clipping/inters_info.h"

namespace svgeom {

// Removes and deletes the records marked optionEnds whose first segment parameter lies inside the
// range, or outside it when bIn is false, stepping on before each removal so that the walk stays
// valid.
void ListIntersectInfo::DeleteRange(const RangeEx& range, bool bIn, double tol)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION at = pos;
        SimplIntersInfoEx* rec = GetNext(pos);
        if (rec->GetOption(SimplIntersInfo::optionEnds) && RangeEx::In(range, rec->m_segPt[0].m_dParam, tol) == bIn) {
            RemoveAt(at);
            delete rec;
        }
    }
}

void ListIntersectInfo::DeleteRange(double v, bool bBelow, bool bClosed, double tol)
{
    // bClosed decides whether v itself belongs to the range.
    const RangeEx range = bBelow ? RangeEx(-kUnbounded, v, true, bClosed) : RangeEx(v, kUnbounded, bClosed, true);
    DeleteRange(range, true, tol);
}

} // namespace svgeom
