#pragma once
/// `C3DSection`, the lofted section: a 2D profile (`PrLineStrip` of profile lines, arcs and points)
/// swept along an axial bundle (`CBundle`: knots along the local z axis whose cross-sections the
/// bundle's morphism scales, rotates and moves). Each profile element sweeps one surface patch per
/// knot interval; the patches are the quad cells of `m_cells`, each meshed on its own, and two
/// flat caps (`CellFree`) close the ends of the axis when the profile is a closed loop there. The
/// cell meshes and the caps are merged into the section's mesh. A profile of a single point and no
/// element makes the section a swept curve (a line section).
///
/// The section owns its bundle, profile, cells and caps. Every update makes the section current in
/// the global state and restores the state it pushed, also when it fails, so sections are updated
/// one at a time on the caller's thread.
///
/// The section keeps a second `IUnknown` base whose three slots forward to its own lookup and to
/// the scene item's reference count: it is the outer unknown of the bundle, the profile and the
/// cells. Fifteen interface parts present the section to hosts: its geometry editing, profile and
/// topology edits, section attributes, textures, notifications, and a view of the cell meshes as
/// one mesh (the caps are not part of that view).

#include "geom_modif_interface.h"
#include "svgeom/axial/elements/mod_pr_point.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/axial/profile/strip_interfaces.h"
#include "svgeom/core/command_base.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/base/notify.h"
#include "svgeom/foundation/base/ranges/ranges_npair.h"
#include "svgeom/foundation/containers/list_interfaces.h"
#include "svgeom/mesh/interfaces/mesh_interfaces.h"
#include "svgeom/mesh/interfaces/mesh_mods_interface.h"
#include "svgeom/mesh/interfaces/mesh_topol_interface.h"
#include "svgeom/mesh/mesh_closure.h"
#include "svgeom/sections/items/item_interfaces.h"
#include "svgeom/sectiontypes/edged/section2d.h"
#include "svgeom/surface/cells/cell_matrix.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace svgeom {

class Box;
class Cell;
class CellBase;
class CellFree;
class CEdge;
class CPrElem;
class ExceptMeshing;
class MeshSection;
class MLineStrip;
class PatchPositionIndex;
class MMC;
class Polygon3D;
class RangeMulti;
class SectInfoEx;
class SectionFlat;
class SegmentStripSection;
class Simplex;
class Vertex;

namespace OG {
class MaterialBase;
class PrLineStrip;
} // namespace OG

class C3DSection : public Section2D, public IUnknown
{
    SVGEOM_DECLARE_SERIAL(C3DSection)

public:
    /// The class record's schema: versionable, schema 19.
    static constexpr UINT kClassSchema = 0x80000013;
    /// What `GetSectionType` copies.
    static constexpr const char* kTypeName = "3DSection";
    static constexpr std::int32_t kDefaultLineCount = 3;
    static constexpr double kDefaultRadius = 10.0;
    static constexpr const char* kDefaultElemClass = "CPrArc";
    /// A radius of no more than this has no reciprocal curvature.
    static constexpr double kZeroRadius = 1e-10;
    /// The curvature that stands for a radius of 0.
    static constexpr double kZeroRadiusCurvature = 100000.0;
    /// The cap ends of the axis: the start (minimum of the bundle) and the end (maximum).
    static constexpr int kStartEnd = 0;
    static constexpr int kEndEnd = 1;
    static constexpr int kCapCount = 2;
    /// An end loop needs at least this many sides to be capped.
    static constexpr int kMinCapCorners = 3;
    /// The boundary sides of a quad cell: on the start cross-section, toward the next element, on
    /// the end cross-section, toward the previous element.
    static constexpr int kSideStart = 0;
    static constexpr int kSideNext = 1;
    static constexpr int kSideEnd = 2;
    static constexpr int kSidePrevious = 3;
    /// The singularity characters that a patch end takes when a cap joins or leaves it.
    static constexpr char kSingularityJoined = '0';
    static constexpr char kSingularityFree = '1';
    /// The length below which an edge side or a patch does not count in `Insident`.
    static constexpr double kIncidenceTolerance = 1e-10;
    /// The steps that `DetachEdge` takes along one edge at most.
    static constexpr int kDetachEdgeSteps = 101;
    /// The editor colour of the point model in editor state 4, and the colour of a line section.
    static constexpr float kPointModelColor[3] = {0.0f, 0.7f, 0.2f};
    static constexpr float kLineSectionColor[3] = {0.5f, 0.0f, 0.2f};
    /// The point model's element size in editor state 4.
    static constexpr int kPointModelSize = 3;
    /// Messages of the string table.
    static constexpr UINT kMsgUnknownException = 13000;
    static constexpr UINT kMsgCannotSplitAtEnd = 13002;
    static constexpr UINT kMsgRejectedModifications = 13003;
    static constexpr UINT kMsgKnotCoincides = 13023;
    /// The text of the failure that a load of an inconsistent profile throws.
    static constexpr const char* kMsgInvalidLoadedGeometry = "Attempted to load model with invalid geometry";
    /// The failure of a solid whose meshers left a hole.
    static constexpr const char* kMsgOpenSolid = kOpenSolidMessage;
    /// The failure of an element's remesh whose refused edit could not be meshed back either.
    static constexpr const char* kMsgEditNotTakenBack = "A refused edit could not be taken back";
    /// The name suffixes of sections made from this one.
    static constexpr const char* kCutSuffix = "_cut";
    static constexpr const char* kSplitSuffix = "_split";
    static constexpr const char* kMeshSuffix = "_Mesh";
    /// The buffer that the Net flavour of the section interface hands its text methods.
    static constexpr int kNetTextBufferSize = 152;
    /// The section's dynamic property of its own.
    static constexpr const char* kTextureArrayProperty = "TextureArray";
    /// The texture array's first profile-element index: the caps come first.
    static constexpr int kTextureArrayFirstElement = kCapCount;

