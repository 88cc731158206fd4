#pragma once
/// `Section`, the base of every 3D object of a scene: an oriented scene item with a tree of child
/// sections, attached scene items, colours and a material, the meshers' sampling parameters,
/// symmetries, six clip planes, a stored box, an optional constraint, a scale, dynamic
/// properties, and the interfaces through which hosts reach it.
///
/// A section holds one reference on each child, each item and its material, and releases them
/// when it goes; its parent and model links are weak. Frames are stored in global coordinates,
/// and a family (a section with its descendants) moves rigidly.

#include "section_interfaces.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/registry/class_registry_kinds.h"
#include "svgeom/foundation/base/notify.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/containers/z_ptr_array.h"
#include "svgeom/foundation/geo2d/color/gl_color_set.h"
#include "svgeom/foundation/math/sv_scale.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "svgeom/foundation/shapes/box_mod.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/sections/clipping/clip_plane.h"
#include "svgeom/sections/items/scene_item_oriented.h"
#include "svgeom/sections/symmetry/symmetries.h"

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <unordered_set>

namespace svgeom {

class BoxEx;
class Constraint;
class ExportContext;
class GeometryException;
class GLColor;
class Lineal;
class MaterialBase;
class Mesh;
class Model;
class Movement;
namespace OG {
class MaterialBase;
} // namespace OG
class MSphere;
class OW;
class QC;
class RangeR1;
class Rectangle3D;
class RM;
class SectInfoEx;
class SVPolygon;
class XmlElement;

/// The state flags that section types keep; the base keeps none.
enum EFlagState : std::int32_t
{
    eFlagStateNone = 0,
};

class Section : public SceneItemOriented
{
    SVGEOM_DECLARE_SERIAL(Section)

public:
    /// The dynamic properties: 0 is the bounding-object set, the only one.
    enum EDynamicProps : std::int32_t
    {
        eDynPropBoundingObjects = 0,
    };
    static constexpr int kDynamicPropCount = 1;

    /// Questions of `Is`.
    enum EIsQuestion : std::int32_t
    {
        eIsWithSymmetries = 0, ///< the symmetry list holds a symmetry
        eIsEmpty = 1,          ///< `IsEmpty()`
        eIsTextureFree = 2,    ///< asked of lofted sections
    };

    static constexpr int kClipPlaneCount = 6;
    /// What `ISVStack` saves and restores: 0, the frame.
    static constexpr LONG kStackFrame = 0;
    static constexpr double kDefaultMaxSimplexSize = 1.25;
    static constexpr double kDefaultDetailSize = -1.0;
    static constexpr std::int32_t kDefaultResolution = 7;
    /// The least resolution that a section takes.
    static constexpr std::int32_t kMinResolution = 1;
    /// The regularity code of geometry that has none.
    static constexpr char kRegularityNone = 'u';
    /// The section's colour as the current section, and its own colour.
    static constexpr float kCurrentColor[3] = {0.8f, 0.7f, 0.7f};
    static constexpr float kOwnColor[3] = {0.7f, 0.7f, 0.7f};

    using ItemArray = CTypedPtrArray<CObArray, SceneItem*>;
    using SectionList = CTypedPtrList<CObList, Section*>;

    /// The element flag of a section dumped for one dump only, dropped by `Model::BeginDump`.
    static constexpr int kFlagDumpTransient = 0;
    /// The element flag of a top-level section that a marking `Model::Merge` just brought in.
    static constexpr int kFlagJustMerged = 5;

    // ---- Construction, class and identity ------------------------------------------------------
    Section();
    /// A section built from a legacy entity.
    explicit Section(OG::Entity& legacy);
    /// Releases the children, the items, the dynamic property and the material.
    ~Section() override;

    /// The section that converts a legacy entity, of the type its geometry asks for; null when
    /// none can be made.
    static Section* CreateSection(OG::Entity& legacy);
    /// A new scene object of kind `type` with one reference, or null for kinds not made here.
    static SceneItem* CreateItem(EObjectType type);
    /// 1 to 7 and 9 to 15 give themselves, anything else 0.
    static ESectType IntToSectType(int value);
    static ESectType ObjectTypeToSectType(int type);
    static EObjectType SectTypeToObjectType(ESectType kind);

    /// The failure of the section's last build or edit; null when it succeeded.
    const GeometryException* GetExeption() const { return m_pException.get(); }
    /// Keeps the exception of a failed geometry build for the caller.
    void SetException(std::unique_ptr<GeometryException> exception);
    void ClearException();
    /// Keeps a copy of `failure` as the section's failure, unless the same one is kept already,
    /// and pushes the section's name and the failure's reason on the global error list: its
    /// `GeometryException::GetReason`, else its message, else its detail. A failure that is not a
    /// geometry one is kept as one with its message.
    void KeepFailure(const std::exception& failure);
    /// Runs `build`, a step that builds or edits the section. A failure that comes out of it is
    /// kept (`KeepFailure`) and answers false, so that no exception crosses the member that
    /// called it; that member then leaves the section as it was or empty.
    template <typename Build>
    bool BuildKeepingFailure(Build&& build);

