#pragma once
/// `Mesh`, the triangle mesh. The triangle list it derives from is the master: a triangle holds
/// its three vertices, and the vertex list and the edge list only cache what the triangles imply.
/// Each cache is either empty (not built) or complete; an operation that needs one builds it, and
/// one that may change which vertices are used empties it.
///
/// Lists are picked by a mask: `kListVertices`, `kListSegments`, `kListSimplexes`.
///
/// `Copy`, `Merge` and `MergeTo` share elements between meshes: exactly one of the meshes may own
/// them, and the other is emptied (`RemoveAll`, `EmptyLists`) before it goes. `MergeReplica` and
/// `Clone` copy deeply.

#include "mesh_link.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/maps.h"
#include "svgeom/mesh/interfaces/mesh_interfaces.h"
#include "svgeom/mesh/interfaces/mesh_mods_interface.h"
#include "svgeom/mesh/interfaces/mesh_topol_interface.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/segment/segment_list.h"
#include "svgeom/meshelem/simplex/simplex_list.h"
#include "svgeom/meshelem/vertex/init_status.h"
#include "svgeom/meshelem/vertex/vertex_format.h"
#include "vertex_list_base.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace svgeom {

class Box;
class BoxEx;
class CSide;
class Lineal;
class MeshEx;
class MeshModsRecord;
class Mesh2Df;
class Mesh2DfEx;
class MeshToBufferMap;
class MFrame;
namespace OG {
class Mesh;
} // namespace OG
class MMC;
class ObjectContext;
class PC;
class PCEx;
class Plane;
class QC;
class Section;
class SimplexEx;
class SMat;
class SVScale;
class Symmetry;
class VertexSegment;

class Mesh : public SimplexList
{
    SVGEOM_DECLARE_DYNAMIC(Mesh)

public:
    /// List masks.
    static constexpr DWORD kListVertices = 1;
    static constexpr DWORD kListSegments = 2;
    static constexpr DWORD kListSimplexes = 4;
    static constexpr DWORD kListAll = kListVertices | kListSegments | kListSimplexes;

    /// What `m_dSampler` holds while it is not computed; values at or below `kSamplerUnset` count so.
    static constexpr double kSamplerNone = -1.0;
    static constexpr double kSamplerUnset = 1e-10;
    /// What `m_dMinSegmLength` holds while it is not computed, and the bound above which it counts so.
    static constexpr double kMinSegmNone = 1e307;
    static constexpr double kMinSegmUnset = 1e306;
    /// The answer of `GetVertexIndex` for a vertex that is not listed.
    static constexpr unsigned int kNoIndex = 0xFFFFFFFF;

    enum EBoolQuery : std::int32_t
    {
        eQueryShading = 1,  ///< shading is on (`IsShading`)
        eQueryExtended = 2, ///< the vertex format carries more than the coordinates
    };
    enum EValidLevel : std::int32_t
    {
        eValidVertices = 2, ///< the vertex list is stale
        eValidSegments = 3, ///< the vertex list and the edge list are stale
    };

    /// The automatic choice of `IMeshMods::End`: below the first estimated cost the module method,
    /// below the second the crease method, else the fast one. A host may change them.
    static std::array<DWORD, 2> m_dwTicksAutoModsLimit;

    // Construction and lifetime.
    Mesh();
    /// A mesh that owns its vertices outright (`bOwnVertexes`) or releases one reference each.
    explicit Mesh(bool bOwnVertexes);
    /// A mesh whose destructor clears its lists only when `clearOnDestroy` is non-zero.
    explicit Mesh(short clearOnDestroy);
    explicit Mesh(Section* owner);
    /// Shares src's triangles; the vertex and edge lists stay unbuilt.
    Mesh(Mesh& src);
    /// An empty mesh of src's vertex format.
    Mesh(Mesh& src, char);
    Mesh& operator=(const Mesh&) = delete;
    /// Clears the lists when `m_bClearOnDestroy` is set; the box, the texture mesh, an open
    /// bracket and an owned extension layer go.
    ~Mesh() override;
    /// The state of a new mesh; the lists are not touched.
    void Construct();

