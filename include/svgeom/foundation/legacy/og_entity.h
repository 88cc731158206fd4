#pragma once
/// The legacy scene objects: a model item with its identity, an oriented item with its frame, a
/// geometric item with its geometry, and the entity with children, items, symmetries, clip
/// planes, scale, material, constraint and integer properties.
#include "og_clip_plane.h"
#include "og_constraint.h"
#include "og_geometry.h"
#include "og_material.h"
#include "og_style.h"
#include "og_symmetry.h"
#include "og_values.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace svgeom::OG {

class ModelItem
{
public:
    ModelItem() = default;
    virtual ~ModelItem() = default;
    ModelItem(const ModelItem&) = delete;
    ModelItem& operator=(const ModelItem&) = delete;

    /// The item's legacy type id (25 and 34 view items, 38 a label; others are geometric).
    int GetTypeID() const { return m_nTypeID; }
    void SetTypeID(int id) { m_nTypeID = id; }
    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool on) { m_bVisible = on; }
    const std::string& GetName() const { return m_strName; }
    void SetName(std::string name) { m_strName = std::move(name); }
    const std::string& GetLayerName() const { return m_strLayer; }
    void SetLayerName(std::string name) { m_strLayer = std::move(name); }
    unsigned char GetClientID() const { return m_btClientID; }
    void SetClientID(unsigned char id) { m_btClientID = id; }

private:
    int m_nTypeID = 0;
    bool m_bVisible = true;
    std::string m_strName;
    std::string m_strLayer;
    unsigned char m_btClientID = 0;
};

class OrientedItem : public ModelItem
{
public:
    const Frame& GetFrame() const { return m_frame; }
    void SetFrame(const Frame& frame) { m_frame = frame; }
    bool GetFrameFlag() const { return m_bFrameFlag; }
    void SetFrameFlag(bool on) { m_bFrameFlag = on; }

private:
    Frame m_frame;
    bool m_bFrameFlag = false;
};

class GeometricItem : public OrientedItem
{
public:
    /// The geometry's kind; empty without geometry.
    std::string GetGeometryType() const;
    Geometry* GetGeometry() const { return m_pGeometry.get(); }
    /// Adopts `geometry`, letting go of the one before.
    void SetGeometry(std::unique_ptr<Geometry> geometry) { m_pGeometry = std::move(geometry); }

private:
    std::unique_ptr<Geometry> m_pGeometry;
};

class Entity : public GeometricItem
{
public:
    /// An entity without geometry.
    Entity() = default;
    /// An entity whose geometry is of the kind `typeName` names (`CreateGeometry`).
    explicit Entity(const std::string& typeName);
    /// Deletes the owned children.
    ~Entity() override;

    int GetChildCount(bool recursive) const;
    /// Child `index`, null outside the children.
    Entity* GetChild(int index) const;
    /// Inserts `child` before `index` (appends for -1 or past the end); with `own` the entity
    /// deletes it. Null is ignored.
    void AddChild(Entity* child, int index, bool own);
    /// Adopts `item`; null is ignored.
    void AddItem(ModelItem* item);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    ModelItem* GetItem(int index) const { return m_items[index].get(); }

    /// Each part, created with `create` when the entity has none; null otherwise.
    Symmetries* GetSymmetries(bool create);
    ClipPlaneArray* GetClipArray(bool create);
    void DeleteClipArray() { m_pClipArray.reset(); }
    SVScale* GetScale(bool create);
    MaterialBase* GetMaterial(bool create);
    Constraint* GetConstraint(bool create);

    bool IsTransparent() const { return m_bTransparent; }
    void SetTransparent(bool on) { m_bTransparent = on; }
    /// Whether the entity reports the named state; only "Transparent" is known.
    bool Is(const std::string& state) const;

    /// How the entity is drawn; null when it has no style.
    StyleBase* GetAppearance() const { return m_pAppearance.get(); }
    void SetAppearance(std::unique_ptr<StyleBase> style);

    /// An integer property under a group and a name; `fallback` when it is not set.
    int GetIntProperty(const std::string& group, const std::string& name, int fallback) const;
    void SetIntProperty(const std::string& group, const std::string& name, int value);

private:
    struct Child
    {
        Entity* entity;
        bool owned;
    };
    template <class T>
    static T* Part(std::unique_ptr<T>& part, bool create);

    std::vector<Child> m_children;
    std::vector<std::unique_ptr<ModelItem>> m_items;
    std::unique_ptr<Symmetries> m_pSymmetries;
    std::unique_ptr<ClipPlaneArray> m_pClipArray;
    std::unique_ptr<SVScale> m_pScale;
    std::unique_ptr<MaterialBase> m_pMaterial;
    std::unique_ptr<Constraint> m_pConstraint;
    bool m_bTransparent = false;
    std::unique_ptr<StyleBase> m_pAppearance;
    std::map<std::pair<std::string, std::string>, int> m_intProperties;
};

} // namespace svgeom::OG
