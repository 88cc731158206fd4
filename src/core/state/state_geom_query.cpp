#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/core/state/state_geom.h"

namespace svgeom {

HRESULT StateGeom::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IError_SV::kIid) {
        *out = static_cast<IError_SV*>(&m_xError);
        AddRef();
        return status::kOk;
    }
    if (iid == kIidIStdShape) {
        return QueryStdShape(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

} // namespace svgeom