    C3DSection();
    /// The upgrade of a legacy lofted entity.
    explicit C3DSection(OG::Entity& legacy);
    /// Clears the cells, deletes the caps and the kept failure, and resets the global state when
    /// it still points at this section's bundle.
    ~C3DSection() override;
    C3DSection(const C3DSection&) = delete;
    C3DSection& operator=(const C3DSection&) = delete;

    /// A new default-constructed lofted section.
    static C3DSection* CreateDefaultSection();

    using Section2D::BlendTo;
    using Section2D::Copy;
    using Section2D::CreateGeometry;
    using Section2D::Execute;
    using Section2D::GetContext;
    using Section2D::GetMesh;
    using Section2D::Init;
    using Section2D::InitEx;
    using Section2D::PersistXML;
    using Section2D::Reset;
    using Section2D::Serialize;
    using Section2D::SetCurrent;
    using Section2D::Update;
    using Section2D::UpdateMesh;

    // ---- Replaced slots, in slot order -------------------------------------------------------------
    /// The object record: the boundary, the bundle, the defaults and the profile.
    void Serialize(CArchive& ar) override;
    /// Sets the section's own flag and, for a direct call, those of the cells, the profile, the
    /// covered caps and the bundle.
    void SetModifiedFlag(bool modified) override;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override { return Section2D::AddRef(); }
    ULONG Release() override { return Section2D::Release(); }
    OG::Entity* CloneOG() override;
    /// The element "S3D" around the boundary's with the bundle, defaults, profile and caps.
    void PersistXML(PCEx& pc) override;
    /// The profile's and caps' staged blocks in stages 6 and 7.
    void Serialize(PC& pc, CArchive& ar) override;
    void GetContext(ObjectContext& context) override;
    /// The profile has neither elements nor points.
    bool IsEmpty() override;
    /// The boundary's attributes and the line flag, default radius, count and class name.
    void Copy(Section* src, bool deep) override;
    /// Nothing for this kind.
    void Copy(OG::ModelItem* legacy) override;
    void CopyTo(OG::Entity* legacy) override;
    /// Kind 17 empties the merged mesh and the meshes of the cells and caps; the rest goes to the
    /// mesh base.
    bool Execute(QC& record) override;
    /// `eIsTextureFree`: not for a line section nor one with a textured cell strip.
    bool Is(EIsQuestion question) override;
    void GetSectionType(char* name) override;
    /// The section's own reset, the profile's, and the covered caps' flat sections.
    void Reset(MMC* record) override;
    /// Kind 3 gives a mesh section of this one's triangles, kind 5 goes to the extension module.
    Section* SetType(ESectType kind, bool copy, DictionarySV* params) override;
    /// A new section of the part beyond the bundle's current position, named "_split".
    Section* Split() override;
    /// Resets and meshes the section from its geometry. A geometry that cannot make its solid
    /// leaves the section without a mesh, its failure kept and on the error list.
    void InitEx() override;
    void SetCurrent(bool on) override;
    /// The profile's 2D range and the bundle's axial range.
    bool GetLocDims(Box& box) override;
    /// The local box is the profile's before the morphism: with the morphism on and a scale above
    /// 1 at a knot, the profile's largest dimension times the largest such scale; otherwise 0.
    double GetEnlargedExtent() override;
    /// `GetEnlargedExtent` for the profile's range given (null: computed here when needed).
    double EnlargedExtentOf(const Range2D* profileRange);
    /// A closed regular polygon of `m_nDefLineCount` arcs of radius `m_dDefRadius`; 0 when the
    /// count is not positive.
    int InitDefaultGeometry() override;
    /// Initialises the profile over the bundle and creates the cells.
    bool Init(bool force) override;
    double GetGlobLength() override { return GetLength(); }
    Section* Replicate(QC* record) override;
    /// The cell meshes, then the covered caps.
    void MergeMeshPrimary(Mesh& mesh, RM& render) override;
    /// The cells lend their own triangles to the merge.
    bool LendsPrimaryMesh() const override { return true; }
    std::size_t GetStorageSizeUpperEstim() override;
    /// Command word 10 cuts the profile at a point; any other word does nothing and succeeds.
    bool ExecuteCommand(MMC* record) override;
    bool UpdateModifiedPersist() override;
    void AttachView(SVObject* view) override;
    HRESULT GetProperty(const char* name, IUnknown** out) override;
    int GetPropertyCount() override;
    /// False for null parameters, a negative line count or fewer than 2 knots.
    bool InitGeometry(SectInfoEx* info) override;
    void InitTopolgy(int intervals) override;
    /// Builds creation parameters with the line count, closed flag and per-line Cartesian flags.
    bool CreateGeometry(int lineCount, bool closed, bool* cartesian) override;
    /// Rebuilds the mesh after an edit; false when the edit was refused: the profile's saved state
    /// and the knots of the last build come back and are meshed again, the refusal on the error
    /// list. A section whose last build failed is built afresh.
    bool Update() override;
    void UpdateGlobalState(bool on) override;
    SegmentStripSection* CreateParaMetricWires() override;
    void GenerateMesh() override;
    /// 2 for a closed profile, else 0.
    int GetEdgeCount() override;
    double GetEdgePosition(int end) override;
    bool IsClosedSurface() override;
    bool IsVisibleEdge(int end) const override;
    void SetVisibleEdge(int end, bool visible) override;
    /// The end loop has more than two sides.
    bool IsFreeEdge(int end) const override;
    void BlendTo(CEdge* edge, int end) override;
    void CreateEdge() override;
    bool CoverEdge(int end, bool cover) override;
    void UpdateMesh(EAspect aspect) override;
    void UpdateMesh(int end, EAspect aspect) override;