    /// The dynamic property `p`, created on first request; null for an index that names none.
    SVObject* GetDynamicProperty(EDynamicProps p);
    void ClearDynamicProperty(EDynamicProps p);

    /// The kind of the section by class, else as another module answers; 0 when nobody knows.
    ESectType GetSectType();

    using SceneItem::SetFlag;
    using SceneItemOriented::Copy;
    using SceneItemOriented::CopyTo;
    using SceneItemOriented::GetLocation;
    using SceneItemOriented::Init;
    using SceneItemOriented::PersistXML;
    using SceneItemOriented::Replicate;
    using SceneItemOriented::Serialize;
    using SceneItemOriented::SetFrameFlag;
    using SceneItemOriented::SetVisible;

    // ---- Replaced slots of the bases ---------------------------------------------------------
    /// The object record.
    void Serialize(CArchive& ar) override;
    /// "BeginFrameModification" and "EndFrameModification" of the frame wrapper; the rest as the
    /// root object answers.
    bool Execute(OpC& operation) override;
    bool IsValidMemoryObject() const override;
    /// The stored box or the own answer, and every child in place and valid.
    bool IsValid() const override;
    /// Routes every interface id that a section answers. An id that nothing serves clears `out`;
    /// the metrics refused to a point cloud and the extension object without an extension module
    /// leave it as it was.
    HRESULT QueryInterface(REFIID iid, void** out) override;
    OG::Entity* CloneOG() override;
    /// Level 0 takes the clip planes' later stamps; then every item and child.
    void UpdateTimeModified() override;
    EObjectType GetTypeID() override;
    /// Visibility, client id and clip planes, and the children's counterparts in `src`'s subtree.
    void CopyDebugInfo(SceneItem* src) override;
    /// The element "S".
    void PersistXML(PCEx& pc) override;
    /// The centre of the stored box in global coordinates, else the frame origin.
    void GetLocation(SMat& point) override;
    /// The section's blocks of the context's stage (`SerializeBase`).
    void Serialize(PC& pc, CArchive& ar) override;
    /// A frame record of the section itself (attribute set 6, model element 16) marks the subtree
    /// modified and drops its bounding objects; any other record marks only this section modified
    /// for saving. A null record carries nothing and is ignored.
    void OnModified(MMC* record) override;
    /// After a load or merge (pass 1, attribute set 21): every child and item.
    void Init(MMC& record) override;
    void Export(ExportContext* context) override;
    /// Leaves the parent section; the parent link is cleared.
    void Detach() override;
    void GetContext(ObjectContext& context) override;
    bool IsEmpty() override { return true; }

