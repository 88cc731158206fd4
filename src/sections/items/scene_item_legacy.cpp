/*
 * Creates scene items from legacy ones and copies visibility, name, layer and client ID in both
 * directions. CloneOG first picks an object type from the legacy item, has Section create the
 * matching object, and then fills it through Copy. Null input is ignored or gives null.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/sections/items/scene_item.h"
#include "svgeom/sections/section.h"

#include <cstring>

// Conversions of the scene item's identity from and into the legacy object model.

namespace svgeom {

namespace {

/// The legacy geometry kinds and the section types they stand for.
struct LegacyKind
{
    const char* geometryType;
    ESectType section;
};

constexpr LegacyKind kLegacyKinds[] = {
    {"3DS", eSectType3D},    {"SOR", eSectTypeSOR},
    {"Mesh", eSectTypeMesh}, {"SegmentStrip", eSectTypeSegmentStrip},
    {"Pipe", eSectTypePipe}, {"PointArray", eSectTypePointArray},
};

/// The object type of the item that converts a legacy item.
EObjectType LegacyObjectType(OG::ModelItem& legacy)
{
    auto* entity = dynamic_cast<OG::Entity*>(&legacy);
    if (!entity) {
        // An item that is not an entity supplies its type ID directly. Entities are judged by
        // geometry instead: none means a mesh section, "SOR" maps through eSectTypeSOR, and a kind
        // outside the table gives eObjTypeNULL.
        return static_cast<EObjectType>(legacy.GetTypeID());
    }
    if (!entity->GetGeometry()) {
        return eObjTypeMeshSection;
    }
    const std::string kind = entity->GetGeometryType();
    for (const LegacyKind& known : kLegacyKinds) {
        if (kind == known.geometryType) {
            return Section::SectTypeToObjectType(known.section);
        }
    }
    return eObjTypeNULL;
}

} // namespace

SceneItem::SceneItem(OG::Entity& legacy)
{
    Construct();
    // During construction this runs SceneItem's own Copy, so derived constructors must fetch their
    // own data.
    Copy(&legacy);
}

void SceneItem::Copy(OG::ModelItem* legacy)
{
    if (!legacy) {
        return;
    }
    m_bVisible = legacy->IsVisible();
    m_strName = legacy->GetName();
    m_strLayer = legacy->GetLayerName();
    m_btClientID = legacy->GetClientID();
}

SceneItem* SceneItem::CloneOG(OG::ModelItem* legacy)
{
    if (!legacy) {
        return nullptr;
    }
    SceneItem* item = Section::CreateItem(LegacyObjectType(*legacy));
    // The cast selects Section's Copy for sections. If no item was created, both tests fail and
    // null is returned.
    if (auto* section = dynamic_cast<Section*>(item)) {
        section->Copy(legacy);
    } else if (item) {
        item->Copy(legacy);
    }
    return item;
}

OG::Entity* SceneItem::CloneOG()
{
    return nullptr;
}

void SceneItem::CopyTo(OG::Entity* legacy) const
{
    if (!legacy) {
        return;
    }
    legacy->SetVisible(m_bVisible);
    legacy->SetName(m_strName);
    legacy->SetLayerName(m_strLayer);
    legacy->SetClientID(m_btClientID);
}

} // namespace svgeom
