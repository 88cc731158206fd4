/*
 * Answers requests for the circle interface and for IUnknown with one embedded part, adding a
 * reference, and leaves other identifiers to RefObj.
 */
#include "svgeom/foundation/math/circle_oi.h"

#include "svgeom/foundation/platform/status.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(CircleOI, RefObj)

HRESULT CircleOI::QueryInterface(REFIID iid, void** out)
{
    if (out && (iid == ICircle_SV::kIid || iid == IUnknown::kIid)) {
        *out = static_cast<ICircle_SV*>(&m_xCircle);
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

} // namespace svgeom
