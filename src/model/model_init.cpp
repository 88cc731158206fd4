// Preparing the model's sections after a load, a merge or before a dump, and for a drawing surface.

#include "svgeom/model/model.h"

#include "svgeom/core/mmc.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

// The integer arguments of the texture-reference request.
constexpr int kArgFirst = 0;
constexpr int kArgSecond = 1;
constexpr int kArgGuard = 2;
constexpr std::int32_t kTextureRequestMark = 1;

} // namespace

// Works in two passes. Sections first get the query client, this model and InitEx; then sections
// and items receive a record carrying the model's scale.
void Model::Init(bool flag)
{
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            top->AddQueryClient(&m_xQueryClient);
            top->AttachModel(this);
            top->InitEx(flag);
        }
    }
    MMC record;
    record.m_nPass = kMmcPassInit;
    // The scale is measured across the whole model, so it is taken only after the loop above has
    // finished. Measuring inside that loop would include sections not yet prepared.
    record.m_dScale = GetMaxDimens();
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            top->Init(record);
        }
    }
    for (int i = 0; i < GetItemCount(); ++i) {
        if (SceneItem* object = GetItem(i)) {
            object->Init(record);
        }
    }
    // Texture references are gathered only while the stage is still 0, after the objects have been
    // initialised.
    if (m_nInitStage == 0) {
        CollectTextureReferences();
    }
    m_nInitStage = kInitStageDone;
}

// Sends one shared request to the top-level sections in turn. The request and its list live on the
// stack, so their addresses are valid only during Execute.
void Model::CollectTextureReferences()
{
    TWPtrListBase2<TextureBase> textures;
    QC request(&DMID_GEOM);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpTextureRefs;
    request.m_eObjectType = QC::eQcObjSectionRequest;
    request.m_pObject = &textures;
    request.m_pArg[0] = &textures;
    request.m_nArg[kArgFirst] = kTextureRequestMark;
    request.m_nArg[kArgSecond] = kTextureRequestMark;
    request.m_nArg[kArgGuard] = static_cast<std::int32_t>(qc_guard::kTextureRefs);
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            top->Execute(request);
        }
    }
}

// The first section whose Init returns false ends the loop. The base class is still given the
// surface, and its answer alone is returned.
int Model::Init(HDC dc, HGLRC rc, GraphicsGateway* gateway)
{
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        Section* top = m_arrSections.GetAt(i);
        if (top && !top->Init(false)) {
            break;
        }
    }
    return BaseModel::Init(dc, rc, gateway);
}

void Model::InitDefaultGeometry()
{
    RemoveAll();
    Init(true);
}

} // namespace svgeom
