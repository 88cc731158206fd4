#pragma once
/// The document of the library: an ordered list of top-level sections (each the root of a section
/// tree), the scene items and view points that belong to no section, the clip planes that its
/// sections share, the current section, the clients told of its changes, and the attachment points
/// of other modules.
///
/// The model holds one reference on each section, item and view point that it lists; what adds
/// (`AddSection`, `AddItem`) adopts the caller's reference. Links from a section to its model are
/// weak: every removal clears the removed section's model, parent and the model's own pointers to
/// it.

#include "base_model.h"
#include "data_source_interface.h"
#include "layers_interface.h"
#include "model_ex_interface.h"
#include "model_exception.h"
#include "model_interfaces.h"
#include "model_private_interface.h"
#include "std_shape_interface.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/modifiable.h"
#include "svgeom/foundation/base/notify_server.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/containers/ptr_list_base.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/containers/z_ptr_array.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "svgeom/mesh/interfaces/mesh_mods_interface.h"
#include "svgeom/sections/items/item_interfaces.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/section_interfaces.h"
#include "top_level_watcher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace svgeom {

class BoxEx;
class C3DSection;
class CFile;
class CSectSOR;
class ClipPlane;
class ContextProjection;
class GraphicsGateway;
struct INotify;
class Lineal;
class MFrame;
class MMC;
class ModelMergeIndex;
class Mesh;
class MeshSection;
class ObjectContext;
class ObjectEx;
class QC;
class RangeR1;
class RecordSet;
class Rectangle3D;
class RefObj;
class SceneItem;
class Section;
class Section2D;
class SectInfoEx;
class SectionList;
class SegmentStripSection;
class SVObject;
class TextureBase;
class TWBlob;
class ViewPoint;
struct IStream;
struct IUnknown;
class GeometryException;
enum ECommand : std::int32_t;
enum EFlagState : std::int32_t;
enum ESectType : std::int32_t;

namespace OG {
class Model;
}

class Model : public BaseModel, public Modifiable<4>
{
    SVGEOM_DECLARE_SERIAL(Model)
public:
    /// The three index spaces of `GetCount` and `GetItem`.
    enum EScItemType : std::int32_t
    {
        eScItemSections = 0,
        eScItemViewPoints = 1,
        eScItemItems = 2,
        eScItemItemsAndViewPoints = 3,
    };

    /// Slots of the dynamic-property table.
    enum EDynamicProps : std::int32_t
    {
        eDynPropFlatSections = 0, ///< every section in flat order
    };
    static constexpr int kDynamicPropCount = 1;

    /// The file extension of model files, "glm" unless the host changes it.
    static CString m_strDefaultExt;
    /// Replaces the default extension with `ext` unless it is null or empty.
    static void SetDefaultExt(char* ext);

    Model();
    /// Takes the entities, shared clip planes and view points of a legacy model.
    explicit Model(OG::Model& legacy);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model() override;

    using BaseModel::Init;
    using BaseModel::Serialize;

    // Lifetime and attachments.
    /// The fields at their initial values; registers the model with the module object.
    void Construct();
    /// Attaches the geometry-extension layer and makes the model its owner; the layer attached
    /// before loses its owner and is not released. The same layer again does nothing.
    void AttachExLayer(ObjectEx* layer);
    /// The same for the other module's extension layer.
    void AttachExLayerVO(ObjectEx* layer);
    void DetachExLayer(bool release);
    ObjectEx* GetEx(bool create);
    bool IsByValExLayer() const;
    ObjectEx* GetModelVO() const { return m_pExLayerVO; }
    void AttachModelExInterface(IModelEx* modelEx);
    RefObj* GetDataContext() const { return m_pDataContext; }
    int GetStorageSizeUpperEstim();
    bool GetDrawAxisFlag() const { return m_bDrawAxis; }
    void SetDrawAxis(bool on) { m_bDrawAxis = on; }
    bool IsMainModel() const { return m_bMainModel; }
    void SetMainModel(bool main) { m_bMainModel = main; }
    void SetCurSectPersistent(Section* section) { m_pCurSectPersistent = section; }
    Section* GetCurSectPersistent() const { return m_pCurSectPersistent; }
    virtual void* GetLight() { return nullptr; }