    // ---- The section's own virtual slots, in order -----------------------------------------------
    /// Copies the attributes of `src`; with `deep` the material is copied, not shared.
    virtual void Copy(Section* src, bool deep);
    virtual void Copy(OG::ModelItem* legacy);
    virtual void CopyTo(OG::Entity* legacy);
    /// Module command records addressed to this library.
    virtual bool Execute(QC& record);
    virtual RangeR1 GetPrizmIntersectionRangeSlow(Rectangle3D& rect);
    virtual void SwapSides() {}
    virtual bool Is(EIsQuestion question);
    /// Stamps `level` here and on the model; with `deep` also on every item and child.
    virtual void SetModifiedForPresentation(EModsLevel level, bool deep);
    /// The location of a point against the section; −1 here.
    virtual int GetPointLocation(const SMat& point);
    /// The type name into the caller's buffer; null writes nothing.
    virtual void GetSectionType(char* name);
    /// The material and, with the subtree code in the record's argument, every child; a null
    /// record is ignored.
    virtual void Reset(MMC* record);
    virtual void PersistXMLDerived(PCEx& /*pc*/) {}
    virtual void PersistMaterialXML(PCEx& pc);
    /// A new section of kind `kind` made from this one, left to the caller; this section when it
    /// is of that kind already; null for kinds not made here.
    virtual Section* SetType(ESectType kind, bool flag, DictionarySV* params);
    /// The new section of the extension kind that the geometry-extension module makes of this one:
    /// the section asks the module once for its extension object and keeps it, then has it
    /// convert the section, with `copy` in the request's flag when one is given. Null without an
    /// extension object or an answer.
    Section* ConvertThroughExtension(const bool* copy);
    virtual Section* Split() { return nullptr; }
    /// The second initialisation step: `Init(false)` while neither step has run.
    virtual void InitEx();
    /// Makes the section current or not: its colour, selection and the exported sampling mirrors.
    virtual void SetCurrent(bool on);
    /// Shows or hides the section and, with `deep`, its subtree and items. `except` and its
    /// subtree keep their visibility when `keepExcept` is set; otherwise only `except` does.
    virtual void SetVisible(bool on, bool deep, Section* except, bool keepExcept);
    /// Adds the symmetric instances to `box`, which holds the local box of the section type.
    virtual bool GetLocDims(Box& box);
    virtual int GetStateFlag(EFlagState /*flag*/) { return 0; }
    virtual void SetStateFlag(EFlagState /*flag*/, int /*value*/) {}
    /// The global box of the section, its descendants and its located items.
    virtual void GetDimensions(Box& box);
    /// The largest dimension of the section's solid where a transformation of the section type
    /// makes it larger than its local box, 0 otherwise: the sampling follows the larger size.
    virtual double GetEnlargedExtent() { return 0.0; }
    virtual int InitDefaultGeometry() { return 1; }
    /// Builds the section type's geometry; the base resets and registers itself on its children.
    virtual bool Init(bool build);
    virtual double GetWidth() { return -1.0; }
    virtual double GetGlobLength() { return -1.0; }
    virtual void Edit() {}
    /// A new copy of the section with one reference; null when the type cannot copy.
    virtual Section* Replicate(QC* /*record*/) { return nullptr; }
    virtual Mesh* GetMesh() { return nullptr; }
    virtual Mesh* GetMesh2(bool /*create*/) { return nullptr; }
    virtual void RotateGeometry(const Lineal& /*axis*/, double /*angle*/, bool /*notify*/) {}
    /// The archive stage in which a model creates the section: 0 here.
    virtual ESchema2 GetPersistRound() { return static_cast<ESchema2>(0); }
    /// Appends copies of the section's own geometry, in its coordinates, to `mesh`, which owns
    /// them; the section's own mesh stays as it was. Nothing here.
    virtual void MergeMeshPrimary(Mesh& /*mesh*/, RM& /*render*/) {}
    /// Whether `MergeMeshPrimary` lends the section's own triangles instead of making copies: the
    /// receiving mesh must then let go of them (`Mesh::RemoveAll(true, true)`) rather than
    /// destroy them. No here.
    virtual bool LendsPrimaryMesh() const { return false; }
    virtual std::size_t GetStorageSizeUpperEstim();
    /// Executes a modification command; false here.
    virtual bool ExecuteCommand(MMC* /*record*/) { return false; }
    virtual bool UpdateModifiedPersist();
    /// Gives the view object to the material and every child.
    virtual void AttachView(SVObject* view);
    /// "ItemArray", "Items" and "BoundingBox".
    virtual HRESULT GetProperty(const char* name, IUnknown** out);
    virtual int GetPropertyCount() { return 0; }
    virtual void SetFrame(const MFrame& frame);
    virtual void DrawFinal(void* dc, RM* render);
    /// Builds the geometry from creation parameters; false here.
    virtual bool InitGeometry(SectInfoEx* /*info*/) { return false; }
    virtual void InitTopolgy(int /*kind*/) {}
    virtual bool CreateGeometry(int /*kind*/, bool /*flag*/, bool* /*done*/) { return false; }
    /// Updates every child; false at the first that fails.
    virtual bool Update();
    /// With `on`, the section's sampling parameters become the active global state.
    virtual void UpdateGlobalState(bool on);

    // ---- Tree --------------------------------------------------------------------------------
    /// Adopts the caller's reference on `child`; refuses null, itself, a child already present and
    /// an ancestor.
    bool AddChild(Section* child, int index = -1);
    /// The child's index before removal, or −1. Nothing is released or notified; a child that
    /// leaves every tree (one that no other section has adopted meanwhile) loses its parent link,
    /// and the model forgets it and its subtree (`Model::ForgetSection`).
    int RemoveChild(Section* child);
    /// Releases every child, from the last; with `deep` each child's subtree first.
    void RemoveChildren(bool deep);
    /// Removes and releases the children that answer the query with 1.
    void RemoveChildren(ObjectContext& context);
    /// Removes `client` from the query clients of the section and its subtree.
    void RemoveQueryClient(IQueryClient* client);
    int FindChild(const Section* child) const;
    /// The child at `index` modulo the slot count; null without slots. `index` must not be negative.
    Section* GetChild(int index) const;
    int GetChildCount(bool deep) const;
    Section* FindSection(const CString& name);
    /// The section of this subtree that stands for `other` of another tree, by hash or name token.
    Section* FindChildInstance(Section* other);
    /// Appends this section's family (`own` false) or subtree (`own` true); the number appended.
    int ListSections(SectionList& list, bool own);
    void AddToFlat(CPtrArray* array);
    /// A new parent notifies the model.
    void SetParent(Section* parent);
    bool IsDescendant(const Section* section) const;
    bool IsDescendantOf(const Section* section) const;
    Section* GetFamilyHead();
    /// The path of indices from the top-level section down to this one.
    bool GetTreeIndexList(CArray<int>& path);
    bool SwapSections(int index);
    void ShowChildren(bool show);
    /// The model on the whole subtree.
    void AttachModel(BaseModel* model);
    /// Removes `item` from the children or the items, unreleased; the item loses its parent link.
    /// The model hears of an item that leaves the items.
    void Detach(SceneItem* item);
    /// Takes the section out of its tree or model; the section that takes its place for the caller.
    Section* Delete(bool release);
    Section* ReleaseEx(bool release) { return Delete(release); }
    /// The child slots (their size is the slot count).
    const CZPtrArray<Section>& GetChildren() const { return m_arrChildren; }
    /// Calls `visit` on every child in slot order, empty slots skipped.
    template <typename Visit>
    void ForEachChild(Visit visit) const
    {
        for (int i = 0; i < m_arrChildren.GetSize(); ++i) {
            if (Section* child = m_arrChildren.GetAt(i)) {
                visit(child);
            }
        }
    }