    // ---- New slot ----------------------------------------------------------------------------------
    /// The length of the bundle.
    virtual double GetLength();

    // ---- Construction and geometry -----------------------------------------------------------------
    /// The member defaults; the bundle, profile and cells wired to each other.
    void Construct();
    /// n intervals over the length `to` − `from`: the knots run from 0 to `to` − `from`, for the
    /// bundle's start is always 0 and `from` only sets the length (a bundle with knots keeps
    /// them); the profile lists cleared.
    void Init(double from, double to, int n);
    /// The profile initialised over the bundle without cells.
    bool InitMin(bool force);
    bool CreateGeometry(SectInfoEx* info);
    CPrLine* CreateDefaulElement(ELineCreate create, SectInfoEx* info);
    CPrLine* CreateDefaulElement(ELineCreate create, ECoordType coords, bool curved);
    CPrLine* CreateDefaulElement(ELineCreate create, bool curved);
    /// Clears the profile, leaves the global state and drops the initialised flag.
    void RemoveAll();

    // ---- Defaults and state ------------------------------------------------------------------------
    void SetDefaultLineCount(int count) { m_nDefLineCount = count; }
    void SetDefaultR(double radius) { m_dDefRadius = radius; }
    /// Only the name of a class that the class registry knows is taken.
    void SetDefaultPrLineClass(const CString& name);
    const CString& GetDefaultPrLineClass() const { return m_strDefElemClass; }
    int GetDefaultLineCount() const { return m_nDefLineCount; }
    double GetDefaultR() const { return m_dDefRadius; }
    void SetRegularity(char regularity) { SetRegularityCode(regularity); }
    void SetRegularityAll(char regularity);
    void SetForceUpdate(int force);
    void SetRangeOK(bool ok);
    bool IsRangeOK();
    void ResetState();
    void UpdateGeometryState();
    PrLineStrip& GetGeometry() { return m_strip; }
    const PrLineStrip& GetGeometry() const { return m_strip; }
    CBundle& GetBundle() { return m_bundle; }
    ModPrPoint& GetModPoint() { return m_modPoint; }
    CellMatrix& GetCells() { return m_cells; }
    /// The single profile point of a line section, else null.
    CPrPoint* GetLine();
    bool IsLine() const { return m_bIsLine; }
    /// The number of profile elements and of knot intervals.
    NPair GetCellMatrixSize() const;
    bool IsValid2();
    bool IsValidGeometry(int first, int last) const;
    /// A line section asks its profile, any other its cells; a failure shows "Rejected invalid
    /// modifications".
    bool IsValidGeometry(bool full);
    /// The outer unknown that the bundle, profile and cells hold; no reference is added.
    IUnknown* GetOuterUnknown() { return static_cast<IUnknown*>(this); }

