/*
 * Keeps view points apart from the other entities: Add chooses the list by geometry type, while
 * AddEntity puts its entity into the entity list whatever its type.
 */
#include "svgeom/foundation/legacy/og_model.h"

#include "svgeom/foundation/legacy/og_view_point.h"

namespace svgeom::OG {

void Model::RemoveAll()
{
    m_entities.clear();
    m_viewPoints.clear();
}

Entity* Model::GetEntity(int index) const
{
    return index >= 0 && index < GetEntityCount() ? m_entities[static_cast<std::size_t>(index)].get() : nullptr;
}

void Model::AddEntity(Entity* entity, int index)
{
    if (!entity) {
        return;
    }
    // An index equal to the count is accepted and means the end; a negative or larger one also
    // appends.
    const auto at = index < 0 || index > GetEntityCount() ? m_entities.end() : m_entities.begin() + index;
    m_entities.emplace(at, entity);
}

void Model::Add(Entity* entity)
{
    if (!entity) {
        return;
    }
    auto& list = entity->GetGeometryType() == kViewPointType ? m_viewPoints : m_entities;
    list.emplace_back(entity);
}

void Model::GetViewPoints(std::vector<Entity*>& list) const
{
    // Appends to the caller's list without clearing it.
    for (const auto& viewPoint : m_viewPoints) {
        list.push_back(viewPoint.get());
    }
}

} // namespace svgeom::OG