    // ---- Items ---------------------------------------------------------------------------------
    /// A section becomes a child; another item is appended, adopting the caller's reference.
    void AddItem(SceneItem* item);
    /// Removes `item` from the children or the items, unreleased and unnotified; the item loses its
    /// parent link.
    void RemoveItem(SceneItem* item);
    /// The index of `item` in the combined space of children and items, or −1.
    int FindItem(SceneItem* item, bool deep);
    SceneItem* GetItem(int index);
    int GetItemCount() const;
    void AddItemsToFlat(CPtrArray* array);
    const ItemArray& GetItems() const { return m_arrItems; }

    // ---- Lifecycle and update ----------------------------------------------------------------------
    /// Initialises the subtree, each section under its own sampling parameters; the caller's
    /// global state is unchanged afterwards.
    void InitEx(bool build);
    bool IsInitExOK() const { return m_bInitExDone; }
    bool IsInitDone() const { return m_bInitDone; }
    /// Clears both initialisation flags and empties the stored box.
    void Reset();
    /// Makes `current` current in this subtree and every other section not.
    void SetCurrent(Section* current);
    void SetCurrentPush();
    void SetGlobalCurrent(bool on, bool push);
    void SetModifiedEx();
    void SetFlag(int flag, bool on, bool deep);
    void SetVisible(bool on, bool deep) { SetVisible(on, deep, nullptr, false); }
    void SetUserData(unsigned long value) { m_nUserData = static_cast<std::int32_t>(value); }
    void CopyAttributes(SceneItem* src, DictionarySV* options);
    /// Adds `src`'s children here; with `move` they leave `src`.
    void CopyChildren(Section* src, bool move);
    /// A copy, with `deep` of the whole subtree.
    Section* ReplicateEx(bool deep);
    /// Hands the section to the global state's debug channel under itself (a copy is dumped),
    /// written at once with `arg`; `mark` marks this section transient first.
    void Dump(bool mark, bool arg);
    void Dp() { Dump(false, true); }

    // ---- Commands and context --------------------------------------------------------------------
    /// The setter counterpart of a context query, with `m_bRecurse` over the subtree.
    void Set(ObjectContext& context);

    // ---- Dimensions and bounding volumes -------------------------------------------------------------
    bool GetLocDimsEnd(Box& box);
    void StoreDims(const Box& box);
    void GetStoredDims(Box& box) const;
    void GetDims(Box& box);
    void GetDimsEx(Box& box);
    void GetBoundingBox(Box& box, bool local);
    void UpdateBoundingBox();
    void UpdateMeshBBox(bool local);
    void GetBoundingSphere(MSphere& sphere, bool global);
    void GetOrientedBoundingBox(BoxEx& box);
    double GetSize();
    RangeR1 GetPrizmIntersectionRange(Rectangle3D& rect, double ratio);
    bool IsIntersectionEstim(OW& object);
    BYTE GetManifoldDimension();
    void GetSilhouetteBasic(const MFrame& eye, double tolerance, SVPolygon& polygon);

    // ---- Frames and movement ---------------------------------------------------------------------
    void SetFrameCore(const MFrame& frame);
    /// Composes the section's placement relative to its parent onto `frame`.
    void SetCurrentFrame(MFrame& frame);
    EModsResult Move(Movement& movement);
    /// `Move` on the family head.
    void MoveFrame(Movement& movement);
    void Rotate(const Lineal& axis, double angle, bool family, bool children, bool notify);
    void SaveChildrenFrames();
    void UpdateChildrenFrames();
    void MakeFamilyFramesLocal(bool local);
    void SetFrameFlag(bool on, bool self, bool children);
    void SetFrameFlag(bool on, bool skip);

    // ---- Appearance, resolution and clip planes ------------------------------------------------------
    void SetColor(float r, float g, float b, float a);
    void SetColor(const GLColor& color);
    void SetMaterialColor(float r, float g, float b, float a);
    void SetTransparent(bool transparent);
    bool IsTransparent() const { return m_bTransparent; }
    GLColorSet& GetColorSet() { return m_colors; }
    MaterialBase* GetMaterial() const { return m_pMaterial; }
    double GetResolution() const { return m_dMaxSimplexSize; }
    double GetDetailSize() const { return m_dDetailSize; }
    std::int32_t GetSimplPDim() const { return m_nResolution; }
    char GetRegularity() const { return m_chRegularity; }
    void SetRegularityCode(char code) { m_chRegularity = code; }
    bool SetResolution(int resolution);
    bool SetResolutionEx(int resolution, bool update);
    void UpdateGeomResolution();
    /// Plane 0; the six planes follow in slot order.
    ClipPlane* GetClipArray() { return m_clipPlanes.data(); }
    const ClipPlane* GetClipArray() const { return m_clipPlanes.data(); }
    void SetClipPlane(int index, const ClipPlane& plane);
    int FindClipPlane(const ClipPlane* plane) const;
    int GetEnabledClipPlaneCount() const;
    void UpdateClipPlaneArray();
    Symmetries& GetSymmetries() { return m_symmetries; }
    const Symmetries& GetSymmetries() const { return m_symmetries; }
    ESymmType GetMainSymm(Symmetry** symmetry);
    int GetMainAxiSymmRepeat();
    SVScale& GetScale() { return m_scale; }
    /// The third auxiliary flag, which only the model's `Reset` clears.
    bool GetSectAux3() const { return m_bSectAux3; }
    void SetSectAux3(bool on) { m_bSectAux3 = on; }
    Constraint* GetConstraint() const { return m_pConstraint; }

