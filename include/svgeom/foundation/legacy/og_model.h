#pragma once
/// The legacy model: its base, its entities in order and its view points, all owned.
#include "og_entity.h"

#include <memory>
#include <vector>

namespace svgeom::OG {

class BaseModel
{
public:
    BaseModel() = default;
    virtual ~BaseModel() = default;
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

    /// Empties the model.
    virtual void RemoveAll() {}
};

class Model : public BaseModel
{
public:
    /// Deletes every entity and view point.
    void RemoveAll() override;

    int GetEntityCount() const { return static_cast<int>(m_entities.size()); }
    /// Entity `index`, null outside the list.
    Entity* GetEntity(int index) const;
    /// Adopts `entity` before `index` (at the end for -1 or past the end); null is ignored.
    void AddEntity(Entity* entity, int index);
    /// Adopts `entity`: a view point joins the view points, anything else the end of the
    /// entities. Null is ignored.
    void Add(Entity* entity);

    int GetViewPointCount() const { return static_cast<int>(m_viewPoints.size()); }
    /// Appends the view points to `list`, in order; the model keeps them.
    void GetViewPoints(std::vector<Entity*>& list) const;

private:
    std::vector<std::unique_ptr<Entity>> m_entities;
    std::vector<std::unique_ptr<Entity>> m_viewPoints;
};

} // namespace svgeom::OG