    // ---- Cells and caps ----------------------------------------------------------------------------
    /// One quad cell per profile element and knot interval, linked to its neighbours.
    void CreateCells();
    void CreateFreeCell(int end);
    void CreateFreeCells();
    /// Joins cap `end` to the quad cells at that end, or detaches it, as cover flag `end` says.
    void JoinFreeCell(int end, bool join);
    void JoinFreeCells();
    void CreateTopologicalAttrib();
    void UpdateFreeCells(EAspect aspect, bool clearModified);
    /// Remeshes the caps that an update of aspect 2 reaches.
    void UpdateFreeCells(MMC* record);
    CellFree* GetFreeCell(int end) const;
    /// The flat section of cap `end`, or null.
    SectionFlat* GetEdgeSection(int end) const;
    void MergeEdgeMeshTo(unsigned char end, Mesh& mesh);
    /// The cell across `side` of `cell`, with the shared side of that cell in `shared`.
    Cell* GetNeighbourCell(Cell* cell, int side, int* shared);
    /// The mesh of the quad cell of element `element` over knot interval `interval`.
    Mesh* GetMesh(int element, int interval);

    // ---- Edges and cross-sections ------------------------------------------------------------------
    /// The sides of the boundary loop at `end`, −1 when that end is no closed loop.
    int GetEdgeSideCount(int end) const;
    void UpdateEdges();
    /// Whether `edge` runs along this section's start end.
    bool Insident(const CEdge& edge);
    void DetachEdge(CPrLine* element);
    /// The section's frame moved to end `end` of the axis, with the profile's cross-section there
    /// as its outline.
    void GetEdgePolygon(unsigned char end, Polygon3D& polygon);
    double GetCrossPosn() const;
    void SetCrossPosn(double position);
    void CreateCrossection(MLineStrip& strip) const;
    bool GetCrossection(double position, MLineStrip& strip) const;
    bool GetCrossection(MLineStrip& strip, bool previous) const;
    void SetCurPrPoint(CPrPoint* point);

