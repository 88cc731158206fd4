#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/module_file.h"

namespace svgeom {

TextureBase* DynaModuleC::CreateTexture()
{
    QC request(&DMID_GRAPHICS);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjTexture;
    return Execute(request) ? static_cast<TextureBase*>(request.m_pResult) : nullptr;
}

CString DynaModuleC::GetModulePath()
{
    // TODO(TWPath): the path as the settings of the install name it (GetModulePathCore).
    if (m_strModulePath.empty()) {
        m_strModulePath = GetLibraryFilePath();
    }
    return m_strModulePath;
}

CString DynaModuleC::GetInstallFolder()
{
    // TODO(TWPath): the install folder from the settings of the install (GetInstallFolderCore); until
    // then the folder that holds the library's file.
    const CString path = GetModulePath();
    const CString::size_type slash = path.find_last_of('/');
    return slash == CString::npos ? CString() : path.substr(0, slash);
}

} // namespace svgeom
