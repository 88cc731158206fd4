#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// The standard shapes of the global state: a model of its own, made by the module object, whose
// shapes do not join it, so that each shape belongs to the interface that it is handed out through.

HRESULT StateGeom::QueryStdShape(REFIID iid, void** out)
{
    QC request;
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjModel;
    dynaModuleGeom.Execute(request);
    auto* model = static_cast<Model*>(request.m_pResult);
    if (!model) {
        *out = nullptr;
        return status::kNoInterface;
    }
    ObjectContext keepOut(ObjectContext::eParamStdShapeFlag);
    keepOut.m_nResult = 0;
    model->Set(keepOut);
    const HRESULT hr = model->QueryInterface(iid, out);
    // The interface now holds the model, which goes with its last reference.
    model->Release();
    return hr;
}

} // namespace svgeom