    // Counts and access.
    int GetSectCount(bool withChildren) const;
    Section* GetSection(int index) const;
    Section* GetSection(const CArray<int>& path) const;
    /// Section `index` when it is a surface section, else null; defined with the surface sections.
    Section2D* Get2DSection(int index) const;
    int GetCount(EScItemType type) const;
    SceneItem* GetItem(int index, EScItemType type) const;
    SceneItem* GetItem(int index) const;
    int GetItemCount() const;
    bool IsEmpty() const;
    bool IsValid() const;
    int GetSerializableCount(ESchema2 stage) const;
    /// The top-level slots; they change only through the model, which keeps an index of them.
    const CZPtrArray<Section>& GetSections() const { return m_arrSections; }
    CTypedPtrArray<CObArray, SceneItem*>& GetItems() { return m_arrItems; }
    CTypedPtrArray<CObArray, ViewPoint*>& GetViewPoints() { return m_arrViewPoints; }

    // Finding.
    int FindSection(Section* section, bool deep) const;
    Section* FindSection(const CString& name) const;
    int FindViewPoint(const CString& name) const;

    // Flat lists.
    void ListSectionsFlat(CPtrArray* out) const;
    void ListItemsFlat(CPtrArray* out, bool withSections) const;
    int ListSections(CTypedPtrList<CObList, Section*>& list) const;

    // Adding sections and items.
    /// The index of `AddSection` that appends after the last slot.
    static constexpr int kAppendSection = -1;
    virtual int AddSection(Section* section, int index);
    int AddSection(Section* section, int index, bool makeCurrent);
    int AddSectionCore(Section* section, int index, bool makeCurrent, bool unused);
    int AddSectionEx(Section* section);
    /// Adds `section` as the last child of `parent` (as a top-level section without one) and, with
    /// `init`, initialises it. False, with nothing changed, for null, for a section that the model
    /// lists already and when the parent refuses the child (the section itself or its ancestor).
    bool AddSectionEx(Section* section, Section* parent, bool init);
    bool AddSectionEx(Section* section, bool toCurrent, bool init);
    bool AddSections(Model& other, bool addRef);
    int NewSection(const CRuntimeClass* cls, int index);
    Section* NewSection(SectInfoEx* info);
    /// Puts `section` into slot `index`; the section there before is neither released nor
    /// detached. A section that the model lists in another slot or below a section is refused and
    /// nothing changes. Throws `std::invalid_argument` for an index outside the array.
    void SetSection(int index, Section* section);
    void Add(SceneItem* item);
    int AddItem(SceneItem* item, bool notify);
    SceneItem* AddNewItem(EObjectType type);
    void Detach(SceneItem* item);
    void DetachCurSection();

    // The current section.
    Section* GetCurSection() const { return m_pCurSect; }
    int GetCurSectInd() const;
    void SetCurSection(Section* section);
    void SetCurrentSection(int index);
    bool SetCurrentSection(const CArray<int>& path);
    bool UpdatePropertyCurSect();

    // View points.
    int GetDefaultViewPoint() const;
    ViewPoint* GetDefaultViewPoint2() const;
    bool GetDefaultViewPoint(BoxEx& box) const;
    void SetDefaultViewPoint(int index);
    void SetSelected(ViewPoint* viewPoint, bool on);

    // Shared clip planes.
    void ListClipPlane(ClipPlane* plane);
    void DetachClipPlane(ClipPlane* plane);
    CTypedPtrList<CPtrList, ClipPlane*>& GetSharedClipPlanes();
    void UpdateState();
    void UpdateStateMin();

    // Notifications and modification.
    void RegisterClient(INotify* client, DWORD mask);
    void EnableNotifications(bool on);
    void Notify(DWORD code, MMC* record = nullptr);
    void SetModifiedFlag(bool on);
    void SetModifiedEx();
    void SetModifiedForPresentation(BYTE level);
    void SetPersistModifiedFlag(bool on);
    bool IsModified() const;
    void UpdateModifiedPersist();
    bool Update();
    void UpdateTimeModified(bool unused);
    /// Passes `changed`'s modification on across its edges, then rebuilds the meshes of the other
    /// top-level surface sections (only the modified ones when `changed` is given), each made
    /// current for it; defined with the surface sections.
    void UpdateMesh(Section2D* changed, EAspect aspect);
    void UpdateGeomResolution();

    // Broadcasts to the sections.
    void AttachView(SVObject* view);
    void ClearExceptions();
    const GeometryException* GetException() const;
    void SetClientID(BYTE id);
    void SetTransparent(bool on);
    void ShowAll(bool show, bool keepCurrent);
    void SetFlagAll(int flag, bool on, bool third);
    int GetStateFlag(EFlagState flag) const;
    void SetStateFlag(EFlagState flag, int value);
    void SetStateFlagAll(EFlagState flag, int value);
    void Reset() override;
    void Reset(MMC* record);
    void SetLocalFrames(bool local, bool keepCurrent);

