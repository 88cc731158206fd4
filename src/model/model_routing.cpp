#include "svgeom/core/array2_oi.h"
#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_search.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

// Ids that the data context of the data-exchange module answers for a model.
constexpr GUID kIidDataContextA = MakeGuid("7608F844-1085-4208-ABCB-BAE36AF4DDB1");
constexpr GUID kIidDataContextB = MakeGuid("7126A905-D9D9-42A9-8E95-6E046EB87E70");
constexpr GUID kIidDataContextC = MakeGuid("7588C295-C914-4B4B-8D28-8A095D25E17F");
// The object types of the data context that the first of those ids asks for.
constexpr auto kDataContextObjectType = static_cast<QC::EObjecType>(4);
constexpr auto kDataContextObjectTypeC = static_cast<QC::EObjecType>(8);
// Ids that other modules of the suite answer for a model.
constexpr GUID kIidDataExchange = MakeGuid("A006385D-67DA-4091-8511-1EB879798C31");
constexpr GUID kIidGeomExA = MakeGuid("E07ECE47-B0C6-41E6-BDF6-F8A9201D55BD");
constexpr GUID kIidGeomExB = MakeGuid("BE0B32E0-6752-4624-AC9F-1A17774E1EE8");

bool IsDataContextId(REFIID iid)
{
    return iid == kIidDataContextA || iid == kIidDataContextB || iid == kIidDataContextC;
}

} // namespace

HRESULT Model::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (BaseModel::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    if (iid == IModelEx::kIid && m_pModelEx) {
        *out = m_pModelEx;
        m_pModelEx->AddRef();
        return status::kOk;
    }
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    if (const HRESULT hr = QueryPart(iid, out); hr != status::kNoInterface) {
        return hr;
    }
    return QueryOther(iid, out);
}

HRESULT Model::HandOutPart(IUnknown* part, void** out)
{
    *out = part;
    AddRef();
    return status::kOk;
}

HRESULT Model::QueryPart(REFIID iid, void** out)
{
    if (iid == IModel::kIid || iid == IUnknown::kIid) {
        return HandOutPart(&m_xModel, out);
    }
    if (iid == IModel2::kIid) {
        return HandOutPart(&m_xModel2, out);
    }
    if (iid == IModelEx::kIid) {
        return HandOutPart(&m_xModelEx, out);
    }
    if (iid == IArray::kIid) {
        return HandOutPart(&m_xArray, out);
    }
    if (iid == IArray2::kIid) {
        // A new adapter that shows the section array as IArray2.
        return Array2OI::Create(&m_xArray, out);
    }
    if (iid == IMetrics::kIid) {
        return HandOutPart(&m_xMetrics, out);
    }
    if (iid == IMeshMods::kIid) {
        return HandOutPart(&m_xMeshMods, out);
    }
    if (iid == ILayers::kIid) {
        return HandOutPart(&m_xLayers, out);
    }
    if (iid == IDataSource::kIid) {
        return HandOutPart(&m_xDataSource, out);
    }
    if (iid == ISVStack::kIid) {
        return HandOutPart(&m_xSVStack, out);
    }
    if (iid == IModelPrivate_SV::kIid) {
        return HandOutPart(&m_xModelPrivate_SV, out);
    }
    return status::kNoInterface;
}

HRESULT Model::QueryOther(REFIID iid, void** out)
{
    if (IsDataContextId(iid)) {
        return QueryDataContext(iid, out);
    }
    if (iid == kIidDataExchange) {
        return QueryModule(DMID_DATAEXC, iid, out);
    }
    if (iid == kIidITWObjGenerator) {
        return QueryModule(DMID_SOLVANE, iid, out);
    }
    if (iid == kIidGeomExA || iid == kIidGeomExB) {
        return QueryModule(DMID_GEOMEX, iid, out);
    }
    if (iid == IError_SV::kIid) {
        return theState.QueryInterface(iid, out);
    }
    if (iid == IModelSearch_SV::kIid) {
        return HandOutNew(new ModelSearch_SVOI(this), iid, out);
    }
    if (iid == IStdShape::kIid) {
        return HandOutPart(&m_xStdShape, out);
    }
    // Every other id goes to the debug channel, which answers its own interfaces.
    return theState.QueryDbgInterface(iid, out);
}

HRESULT Model::QueryDataContext(REFIID iid, void** out)
{
    if (!m_pDataContext) {
        QC record(&DMID_DATAEXC);
        record.m_eKind = eQcCreateObject;
        record.m_eObjectType = iid == kIidDataContextC ? kDataContextObjectTypeC : kDataContextObjectType;
        record.m_pObject = this;
        dynaModuleGeom.Execute(record);
        m_pDataContext = static_cast<RefObj*>(record.m_pResult);
    }
    if (!m_pDataContext) {
        // No data-exchange module made a context: the answer of an unanswered module request.
        *out = nullptr;
        return status::kUnexpected;
    }
    return m_pDataContext->QueryInterface(iid, out);
}

HRESULT Model::QueryModule(const GUID& module, REFIID iid, void** out)
{
    QC record(&module, &iid);
    record.m_pObject = this;
    return dynaModuleGeom.HandOutInterface(record, out);
}

// Slot 0 of the parts that do not follow the own-id pattern.

HRESULT Model::XArray::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Model::XModelEx::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Model::QueryItemsPart(IArray2* part, REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IArray2::kIid || iid == IUnknown::kIid) {
        return HandOutPart(part, out);
    }
    return QueryInterface(iid, out);
}

HRESULT Model::XArrItems::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryItemsPart(this, iid, out);
}

HRESULT Model::XItems::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryItemsPart(this, iid, out);
}

HRESULT Model::XQueryClient::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IQueryClient::kIid) {
        return m_pOwner->HandOutPart(this, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT Model::XModelPrivate_SV::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IModelPrivate_SV::kIid) {
        return m_pOwner->HandOutPart(this, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

} // namespace svgeom