    // References. With an outer object attached, counting is the outer object's.
    ULONG AddRef();
    /// At 0 the mesh deletes itself and answers 0.
    ULONG Release();
    void AttachOuterUnknown(IUnknown* p, bool attach);
    /// One reference more on every listed vertex.
    void AddRefAll();
    /// Answers the mesh's interface parts and the object-pointer id.
    HRESULT QueryInterface(REFIID iid, void** ppv);
    HRESULT ExternalQueryInterface(REFIID iid, void** ppv) { return QueryInterface(iid, ppv); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

    // Attachments and simple state.
    void AttachOwner(Section* owner) { m_pOwner = owner; }
    Section* GetOwner() const { return m_pOwner; }
    /// Stores the layer and whether the mesh owns it; an earlier layer is not destroyed.
    void AttachExLayer(MeshEx* layer, bool own);
    MeshEx* GetEx() const { return m_pEx; }
    bool IsOwnExLayer() const { return m_bOwnEx; }
    void SetOwnVertexes(bool own) { m_bOwnVertexes = own; }
    void SetClosed(ETri closed) { m_eClosed = closed; }
    ETri IsClosed() const { return m_eClosed; }
    void SetShadingFlag(bool on) { m_bShading = on; }
    /// Coloured vertices when on, plain ones when off; then the shading flag.
    void SetShading(bool on);
    /// Shading is on and the vertices carry a colour.
    bool IsShading() const;
    bool Is(EBoolQuery q) const;
    /// The mask of the lists that are not empty.
    DWORD GetValidAttibMask() const;
    UINT64 GetTimeModified() const { return m_timeModified; }
    /// Passes the status to the vertex list and the edge list.
    void SetStatus(EInitStatus s);
    /// src's vertex format when src is given and qc is null.
    void CopyAttributes(Mesh* src, QC* qc);
    const VertexFormat& GetFormat() const { return m_format; }
    VertexFormat& GetFormat() { return m_format; }
    /// A new vertex of the mesh's format, listed nowhere; the caller owns it.
    Vertex* CreateTempVertex();
    /// Destroys the listed vertices, then lists n new vertices of the mesh's format.
    void CreateVertexes(int n);
    /// Registers a vertex array of the caller's (destroyed with `delete[]` by `ClearLists`).
    void AddToCleanupList(Vertex* array);
    Mesh2Df* GetTexMesh() const { return m_pTexMesh.get(); }
    /// The texture mesh, made empty when there is none.
    Mesh2Df* CreateTexMesh();
    /// A cached box, or null.
    Box* GetBoundBox() const { return m_pBox.get(); }
    MeshModsRecord* GetModsRecord() const { return m_pMods.get(); }
    /// The weak link for objects that this mesh hands out and that do not hold it; made on first
    /// use, cleared when the mesh is destroyed.
    std::shared_ptr<MeshLink> GetLink();

    // Emptying and clearing.
    /// Destroys the elements of the masked lists and empties them; then `SetModified`.
    void Clear(DWORD mask);
    /// Empties the masked lists without destroying anything.
    void EmptyLists(DWORD mask);
    /// Empties the triangle list without destroying a triangle; an open bracket then counts every
    /// triangle that comes as new.
    void EmptySimplexList();
    /// `Clear(mask)`, then `EmptyLists` of the other lists.
    void ClearEx(DWORD mask);
    /// Destroys the triangles, the registered arrays and the edges; the listed vertices are
    /// destroyed (own vertices) or released. All lists end empty.
    void ClearLists();
    /// Empties every list without destroying, first forgetting the layer's positions
    /// (`bClearPositions`) and destroying the elements made by merging 2D meshes (`bDeleteCreated`).
    void RemoveAll(bool bDeleteCreated, bool bClearPositions);
    /// Removes the extension layer of the masked elements; with `bOnlyIfPopulated` only when the
    /// first triangle's first vertex has one.
    void ClearExLayer(DWORD mask, bool bOnlyIfPopulated);
    /// As `ClearExLayer`, but triangle extensions clear their data and stay attached.
    void ClearExLayer2(DWORD mask);
    /// `ClearExLayer(mask, false)`; with every list masked, the edges are destroyed too.
    void ClearExLayer3(DWORD mask);
    /// Removes the extension layer of the triangles from `from` (the head when null) to the end,
    /// of their corners and of their sides, without using the vertex or the edge list.
    void ClearExLayerIgnoreLists(POSITION from);
    /// Forgets the list positions stored in the layer (`kListSegments`, `kListSimplexes`), while
    /// the edge list is not empty.
    void ClearPositions(DWORD mask);

    // Copying, merging, moving.
    /// src's format, lists (the same elements), closed state, texture and shading flag.
    void Copy(Mesh& src);
    /// Appends src's triangles from `from` (the head when null) through `to` (the tail when
    /// null), reversed when asked; the vertex and edge lists are emptied first.
    void Copy2(Mesh& src, bool reverse, POSITION from, POSITION to);
    /// Appends src's triangles (shared), its vertices and edges where both lists are built, and
    /// its texture rows.
    void Merge(Mesh* src);
    /// Appends this mesh's triangles (shared) and texture rows to dst.
    void MergeTo(Mesh& dst);
    /// Appends the elements of each masked list to dst's list.
    void MergeTo(Mesh& dst, DWORD mask);
    /// `MergeTo`, then this mesh lets go of everything (the created elements go with it).
    void MoveTo(Mesh& dst);
    void MoveTo(Mesh& dst, DWORD mask);
    /// Appends deep copies of src's triangles; answers the position of the copy of `find`, or
    /// null. The maps receive copy → source and source → copy (positions with `bByPositions`).
    POSITION MergeReplica(Mesh* src, bool bSaveState, bool bBySimplexes, bool bAddVertices, CMapPtrToPtr* map1,
                          Simplex* find, CMapPtrToPtr* map2, bool bByPositions);
    /// A deep copy, of the same format and shading flag; the caller owns it.
    Mesh* Clone(bool bSaveState, bool bBySimplexes, bool bAddVertices, CMapPtrToPtr* map);

    /// Does nothing in a mesh.
    virtual void SetExModified(bool) {}
    /// Null in a mesh.
    virtual Vertex* DivideSegment(VertexSegment*, const SMat&) { return nullptr; }

    // Adding elements.
    /// A new vertex of the mesh's format, through a populated layer or at the list's tail.
    POSITION AddNewVertex();
    /// Appends v unless it is listed (then null); outside a bracket, the change notice.
    POSITION AddVertex(Vertex* v);
    /// The same without notice.
    POSITION AddVertexBasic(Vertex* v);
    /// Appends v, a vertex just made that no list holds yet, without consulting the list's
    /// membership set, which catches up when it is next consulted; the notice of `AddVertex`.
    POSITION AddMadeVertex(Vertex* v);
    /// A new triangle on a, b, c, through a populated layer; no normals, no notice.
    Simplex* AddTriangle(Vertex* a, Vertex* b, Vertex* c);
    Simplex* AddTriangle(Vertex** v, unsigned int i, unsigned int j, unsigned int k);
    /// A new triangle with the corner normal indices ind[0..2], bypassing the layer.
    Simplex* AddTriangle(Vertex* a, Vertex* b, Vertex* c, BYTE* ind);
    /// The triangle of a cell side, bypassing the layer.
    Simplex* AddTriangle(CSide* side);
    /// The triangles (a, b, c) and (a, c, d).
    void AddQuad(Vertex* a, Vertex* b, Vertex* c, Vertex* d);
    /// A new plain edge from a to b; with `bUnique` an edge already joining them is answered.
    VertexSegmentBase* AddSegment(Vertex* a, Vertex* b, bool bUnique);

    // Removing elements.
    /// Takes the triangle at pos out of the mesh (with its layer and texture row) and destroys it
    /// when `bDelete`.
    void RemoveSimplexAt(POSITION pos, bool bDelete);
    /// Takes s out of the mesh without destroying it; false when s is null or not listed.
    bool RemoveSimplex(Simplex* s);
    /// Takes only the node at pos out of the triangle list; an open bracket keeps counting its new
    /// triangles from the right place.
    void UnlinkSimplexNode(POSITION pos);
    /// Detaches x's triangle from its sides, removing sides left without triangles, then unlists it.
    void RemoveSimplex(SimplexEx* x);
    /// Unlists x's triangle through the position x stores; false when it stores none.
    bool RemoveSimplexMin(SimplexEx* x);
    void RemoveSimplexes(TWPtrListBase2<Simplex>& list, bool bDelete);
    /// Unlists the edge of s and makes s forget its position.
    void RemoveSegment(VertexSegment* s);
    /// Unlists v; v is neither destroyed nor released.
    void RemoveVertex(Vertex* v);
    /// Takes the vertex at pos off the vertex list. One that no triangle or edge uses goes with its
    /// node (destroyed when the mesh owns its vertices, else released); one in use stays where it is
    /// used, unlisted.
    void UnlistVertexAt(POSITION pos);
    /// Lists again every corner that was taken off the vertex list while triangles use it.
    void RelistUnlistedCorners();
    /// Whether v is a corner of one of the triangles or an end of one of the edges.
    bool IsCornerOfAny(const Vertex* v) const;
    /// Lets go of a vertex that the mesh listed: destroyed when the mesh owns its vertices, else
    /// released.
    void DisposeVertex(Vertex* v);
    /// Keeps only the triangles that `keep` lists too (needs triangle extensions).
    void RemoveAllExcept(Mesh& keep, bool bDelete);
    /// Removes sub's triangles; with `bCloneShared` sub gets its own copies of shared vertices.
    void RemoveSubMesh(Mesh& sub, bool bCloneShared, bool bUpdate);
    /// Removes repeated entries of one triangle, keeping the first.
    void RemoveDuplicates();
    /// Moves (`bRemove`) or copies the triangles that meet box into out.
    void ExtractMin(BoxEx& box, bool bRemove, Mesh& out, TWPtrList<Vertex>* list, bool bRemoveVertices);

    // Finding elements.
    /// The first listed vertex strictly nearer than tol to (x, y, z); the list is not rebuilt.
    POSITION FindVertex(double x, double y, double z, double tol) const;
    /// v's position in the vertex list; by the triangles (a non-null mark that is no position)
    /// with `bBySimplexes`, or with `bFallback` while the vertex list is empty.
    POSITION FindVertexEx(Vertex* v, bool bBySimplexes, bool bFallback) const;
    POSITION FindVertex(Vertex* v, bool bBySimplexes) const { return FindVertexEx(v, bBySimplexes, false); }
    /// v's 0-based index in the vertex list; `kNoIndex` when absent.
    unsigned int GetVertexIndex(Vertex* v) const;
    /// The first triangle with a corner within tol of each point.
    POSITION FindSimplex(const SMat pts[3], double tol) const;
    /// The first triangle with corner v and a side along dir; side receives the side.
    SimplexEx* FindSide(Vertex* v, SMat& dir, BYTE& side) const;
    POSITION FindSegment(VertexSegmentBase* s) const;
    /// The triangles' vertices: all in address order (bAll), or each not yet marked, marking it.
    void ListVertices(CTypedPtrList<CObList, Vertex*>& list, bool bAll) const;
    /// The listed vertices, or the triangles' corners, each offered once through map.
    void ListVertices(TWPtrList<Vertex>& list, CMapPtrToPtr& map, bool bBySimplexes) const;
    /// Both meshes list the same triangles; the flags of both are as before.
    bool IsSameComponent(Mesh* other);

    // State.
    /// Builds the vertex list when it is empty; `bRebuild` rebuilds it, destroying with
    /// `bDeleteUnused` the vertices that no triangle uses any more.
    void UpdateState(bool bRebuild, bool bDeleteUnused);
    /// When empty, the vertex list in the triangles' order.
    void UpdateVertexList();
    /// When empty, the edge list from the triangles' extension sides.
    void UpdateSegmentList();
    void UpdateSegmentOrientation();
    /// Stores list positions in the layer: `kListSimplexes`, `kListSegments`.
    void UpdatePositions(DWORD mask);
    void ResetState(EValidLevel level);
    void Reset(DWORD mask);

    // Validation.
    /// Duplicated triangles, invalid or degenerate ones, edges of three triangles (flag
    /// `kValidEdges`) and a stale vertex list make the mesh invalid; the first offence is reported.
    bool IsValid(DWORD flags, bool bReport) const;
    static constexpr DWORD kValidEdges = 0x400;
    bool IsValidSegment(VertexSegment* s) const;

    // Sampler and edge statistic.
    /// The longest edge (or triangle side without edges), cached; with `bStatistic` also the
    /// length below which the shortest 1 % of the edges lie.
    double CalcSampler(bool bStatistic, bool bSegmentsOnly);
    double GetSampler(bool bCompute);
    void SetSampler(double d) { m_dSampler = d; }
    double GetMinSegmLengthStat();
    double GetMinSegmLengthStat2();

    // Normals and orientation.
    void FlipNormals();
    void SetAllNormals(double x, double y, double z);
    /// Every triangle reversed; then `SetModified`.
    void SwapOrientation();
    /// `SwapOrientation` and the normals negated (only those in use with `bUsedNormalsOnly`).
    void SwapSides(bool bUsedNormalsOnly);
    /// Every corner moved to its vertex's twin; the vertex list goes stale when any changed.
    void SwapVertices(bool bClone, bool bResetInd);

    // Vertex flags and data.
    void SetVertexFlag(Vertex::EFlag f, bool on);
    void SetVertexFlags(BYTE flags);
    void SetVertexData(DWORD_PTR data, bool bBySimplexes);
    void InterpolateVertexExtensionData(Vertex* v, Vertex* a, Vertex* b, float t);
    /// Coloured vertices in place of plain ones (type `eDataColor` only).
    void UpgradeVertexFormat(VertexFormat::EVertexDataType type);
    /// Plain vertices in place of coloured ones (type `eDataColor` only).
    void DowngradeVertexFormat(VertexFormat::EVertexDataType type);

    // Bounding boxes.
    void CreateBoundBox(bool bCreate);
    void ResetBoundingBox();
    void UpdateBoundBox();
    void Include(Box& b);
    void GetDimensions(Box& out);
    void GetLocalDimensions(Box& box, Box& out) const;
    void GetOrientedBoundingBox(BoxEx& out);

    // Transforms.
    void ToGlobal(MFrame& f);
    void ToLocal(MFrame& f);
    void Transform(MFrame& f);
    void Translate(const SMat& v);
    void Rotate(const Lineal& axis, double angle);
    void DoScale(SVScale& s);
    void SwapCoords(int i, int j);
    void SwapFrameOrientation(Plane* p);
    void Offset(double d);
    /// One instance of a symmetry; defined with the symmetries.
    void Apply(Symmetry* sym);

    // Archive and XML forms.
    using SimplexList::Serialize;
    /// The mesh block of the late-sections stage (`eSchema2LateSections`): the vertices in order of
    /// first use, then the triangles as positions in that table; other stages carry nothing.
    /// Loading a damaged block either throws `CArchiveException` or leaves a valid mesh; triangles
    /// that name no vertex or repeat one are dropped, other degenerate ones go to the
    /// geometry-extension module for repair.
    void Serialize(PC& pc, CArchive& ar);
    /// The bytes of the archive block at most.
    std::uint32_t GetStorageSizeUpperEstim();
    /// The element "Ms": the colours with the shading flag, or the texture mesh, and with the
    /// full-element flag the geometry as row buffers.
    void PersistXML(PCEx& pc);
    /// A mesh converted from a legacy mesh: its format, vertices in order and triangles; no owner.
    explicit Mesh(OG::Mesh& src);
    /// Empties `dst` and fills it with this mesh's listed vertices and triangles; null is ignored.
    void CopyTo(OG::Mesh* dst);

    // Texture mesh. Row j of its triangle buffer belongs to the j-th triangle of the list.
    /// The texture mesh; with `bCreate` an empty one is made when there is none.
    Mesh2Df* GetTexMesh(bool bCreate);
    /// Destroys the texture mesh with its free form.
    void ClearTexMesh();
    /// The free form of the texture mesh; with `bCreate` made, or rebuilt when it no longer covers
    /// every triangle.
    Mesh2DfEx* GetFreeTexture(bool bCreate);
    /// Expands the texture mesh into its free form, or writes the free form back and destroys it;
    /// true when it did something.
    bool ExpandTextureMeshFree(bool bExpand);
    /// With a texture mesh: map[triangle] = its index in the list.
    void CreateTextureMap(MeshToBufferMap* map);
    /// This mesh's triangles, a subset of a mesh whose texture is src and whose rows map gives,
    /// take their rows of src.
    void BuildSubMeshTexture(Mesh2Df* src, MeshToBufferMap* map);
    /// After the list was re-ordered or thinned, row j takes the old row map[triangle j].
    void RebuildTexMesh(MeshToBufferMap* map);
    /// Appends the projection of the mesh into the frame's plane to out: a texel per listed vertex
    /// at its local x and y, and a texture triangle per triangle.
    void Project(MFrame& frame, Mesh2DfEx& out);

    // Clipping
    /// What `Clip` with `bSorted` answers while the mesh keeps a triangle; it names no vertex.
    static inline Vertex* const kClipKept = reinterpret_cast<Vertex*>(std::uintptr_t{1});
    /// Keeps the part of the mesh in front of pl. Triangles that cross it are cut along it, each
    /// crossing edge at one new vertex that takes the interpolated colour and parameters of its
    /// ends and is appended to pNewVertices when given; what lies behind is destroyed, and
    /// vertices that no kept triangle uses are let go. The answer is the last new vertex (null
    /// when none), or with `bSorted`, which cuts the edges from the farthest in front inwards,
    /// `kClipKept` while a triangle remains, else null.
    Vertex* Clip(const Plane& pl, VertexListBase* pNewVertices, bool bSorted);

    // Change notices.
    /// Stamps the mesh, tells the layer and empties the cached box below level 4.
    void OnModified(MMC* m);
    void SetModified();

    /// The interface parts.
    class XMeshTopol : public InterfacePart<Mesh, IMeshTopol>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT AddVertex(POSITION* pPos) override;
        HRESULT RemoveVertex(POSITION pos) override;
        HRESULT AddSimplex(POSITION a, POSITION b, POSITION c, double angle) override;
        HRESULT RemoveSimplex(POSITION pos) override;
    };
    class XMeshMods : public InterfacePart<Mesh, IMeshMods>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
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
    IMeshTopol* GetMeshTopol() { return &m_xMeshTopol; }
    IMeshMods* GetMeshMods() { return &m_xMeshMods; }

