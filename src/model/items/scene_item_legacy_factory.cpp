#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/sections/items/scene_item.h"

namespace svgeom {

namespace {

/// Legacy type ids of the items that the view module converts, and of labels.
constexpr int kLegacyViewItem = 25;
constexpr int kLegacyViewItem2 = 34;
constexpr int kLegacyLabel = 38;

/// The view module's item for a legacy entity; null when none answers.
SceneItem* RequestViewItem(OG::Entity& legacy)
{
    QC request(&DMID_VIEWSV);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjViewItem;
    request.m_pArg[1] = &legacy;
    return dynaModuleGeom.Execute(request) ? static_cast<SceneItem*>(request.m_pArg[0]) : nullptr;
}

} // namespace

SceneItem* SceneItem::CreateSceneItem(OG::Entity& legacy)
{
    switch (legacy.GetTypeID()) {
    case kLegacyViewItem:
    case kLegacyViewItem2:
        return RequestViewItem(legacy);
    case kLegacyLabel:
        return new Label3D(legacy);
    default:
        return nullptr;
    }
}

} // namespace svgeom