    // Geometry queries.
    bool GetDimensions(Box& box, bool visibleOnly) override;
    virtual double GetMaxDimens();
    void GetOrientedBoundingBox(BoxEx& box, bool visibleOnly, bool mirrorZ);
    RangeR1 GetPrizmIntersectionRange(Rectangle3D& rect, double depth);
    bool IsLineIntersectionBBoxes(Lineal& line, Section* except);
    bool IsClosedSurface() override;
    void Project(MFrame& frame, CPtrList& projections, ContextProjection* ctx);

    // Merge, replication, export, messages and dumps.
    void Merge(Model* other, bool init);
    void CopyState(Model* other);
    void Replicate(Model& other, bool keepIds);
    void ReplicateEx(Model& other, QC* record);
    Section* AddReplica(Section* section);
    void CopyTo(OG::Model& legacy);
    /// Reports a formatted message to the owner window; without one it throws `CModelExeption`.
    void Message(const char* prefix, const char* format, ...);
    Section* Display(IUnknown* object, bool unused);
    void Pr();
    void Dump(bool lock);
    void DumpDbg(bool a, bool b);

    // Removal, replacement, joins and split.
    int DeleteSection(int index, bool setNext, bool notify, bool removeChildren);
    int DeleteSection(Section* section, bool setNext, bool notify, bool removeChildren);
    void DeleteSections(SectionList& list);
    void Delete(TWPtrListBase<SceneItem>* list);
    void DeleteNonGeom(TWPtrListBase<SceneItem>& list);
    void DeleteItem(SceneItem* item, bool removeChildren);
    void DeleteItemCore(SceneItem* item, bool notify);
    int DeleteAll(EObjectType type, int level);
    void DeleteAll(const CRuntimeClass* cls);
    void DeleteDerivedItems();
    void BeginDump();
    void RemoveSection(Section* section, bool release, bool setNext);
    void RemoveCurSect(bool release);
    void RemoveSections();
    /// Removes and releases the top-level sections of class `cls` (or derived); none stays current.
    void RemoveSections(const CRuntimeClass* cls);
    void RemoveSections2(ObjectContext& ctx);
    void RemoveAll() override;
    void DetachSections();
    /// Deletes `old` and adds `replacement` in its place, adopting the caller's reference: the
    /// result of the adding. 0 when both are the same; -1, with nothing changed, for a null or
    /// unknown `old` and for a replacement that this model lists already (`old`'s own children
    /// included).
    int ReplaceSection(Section* old, Section* replacement, bool makeCurrent);
    bool SwapSections(int index);
    /// The one watcher told of every section that leaves the top level; null for none. Not owned:
    /// a watcher that goes first sets null.
    void SetTopLevelWatcher(TopLevelWatcher* watcher) { m_pTopLevelWatcher = watcher; }
    /// Lets go of a section and its subtree as they leave this model: the current and stored
    /// current sections within it, the structure caches, and the subtree's model link. Nothing is
    /// released or notified.
    void ForgetSection(Section* section);
    /// Whether `section` is listed at the top level of this model.
    bool IsTopLevel(const Section* section) const;
    bool CanEdit(ECommand command) const;
    void JoinCurSection(Section* target, bool targetBecomesCurrent);
    void JoinToCur(SceneItem* item, bool keep);
    bool SplitCurSection();
    bool ExecuteCommand(MMC* command);

    // Commands, context queries, properties and initialisation.
    bool Execute(QC& record) override;
    void GetContext(ObjectContext& ctx);
    void Set(ObjectContext& ctx);
    void ClearSelection();
    HRESULT GetProperty(char* name, IUnknown** out) override;
    HRESULT SetProperty(char* name, IUnknown* value) override;
    void UpdateProperty(EAttributeSet set, bool flag);
    CObject* GetDynamicProperty(EDynamicProps prop, bool refresh);
    void ResetDynamicProperty(EDynamicProps prop);
    void Init(bool flag) override;
    virtual int Init(HDC dc, HGLRC rc, GraphicsGateway* gateway);
    virtual void InitDefaultGeometry();
    /// Whether new standard shapes join the model.
    bool GetStdShapeFlag() const { return m_xStdShape.m_bAddToModel; }

    // Interface identity; the nested parts forward here.
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