    // ---- Meshing and the update cycle --------------------------------------------------------------
    void OnSectSizeChanged();
    /// Throws `GeometryException` `kMsgOpenSolid` when the section is a closed surface
    /// (`IsClosedSurface`) whose merged mesh is empty or has an edge without its reverse: a
    /// mesher that could not close a case fails instead of handing out a hole. A section whose
    /// own mesh does not exist yet (it is merged on the first request) is not checked.
    void CheckSolidClosed();
    /// Tells the quad cells and the caps the section's size, the larger of `boxSize` (the local
    /// box's largest dimension) and `GetEnlargedExtent`, which scales their collapse tolerance and
    /// the mesher's budget; `profileRange`, when given, is the profile's range just computed, which
    /// that extent then reads instead of computing it again.
    void SetCellsSectionSize(double boxSize, const Range2D* profileRange = nullptr);
    /// Gives the caps, which may be younger than the last size, the quad cells' size.
    void SetCapsSectionSize();
    bool Update(MMC* record);
    void Update(EAspect aspect, bool clearModified);
    /// Remeshes the cells at a cross position, with the section current in the global state for
    /// the call; a failure is kept as the section's and leaves no mesh.
    void UpdateMesh(double position, EAspect aspect);
    bool UpdateMesh(CPrElem* element, int index, EAspect aspect);
    void UpdateMetricAttrib();
    void UpdateMetricAttrib(int from, int to, EAspect aspect);
    void UpdateDiffAttributes();
    void UpdateMappings();
    void UpdateSingularity();
    void UpdateSingularity(CPrPoint* point);
    /// A fold at a profile point (cause 1) makes the point singular and recomputes; any other
    /// failure is thrown on.
    void HandleFoldedException(ExceptMeshing& failure);
    void UpdateLnElemAttrib(CPrElem* element);
    void UpdateLnPointAttrib(CPrPoint* point);
    bool UpdateIsLineProperty();
    void Reset(EValidLevel level);
    void Reset(int from, int to, EValidLevel level);
    void ResetInModifiedRange();
    bool MakeValidGeometry(MMC* record);
    void GetRange(MMC* record, RangeMulti& range);

    // ---- Editing and undo --------------------------------------------------------------------------
    EModsResult ModifyKnot(int knot, double value);
    bool CanEdit(ECommand command);
    bool CheckBasePush();
    bool Undo(bool unused);
    void SetGeometryModifiedFlag(bool modified);
    bool UpdateModifiedFlags(int from, int to);
    bool UpdateModifiedRange(MMC* record);
    bool IsEdgeModified(int end);

    // ---- Copies ------------------------------------------------------------------------------------
    void DownGradeTo(MeshSection& target);

