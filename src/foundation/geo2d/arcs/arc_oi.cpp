/*
 * Answers interface queries for an arc object: a request for the arc interface or IUnknown gets
 * the m_xArc member with one reference added, and other requests go to RefObj.
 */
#include "svgeom/foundation/geo2d/arcs/arc_oi.h"

#include "svgeom/foundation/platform/status.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(ArcOI, RefObj)

ArcOI::ArcOI(bool bOwnedEnds) : m_arc(bOwnedEnds ? eLineCreateOwnedEnds : eLineCreateNoEnds) {}

HRESULT ArcOI::QueryInterface(REFIID iid, void** out)
{
    if (out && (iid == IArc_SV::kIid || iid == IUnknown::kIid)) {
        *out = static_cast<IArc_SV*>(&m_xArc);
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

} // namespace svgeom
