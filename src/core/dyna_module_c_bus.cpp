#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/status.h"

namespace svgeom {

namespace {

/// The smallest caller buffer that a debug stream name is copied into is one byte larger.
constexpr std::int32_t kMinStreamNameBuffer = 10;

bool IsFrustumDump(const QC& record)
{
    return record.m_eKind == eQcModuleOperation && record.m_nSubCode == eQcOpDump &&
           record.m_eObjectType == QC::eQcObjViewFrustum && record.m_pObject;
}

bool IsStreamNameQuery(const QC& record)
{
    return record.m_eKind == eQcQuery && record.m_nSubCode == eQcQueryDebugStreamName;
}

} // namespace

bool DynaModuleC::Execute(QC& record)
{
    if (record.IsAddressedTo(DMID_GEOM)) {
        return ExecuteOwn(record);
    }
    return DynaModule::Execute(record) || CreateUnansweredModel(record);
}

bool DynaModuleC::ExecuteOwn(QC& record)
{
    if (IsFrustumDump(record)) {
        return DumpFrustum(record);
    }
    if (IsStreamNameQuery(record) && record.m_bFlag[0] && record.m_nArg[0] > kMinStreamNameBuffer && record.m_pResult) {
        return AnswerDebugStreamName(record);
    }
    return false;
}

bool DynaModuleC::Execute(OpC& operation)
{
    return DynaModule::Execute(operation);
}

HRESULT DynaModuleC::GetInterface(QC& record)
{
    if (!record.m_pModuleID) {
        return status::kNoInterface;
    }
    const GUID* iid = record.m_pInterfaceID;
    if (iid && *iid == kIidI3DProbe) {
        return AnswerByDebugObject(record);
    }
    if (iid && *iid == kIidISectionStd) {
        return CreateSectionInterface(record);
    }
    if (iid && *iid == kIidITWObjGenerator) {
        return AnswerObjectGenerator(record);
    }
    return DynaModule::GetInterface(record);
}

HRESULT DynaModuleC::HandOutInterface(QC& record, void** out)
{
    if (const HRESULT hr = GetInterface(record); hr != status::kOk) {
        return hr;
    }
    if (!record.m_pResult) {
        return status::kUnexpected;
    }
    *out = record.m_pResult;
    return status::kOk;
}

HRESULT DynaModuleC::AnswerObjectGenerator(QC& record)
{
    if (DynaModule* host = GetDependency(&DMID_SOLVANE)) {
        return host->GetInterface(record);
    }
    return AnswerByDebugObject(record);
}

} // namespace svgeom