    // ---- Export, drawing and mesh merging -----------------------------------------------------------
    /// The section's own geometry handed to the context's target, with the planes that clip only
    /// this section active; nothing without a context or a target.
    void ExportPrimaryBase(ExportContext* context);
    /// Builds, clips and places the primary mesh and hands it to the target, which finds it in the
    /// context's current mesh for the length of its `Export` call only; nothing without a context
    /// or a target.
    void ExportPrimary(ExportContext* context);
    void DrawInitial(void* dc, RM* render);
    void DrawChildren(void* dc, RM* render);
    void EnableClipPlanes(bool enable, bool clipChildren, ExportContext* context);
    /// Appends the section's geometry, its symmetric instances and, as the render state asks, its
    /// children's, in the section's coordinates, to `mesh`, which owns what it receives. The work
    /// grows with the triangles merged, not with the depth of the tree.
    void MergeMesh(Mesh& mesh, RM& render);
    void MergeMesh(Mesh& mesh, int children);
    void ToGlobalMesh(bool toGlobal);

    // ---- Persistence -------------------------------------------------------------------------------
    void SerializeBase(PC& pc, CArchive& ar);
    void SerializeChildren(PC& pc, CArchive& ar);
    void SerializeSchema2_30_05_2005(CArchive& ar, PC* outer);
    int GetSerializableChildCount(ESchema2 stage) const;
    bool IsSerializableBranch(ESchema2 stage);
    void UpdatePostLoad();
    /// The section's own flag or any child's.
    bool IsModifiedPersist() const;
    /// With true the stored box is emptied; with false the whole subtree is cleared.
    void SetModifiedPersist(bool on);

protected:
    /// The field values that the default and the upgrade constructors share.
    void ConstructFields();
    /// Plane k takes slot k, this section as owner, and is held by value.
    void AttachClipPlanes();
    /// Takes `material` (null for none) as the section's, owned by it.
    void AdoptMaterial(MaterialBase* material);
    /// The children, symmetries, scale, material, transparency and constraint of a legacy entity.
    void TakeLegacyParts(OG::Entity& legacy);
    /// Each legacy child converted and appended; a child without a converter is skipped.
    void TakeLegacyChildren(OG::Entity& legacy, bool byCopy);
    /// Clip planes, scale, material, transparency and constraint into a legacy entity.
    void CopyPartsTo(OG::Entity& legacy);
    /// The initial values of the fields.
    void Construct();
    /// Asks the graphics module for a material, made from `legacy` when it is given; null when the
    /// module has none to give.
    static MaterialBase* RequestMaterial(OG::MaterialBase* legacy = nullptr);
    /// Tells the model, when there is one, that its structure changed.
    void NotifyModelStructure();
    /// The model as a `Model`, or null.
    Model* GetSceneModel() const;
    /// The section's index among its model's top-level sections; −1 when it is none of them.
    int IndexInModel() const;
    /// Lets the model delete the section when it is one of its top-level sections; false otherwise.
    bool DeleteFromModel();
    /// Lets the model delete `item`; false without a model.
    bool DeleteThroughModel(SceneItem* item);
    /// Clears the model's current section (with `clearCurrent`, or when it lies in `removed`'s
    /// subtree) and its persistent current section when that lies there, so that neither dangles.
    void ClearModelCurrentIn(const Section* removed, bool clearCurrent);
    /// Cuts the links of a child that leaves the tree: its parent link, and the model's hold on
    /// its subtree.
    void LetGoOfChild(Section* child);
    /// Removes `item` from the items array, unreleased, and clears its parent link; false when the
    /// array does not hold it.
    bool TakeOutItem(SceneItem* item);
    /// Releases every child with its subtree; the model's current and persistent current sections
    /// are cleared so that neither is left inside the removed subtree, and the model is told.
    void RemoveAllChildren();

private:
    /// Puts a child read in a late stage back at its stored position.
    void InsertChildLoading(Section* child, int index);
    // The steps of the archive forms.
    /// The material, a plain one without owner created when the section has none.
    MaterialBase& EnsureMaterial();
    /// The children of creation stage 0 as new object records, replacing the present ones.
    void ReadChildRecords(CArchive& ar);
    /// Stage 12 of a section created in stage 12: its children of creation stage 0 once more.
    void SerializeRepeatedChildren(PC& pc, CArchive& ar);
    /// Stage 12: the children of creation stage 12 with their positions.
    void WriteLateChildren(CArchive& ar);
    void ReadLateChildren(CArchive& ar);
    /// Stage 14: the items kept in the archive, then their blocks.
    void SerializeArchivedItems(PC& pc, CArchive& ar);
    /// The items that travel in the archive: those that do not mark themselves.
    void CollectArchivedItems(CObArray& items);
    /// After the record's transparency came from the material: descendants whose own material is
    /// transparent stay transparent.
    void KeepTransparentChildren();
    // The steps of the XML form.
    void WriteXML(PCEx& pc);
    void ReadXML(PCEx& pc);
    void WriteChildElements(PCEx& pc);
    void WriteItemElements(PCEx& pc);
    /// With the full-elements flag clear, items are written only when one of them marks itself.
    bool HasItemsToWrite(PCEx& pc);
    void ReadChildElements(PCEx& pc, XmlElement list);
    void ReadItemElements(PCEx& pc, XmlElement list);
    /// Drops this section's reference on a child or an item that it lets go, with its query client
    /// and, while it still points here, its parent link.
    void ReleaseChild(Section* child);
    void ReleaseItem(SceneItem* item);
    /// Takes a reference on an item that the item arrays list, with the section as its parent and
    /// query client.
    void AdoptListedItem(SceneItem* item);
    /// Raises the model's modification stamps to the level of its structure.
    void StampModelStructure();
    // The module operations of `Execute(QC&)`, by sub-code.
    bool CollectTextureRefs(QC& record);
    bool CollectMarkedItems(QC& record);
    bool FindHoldingItem(QC& record);
    bool DeleteByType(QC& record);
    bool DeleteSectionsByType(QC& record);
    void DeleteItemsByType(QC& record);
    void ContextToGlobal(QC& record);
    /// Removes and releases the child in slot `index` with its subtree, clearing the model's
    /// current sections that lie in it; the model is told. The caller holds the library lock.
    HRESULT RemoveChildAt(int index);
    /// What the section's own answer to a context query leaves for the rest of the walk.
    enum class ContextWalk
    {
        GoOn,
        Stop,
    };
    ContextWalk AnswerContext(ObjectContext& context);
    void CountSimplexes(ObjectContext& context);
    void AnswerResolutionRange(ObjectContext& context);
    void CollectClipPlanes(ObjectContext& context);
    void CountClipPlanes(ObjectContext& context);
    void AnswerOrientedBox(ObjectContext& context);
    void SetByContext(ObjectContext& context);
    /// Saves every frame of this subtree on its own stack; `PopFamilyFrames` restores them and
    /// answers whether any was saved; `DiscardFamilyFrames` drops them.
    void PushFamilyFrames();
    bool PopFamilyFrames();
    void DiscardFamilyFrames();
    /// Converts the frames of this subtree, except `reference`'s own, into `reference`'s frame or
    /// back into global coordinates.
    void ConvertFamilyFrames(const Section& reference, bool local);
    /// Translates the frames of this subtree by a global vector.
    void TranslateFamily(const SMat& offset);
    /// Sends the section's own `OnModified` the record of a frame change at `level`.
    void NotifyFrameChanged(EValidLevel level, void* argument = nullptr);
    /// Copies the source's material into this section's (`deep`), or shares it.
    void CopyMaterial(Section& source, bool deep);
    /// A new dynamic property `p` for this section.
    std::unique_ptr<SVObject> CreateDynamicProperty(EDynamicProps p);