    // ---- The cell meshes as one mesh ---------------------------------------------------------------
    /// The cell meshes in row-major order over the cell matrix.
    int GetPatchCount();
    Mesh* GetPatchMesh(int index);
    /// The first patch whose simplex (vertex) list holds the node, −1 when none does.
    int FindPatchOfSimplex(POSITION position);
    int FindPatchOfVertex(POSITION position);
    /// Brings the vertex list of every patch up to date.
    void RefreshPatchMeshes();
    std::vector<Mesh*> ListPatchMeshes();
    /// Moves a simplex (vertex) position one node on or back across the patches, skipping empty
    /// ones; null past the last node.
    HRESULT StepPatchPosition(POSITION* position, bool vertices, bool forward);
    /// The first (last) node of the first (last) patch that has one.
    POSITION EndPatchPosition(bool vertices, bool head);
    static POSITION PatchListEnd(Mesh& patch, bool vertices, bool head);
    /// The merged mesh lets go of a simplex or vertex that a patch gives up.
    void ForgetMerged(Simplex* simplex, Vertex* vertex);

protected:
    // ---- Interface parts ---------------------------------------------------------------------------
    class XGeomModif : public InterfacePart<C3DSection, IGeomModif>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Break(CObject* element, C2DPoint* point) override;
        HRESULT InsertKnot(SMat* point) override;
        HRESULT Delete(CObject* object) override;
        HRESULT Replace(CObject* old, CObject* replacement) override;
        HRESULT CloseLoop(bool close) override;
        HRESULT TranslateOrigin(SMat* v) override;
        HRESULT TranslateGeometry(SMat* v) override;
    };
    class XStripModif : public InterfacePart<C3DSection, IStripModif>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT BreakAtPoint(int index) override;
        HRESULT DeleteElement(int index) override;
        HRESULT CloseLoop() override;
    };
    class XSectTopology : public InterfacePart<C3DSection, ISectTopology>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        int InsertKnot(double position) override;
        /// Breaks element `index` at the middle of its cross-section at the cross position.
        HRESULT BreakSegm(int index);
    };
    class XSection : public InterfacePart<C3DSection, ISectionStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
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
    class XSectionNet : public InterfacePart<C3DSection, ISectionNet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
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
    class XTextureArray : public InterfacePart<C3DSection, IArray>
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
    class XStripTopol : public InterfacePart<C3DSection, IStripTopol>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Break(int index) override;
        HRESULT Delete(int index, int element) override;
        HRESULT SetType(int index, int type) override;
        HRESULT CloseLoop() override;
        HRESULT Add(double x, double y, int atEnd) override;
        HRESULT DeleteAll() override;
    };
    class XQueryClient : public InterfacePart<C3DSection, IQueryClient>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT OnAfterQuery(REFIID iid, void** out, HRESULT status) override;
        HRESULT OnDelete(SceneItem* object, IQueryClient* sender) override;
    };
    class XNotify : public InterfacePart<C3DSection, INotify>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Notify(MMC* record) override;
    };
    /// The simplexes of the patches, patch after patch.
    class XIterator : public InterfacePart<C3DSection, IIterator>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetHeadPosition(POSITION* position) override;
        HRESULT GetNext(POSITION* position) override;
        HRESULT GetTailPosition(POSITION* position) override;
        HRESULT GetPrev(POSITION* position) override;
    };
    /// The vertices of the patches, patch after patch.
    class XVtxIterator : public InterfacePart<C3DSection, IIterator>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetHeadPosition(POSITION* position) override;
        HRESULT GetNext(POSITION* position) override;
        HRESULT GetTailPosition(POSITION* position) override;
        HRESULT GetPrev(POSITION* position) override;
    };
    class XMesh : public InterfacePart<C3DSection, IMesh>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetVertexIterator(IIterator** out) override;
        HRESULT GetSimplexIterator(IIterator** out) override;
        HRESULT GetVertexCoords(POSITION position, double* x, double* y, double* z) override;
        HRESULT GetNormal(POSITION position, double* x, double* y, double* z) override;
        HRESULT GetSimplexVertexes(POSITION simplex, POSITION* p0, POSITION* p1, POSITION* p2) override;
        HRESULT IsValid(VARIANT_BOOL* valid) override;
    };
    class XMeshMods : public InterfacePart<C3DSection, IMeshMods>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT SetVertexCoords(POSITION position, double x, double y, double z) override;
        HRESULT SetNormal(POSITION position, double x, double y, double z) override;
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
    class XMeshEx : public InterfacePart<C3DSection, IMeshEx>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetVertex(POSITION position, IVertex** out) override;
        HRESULT GetSimplex(POSITION position, ISimplex** out) override;
        HRESULT GetVertexPosition(IUnknown* vertex, POSITION* position) override;
        HRESULT GetSimplexPosition(IUnknown* simplex, POSITION* position) override;
        HRESULT Upgrade() override;
        HRESULT IsUpgraded(VARIANT_BOOL* upgraded) override;
        HRESULT Downgrade() override;
        HRESULT IsConnected(VARIANT_BOOL* connected) override;
        HRESULT ExtractEx(IUnknown* region, DWORD n, VARIANT_BOOL b1, VARIANT_BOOL b2, IUnknown* target,
                          DWORD reserved) override;
        HRESULT Extract(IUnknown* source, IUnknown* region, DWORD n, VARIANT_BOOL b1, VARIANT_BOOL b2, IUnknown* target,
                        DWORD reserved) override;
        HRESULT Merge(IUnknown* other, DWORD flags, VARIANT_BOOL move, VARIANT_BOOL replica, DWORD reserved) override;
        HRESULT Split(IArray2** parts, IUnknown** positionMap, VARIANT_BOOL* multiple) override;
        HRESULT Refine(DWORD n) override;
    };
    class XMeshTopol : public InterfacePart<C3DSection, IMeshTopol>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT AddVertex(POSITION* position) override;
        HRESULT RemoveVertex(POSITION position) override;
        HRESULT AddSimplex(POSITION a, POSITION b, POSITION c, double angle) override;
        HRESULT RemoveSimplex(POSITION position) override;
    };

    XGeomModif m_xGeomModif{this};
    XStripModif m_xStripModif{this};
    XSectTopology m_xSectTopology{this};
    XSection m_xSection{this};
    XSectionNet m_xSectionNet{this};
    XTextureArray m_xTextureArray{this};
    XStripTopol m_xStripTopol{this};
    XQueryClient m_xQueryClient{this};
    XNotify m_xNotify{this};
    XIterator m_xIterator{this};
    XVtxIterator m_xVtxIterator{this};
    XMesh m_xMesh{this};
    XMeshMods m_xMeshMods{this};
    XMeshEx m_xMeshEx{this};
    XMeshTopol m_xMeshTopol{this};

    // ---- Geometry ----------------------------------------------------------------------------------
    /// The axial base and its morphism; its outer unknown is the section.
    CBundle m_bundle;
    /// The profile over `m_bundle`; its outer unknown is the section, whose query client it calls.
    PrLineStrip m_strip;
    std::int32_t m_nDefLineCount = kDefaultLineCount;
    /// Set only to a registered class name.
    CString m_strDefElemClass = kDefaultElemClass;
    double m_dDefRadius = kDefaultRadius;
    /// One quad cell per profile element and knot interval.
    CellMatrix m_cells;
    /// The caps of the start (0) and the end (1) of the axis; owned.
    std::array<std::unique_ptr<CellFree>, kCapCount> m_pFreeCell;
    /// The size that the cells were last given; negative while none was.
    double m_dCellsSectionSize = -1.0;
    /// The editing model that drags the current profile point along `m_bundle`: attached to the
    /// bundle and to the current point, coloured for editor states 2 and 4, selected with a line
    /// section's point.
    ModPrPoint m_modPoint;
    /// The profile is a single point: the section is a line.
    bool m_bIsLine = false;
    /// Which patch holds a list node, for the mesh interfaces.
    std::unique_ptr<PatchPositionIndex> m_pPatchIndex;
    /// The knot values of the last build that succeeded.
    std::vector<double> m_builtKnots;
    /// The data of one function of the axis, as `CProfile::GetData` gives it.
    struct FunctionValues
    {
        CArray<double> values;
        CArray<int> kinds;
        CArray<double> curvatures;
        bool operator==(const FunctionValues&) const = default;
    };
    /// The morphism's functions at the last build that succeeded (see `RememberMorphism`).
    std::vector<FunctionValues> m_builtMorphism;
    /// The coordinate functions of the profile's points at the last build that succeeded (see
    /// `RememberProfilePoints`).
    std::vector<FunctionValues> m_builtProfilePoints;