    // Model files: loading, saving and recognition.
    void Serialize(CArchive& ar) override;
    void Serialize(CArchive& ar, PC* pc);
    void Serialize(PC& pc, CArchive& ar);
    void SerializeViewPoints(PC& pc, CArchive& ar);
    bool Load(const CString& path, bool keepInit, bool lock);
    bool Load(const CString& path, bool keepInit);
    bool LoadCore(const CString& path, bool keepInit);
    /// `LoadCore` with every exception turned into false.
    bool LoadCore2(const CString& path, bool keepInit);
    bool LoadCore3(const CString& path, bool keepInit);
    /// The default extension of model files.
    static const char* GetDefaultExt();
    static CString GetDefaultExtLowerCase();
    /// Whether the path's extension is "glm" or the default extension, in any case.
    static bool IsDefaultExtension(const CString& path);
    /// Whether the file carries the marker of a model archive; undetermined when it cannot be read.
    static ETri IsGlmFormat(const CString& path);
    static bool IsGlmFormat(const TWBlob& blob);
    bool Persist(CFile& file, int bufferSize, bool storing, PC* pc);
    bool Persist(CFile& file, bool storing, PC* pc);
    bool Persist(const CString& path, bool storing, PC* pc);
    bool Persist(TWBlob& blob, bool storing, int option);
    bool Persist(void* block, std::size_t size, bool storing);
    bool Persist(IStream* stream, bool storing);
    bool PersistCore(const CString& path, bool storing, PC* pc);
    bool PersistEx(const CString& path, bool storing);
    static void PersistMesh(const char* path, bool storing, Mesh& mesh);
    CString SaveToTempFile(int option);

    /// The model's cached blob (its raw user data); with `create` a new empty one when it has
    /// none, else null then. The model owns it.
    TWBlob* GetRawUserData(bool create);

    /// The query client that the model registers on each section it lists, so that it hears of the
    /// section's final release.
    IQueryClient* GetQueryClient() { return &m_xQueryClient; }

    /// The standard shapes. The part builds sections of the kinds above the model, so its methods
    /// are defined with the section types.
    class XStdShape : public InterfacePart<Model, IStdShape>
    {
    public:
        using InterfacePart::InterfacePart;
        /// The part itself for its own id and for `IUnknown`; every other id goes to the model.
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Cylinder(double r0, double r1, double h, ISection** out) override;
        HRESULT Disk(double r0, double r1, ISection** out) override;
        HRESULT Sphere(double r, ISection** out) override;
        HRESULT Box(double a, double b, double c, ISection** out) override;
        HRESULT Torus(double R, double r, ISection** out) override;
        HRESULT Triangle(TWPoint* p0, TWPoint* p1, TWPoint* p2, ISection** out) override;
        HRESULT Polygon(TWPoint* p0, TWPoint* p1, TWPoint* p2, TWPoint* p3, ISection** out) override;
        HRESULT Line(TWPoint* p0, TWPoint* p1, ISection** out) override;
        HRESULT Circle(double r, ISection** out) override;
        HRESULT Rectangle(double a, double b, ISection** out) override;
        HRESULT LineInf(TWPoint* p, TWVect* v, short ray, ISection** out) override;
        HRESULT Ellipse(double a, double b, ISection** out) override;

        // The creators of the shapes that other builders share. Each answers a new bare section
        // (neither named, initialised nor added) that the caller owns, or null.

        /// The lofted box [0, a] × [0, b] from axial position 0 to c; null unless every size
        /// exceeds `kMinSize`.
        static C3DSection* CreateBox(double a, double b, double c);
        /// The twelve edges of the box [0, a] × [0, b] × [0, c] as a polyline of two face loops and
        /// four sides; null unless every size exceeds `kMinSize`.
        static SegmentStripSection* CreateBoxWireFrame(double a, double b, double c);
        /// The revolution of the profile (h, r1), (0, r0); for a negative h of (0, r0), (h, r1), so
        /// that it faces outward.
        static CSectSOR* CreateCylinder(double r0, double r1, double h);
        /// The flat ring between the radii r0 and r1 at axial position 0.
        static CSectSOR* CreateDisk(double r0, double r1);
        /// The sphere of radius r about the origin; r is not checked.
        static CSectSOR* CreateSphere(double r);
        /// The triangles (p0, p1, p2) and (p0, p2, p3); null for a null point. Folded sharply, the
        /// second triangle keeps its own normal at the corners p0 and p2 of the fold.
        static MeshSection* CreatePolygon(TWPoint* p0, TWPoint* p1, TWPoint* p2, TWPoint* p3);
        /// The rectangle [0, a] × [0, b] in the plane z = 0.
        static MeshSection* CreateRectangle(double a, double b);

        /// The least size of a sphere, torus or ellipse; a box's sizes must exceed it.
        static constexpr double kMinSize = 1e-10;