    // Host interfaces
    /// The simplex list's iterator; it keeps no cursor, so walks may overlap.
    class XIterator : public InterfacePart<Mesh, IIterator>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT GetCount(LONG* p) override;
        HRESULT GetHeadPosition(POSITION* p) override;
        HRESULT GetNext(POSITION* p) override;
        HRESULT GetTailPosition(POSITION* p) override;
        HRESULT GetPrev(POSITION* p) override;
    };
    /// The vertex list's iterator; every slot first builds the vertex list when it is empty.
    class XVtxIterator : public InterfacePart<Mesh, IIterator>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT GetCount(LONG* p) override;
        HRESULT GetHeadPosition(POSITION* p) override;
        HRESULT GetNext(POSITION* p) override;
        HRESULT GetTailPosition(POSITION* p) override;
        HRESULT GetPrev(POSITION* p) override;
    };
    class XMesh : public InterfacePart<Mesh, IMesh>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT GetVertexIterator(IIterator** pp) override;
        HRESULT GetSimplexIterator(IIterator** pp) override;
        HRESULT GetVertexCoords(POSITION pos, double* x, double* y, double* z) override;
        HRESULT GetNormal(POSITION pos, double* x, double* y, double* z) override;
        HRESULT GetSimplexVertexes(POSITION simplex, POSITION* p0, POSITION* p1, POSITION* p2) override;
        HRESULT IsValid(VARIANT_BOOL* pValid) override;
    };
    class XMeshAlgor : public InterfacePart<Mesh, IMeshAlgor>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT AddVertex(double x, double y, double z, POSITION* pPos) override;
        HRESULT Build(float a, float b, float angle) override;
        HRESULT GetCreaseAngle(void* p1, void* p2, float* pAngle) override;
    };
    class XMeshEx : public InterfacePart<Mesh, IMeshEx>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT GetVertex(POSITION pos, IVertex** pp) override;
        HRESULT GetSimplex(POSITION pos, ISimplex** pp) override;
        HRESULT GetVertexPosition(IUnknown* vertex, POSITION* pPos) override;
        HRESULT GetSimplexPosition(IUnknown* simplex, POSITION* pPos) override;
        HRESULT Upgrade() override;
        HRESULT IsUpgraded(VARIANT_BOOL* p) override;
        HRESULT Downgrade() override;
        HRESULT IsConnected(VARIANT_BOOL* p) override;
        HRESULT ExtractEx(IUnknown* region, DWORD n, VARIANT_BOOL b1, VARIANT_BOOL b2, IUnknown* target,
                          DWORD reserved) override;
        HRESULT Extract(IUnknown* source, IUnknown* region, DWORD n, VARIANT_BOOL b1, VARIANT_BOOL b2, IUnknown* target,
                        DWORD reserved) override;
        HRESULT Merge(IUnknown* other, DWORD flags, VARIANT_BOOL bMove, VARIANT_BOOL bReplica, DWORD reserved) override;
        HRESULT Split(IArray2** ppParts, IUnknown** ppPositionMap, VARIANT_BOOL* pMultiple) override;
        HRESULT Refine(DWORD n) override;
    };
    class XMeshShading_SV : public InterfacePart<Mesh, IMeshShading_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT SetShadingMode(LONG mode) override;
        HRESULT GetShadingMode(LONG* p) override;
        HRESULT SetVertexColor(POSITION pos, BYTE r, BYTE g, BYTE b, BYTE a) override;
        HRESULT GetVertexColor(POSITION pos, BYTE* r, BYTE* g, BYTE* b, BYTE* a) override;
        HRESULT IsShaded(VARIANT_BOOL* p) override;
        HRESULT DisableShading() override;
    };
    class XObject_SV : public InterfacePart<Mesh, IObject_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT IsEqual(IUnknown* other, VARIANT_BOOL* pSame) override;
        HRESULT GetHandle(DWORD_PTR* pHandle) override;
        HRESULT Copy(IUnknown* src) override;
        HRESULT Replicate(IUnknown** ppCopy) override;
        HRESULT Construct(EObjectType type, IUnknown** ppResult) override;
        HRESULT Execute(const char* command, IUnknown* properties, VARIANT_BOOL* pDone) override;
    };
    IMesh* GetMeshInterface() { return &m_xMesh; }
    IMeshEx* GetMeshEx() { return &m_xMeshEx; }
    IObject_SV* GetObjectInterface() { return &m_xObject; }
    /// This mesh becomes a deep copy of src (format, triangles, closed state, shading flag); its
    /// own elements are destroyed first. Nothing for src itself.
    void CopyDeep(Mesh& src);
    /// Asks the geometry-extension module to attach its layer; true when the mesh has one then.
    bool UpgradeEx();
    /// Answers the object-context queries about vertices, normals and the closed state. The vertex
    /// records of `eParamCollectVertices` are arrays of six floats made with `new[]`, which the
    /// caller frees.
    void GetContext(ObjectContext& ctx);
    /// The vertex-list position of v without rescanning the list for each call; null when v is
    /// not listed.
    POSITION FindListedVertex(const Vertex* v);
    /// The vertex at a position that a host hands back; null unless it is a node of this mesh's
    /// vertex list (a triangle's position, another mesh's or none).
    Vertex* VertexAtHostPosition(POSITION pos) const;
    /// The triangle at a position that a host hands back; null unless it is a node of this mesh's
    /// triangle list.
    Simplex* SimplexAtHostPosition(POSITION pos) const;

    /// The change notice of a mesh edit, with aspect `aspect`.
    void NotifyEdit(EAspect aspect, void* object = nullptr);
    bool IsInBracket() const { return m_pMods != nullptr; }

    std::uint32_t m_nMeshRef;
    XIterator m_xIterator{this};
    XVtxIterator m_xVtxIterator{this};
    XMesh m_xMesh{this};
    XMeshMods m_xMeshMods{this};
    XMeshAlgor m_xMeshAlgor{this};
    XMeshEx m_xMeshEx{this};
    XMeshTopol m_xMeshTopol{this};
    XMeshShading_SV m_xMeshShading{this};
    XObject_SV m_xObject{this};
    IUnknown* m_pOuter;
    double m_dSampler;
    double m_dMinSegmLength;
    TWPtrList<Vertex> m_listCleanup;
    bool m_bOwnVertexes;
    bool m_bClearOnDestroy;
    /// A vertex that triangles use was taken off the vertex list: clearing lists it again first.
    bool m_bUnlistedCorners = false;
    MeshEx* m_pEx = nullptr;
    bool m_bOwnEx = false;
    UINT64 m_timeModified;
    VertexFormat m_format;
    VertexListBase m_listVtx;
    SegmentList m_listSegm;
    TWPtrList<Vertex> m_listVtxCreated;
    TWPtrList<Simplex> m_listSimplexCreated;
    std::unique_ptr<Mesh2Df> m_pTexMesh;
    std::unique_ptr<Box> m_pBox;
    ETri m_eClosed;
    bool m_bShading;
    std::unique_ptr<MeshModsRecord> m_pMods;
    Section* m_pOwner;
    /// Null until an object asks for it.
    std::shared_ptr<MeshLink> m_pLink;

