// Inter-module commands, context queries and setters, named and dynamic properties.

#include "svgeom/core/ptr_array_oi.h"
#include "svgeom/model/model.h"

#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/blob/blob_oi.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/sections/section.h"

#include <cstring>

#include <utility>
#include <vector>

namespace svgeom {

namespace {

/// The `ISectionStd` of every section of the flat list, in an array that holds them; a slot stays
/// empty where a section does not answer.
HRESULT FlatSectionArray(const Model& model, IUnknown** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    CPtrArray sections;
    model.ListSectionsFlat(&sections);
    std::vector<IUnknown*> entries(static_cast<std::size_t>(sections.GetSize()), nullptr);
    for (int i = 0; i < sections.GetSize(); ++i) {
        void* entry = nullptr;
        // A successful QueryInterface adds a reference, which stays with the pointer when the
        // entries move into the array object. Nothing is released here.
        if (static_cast<Section*>(sections.GetAt(i))->QueryInterface(ISectionStd::kIid, &entry) == status::kOk) {
            entries[static_cast<std::size_t>(i)] = static_cast<IUnknown*>(entry);
        }
    }
    return PtrArrayOI::Create(std::move(entries), reinterpret_cast<void**>(out));
}

/// The interface of the other module's layer that "IVO_Model" hands out.
constexpr GUID kIidModelVO = MakeGuid("261860EF-912E-4F9A-9A0D-9E6C417725C5");

// Compares letter case too. A null name matches nothing, so GetProperty and SetProperty hand it on
// to the base class.
bool Named(const char* name, const char* wanted)
{
    return name && std::strcmp(name, wanted) == 0;
}

// The kinds of request that Model::Execute passes to its sections. Any other request for this
// module is answered false without a walk.
bool IsSectionQuery(const QC& record)
{
    return record.m_eKind == eQcClearMeshes ||
           (record.m_eKind == eQcQuery && record.m_nSubCode == eQcQuerySectionOfSimplex);
}

/// Whether the model stops asking its sections after one of them answered `ctx`.
bool StopsAfterSection(const ObjectContext& ctx)
{
    // Parameters without a case here are put to every top-level section in turn, so one context
    // can gather results from all trees. The others are searches: going on after a hit would let a
    // later section overwrite the answer.
    switch (ctx.m_eParam) {
    case ObjectContext::eParamAnyNonMesh:
    case ObjectContext::eParamFindSectionById:
    case ObjectContext::eParamFindSectionByName:
    case ObjectContext::eParamIsInFamily:
        return ctx.m_nResult != 0;
    case ObjectContext::eParamFirstNonEmpty:
        return ctx.m_nResult != 0 && ctx.m_bAnswered;
    case ObjectContext::eParamFindObject:
        return (ctx.m_nResult == ObjectContext::eFindForeign || ctx.m_nResult == ObjectContext::eFindByObjectType) &&
               ctx.m_nResult2 != 0 && ctx.m_bAnswered;
    case ObjectContext::eParamIsFaceted:
        return ctx.m_nResult2 != 0;
    default:
        return false;
    }
}

} // namespace

bool Model::Execute(QC& record)
{
    if (record.IsAddressedTo(DMID_GEOMEX)) {
        if (ObjectEx* layer = GetEx(true)) {
            layer->Execute(record);
        }
        // False even when the layer has run the request. True is kept for the case that a section
        // of this model answered.
        return false;
    }
    if (!record.IsAddressedTo(DMID_GEOM) || !IsSectionQuery(record)) {
        return false;
    }
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        Section* top = m_arrSections.GetAt(i);
        // The first tree that answers ends the walk, so slot order decides when several could.
        if (top && top->Execute(record)) {
            // Hands out the address of the model's own name string, not a copy, so it is valid no
            // longer than the model.
            record.m_pObject = &m_strName;
            return true;
        }
    }
    return false;
}

// Asks the top-level sections in slot order with one shared context, so each section sees what
// earlier ones left in it. When none of them ends the walk, the context returns as the last one
// left it.
void Model::GetContext(ObjectContext& ctx)
{
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        Section* top = m_arrSections.GetAt(i);
        if (!top) {
            continue;
        }
        top->GetContext(ctx);
        if (StopsAfterSection(ctx)) {
            // For this parameter a non-zero second result ends the walk, and the model itself sets
            // the answered mark that callers look at.
            if (ctx.m_eParam == ObjectContext::eParamIsFaceted) {
                ctx.m_bAnswered = true;
            }
            return;
        }
    }
}

// The shape flag belongs to the model and goes no further. Everything else is passed to sections,
// items and view points, and the current marks count as unknown afterwards, so the next
// SetCurSection visits every top-level tree instead of at most two.
void Model::Set(ObjectContext& ctx)
{
    if (ctx.m_eParam == ObjectContext::eParamStdShapeFlag) {
        m_xStdShape.m_bAddToModel = ctx.m_nResult != 0;
        ctx.m_bAnswered = true;
        return;
    }
    // A setter may select or deselect sections without a stamp.
    m_bCurrentMarksKnown = false;
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            top->Set(ctx);
        }
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            item->Set(ctx);
        }
    }
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        if (ViewPoint* viewPoint = m_arrViewPoints.GetAt(i)) {
            viewPoint->Set(ctx);
        }
    }
}

