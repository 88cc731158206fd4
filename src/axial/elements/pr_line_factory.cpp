// Profile edges made by kind, for the strip and the class registry.

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/patch_info.h"

namespace svgeom {

CPrLine* CPrLine::CreatePatch(PatchInfo& info)
{
    // Any type other than eLineElemLine makes an arc; the kind lambda below treats the axial types
    // the same way.
    CPrLine* line = info.m_nPatchType != eLineElemLine ? new CPrArc : new CPrLine;
    line->m_pBundle = info.m_pOwner;
    const auto ct = static_cast<ECoordType>(info.m_nCoordType);
    auto kind = [](std::int32_t type) { return type != eLineElemLine ? eLineElemArc : eLineElemLine; };
    // Just the requested points are made. BreakAt, for instance, asks for the start alone and then
    // links the existing Q itself. Each new point takes its own axial kind, so the two ends may
    // differ.
    const bool start =
        info.m_nNewPoints == PatchInfo::eNewPointsStart || info.m_nNewPoints == PatchInfo::eNewPointsBoth;
    const bool end = info.m_nNewPoints == PatchInfo::eNewPointsEnd || info.m_nNewPoints == PatchInfo::eNewPointsBoth;
    if (start) {
        line->m_pP = new CPrPoint(ct, kind(info.m_nAxialElemTypeStart), info.m_pOwner);
    }
    if (end) {
        line->m_pQ = new CPrPoint(ct, kind(info.m_nAxialElemTypeEnd), info.m_pOwner);
    }
    return line;
}

} // namespace svgeom
