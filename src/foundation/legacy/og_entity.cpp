/*
 * Ties a geometry, chosen by type name, to child entities, model items, integer properties and
 * optional parts such as scale and material. The optional parts go through Part, which builds one
 * on the first request that allows it and otherwise may answer null. Children are raw pointers
 * with an ownership flag, by which the destructor decides whether to delete them.
 */
#include "svgeom/foundation/legacy/og_entity.h"

#include "svgeom/foundation/legacy/og_label.h"

namespace svgeom::OG {

namespace {
constexpr const char* kTransparentState = "Transparent";
} // namespace

std::string GeometricItem::GetGeometryType() const
{
    return m_pGeometry ? m_pGeometry->GetTypeName() : std::string();
}

Entity::Entity(const std::string& typeName)
{
    SetGeometry(CreateGeometry(typeName));
    if (typeName == kLabelType) {
        SetTypeID(kLabelTypeID);
    }
}

Entity::~Entity()
{
    // Children added without ownership are left alone here, but recursive counting still follows
    // their pointers, so they must outlive their use through this entity.
    for (const Child& child : m_children) {
        if (child.owned) {
            delete child.entity;
        }
    }
}

int Entity::GetChildCount(bool recursive) const
{
    int count = static_cast<int>(m_children.size());
    if (recursive) {
        // Adds the descendants of each child: one child that has two children of its own gives 1 +
        // 2 = 3.
        for (const Child& child : m_children) {
            count += child.entity->GetChildCount(/*recursive=*/true);
        }
    }
    return count;
}

Entity* Entity::GetChild(int index) const
{
    return index >= 0 && index < static_cast<int>(m_children.size()) ? m_children[index].entity : nullptr;
}

void Entity::AddChild(Entity* child, int index, bool own)
{
    if (!child) {
        return;
    }
    // A negative index, or one at or past the end, appends. With 3 children, index 1 puts the new
    // child before the old second one, and index 3 appends.
    const auto at =
        index < 0 || index >= static_cast<int>(m_children.size()) ? m_children.end() : m_children.begin() + index;
    m_children.insert(at, Child{child, own});
}

void Entity::AddItem(ModelItem* item)
{
    if (item) {
        m_items.emplace_back(item);
    }
}

template <class T>
T* Entity::Part(std::unique_ptr<T>& part, bool create)
{
    if (!part && create) {
        part = std::make_unique<T>();
    }
    return part.get();
}

Symmetries* Entity::GetSymmetries(bool create)
{
    return Part(m_pSymmetries, create);
}

ClipPlaneArray* Entity::GetClipArray(bool create)
{
    return Part(m_pClipArray, create);
}

SVScale* Entity::GetScale(bool create)
{
    return Part(m_pScale, create);
}

MaterialBase* Entity::GetMaterial(bool create)
{
    return Part(m_pMaterial, create);
}

Constraint* Entity::GetConstraint(bool create)
{
    return Part(m_pConstraint, create);
}

void Entity::SetAppearance(std::unique_ptr<StyleBase> style)
{
    m_pAppearance = std::move(style);
}

bool Entity::Is(const std::string& state) const
{
    return state == kTransparentState && m_bTransparent;
}

int Entity::GetIntProperty(const std::string& group, const std::string& name, int fallback) const
{
    // Looks up with find rather than the subscript operator, so asking for an absent property adds
    // no entry.
    const auto found = m_intProperties.find({group, name});
    return found == m_intProperties.end() ? fallback : found->second;
}

void Entity::SetIntProperty(const std::string& group, const std::string& name, int value)
{
    m_intProperties[{group, name}] = value;
}

} // namespace svgeom::OG