private:
    // Construction steps.
    void ClearGeometryException();
    /// The steps of `InitEx` that may fail.
    void BuildMesh();
    /// Leaves the section without a mesh after a failed build.
    void DiscardMeshes();
    /// Throws a `GeometryException` that says why, when the axis does not rise from knot to knot
    /// or a cross-section of a closed profile crosses or touches itself, or runs clockwise while
    /// an end is covered.
    void CheckSolidGeometry();
    /// After a first build or an edit, which merge nothing: merges the mesh of a closed surface
    /// once, throws `GeometryException` `kMsgOpenSolid` when it is empty or open, and empties it
    /// again.
    void CheckFirstBuildClosed();
    /// Why the geometry cannot make a solid (see `CheckSolidGeometry`); empty when it can.
    std::string SolidGeometryFault();
    /// Notes the knots of a build that succeeded, for a refused edit to go back to.
    void RememberKnots();
    /// Puts back the knots of the last build that succeeded; whether any changed.
    bool RestoreKnots();
    /// Notes the functions of the bundle's morphism (translations, and scale and rotation of a
    /// polar one) of a build that succeeded, for a refused edit to go back to.
    void RememberMorphism();
    /// Puts back the noted functions that changed since, where the knots still allow; whether
    /// any changed.
    bool RestoreMorphism();
    /// Notes the coordinate functions of the profile's points of a build that succeeded, for a
    /// refused edit to go back to: a move of the whole profile pushes no state to pop.
    void RememberProfilePoints();
    /// Puts back the noted values of the points' functions that changed since, where the profile
    /// has the points it had and a function its pieces; whether any changed.
    bool RestoreProfilePoints();
    /// The data of each function, in order.
    static std::vector<FunctionValues> NoteFunctions(const std::vector<CProfile*>& functions);
    /// Gives each function that changed since `noted` its noted values; a function whose knots
    /// changed since cannot take them and keeps its own. Nothing when the functions are not
    /// those noted. Whether any changed.
    static bool PutBackFunctions(const std::vector<CProfile*>& functions, const std::vector<FunctionValues>& noted);
    /// The body of `Update()`: false when the geometry is invalid.
    bool UpdateAfterEdit();
    /// Takes back a refused edit and meshes the section again as it was.
    void RejectEdit(const std::string& reason);
    /// The body of `Update(MMC*)`; a fold is absorbed, any other failure thrown on.
    bool UpdateFromRecord(MMC& record);
    /// The body of `UpdateMesh(double, EAspect)`; a fold is absorbed, any other failure thrown on.
    void UpdateMeshAt(double position, EAspect aspect);
    /// The body of `UpdateMesh(CPrElem*, int, EAspect)`; throws `kMsgEditNotTakenBack` when the
    /// undo of a refused cell update fails too.
    bool UpdateElementMesh(CPrElem* element, int index, EAspect aspect);
    /// Runs `step`; a fold of the surface (cause 1) that comes out of it is absorbed
    /// (`HandleFoldedException`), any other failure goes on to the caller.
    template <typename Step>
    void AbsorbingFolds(Step&& step);
    /// Keeps `failure` as the section's failure, on the error list, and leaves the section
    /// without a mesh, for the next `Update()` to build it afresh.
    void FailUpdate(const std::exception& failure);
    void ApplyRegularity();
    void UncoverOpenProfile();
    CPrPoint* CreateFirstPoint(SectInfoEx& info, double radius);
    void CreateProfileElements(SectInfoEx& info, double radius);
    void AddSectorSymmetry();
    void MarkAsLine();
    // Cap steps.
    void JoinCapSides(CellFree& cap, int end, bool join);
    bool UpdateFreeCell(int end, MMC& record, bool& checkedFree);
    bool IsCapTextureRebuild(CellFree& cap, MMC& record);
    /// Empties the merged mesh and the meshes of the cells on both sides of `edge`'s pieces.
    void ReleaseMeshesOf(CEdge& edge);
    bool IsCovered(int end) const;
    // Meshing steps.
    void EmptyOwnMesh();
    void MergeCellMeshes(Mesh& mesh);
    void MergeCapMeshes(Mesh& mesh);
    /// Gives back the references that listing took on the cells' vertices after the given tails.
    void ReturnBorrowedReferences(Mesh& mesh, POSITION listedBefore, POSITION createdBefore);
    void MergeGlobal(Mesh& mesh, RM& render);
    void UpdateCellMetrics();
    // Context steps.
    void CountSimplexes(ObjectContext& context);
    void AnswerFromCaps(ObjectContext& context);
    void AnswerRest(ObjectContext& context);
    // Legacy steps.
    /// The caps' and the elements' textures kept in a legacy material, each converted once.
    void TakeLegacyTextures(const OG::PrLineStrip& strip, const OG::MaterialBase& material);
    /// The caps' and the elements' textures into a legacy material, each converted once.
    void GiveLegacyTextures(const OG::PrLineStrip& strip, OG::MaterialBase& material);
    // Persistence steps.
    /// Attaches the loaded profile to the bundle and tests it; throws when it is inconsistent.
    void CheckLoadedGeometry();
    void PersistOwnXML(PCEx& pc);
    // Editing steps.
    void WidenBoxAlongAxis(int knot, double value);
    bool CutAtPoint(MMC& record);
    /// Lets go of the merged mesh, the edges' cells, the cells and the caps' meshes before the
    /// profile's elements change, and marks the section for a new initialisation.
    void DropTopologyDependents();
    /// Marks the section for saving and builds it again.
    void ReinitAfterEdit();
    void ApplyLineColours(bool wasLine);
    /// Copies of the cell and cap triangles, merged as in the section's own mesh.
    void ReplicateMeshTo(Mesh& target);
};

} // namespace svgeom
