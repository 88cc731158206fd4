#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/shapes/dyna_module_quadr.h"

#include "svgeom/core/geom_start.h"

#include <utility>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(DynaModuleC, DynaModule)

namespace {

const GUID kNoModuleID{};

} // namespace

DynaModuleC::DynaModuleC() : DynaModule(kNoModuleID) {}

DynaModuleC::DynaModuleC(std::uint32_t module, WORD versionMajor, WORD versionMinor, CString moduleName, const GUID* id)
    : DynaModule(id ? *id : kNoModuleID), m_nModule(module), m_strModuleName(std::move(moduleName)),
      m_wVersionMajor(versionMajor), m_wVersionMinor(versionMinor)
{}

DynaModuleC::~DynaModuleC() = default;

bool DynaModuleC::Start(AFX_EXTENSION_MODULE& record)
{
    if (!DynaModule::Start(record)) {
        return false;
    }
    InitQuadrDll(eConfigStandard);
    return true;
}

void DynaModuleC::Init()
{
    if (m_bClassesRegistered) {
        return;
    }
    RegisterClasses();
    m_bClassesRegistered = true;
}

int DynaModuleC::InitInstance()
{
    InitGeomDll(GeomExtensionModule().hModule, GetConfig(), nullptr);
    if (m_listModels.IsEmpty()) {
        return 0;
    }
    SetMainModel(m_listModels.GetHead(), true);
    m_bStarted = true;
    return 1;
}

void DynaModuleC::InitInstanceSafe()
{
    if (!m_bStarted) {
        InitInstance();
    }
}

} // namespace svgeom
