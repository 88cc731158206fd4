#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"

namespace svgeom {

TextureBase* DynaModuleC::CreateTexture()
{
    QC request(&DMID_GRAPHICS);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjTexture;
    return Execute(request) ? static_cast<TextureBase*>(request.m_pResult) : nullptr;
}

} // namespace svgeom
