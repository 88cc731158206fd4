// The default data-exchange module.

#include "svgeom/module/default_dataexc_module.h"

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/temp_file.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/model/model.h"
#include "svgeom/module/default_geomex_module.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// Temporary model files: a fixed prefix and the native extension, so that saving to the path
/// writes a native model.
constexpr const char* kTempModelPrefix = "mfctmp";
constexpr const char* kNativeExtension = ".glm";
/// Where the temporary-path query carries its guard word.
constexpr int kTempPathGuardArgument = 2;
constexpr double kDegreesToRadians = kPi / 180.0;
/// The answers of a model data exchange in its first integer.
constexpr std::int32_t kExchangeSucceeded = 0;
constexpr std::int32_t kExchangeFailed = 1;

} // namespace

DefaultDataExcModule::DefaultDataExcModule() : DynaModule(DMID_DATAEXC) {}

bool DefaultDataExcModule::Execute(QC& record)
{
    if (record.m_pModuleID && *record.m_pModuleID != DMID_DATAEXC) {
        return DynaModule::Execute(record);
    }
    if (record.m_eKind == eQcQuery && record.m_nSubCode == eQcQueryTempPath) {
        return AnswerTempPath(record);
    }
    if (record.m_eKind == eQcMeshModified) {
        return RepairNormals(record);
    }
    if (record.m_eKind == eQcModelDataExchange) {
        return PersistNativeFile(record);
    }
    return false;
}

bool DefaultDataExcModule::AnswerTempPath(QC& record)
{
    auto* path = static_cast<CString*>(record.m_pArg[0]);
    if (!path || static_cast<DWORD>(record.m_nArg[kTempPathGuardArgument]) != qc_guard::kTempPath) {
        return false;
    }
    // The model files of saves that were killed before their callers removed them go first.
    TempFile::RemoveStale(kTempModelPrefix, kNativeExtension);
    std::optional<TempFile> file = TempFile::Create(kTempModelPrefix, kNativeExtension);
    if (!file) {
        return false;
    }
    *path = file->Release();
    return true;
}

bool DefaultDataExcModule::RepairNormals(QC& record)
{
    auto* mesh = static_cast<Mesh*>(record.m_pArg[0]);
    if (!mesh) {
        return false;
    }
    DefaultGeomExModule::RecomputeNormals(*mesh, record.m_dValue[0] * kDegreesToRadians);
    return true;
}

bool DefaultDataExcModule::PersistNativeFile(QC& record)
{
    auto* model = static_cast<Model*>(record.m_pObject);
    const auto* name = static_cast<const char*>(record.m_pArg[0]);
    const bool fromBuffer = record.m_bFlag[1];
    if (!model || !name || fromBuffer || !Model::IsDefaultExtension(name)) {
        return false;
    }
    const bool storing = record.m_bFlag[0];
    const bool done = storing ? model->Persist(CString(name), true, nullptr) : model->Load(name, true);
    record.m_nArg[0] = done ? kExchangeSucceeded : kExchangeFailed;
    return true;
}

void RegisterDefaultDataExcModule()
{
    static DefaultDataExcModule module;
    module.Register(DynaModule::ERegistration::KeepExisting);
}

} // namespace svgeom