    private:
        friend class Model;
        /// Names the new section "New " + `shapeWord`, initialises it, adds it to the model while
        /// the flag is set, hides its frames and hands out its section interface. A section whose
        /// initialisation fails is released, its failure on the error list: 0x0801A001.
        HRESULT AddSection(Section* section, const char* shapeWord, ISection** out);

        /// New shapes join the model.
        bool m_bAddToModel = true;
    };

protected:
    void OnInternalNotify(void* info, DWORD code);

private:
    // The model archive and the model-file layer (files/).
    void StoreArchive(CArchive& ar, PC* pc);
    void LoadArchive(CArchive& ar, PC* pc);
    void LoadObjectPart(CArchive& ar);
    /// Throws `CArchiveException` unless the legacy reading came to the archive's end with a model
    /// that holds a section, an item or a view point.
    void RefuseUnlessWholeLegacyModel(const CArchive& ar) const;
    void LoadItems(CArchive& ar);
    void SerializeStages(PC& stage, CArchive& ar, std::span<const ESchema2> stages);
    void StoreLateSections(CArchive& ar);
    void LoadLateSections(CArchive& ar);
    void SerializeViewPointArray(PC& pc, CArchive& ar);
    /// The archive into the file, without touching the modified flags; false with a message on failure.
    bool WriteArchive(CFile& file, int bufferSize, PC* pc);
    /// The archive from the file; on failure the model gets back what it held before.
    bool ReadArchive(CFile& file, int bufferSize, PC* pc);
    /// The model in archive form; none when it cannot be written.
    std::optional<std::vector<BYTE>> TakeSnapshot();
    void RestoreSnapshot(const std::optional<std::vector<BYTE>>& snapshot, bool wasModified);
    /// Saves to `path` through a replacing file; `encrypted` puts the archive through the password's
    /// cipher in memory first. False with a message that names what failed.
    bool StoreCore(const CString& path, PC* pc, bool encrypted);
    /// Loads a regular file at `path` (or below the last install path); `encrypted` deciphers it in
    /// memory first. A pipe, a device or a folder is refused without being read.
    bool LoadCoreFile(const CString& path, PC* pc, bool encrypted);
    /// Tells the boundary-representation module of a native save or load.
    void SendBrepPersist(bool storing, const CString& path, PC& pc);

private:
    /// Slot 0 of `XModel`, `XModel2`, `XMetrics`, `XMeshMods`, `XLayers`, `XDataSource` and
    /// `XSVStack`: the part's own id gives the part, every other id goes to the model.
    template <typename I>
    class RoutedPart : public InterfacePart<Model, I>
    {
    public:
        using InterfacePart<Model, I>::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override
        {
            return this->m_pOwner->template QueryOwnOrModel<I>(this, iid, out);
        }
    };

    class XModel : public RoutedPart<IModel>
    {
    public:
        using RoutedPart::RoutedPart;
        HRESULT GetSectionCount(LONG* count) override;
        HRESULT Save(char* path) override;
        HRESULT GetSection(LONG index, IUnknown** out) override;
        HRESULT Update() override;
        HRESULT Reserved(LONG unused) override;
        HRESULT GetItemCount(LONG* count) override;
        HRESULT GetItem(LONG index, IUnknown** out) override;
    };

    class XModel2 : public RoutedPart<IModel2>
    {
    public:
        using RoutedPart::RoutedPart;
        HRESULT GetCurSection(IUnknown** out) override;
        HRESULT SetCurSection(IUnknown* section) override;
        HRESULT RemoveAll() override;
        HRESULT Add(IUnknown* section) override;
        HRESULT FindItem(const ModelFindKey* key, IUnknown** out) override;
        HRESULT AddNewItem(LONG type, IUnknown** out) override;
        HRESULT Display(IUnknown* object, VARIANT_BOOL flag, IUnknown** out) override;
        HRESULT Remove(IUnknown* item) override;
        HRESULT GetSect(LONG index, IUnknown** out) override;
        HRESULT FindSection(IUnknown* section, VARIANT_BOOL deep, LONG* index) override;
        HRESULT Detach(IUnknown* item) override;
        HRESULT JoinCurSection(IUnknown* section, VARIANT_BOOL flag) override;
        HRESULT JoinToCur(IUnknown* item, VARIANT_BOOL flag) override;
        HRESULT AddCopy(IUnknown* section, IUnknown** out) override;
        HRESULT DeleteAll(LONG type, VARIANT_BOOL flag, LONG* count) override;
        HRESULT GetName(BSTR* name) override;
        HRESULT SetName(char* name) override;
        HRESULT AddItem(IUnknown* item) override;
    };

