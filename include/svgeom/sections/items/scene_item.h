#pragma once
/// `SceneItem`, the base of everything that can stand in a scene: sections, labels, view points,
/// overlays, measurements and annotations. It carries a name, a layer, a user integer, visibility,
/// a reference count, a parent section, a model, an extension layer of another module, a hash and
/// a client id; modification stamps; persistence; context answers; and the interfaces `IItem`,
/// `IItem_OG`, `ITypeBasic_SV` and `IUserData`.
///
/// An item starts with one reference, the creator's. Its parent and model links are weak.

#include "item_interfaces.h"
#include "svgeom/core/modifiable.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/ref_mgr.h"
#include "svgeom/foundation/base/type_basic_oi.h"
#include "svgeom/foundation/geo2d/elemt.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/meshelem/element_interfaces.h"

namespace svgeom {

class BaseModel;
class CArchive;
class ExportContext;
class MMC;
class ObjectContext;
class ObjectEx;
class PC;
class PCEx;
class SMat;
class Section;
namespace OG {
class Entity;
class ModelItem;
} // namespace OG

class SceneItem : public Elemt, public Modifiable<4>
{
    SVGEOM_DECLARE_SERIAL(SceneItem)

public:
    /// Modification levels of scene objects.
    enum EModsLevel : BYTE
    {
        eModsPresentation = 0, ///< visibility, frame display flag
        eModsFrame = 1,        ///< the frame
        eModsContent = 2,      ///< geometry or other content
        eModsModel = 3,        ///< the model's structure
    };
    /// The element flag that `SetFlag` reports as a content change.
    static constexpr int kFlagContentMark = 4;
    /// The element flag that is set while `SetModifiedFlag` runs from `SetModified`.
    static constexpr int kFlagModifying = 30;
    /// The layer name that hosts may not set.
    static constexpr const char* kReservedLayer = "Default";

    SceneItem();
    explicit SceneItem(OG::Entity& legacy);
    ~SceneItem() override;

    /// An item of another module or a label for a legacy entity, by its legacy type id; null for
    /// any other type.
    static SceneItem* CreateSceneItem(OG::Entity& legacy);
    /// The item that converts a legacy item, null for null or an unknown kind.
    static SceneItem* CloneOG(OG::ModelItem* legacy);
    /// True for the object types of items: 25, 32, 33 and 41.
    static bool IsItem(EObjectType type);

    using Elemt::Copy;
    using Elemt::CopyTo;
    using Elemt::Init;
    using Elemt::PersistXML;
    using Elemt::Serialize;

    /// Visibility, name, layer name and client id.
    void Copy(const SceneItem* src);
    /// The same four values from a legacy item; null is ignored.
    void Copy(OG::ModelItem* legacy);

    // Framework and element slots.
    /// The older object record: only when reading files of version 19 or 20.
    void Serialize(CArchive& ar) override;
    const char* GetName() const override { return m_strName.c_str(); }

    // The item's own virtual slots, in order.
    virtual HRESULT QueryInterface(REFIID iid, void** out);
    virtual ULONG AddRef();
    /// Counts down; at 0 the item is destroyed (`Destruct(this, true)`) and 0 returned.
    virtual ULONG Release();
    /// The equivalent legacy entity; null here.
    virtual OG::Entity* CloneOG();
    /// Visibility, name, layer and client id into a legacy entity; null is ignored.
    virtual void CopyTo(OG::Entity* legacy) const;
    virtual void UpdateTimeModified() {}
    virtual EObjectType GetTypeID();
    /// Visibility and client id of another item; null is ignored.
    virtual void CopyDebugInfo(SceneItem* src);
    /// The element "I" with the item's values (full-elements flag) and its hash in "Hh".
    virtual void PersistXML(PCEx& pc);
    /// Leaves `point` as it is.
    virtual void GetLocation(SMat& point);
    /// The stage-14 block: hidden word, name, parent, user integer, layer name.
    virtual void Serialize(PC& pc, CArchive& ar);
    virtual void OnModified(MMC* record);
    virtual void Init(MMC& record);
    /// Hands the item to the context's export target, when one is attached.
    virtual void Export(ExportContext* context);
    /// The final release: tells the query clients, disposes of the extension layer and, with
    /// `destroy`, deletes the item.
    virtual void Destruct(void* client, bool destroy);
    /// Leaves the parent section; the parent link is cleared.
    virtual void Detach();
    /// Leaves the parent section and drops a reference.
    virtual void DeleteItem();
    /// Codes 15 (outermost item of differing visibility) and 37 (not a geometric object).
    virtual void GetContext(ObjectContext& context);
    /// Stores the visibility; a change stamps the presentation level.
    virtual void SetVisible(bool visible);
    virtual bool IsVisibleVirt() const { return m_bVisible; }

