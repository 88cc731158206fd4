/*
 * Builds a model from a legacy one and writes a model back into a legacy one. Both directions go
 * through sections, then items, then view points. Sections and items come from the same legacy
 * entity list, which is walked once for each, and the two factories decide which entities they
 * accept.
 */
#include "svgeom/foundation/legacy/og_model.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/clipping/clip_plane.h"
#include "svgeom/sections/section.h"

#include <algorithm>
#include <vector>

// Conversions of a model from and into the legacy model.

namespace svgeom {

// Nothing is taken from the legacy base; the derived constructor does the conversion.
BaseModel::BaseModel(OG::BaseModel& /*legacy*/) : BaseModel() {}

Model::Model(OG::Model& legacy) : BaseModel(legacy)
{
    Construct();
    TakeLegacySections(legacy);
    for (int i = 0; i < legacy.GetEntityCount(); ++i) {
        // A null result means that the entity yields no scene item, and it is passed over.
        if (SceneItem* item = SceneItem::CreateSceneItem(*legacy.GetEntity(i))) {
            AddItem(item, /*notify=*/true);
        }
    }
    std::vector<OG::Entity*> viewPoints;
    legacy.GetViewPoints(viewPoints);
    for (OG::Entity* entity : viewPoints) {
        auto* viewPoint = new ViewPoint(*entity);
        viewPoint->AttachModel(this);
        m_arrViewPoints.Add(viewPoint);
    }
}

void Model::TakeLegacySections(OG::Model& legacy)
{
    // A plane shared by several sections is listed once, in the order the sections name it.
    std::vector<ClipPlane*> shared;
    for (int i = 0; i < legacy.GetEntityCount(); ++i) {
        Section* section = Section::CreateSection(*legacy.GetEntity(i));
        if (!section) {
            continue;
        }
        AddSection(section, -1);
        const ClipPlane* planes = section->GetClipArray();
        for (int k = 0; k < Section::kClipPlaneCount; ++k) {
            // With sections naming planes A, B and then B, C, the list becomes A, B, C.
            ClipPlane* plane = planes[k].IsShared() ? planes[k].GetShared() : nullptr;
            if (plane && std::find(shared.begin(), shared.end(), plane) == shared.end()) {
                shared.push_back(plane);
            }
        }
    }
    // Listed only after the last section has been added, so the planes follow the order of first
    // mention across the whole model.
    for (ClipPlane* plane : shared) {
        ListClipPlane(plane);
    }
}

void Model::CopyTo(OG::Model& legacy)
{
    // The target is emptied first, so its earlier entities do not mix with the copies.
    legacy.RemoveAll();
    for (int i = 0; i < m_arrSections.GetSize(); ++i) {
        // Empty slots in the arrays are skipped here and in the two loops below.
        if (Section* section = m_arrSections.GetAt(i)) {
            legacy.AddEntity(section->CloneOG(), -1);
        }
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            legacy.Add(item->CloneOG());
        }
    }
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        if (ViewPoint* viewPoint = m_arrViewPoints.GetAt(i)) {
            legacy.Add(viewPoint->CloneOG());
        }
    }
}

} // namespace svgeom