// A select request whose result is 0 means deselect. It travels through Set and so reaches items
// and view points as well as sections; among the view points the selected one is the default.
void Model::ClearSelection()
{
    ObjectContext select(ObjectContext::eParamSelect, true);
    select.m_nResult = 0;
    Set(select);
}

HRESULT Model::GetProperty(char* name, IUnknown** out)
{
    if (Named(name, "ItemArray") || Named(name, "Items")) {
        if (!out) {
            return status::kBadArgument;
        }
        // "Items" and "ItemArray" lead to two different parts of the model. The cast on one branch
        // gives the conditional expression a common type.
        IArray2* part = Named(name, "Items") ? static_cast<IArray2*>(&m_xArrItems) : &m_xItems;
        return HandOutPart(part, reinterpret_cast<void**>(out));
    }
    if (Named(name, szTWPropertyFlatSectArray)) {
        return FlatSectionArray(*this, out);
    }
    // Answered by the global state, so the result does not depend on this model.
    if (Named(name, "3DProbe")) {
        return theState.QueryDbgInterface(kIidI3DProbe, reinterpret_cast<void**>(out));
    }
    if (Named(name, "RawUserData")) {
        // Without a place for the result the call is a request to clear: the raw user data is
        // freed and the answer is kOk.
        if (!out) {
            UpdateProperty(eAttrSetRawUserData, true);
            return status::kOk;
        }
        // Called for its effect: it makes sure that m_pRawUserData exists before the blob object
        // is built on it.
        GetRawUserData(/*create=*/true);
        return HandOutNew(new BlobOI(m_pRawUserData), IBlobWrapper::kIid, out);
    }
    if (Named(name, "IVO_Model")) {
        if (!m_pExLayerVO) {
            return status::kNoInterface;
        }
        return m_pExLayerVO->QueryInterface(kIidModelVO, reinterpret_cast<void**>(out));
    }
    return BaseModel::GetProperty(name, out);
}

HRESULT Model::SetProperty(char* name, IUnknown* value)
{
    if (!Named(name, "RawUserData")) {
        return BaseModel::SetProperty(name, value);
    }
    // A null value frees the raw user data, by the same route as GetProperty without an output
    // pointer.
    if (!value) {
        UpdateProperty(eAttrSetRawUserData, true);
    }
    return status::kOk;
}

// `flag` matters for the raw user data alone. The current-section case ignores it and renews the
// mark of the current section, if there is one.
void Model::UpdateProperty(EAttributeSet set, bool flag)
{
    if (set == eAttrSetCurrentSection) {
        if (m_pCurSect) {
            m_pCurSect->SetCurrent(true);
        }
    } else if (set == eAttrSetRawUserData && flag) {
        FreeRawUserData();
    }
}

// Builds the flat list on first use and keeps it for later calls. The model owns the array, so the
// caller must not delete it.
CObject* Model::GetDynamicProperty(EDynamicProps prop, bool refresh)
{
    if (prop != eDynPropFlatSections) {
        return nullptr;
    }
    std::unique_ptr<CPtrArray>& flat = m_pDynamicProps[prop];
    if (!flat) {
        flat = std::make_unique<CPtrArray>();
        refresh = true;
    }
    // Every top-level section is in the flat list, so a list shorter than the slot array is out of
    // date: 2 entries against 3 slots forces a refill. A new child below a section does not show
    // this way, with 5 entries against 3 slots for example, and needs `refresh` or a reset.
    if (!refresh && flat->GetSize() < m_arrSections.GetSize()) {
        refresh = true;
    }
    if (refresh) {
        ListSectionsFlat(flat.get());
    }
    return flat.get();
}

// Empties the array but keeps the object, so pointers handed out earlier remain valid. With at
// least one slot in the model, the next request finds 0 entries and refills it.
void Model::ResetDynamicProperty(EDynamicProps prop)
{
    if (prop == eDynPropFlatSections && m_pDynamicProps[prop]) {
        m_pDynamicProps[prop]->RemoveAll();
    }
}

HRESULT Model::XQueryClient::OnAfterQuery(REFIID /*iid*/, void** /*out*/, HRESULT /*status*/)
{
    return status::kNoInterface;
}

HRESULT Model::XQueryClient::OnDelete(SceneItem* object, IQueryClient* sender)
{
    // A section or item that goes while the model lists it leaves the lists; the model's own
    // releases remove this client first.
    if (sender == this || !object) {
        return status::kOk;
    }
    // A dying object is taken off the lists without being released, as its destruction is already
    // under way. A section below another holds no slot, so it falls through to the item search and
    // normally matches nothing there.
    Model* model = m_pOwner;
    if (object->IsKindOf(Section::GetThisClass()) && model->IsTopLevel(static_cast<Section*>(object))) {
        model->UnlistDyingSection(static_cast<Section*>(object));
    } else if (const int index = model->FindItemIndex(object); index >= 0) {
        model->m_arrItems.RemoveAt(index);
    }
    return status::kOk;
}

} // namespace svgeom