    // Identity and links.
    const CString& GetNameString() const { return m_strName; }
    /// A different name is stored and marks the item modified for saving.
    void SetName(const CString& name);
    const CString& GetLayerName() const { return m_strLayer; }
    Section* GetParent() const { return m_pParent; }
    void SetParent(Section* parent) { m_pParent = parent; }
    BaseModel* GetModel() const { return m_pModel; }
    void AttachModel(BaseModel* model) { m_pModel = model; }
    /// The item's own model, else the first model up the parent chain; null when none.
    BaseModel* GetModel2() const;
    DWORD GetHash() const { return m_dwHash; }
    void SetHash(DWORD hash) { m_dwHash = hash; }
    BYTE GetClientID() const { return m_btClientID; }
    void SetClientID(BYTE id) { m_btClientID = id; }
    std::int32_t GetUserData() const { return m_nUserData; }
    ULONG GetRefCount() const { return m_nRefCount; }
    bool IsModifiedPersist() const { return m_bModifiedPersist; }
    bool IsVisible() const { return m_bVisible; }

    /// Sets an element flag; a change of flag 4 is a content change.
    void SetFlag(int flag, bool on);
    /// Stamps `level` and every lower level, here and on the model; from level 2 on also the
    /// element's modified flag, with flag 30 set while that runs.
    void SetModified(BYTE level);
    /// Marks the item modified for saving, then its content changed.
    void SetModifiedEx();
    std::size_t GetStorageSizeUpperEstim() const { return 2 * m_strLayer.size() + 8; }
    /// The interface `iid` of the item, or null; a reference is added as `QueryInterface` adds it.
    void* GetInterface(REFIID iid);

    /// The setter counterpart of a context query: codes 7, 8 and 39.
    void Set(ObjectContext& context);

    // Query clients and extension layer.
    void AddQueryClient(IQueryClient* client);
    void RemoveQueryClient(IQueryClient* client);
    /// Drops `client` from the query clients, then counts down; at 0 the item is destroyed with
    /// `client` as the one on whose behalf it goes.
    ULONG Release(void* client);
    /// Replaces the extension layer; false when it was the current one or is null.
    bool AttachExLayer(ObjectEx* layer);
    /// Lets the layer go: its owner is cleared and, with `release`, its reference dropped.
    void DetachExLayer(bool release);
    /// Stores a layer without any reference work.
    void SetExLayer(ObjectEx* layer) { m_pExLayer = layer; }
    ObjectEx* GetEx() const { return m_pExLayer; }
    /// Whether the layer is held by value; there must be a layer.
    bool IsByValExLayer() const;

    // Older archive forms.
    /// Stage 10 the hidden word, stage 13 the user integer and layer name.
    void SerializeSchema19(PC& pc, CArchive& ar);
    /// Parent reference and name, then the element's own record.
    void SerializeSchema19(CArchive& ar);

    // Forwarding targets of the nested interface parts.
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

protected:
    /// The stage-10 block: the hidden word (0 shown, 1 hidden); files before version 10 show the item.
    void SerializeHiddenWord(CArchive& ar);
    /// The stage-13 block: the user integer and the layer name, read from files of version 13 on.
    void SerializeUserDataBlock(CArchive& ar);
    /// The initial values of the fields.
    void Construct();
    /// Disposes of the extension layer: a by-value layer is deleted, another detached and released.
    void DisposeExLayer();

    class XUserData : public InterfacePart<SceneItem, IUserData>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetData(DWORD_PTR* data) override;
        HRESULT SetData(DWORD_PTR data) override;
        HRESULT GetLayerName(BSTR* name) override;
        HRESULT SetLayerName(const char* name) override;
        /// The model's plain access to the layer name, without the reserved-name test.
        const CString& GetLayerName() const { return m_pOwner->m_strLayer; }
        void SetLayerName(const CString& name) { m_pOwner->m_strLayer = name; }
    };
    class XItem : public InterfacePart<SceneItem, IItem>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetVisibleFlag(short* visible) override;
        HRESULT SetVisible(short visible) override;
        HRESULT GetName(BSTR* name) override;
        HRESULT SetName(const char* name) override;
        HRESULT GetParent(IItem** parent) override;
        HRESULT IsSelected(short* selected) override;
        HRESULT SetModified() override;
    };
    class XTypeBasic_SV : public InterfacePart<SceneItem, ITypeBasic_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetTypeID(int* id) override;
        HRESULT GetTypeName(int id, BSTR* name) override;
        HRESULT Reserved() override;
    };
    class XItem_OG : public InterfacePart<SceneItem, IItem_OG>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT IsVisible(short* visible) override;
        HRESULT SetVisible(short visible) override;
        HRESULT GetName(BSTR* name) override;
        HRESULT SetName(const char* name) override;
        HRESULT IsEntity(short* entity) override;
    };

public:
    XUserData m_xUserData{this};
    XItem m_xItem{this};
    XTypeBasic_SV m_xTypeBasic_SV{this};
    XItem_OG m_xItem_OG{this};

protected:
    // A section list borrows the visible and persist-modified flags as marks, and gives them back
    // untouched by any stamp.
    friend class SectionList;

    RefMgr m_refMgr;
    CString m_strName;
    std::int32_t m_nUserData = 0;
    CString m_strLayer;
    ULONG m_nRefCount = 1;
    bool m_bVisible = true;
    bool m_bModifiedPersist = false;
    Section* m_pParent = nullptr;
    BaseModel* m_pModel = nullptr;
    ObjectEx* m_pExLayer = nullptr;
    DWORD m_dwHash = 0;
    BYTE m_btClientID = 0;
};

} // namespace svgeom
