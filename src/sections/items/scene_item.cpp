/*
 * Keeps the state scene items share: visibility, name, layer, links to parent and model, reference
 * count and an optional extension layer. When the last reference goes, Destruct tells the query
 * clients first, then lets go of the layer and deletes the object. Changes pass through
 * SetModified, which stamps the item and the model found up the parent chain. Type queries and
 * export are delegated to other modules, while context requests are answered here or passed to the
 * parent.
 */
#include "svgeom/sections/items/scene_item.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/model/base_model.h"
#include "svgeom/sections/export/export_context.h"
#include "svgeom/sections/items/scene_item_angle_annotation.h"
#include "svgeom/sections/scene_schema.h"
#include "svgeom/sections/section.h"

#include <utility>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(SceneItem, Elemt, kSceneSchema)

SceneItem::SceneItem()
{
    Construct();
}

SceneItem::~SceneItem()
{
    DisposeExLayer();
}

void SceneItem::Construct()
{
    m_nUserData = 0;
    // The creator holds the first reference, so a new item needs a Release but no AddRef.
    m_nRefCount = 1;
    m_bVisible = true;
    m_bModifiedPersist = false;
    m_pParent = nullptr;
    m_pModel = nullptr;
    m_pExLayer = nullptr;
    m_dwHash = 0;
    m_btClientID = 0;
}

bool SceneItem::IsItem(EObjectType type)
{
    return type == eObjTypeViewItem || type == eObjTypeLabel3D || type == eObjTypeViewPoint ||
           type == eObjTypeSmartLabel;
}

// Parent, model, extension layer, user data and reference count stay the target's own, and no
// modification is recorded.
void SceneItem::Copy(const SceneItem* src)
{
    if (!src) {
        return;
    }
    m_bVisible = src->m_bVisible;
    m_strName = src->m_strName;
    m_strLayer = src->m_strLayer;
    m_btClientID = src->m_btClientID;
}

ULONG SceneItem::AddRef()
{
    return ++m_nRefCount;
}

ULONG SceneItem::Release()
{
    if (--m_nRefCount == 0) {
        Destruct(this, true);
        // The count is a member of the object just destroyed, so zero is returned as a literal.
        return 0;
    }
    return m_nRefCount;
}

ULONG SceneItem::Release(void* client)
{
    m_refMgr.Remove(static_cast<IQueryClient*>(client));
    if (--m_nRefCount == 0) {
        Destruct(client, true);
        return 0;
    }
    return m_nRefCount;
}

void SceneItem::CopyDebugInfo(SceneItem* src)
{
    if (!src) {
        return;
    }
    m_bVisible = src->m_bVisible;
    m_btClientID = src->m_btClientID;
}

void SceneItem::GetLocation(SMat& /*point*/) {}

void SceneItem::OnModified(MMC* /*record*/) {}

void SceneItem::Init(MMC& /*record*/) {}

void SceneItem::Destruct(void* client, bool destroy)
{
    // `client` is the query client on whose behalf the item goes, or the item itself for a plain
    // release.
    m_refMgr.OnFinalRelease(this, client == this ? nullptr : static_cast<IQueryClient*>(client));
    // Without `destroy` the clients are still notified, but the item and its layer stay.
    if (destroy) {
        DisposeExLayer();
        DeleteObject();
    }
}

// Leaves the parent without giving up a reference, unlike DeleteItem.
void SceneItem::Detach()
{
    if (m_pParent) {
        m_pParent->Detach(this);
        m_pParent = nullptr;
    }
}

void SceneItem::DeleteItem()
{
    if (m_pParent) {
        m_pParent->RemoveItem(this);
        m_pParent = nullptr;
    }
    // Drops one reference only; the item outlives this call if others still hold it.
    Release();
}

void SceneItem::SetVisible(bool visible)
{
    if (visible != m_bVisible) {
        // Runs before the flag is written, so code reached from here still sees the old
        // visibility.
        SetModified(eModsPresentation);
    }
    m_bVisible = visible;
}

void SceneItem::SetName(const CString& name)
{
    if (name != m_strName) {
        m_strName = name;
        // A new name marks the item for persistence only; neither its stamps nor the model's move.
        m_bModifiedPersist = true;
    }
}

// The nearest model wins, starting with the item's own; null when no item up the chain has one.
BaseModel* SceneItem::GetModel2() const
{
    for (const SceneItem* item = this; item; item = item->m_pParent) {
        if (item->m_pModel) {
            return item->m_pModel;
        }
    }
    return nullptr;
}

void SceneItem::SetFlag(int flag, bool on)
{
    // Must be read before the base call stores the new value, or no change would ever be seen.
    const bool changed = GetFlag(flag) != on;
    Elemt::SetFlag(flag, on);
    if (changed && flag == kFlagContentMark) {
        SetModified(eModsContent);
    }
}

void SceneItem::SetModified(BYTE level)
{
    Modifiable<4>::SetModified(level);
    // An item outside a model gives null here, and the cast of null is null, so only the item is
    // stamped.
    if (auto* stamps = dynamic_cast<Modifiable<4>*>(GetModel2())) {
        stamps->SetModified(level);
    }
    if (level < eModsContent || level > eModsModel) {
        return;
    }
    // A nested call finds the flag already raised and leaves it so; only the outermost call lowers
    // it.
    const bool wasModifying = GetFlag(kFlagModifying);
    Elemt::SetFlag(kFlagModifying, true);
    SetModifiedFlag(true);
    if (!wasModifying) {
        Elemt::SetFlag(kFlagModifying, false);
    }
}