private:
    // Object-context answers.
    void CountNormals(ObjectContext& ctx);
    void FindSmoothVertex(ObjectContext& ctx);
    /// At least 40 triangles and no listed vertex with fewer than two normals.
    bool IsFaceted();
    void CollectVertexRecords(ObjectContext& ctx);

    /// Appends src's triangles (shared) and texture rows; a built vertex list takes their vertices.
    void AppendShared(Mesh& src);
    /// Lists the corners of the triangles from firstNew on that are not listed yet.
    void ListCopies(POSITION firstNew);
    /// Empties the vertex list without destroying anything.
    void EmptyVertexList();
    bool IsLayerPopulatedForVertices() const;
    bool IsLayerPopulatedForSimplexes() const;
    /// Takes the triangle at pos out of the list, with its texture row, its mark as a created
    /// triangle and the bracket's count.
    void UnlistSimplexAt(POSITION pos);
    /// Tells the link, when there is one, that the triangles' vertices were let go.
    void NoteVerticesReleased();
    /// Before sub's triangles leave in bulk: an open bracket's last old triangle becomes the last
    /// one before it that stays.
    void KeepBracketMarkOutside(const SimplexList& sub);
    /// Replaces every vertex by one of the coloured (bColor) or plain class, keeping its values.
    void ChangeVertexFormat(bool bColor);
    /// Builds the vertex list and forgets the cached box, before the vertices move.
    void BeginTransform();
    void ReverseSimplexes();
    void ChangeFrame(MFrame& f, bool bToGlobal);
    bool IsValidVertexList(bool bReport) const;
    void ReportThirdOnEdge(const std::vector<Simplex*>& all, int s, int side, int other1, int other2) const;
    /// The upper end of the first of 40 bins over [smallest, largest] at which the running count
    /// of lengths reaches 1 % of them (at least one).
    static double MinLengthStatistic(const std::vector<float>& lengths, double smallest, double largest);
    void DeleteListedVertices();
    void DeleteSegments();

    // Texture rows that follow their triangles.
    /// Makes the texture mesh hold exactly `count` rows: extra rows go, missing ones join on a blank
    /// texel.
    void FitTextureRows(std::size_t count);
    /// After `ownCount` own triangles, `srcCount` triangles of another mesh were appended: they
    /// take src's rows, or rows on a blank texel when src is null. Nothing when neither mesh has a
    /// texture mesh.
    void AppendTextureRows(const Mesh2Df* src, std::size_t ownCount, std::size_t srcCount);
    /// Reverses every texture triangle as `Simplex::SwapOrientation` reverses its triangle.
    void ReverseTextureRows();
};

} // namespace svgeom
