// Profile edges made by kind, for the strip and the class registry.

#include "svgeom/axial/patch_info.h"
#include "svgeom/axial/pr_arc.h"

namespace svgeom {

CPrLine* CPrLine::CreatePatch(PatchInfo& info)
{
    CPrLine* line = info.m_nPatchType != eLineElemLine ? new CPrArc : new CPrLine;
    // TODO(CPrPoint): P = new CPrPoint(coordinate type, first axial type, bundle) when the record
    // asks for a start, Q likewise with the second axial type for an end.
    line->m_pBundle = info.m_pOwner;
    return line;
}

} // namespace svgeom