void SceneItem::SetModifiedEx()
{
    m_bModifiedPersist = true;
    SetModified(eModsContent);
}

void* SceneItem::GetInterface(REFIID iid)
{
    void* out = nullptr;
    return QueryInterface(iid, &out) == status::kOk ? out : nullptr;
}

void SceneItem::AddQueryClient(IQueryClient* client)
{
    m_refMgr.Add(client);
}

void SceneItem::RemoveQueryClient(IQueryClient* client)
{
    m_refMgr.Remove(client);
}

// True only when a new layer was attached. Passing null drops the current layer and returns false,
// as does passing the layer already held.
bool SceneItem::AttachExLayer(ObjectEx* layer)
{
    if (layer == m_pExLayer) {
        return false;
    }
    if (ObjectEx* old = std::exchange(m_pExLayer, layer)) {
        // The layer let go must not keep naming an item that may go before it.
        if (old->GetOwner() == this) {
            old->DetachOwner();
        }
        old->Release();
    }
    if (!layer) {
        return false;
    }
    layer->AddRef();
    layer->AttachOwner(this);
    return true;
}

// With `release` false the item's reference is not given up, so it passes to the caller.
void SceneItem::DetachExLayer(bool release)
{
    if (ObjectEx* layer = std::exchange(m_pExLayer, nullptr)) {
        layer->DetachOwner();
        if (release) {
            layer->Release();
        }
    }
}

bool SceneItem::IsByValExLayer() const
{
    return m_pExLayer->IsByVal();
}

void SceneItem::DisposeExLayer()
{
    // Clearing the member first makes a second call harmless: Destruct disposes of the layer and
    // the destructor then asks again.
    ObjectEx* layer = std::exchange(m_pExLayer, nullptr);
    if (!layer) {
        return;
    }
    // A by-value layer belongs to this item alone and is deleted outright; a shared one loses its
    // owner link and one reference.
    if (layer->IsByVal()) {
        delete layer;
        return;
    }
    layer->DetachOwner();
    layer->Release();
}

void SceneItem::Export(ExportContext* context)
{
    if (context && context->m_pTarget) {
        context->m_pTarget->Export(this, context);
    }
}

EObjectType SceneItem::GetTypeID()
{
    const EObjectType fallback = dynamic_cast<SceneItemAngleAnnotation*>(this) ? eObjTypeAngleAnnotation : eObjTypeNULL;
    QC request(&DMID_VIEWSV);
    request.m_eKind = eQcQuery;
    request.m_nSubCode = eQcQueryTypeID;
    request.m_eObjectType = QC::eQcObjAny;
    request.m_pObject = this;
    request.m_uGuard = qc_guard::kViewTypeID;
    // A module has answered only if Execute succeeds and also raises the first flag; otherwise the
    // same request goes to the second module, and then the fallback applies.
    bool answered = dynaModuleGeom.Execute(request) && request.m_bFlag[0];
    if (!answered) {
        request.m_pModuleID = &DMID_GEOMEX;
        answered = dynaModuleGeom.Execute(request) && request.m_bFlag[0];
    }
    return answered ? static_cast<EObjectType>(request.m_nArg[0]) : fallback;
}

void SceneItem::GetContext(ObjectContext& context)
{
    switch (context.m_eParam) {
    case ObjectContext::eParamItemState: {
        const bool differs = m_bVisible != context.m_bFlag;
        if (!context.m_bRecurse) {
            context.m_nResult = differs ? 1 : 0;
            return;
        }
        // The item notes itself before the request climbs. If a parentless item at the end agrees
        // with the flag, it reports the one noted below; if it differs, it reports itself.
        if (differs) {
            context.m_nParam = reinterpret_cast<LONG_PTR>(this);
        }
        if (m_pParent) {
            m_pParent->GetContext(context);
            return;
        }
        context.m_nResult = differs ? reinterpret_cast<LONG_PTR>(this) : context.m_nParam;
        context.m_bAnswered = true;
        return;
    }
    case ObjectContext::eParamIsLine:
        context.m_nResult2 = -1;
        context.m_bAnswered = true;
        return;
    default:
        return;
    }
}

void SceneItem::Set(ObjectContext& context)
{
    if (context.m_bSkipSelf) {
        return;
    }
    switch (context.m_eParam) {
    case ObjectContext::eParamLayer:
        if (m_strLayer == context.m_strText) {
            SetVisible(context.m_bFlag);
        }
        return;
    case ObjectContext::eParamUserData:
        if (m_nUserData == context.m_nParam) {
            SetVisible(context.m_bFlag);
        }
        return;
    case ObjectContext::eParamSetVisible:
        // Written directly, so unlike the layer and user data cases, which go through SetVisible,
        // no modification is recorded.
        m_bVisible = context.m_bFlag;
        return;
    default:
        return;
    }
}

} // namespace svgeom
