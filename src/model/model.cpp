/*
 * Manages the life of a model: its registration with the geometry module, its extension layers and
 * interface, its raw user data and its teardown. `Construct` sets the starting state and registers
 * the model. The destructor unregisters it, lets go of layers, properties and sections, reports
 * the deletion, and only then releases items and view points. Back pointers to the model are cut
 * before the objects that hold them are released, since others may keep those objects alive.
 */
#include "svgeom/model/model.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/model/model_ex_interface.h"
#include "svgeom/sections/section.h"

namespace svgeom {

/// Versionable, generation 19.
SVGEOM_IMPLEMENT_SERIAL(Model, BaseModel, CRuntimeClass::kVersionableSchema | 0x13)

CString Model::m_strDefaultExt = "glm";

void Model::SetDefaultExt(char* ext)
{
    // A null or empty text keeps the present extension. The value is static, so a change applies
    // to all models.
    if (ext && *ext) {
        m_strDefaultExt = ext;
    }
}

Model::Model()
{
    Construct();
}

Model::~Model()
{
    // Unregistering comes first, so that the module no longer lists the model while its parts are
    // taken down.
    dynaModuleGeom.RegisterModel(this, false);
    if (m_pExLayer) {
        // The member is null before the layer goes, so a call back into the model finds no layer.
        // A layer held by value is deleted, any other gives up one reference.
        ObjectEx* layer = std::exchange(m_pExLayer, nullptr);
        if (layer->IsByVal()) {
            delete layer;
        } else {
            layer->DetachOwner();
            layer->Release();
        }
    }
    AttachModelExInterface(nullptr);
    if (ObjectEx* other = std::exchange(m_pExLayerVO, nullptr)) {
        // This layer only loses its owner: the model does not release it.
        other->DetachOwner();
    }
    for (auto& slot : m_pDynamicProps) {
        slot.reset();
    }
    RemoveSections();
    m_pRecordSet = nullptr;
    SendModelDeleted();
    ReleaseItemsAndViewPoints();
    FreeRawUserData();
}

void Model::Construct()
{
    m_bStateValid = false;
    m_pCurSect = nullptr;
    m_pCurSectPersistent = nullptr;
    m_bModifiedPersist = false;
    m_bMainModel = false;
    m_pRecordSet = nullptr;
    m_pExLayer = nullptr;
    m_pModelEx = nullptr;
    m_pExLayerVO = nullptr;
    m_pRawUserData = nullptr;
    m_pDataContext = nullptr;
    dynaModuleGeom.RegisterModel(this, true);
    m_bDrawAxis = true;
}

void Model::SendModelDeleted()
{
    // The record names the model by its data context, so without one there is nothing to report.
    if (!m_pDataContext) {
        return;
    }
    QC record(&DMID_DATAEXC);
    record.m_eKind = eQcModelDeleted;
    record.m_eObjectType = QC::eQcObjModelDeletion;
    record.m_pArg[0] = m_pDataContext;
    dynaModuleGeom.Execute(record);
}

void Model::ReleaseItemsAndViewPoints()
{
    // Items may call back into the model while they go: each leaves the list before it is released.
    while (m_arrItems.GetSize() > 0) {
        // Taking the last entry moves no others, and the size is read afresh on each round, so the
        // loop stands a callback that shortens the list.
        SceneItem* item = m_arrItems.GetAt(m_arrItems.GetSize() - 1);
        m_arrItems.RemoveAt(m_arrItems.GetSize() - 1);
        if (item) {
            item->RemoveQueryClient(&m_xQueryClient);
            ForgetModelOf(item);
            item->Release();
        }
    }
    while (m_arrViewPoints.GetSize() > 0) {
        ViewPoint* viewPoint = m_arrViewPoints.GetAt(m_arrViewPoints.GetSize() - 1);
        m_arrViewPoints.RemoveAt(m_arrViewPoints.GetSize() - 1);
        if (viewPoint) {
            ForgetModelOf(viewPoint);
            viewPoint->Release();
        }
    }
}

void Model::ForgetModelOf(SceneItem* item)
{
    // An item that the host still holds must not point at a model that let it go.
    if (item->GetModel() == this) {
        item->AttachModel(nullptr);
    }
}

void Model::FreeRawUserData()
{
    // The local pointer keeps the blob alive through `Delete`, while the member is already null.
    if (const std::shared_ptr<TWBlob> blob = std::exchange(m_pRawUserData, nullptr)) {
        blob->Delete();
    }
}

TWBlob* Model::GetRawUserData(bool create)
{
    if (!m_pRawUserData && create) {
        m_pRawUserData = std::make_shared<TWBlob>();
    }
    return m_pRawUserData.get();
}

void Model::AttachExLayer(ObjectEx* layer)
{
    ReplaceLayer(m_pExLayer, layer);
}

void Model::AttachExLayerVO(ObjectEx* layer)
{
    ReplaceLayer(m_pExLayerVO, layer);
}

void Model::ReplaceLayer(ObjectEx*& held, ObjectEx* layer)
{
    // Attaching the layer already held changes nothing. A null layer empties the slot, and an old
    // layer that has since gone to another owner keeps that owner.
    if (layer == held) {
        return;
    }
    // The layer let go must not keep naming a model that may go before it.
    if (ObjectEx* old = std::exchange(held, layer); old && old->GetOwner() == this) {
        old->DetachOwner();
    }
    if (layer) {
        layer->AttachOwner(this);
    }
}

// With `release` false the slot's reference stays open, so the caller needs a pointer of its own
// to release the layer later.
void Model::DetachExLayer(bool release)
{
    ObjectEx* layer = std::exchange(m_pExLayer, nullptr);
    if (!layer) {
        return;
    }
    layer->DetachOwner();
    if (release) {
        layer->Release();
    }
}

ObjectEx* Model::GetEx(bool create)
{
    if (!m_pExLayer && create) {
        QC record(&DMID_GEOMEX);
        // If no layer comes back the member stays null, and the next call with `create` tries
        // again.
        m_pExLayer = dynaModuleGeom.UpgradeObject(this, record);
    }
    return m_pExLayer;
}

bool Model::IsByValExLayer() const
{
    return m_pExLayer && m_pExLayer->IsByVal();
}

void Model::AttachModelExInterface(IModelEx* modelEx)
{
    // The new reference is taken before the old one is dropped, so attaching the same interface
    // again cannot bring its count to zero in between.
    if (modelEx) {
        modelEx->AddRef();
    }
    if (IModelEx* old = std::exchange(m_pModelEx, modelEx)) {
        old->Release();
    }
}

} // namespace svgeom