    // Every change of the children array goes through these, which keep `m_childSet` in step.
    bool IsChild(const Section* section) const { return m_childSet.contains(section); }
    void AppendChildSlot(Section* child);
    void InsertChildSlot(int index, Section* child);
    void RemoveChildSlot(int index);
    void RemoveAllChildSlots();

    /// The sections in the children array, so that membership is found without a walk.
    std::unordered_set<const Section*> m_childSet;

protected:
    // ---- Nested interface parts (a section type may refine one) -----------------------------------
    using X3DObject = Object3DPart<Section>;
    using XFrame = FramePart<Section>;
    using XFrame2 = Frame2Part<Section>;
    friend X3DObject;
    friend XFrame;
    friend XFrame2;
    class XMaterial : public InterfacePart<Section, IMaterial>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetColor(int kind, float* r, float* g, float* b) override;
        HRESULT SetColor(int kind, float r, float g, float b) override;
        HRESULT GetAlpha(int kind, float* alpha) override;
        HRESULT SetAlpha(int kind, float alpha) override;
        HRESULT GetShininess(float* shininess) override;
        HRESULT SetShininess(float shininess) override;
    };
    class XClipArray : public InterfacePart<Section, IClipArray>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT IsEnabled(int index, VARIANT_BOOL* enabled) override;
        HRESULT Enable(int index, VARIANT_BOOL on) override;
        HRESULT GetClipPlane(int index, IClipPlane** plane) override;
    };
    class XArray : public InterfacePart<Section, IArray>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetCount(int* count) override;
        HRESULT GetAt(int index, IUnknown** item) override;
        HRESULT InsertAt(int index, IUnknown* item) override;
        HRESULT RemoveAt(int index) override;
        HRESULT Add(IUnknown* item) override;
        HRESULT Find(IUnknown* item, int* index) override;
        HRESULT RemoveAll() override;

    private:
        HRESULT RemoveAtLocked(int index);
    };
    /// The items as `IArray2`; `GetAt` hands out their `IText`.
    class XArrItems : public InterfacePart<Section, IArray2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(int* count) override;
        HRESULT GetAt(int index, VARIANT* value) override;
        HRESULT InsertAt(int index, VARIANT* value) override;
        HRESULT RemoveAt(int index) override;
        HRESULT Add(VARIANT* value) override;
        HRESULT Find(VARIANT* value, int* index) override;
        HRESULT InsertNew(int type, int index) override;
        HRESULT SetCount(int count) override;
        HRESULT SetAt(int index, VARIANT* value) override;
        HRESULT RemoveAll() override;

    protected:
        /// The item that a value stands for, or the status that refuses it.
        HRESULT ItemFromValue(const VARIANT* value, SceneItem** item) const;
        /// The item at `index`, with its interface `iid`, into `value`.
        HRESULT GetAtAs(int index, VARIANT* value, REFIID iid);
    };
    /// The items as `IArray2`; `GetAt` hands out their `IItem`.
    class XItems : public XArrItems
    {
    public:
        using XArrItems::XArrItems;
        HRESULT GetAt(int index, VARIANT* value) override;
        HRESULT RemoveAll() override;
    };
    class XSectInverse : public InterfacePart<Section, ISectInverse>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetSection(void** section) override;
    };
    class XPropertyArray : public InterfacePart<Section, IPropertyArrayStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetProperty(const char* name, IUnknown** value) override;
        HRESULT GetName(LONG index, char* name) override;
        HRESULT SetProperty(const char* name, IUnknown* value) override;
    };
    class XPropertyArrayNet : public InterfacePart<Section, IPropertyArrayNet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetProperty(const char* name, IUnknown** value) override;
        HRESULT GetName(LONG index, BSTR* name) override;
        HRESULT SetProperty(const char* name, IUnknown* value) override;
    };
    class XQueryClient : public InterfacePart<Section, IQueryClient>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT OnAfterQuery(REFIID iid, void** out, HRESULT status) override;
        HRESULT OnDelete(SceneItem* object, IQueryClient* sender) override;
    };
    class XSection : public InterfacePart<Section, ISectionStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetSectionType(char* name) override;
        HRESULT GetName(char* name) override;
        HRESULT SetName(const char* name) override;
        HRESULT GetGeomResolution(LONG* resolution) override;
        HRESULT SetGeomResolution(LONG resolution) override;
        HRESULT GetChildCount(LONG* count) override;
        HRESULT GetChild(LONG index, IUnknown** child) override;
        HRESULT GetVisibleFlag(VARIANT_BOOL* visible) override;
        HRESULT SetVisible(VARIANT_BOOL visible) override;
        HRESULT GetParent(IUnknown** parent) override;
        HRESULT GetItemCount(LONG* count) override;
        HRESULT GetItem(LONG index, IUnknown** item) override;
    };
    class XSectionNet : public InterfacePart<Section, ISectionNet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetSectionType(BSTR* name) override;
        HRESULT GetName(BSTR* name) override;
        HRESULT SetName(const char* name) override;
        HRESULT GetGeomResolution(LONG* resolution) override;
        HRESULT SetGeomResolution(LONG resolution) override;
        HRESULT GetChildCount(LONG* count) override;
        HRESULT GetChild(LONG index, IUnknown** child) override;
        HRESULT GetVisibleFlag(VARIANT_BOOL* visible) override;
        HRESULT SetVisible(VARIANT_BOOL visible) override;
        HRESULT GetParent(IUnknown** parent) override;
        HRESULT GetItemCount(LONG* count) override;
        HRESULT GetItem(LONG index, IUnknown** item) override;

    private:
        XSection& Std() const { return m_pOwner->m_xSection; }
    };
    class XSection2 : public InterfacePart<Section, ISection2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetFrameFlag(VARIANT_BOOL* on) override;
        HRESULT SetFrameFlag(VARIANT_BOOL on) override;
        HRESULT Show(VARIANT_BOOL visible, VARIANT_BOOL deep, VARIANT_BOOL keepSelf) override;
        HRESULT SetColor(float r, float g, float b) override;
        HRESULT Detach() override;
        HRESULT RemoveAll() override;
        HRESULT RemoveChild(IUnknown* item) override;
        HRESULT Relocate(IFrame* frame) override;
        HRESULT RunCommand(LONG arg, IUnknown* object, VARIANT_BOOL* done) override;
    };
    class XEntity_OG : public InterfacePart<Section, IEntity_OG>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetEntityType(BSTR* type) override;
        HRESULT GetName(BSTR* name) override;
        HRESULT SetName(const char* name) override;
        HRESULT GetChildCount(int* count) override;
        HRESULT GetChild(int index, void** child) override;
        HRESULT AddNewItem(EObjectType type, void** item) override;
        HRESULT FindChild(IUnknown* object, short deep, int* index) override;
        HRESULT IsVisible(short* visible) override;
        HRESULT SetVisible(short on) override;
        HRESULT Show(short visible, short deep, short keepSelf) override;
        HRESULT IsFrameVisible(short* visible) override;
        HRESULT SetFrameFlag(short on) override;
        HRESULT SetColor(float r, float g, float b) override;
        HRESULT Detach() override;
        HRESULT RemoveAll() override;
        HRESULT RemoveChild(IUnknown* object) override;
    };
    class XMetrics : public InterfacePart<Section, IMetrics>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Distance(IUnknown* other, LONG param, LONG* result, double* distance) override;
        HRESULT GetDimensions(double* lower, double* upper) override;
        HRESULT GetPointLocation(double* point, LONG* location) override;
        HRESULT IsClose(IUnknown* other, double tolerance, LONG param, VARIANT_BOOL* close) override;
    };
    class XMetrics2 : public InterfacePart<Section, IMetrics2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetLocalDimensions(SVBox* clip, SVBox* result) override;
        HRESULT Distance(IUnknown* other, double* nearestHere, double* nearestThere, double* distance) override;
        HRESULT DistanceToPoint(double* point, double* nearest, double* distance) override;
    };
    using XObject_SV = ObjectSvPart<Section>;
    friend XObject_SV;
    class XSVStack : public InterfacePart<Section, ISVStack>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Push(LONG what) override;
        HRESULT Pop(LONG what) override;
    };
    /// The section as a notification sink. Its reference counting leaves the section alone.
    class XNotify : public InterfacePart<Section, INotify>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return 1; }
        HRESULT Notify(MMC* info) override;
    };