    /// The top-level sections as `IArray`.
    class XArray : public InterfacePart<Model, IArray>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(int* count) override;
        HRESULT GetAt(int index, IUnknown** item) override;
        HRESULT InsertAt(int index, IUnknown* item) override;
        HRESULT RemoveAt(int index) override;
        HRESULT Add(IUnknown* item) override;
        HRESULT Find(IUnknown* item, int* index) override;
        HRESULT RemoveAll() override;
    };

    /// The model's items as `IArray2`, the property "Items".
    class XArrItems : public InterfacePart<Model, IArray2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetAt(LONG index, VARIANT* value) override;
        HRESULT InsertAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAt(LONG index) override;
        HRESULT Add(VARIANT* value) override;
        HRESULT Find(VARIANT* value, LONG* index) override;
        HRESULT InsertNew(LONG type, LONG index) override;
        HRESULT SetCount(LONG count) override;
        HRESULT SetAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAll() override;
    };

    /// The model's items as `IArray2`, the property "ItemArray"; cuts and clears notify.
    class XItems : public InterfacePart<Model, IArray2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetAt(LONG index, VARIANT* value) override;
        HRESULT InsertAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAt(LONG index) override;
        HRESULT Add(VARIANT* value) override;
        HRESULT Find(VARIANT* value, LONG* index) override;
        HRESULT InsertNew(LONG type, LONG index) override;
        HRESULT SetCount(LONG count) override;
        HRESULT SetAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAll() override;
    };

    /// Hears of the final release of the sections and items that the model lists.
    class XQueryClient : public InterfacePart<Model, IQueryClient>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT OnAfterQuery(REFIID iid, void** out, HRESULT status) override;
        HRESULT OnDelete(SceneItem* object, IQueryClient* sender) override;
    };

    class XMetrics : public RoutedPart<IMetrics>
    {
    public:
        using RoutedPart::RoutedPart;
        HRESULT Distance(IUnknown* other, LONG param, LONG* result, double* distance) override;
        HRESULT GetDimensions(double* lower, double* upper) override;
        HRESULT GetPointLocation(double* point, LONG* location) override;
        HRESULT IsClose(IUnknown* other, double tolerance, LONG param, VARIANT_BOOL* close) override;
    };

    class XModelEx : public InterfacePart<Model, IModelEx>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Load(char* path) override;
        HRESULT Save(char* path) override;
        HRESULT LoadEx(char* path, LONG unused) override;
        HRESULT SaveEx(char* path, IUnknown* object) override;
        HRESULT LoadFromBuffer(SAFEARRAY** buffer, LONG option) override;
        HRESULT SaveToBuffer(SAFEARRAY** buffer, LONG option) override;
        HRESULT SetPersistModified(VARIANT_BOOL modified) override;
        HRESULT IsModified(VARIANT_BOOL* modified) override;
    };

    /// Of the mesh edits the model serves only the repair of normals, for all its sections.
    class XMeshMods : public RoutedPart<IMeshMods>
    {
    public:
        using RoutedPart::RoutedPart;
        HRESULT SetVertexCoords(POSITION pos, double x, double y, double z) override;
        HRESULT SetNormal(POSITION pos, double x, double y, double z) override;
        HRESULT FixupNormals(double a, double b) override;
        HRESULT Offset(double d) override;
        HRESULT Clear() override;
        HRESULT ClearLayer(LONG n) override;
        HRESULT Begin() override;
        HRESULT End(LONG mode) override;
        HRESULT SwapOrientation() override;
        HRESULT ToLocal(IUnknown* frame) override;
        HRESULT ToGlobal(IUnknown* frame) override;
    };

    class XLayers : public RoutedPart<ILayers>
    {
    public:
        using RoutedPart::RoutedPart;
        HRESULT SetAllVisible(char* layer, VARIANT_BOOL visible) override;
        HRESULT GetAllVisible(char* layer, VARIANT_BOOL* uniform, LONG* anyVisible) override;
        HRESULT GetCount(char* layer, LONG* count) override;
        HRESULT EnumLayers(IUnknown** table) override;
        HRESULT GetItems(char* layer, IUnknown** array) override;
    };

    class XDataSource : public RoutedPart<IDataSource>
    {
    public:
        using RoutedPart::RoutedPart;
        HRESULT GetTable(LONG unused, IUnknown** table, VARIANT_BOOL* exists) override;
        HRESULT CreateTable(LONG unused) override;
        HRESULT DropTable(LONG unused) override;
    };

    /// Saves and restores the state of every top-level section.
    class XSVStack : public RoutedPart<ISVStack>
    {
    public:
        using RoutedPart::RoutedPart;
        HRESULT Push(LONG what) override;
        HRESULT Pop(LONG what) override;
    };

    class XModelPrivate_SV : public InterfacePart<Model, IModelPrivate_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT RegisterClient(INotify* client, DWORD mask) override;
    };

    /// The part itself for its own id; every other id goes to the model.
    template <typename I>
    HRESULT QueryOwnOrModel(I* part, REFIID iid, void** out)
    {
        if (!out) {
            return status::kBadArgument;
        }
        if (iid == I::kIid) {
            *out = part;
            part->AddRef();
            return status::kOk;
        }
        return QueryInterface(iid, out);
    }
    /// Hands out `part` with a reference on the model.
    HRESULT HandOutPart(IUnknown* part, void** out);
    /// Slot 0 of the two item arrays: `IArray2` and `IUnknown` give the part, every other id goes
    /// to the model.
    HRESULT QueryItemsPart(IArray2* part, REFIID iid, void** out);
    /// Routing of the ids that no nested part answers.
    HRESULT QueryDataContext(REFIID iid, void** out);
    HRESULT QueryModule(const GUID& module, REFIID iid, void** out);
    HRESULT QueryPart(REFIID iid, void** out);
    HRESULT QueryOther(REFIID iid, void** out);
    /// A section of this library's interface argument, or null.
    static Section* SectionOf(IUnknown* unknown);
    static SceneItem* SceneItemOf(IUnknown* unknown);
    /// A section handed out through the shared section id.
    static HRESULT HandOutSection(Section* section, IUnknown** out);
    static HRESULT HandOutItem(SceneItem* item, IUnknown** out);
    /// An entry of the item arrays at `index`, which adopts a reference to `item`.
    void ListItemAt(int index, SceneItem* item, bool registerClient);
    /// Drops the reference of an entry just removed; an item no longer listed forgets the model.
    void ReleaseUnlistedItem(SceneItem* item);
    /// Cuts the items to `count` entries, releasing each one cut off.
    void CutItems(int count);
    /// `ISVStack::Push(0)` or `Pop(0)` of every top-level section.
    void StackTopLevelFrames(bool push);
    /// Whether a section or item is listed here (sections in any tree of the model).
    bool IsListedObject(const SceneItem* object) const;
    /// Whether a section or item belongs to another model or to a tree that this model does not
    /// list: an interface call must not take it over.
    bool IsForeign(const SceneItem* object) const;

    void InsertSectionLoading(Section* section, int index);

    // Changes of the section array, which keep the slot index (membership and empty slots).
    /// Lists `section` as held by slot `index`; a null section counts an empty slot.
    void IndexSlot(const Section* section, int index);
    /// Unlists the section of a slot that is emptied or taken out, telling the watcher.
    void UnindexSlot(const Section* section);
    void SlotAppend(Section* section);
    void SlotInsert(int index, Section* section);
    void SlotSet(int index, Section* section);
    void SlotRemove(int index);
    /// Exchanges the slots `index` and `index + 1`.
    void SlotSwap(int index);
    void SlotClear();
    /// After the array was read or changed as a whole (an archive that reads it, `AddSections`);
    /// `UpdateStateMin` calls it after a load.
    void RebuildSlotIndex();
    /// The slot of a top-level section, −1 for another.
    int FindTopLevel(const Section* section) const;
    bool AreCurrentMarksClean() const;
    /// Makes `section` current; with `marksClean` only the trees of the former and the new current
    /// section are marked again, the others being known to hold no current mark.
    void MarkCurrent(Section* section, bool marksClean);
    void KeepCurrentMarks();
    /// The top-level section of `section`'s tree when this model lists it, else null.
    Section* ListedRoot(Section* section) const;
    /// `ReplaceSection` for a top-level section, in its slot.
    int ReplaceInSlot(int index, Section* replacement, bool makeCurrent);
    /// Whether adding `section` would list it a second time.
    bool IsListed(const Section* section) const;
    /// Whether the current section is `section` or lies in its tree.
    bool IsCurrentWithin(Section* section) const;
    /// The removal notification with `section` as its element.
    void NotifyRemoved(Section* section);
    void AttachSection(Section* section);
    /// After a removal: `next` becomes current with `setNext`, none without, when the current
    /// section was in the removed tree.
    void ChooseCurrentAfterRemoval(bool wasCurrent, bool setNext, Section* next);
    /// Empties what the structure derives: shared planes, flat list, extent.
    void ResetStructureCaches();
    Section* TakeLastSection();
    int FindItemIndex(const SceneItem* item) const;
    int FindViewPointIndex(const SceneItem* item) const;
    /// A section of the wanted kind for `DeleteAll`, or an item of the wanted type.
    int DeleteAllSections(QC& record, ESectType kind, int level);
    int DeleteAllItems(EObjectType type);
    /// Whether the current section would take `item`; asked before the item leaves any list.
    bool CanJoinToCur(SceneItem* item) const;
    void UnlistForJoin(SceneItem* item);
    /// Takes a top-level section out whose last reference is going.
    void UnlistDyingSection(Section* section);
    /// Asks the sections once for the textures that their materials reference.
    void CollectTextureReferences();
    /// No sections and no items: the extents are the unit box.
    bool IsEmptyOfGeometry() const;
    /// The section of this model that a merge replaces with `source`, or null.
    Section* FindMergeMatch(Section& source, const ModelMergeIndex& hashes);
    /// Takes one section of another model over; false when it was not taken.
    bool MergeOne(Section& source, bool init, ModelMergeIndex& hashes);
    static Section* FindFlatByToken(const CPtrArray& flat, const CString& token);
    /// The registered section class whose user name is `name`, or null.
    static const CRuntimeClass* SectionClassByUserName(const CString& name);
    void ReleaseItemsAndViewPoints();
    /// Appends a section for each legacy entity that makes one and lists their shared planes.
    void TakeLegacySections(OG::Model& legacy);
    void ForgetModelOf(SceneItem* item);
    void FreeRawUserData();
    void SendModelDeleted();
    /// Puts `layer` in the field `held`, making the model its owner and the one there before lose
    /// its owner.
    void ReplaceLayer(ObjectEx*& held, ObjectEx* layer);

    CZPtrArray<Section> m_arrSections;
    CTypedPtrArray<CObArray, SceneItem*> m_arrItems;
    CTypedPtrArray<CObArray, ViewPoint*> m_arrViewPoints;
    CTypedPtrList<CPtrList, ClipPlane*> m_listSharedClipPlanes{kClipPlaneListBlock};
    bool m_bStateValid = false;
    Section* m_pCurSect = nullptr;
    Section* m_pCurSectPersistent = nullptr;
    bool m_bModifiedPersist = false;
    bool m_bMainModel = false;
    RecordSet* m_pRecordSet = nullptr;
    ObjectEx* m_pExLayer = nullptr;
    IModelEx* m_pModelEx = nullptr;
    ObjectEx* m_pExLayerVO = nullptr;
    /// Shared with the blob wrappers handed out for "RawUserData".
    std::shared_ptr<TWBlob> m_pRawUserData;
    NotifyServer m_notifyServer;
    std::array<std::unique_ptr<CPtrArray>, kDynamicPropCount> m_pDynamicProps;
    RefObj* m_pDataContext = nullptr;
    bool m_bDrawAxis = true;

    XModel m_xModel{this};
    XModel2 m_xModel2{this};
    XArray m_xArray{this};
    XArrItems m_xArrItems{this};
    XItems m_xItems{this};
    XQueryClient m_xQueryClient{this};
    XMetrics m_xMetrics{this};
    XModelEx m_xModelEx{this};
    XMeshMods m_xMeshMods{this};
    XLayers m_xLayers{this};
    XDataSource m_xDataSource{this};
    XStdShape m_xStdShape{this};
    XSVStack m_xSVStack{this};
    XModelPrivate_SV m_xModelPrivate_SV{this};
    /// The model's level-0 stamp when every listed section last had its current mark set; while it
    /// holds, a new current section changes only its own tree and the former current one's.
    bool m_bCurrentMarksKnown = false;
    UINT64 m_nCurrentMarksStamp = 0;
    /// Set while a notice that leaves every current mark as it is goes out.
    bool m_bNoticeKeepsMarks = false;
    /// Sections are listed by another model too, which may change their marks unseen.
    bool m_bSharesSections = false;
    /// The sections that `m_arrSections` lists, and the number of its empty slots.
    /// Each top-level section with the slot where it was last seen: a hint that insertions and
    /// removals before it may leave stale, checked and renewed on lookup.
    mutable std::unordered_map<const Section*, int> m_mapTopLevel;
    TopLevelWatcher* m_pTopLevelWatcher = nullptr;
    int m_nEmptySlots = 0;

    static constexpr int kClipPlaneListBlock = 10;
};

} // namespace svgeom