public:
    X3DObject m_x3DObject{this};
    XFrame m_xFrame{this};
    XFrame2 m_xFrame2{this};
    XMaterial m_xMaterial{this};
    XClipArray m_xClipArray{this};
    XArray m_xArray{this};
    XArrItems m_xArrItems{this};
    XItems m_xItems{this};
    XSectInverse m_xSectInverse{this};
    XPropertyArray m_xPropertyArray{this};
    XPropertyArrayNet m_xPropertyArrayNet{this};
    XQueryClient m_xQueryClient{this};
    XSection m_xSection{this};
    XSectionNet m_xSectionNet{this};
    XSection2 m_xSection2{this};
    XEntity_OG m_xEntity_OG{this};
    XMetrics m_xMetrics{this};
    XMetrics2 m_xMetrics2{this};
    XObject_SV m_xObject_SV{this};
    XSVStack m_xSVStack{this};
    XNotify m_xNotify{this};

protected:
    /// Hands out one of the section's parts, adding a reference to the section.
    HRESULT HandOut(IUnknown* part, void** out);
    /// The steps of `QueryInterface`: the section's own parts, its sub-objects and wrappers, and
    /// the modules of the suite. The first two answer nothing for ids they do not route, and a
    /// status, also a refusal, for those they do; the last clears `out` for an id that nothing
    /// serves.
    std::optional<HRESULT> QueryOwnPart(REFIID iid, void** out);
    std::optional<HRESULT> QuerySubObject(REFIID iid, void** out);
    HRESULT QueryModule(REFIID iid, void** out);
    /// An interface request for `iid` handed to `module`, with the section's model when asked.
    HRESULT AskModule(const GUID& module, REFIID iid, bool withModel, void** out);
    /// The section's extension object of the geometry-extension module, created when missing.
    ObjectEx* GetMetricsExtension();
    /// Hands a metric request to the extension object; false when there is none or it does not
    /// answer.
    bool AskMetrics(QC& record);
    /// Point clouds, and every class derived from them, have no `IMetrics`.
    bool RefusesMetrics() const;

    Constraint* m_pConstraint = nullptr;
    BoxMod m_boxStored;
    std::unique_ptr<GeometryException> m_pException;
    double m_dMaxSimplexSize = kDefaultMaxSimplexSize;
    double m_dDetailSize = kDefaultDetailSize;
    std::int32_t m_nResolution = kDefaultResolution;
    bool m_bTransparent = false;
    char m_chRegularity = kRegularityNone;
    GLColorSet m_colors;
    MaterialBase* m_pMaterial = nullptr;
    Symmetries m_symmetries;
    bool m_bInitExDone = false;
    bool m_bInitDone = false;
    CZPtrArray<Section> m_arrChildren;
    ItemArray m_arrItems;
    std::array<ClipPlane, kClipPlaneCount> m_clipPlanes;
    SVScale m_scale;
    std::unique_ptr<std::array<std::unique_ptr<SVObject>, kDynamicPropCount>> m_pDynamicProps;
    bool m_bSectAux1 = true;
    bool m_bSectAux2 = false;
    bool m_bSectAux3 = false;
    IUnknown* m_pArrayOwner = nullptr;
};

/// Reads an object reference that must be a `Section` or derived; a null record gives null.
CArchive& operator>>(CArchive& ar, Section*& section);

template <typename Build>
bool Section::BuildKeepingFailure(Build&& build)
{
    try {
        build();
        return true;
    } catch (const std::exception& failure) {
        KeepFailure(failure);
        return false;
    }
}

} // namespace svgeom
