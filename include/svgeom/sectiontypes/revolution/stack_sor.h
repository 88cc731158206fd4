#pragma once
/// `StackSOR`: one element of a revolution strip, the band of the surface that one profile line
/// (a `CMLine` or `CMArc` in the (z, r) plane) sweeps about the section's z axis.
///
/// The element knows its profile line, its start and end connectors (`CApex2D`), the samples that
/// the line produces along its length, the strip's angle table (row j + 1 holds sin θj in column 1
/// and cos θj in column 2), its slice count S and wire count W, and an optional texture of its
/// band. From these it makes the vertices and triangles of its band, its parametric wires and its
/// answers to context queries. Hosts reach it through the element-parameter interfaces, whose
/// one parameter is the curvature of an arc.
///
/// Sample positions along the element are numbered i = 0 … n + 1: 0 is the line's start (normal
/// of P's side 1), 1 … n the interior samples, n + 1 the line's end (normal of Q's side 0).
///
/// Ownership: the element starts with one reference, its creator's (the strip's list); the strip
/// deletes the connectors and the profile owns the line, whose data word points back at the
/// element. The element holds one reference on its texture.

#include "svgeom/axial/elements/elem_interfaces.h"
#include "svgeom/axial/elements/elem_parts.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/geo2d/lines/cline_elem.h"
#include "svgeom/foundation/geo2d/vertex2d.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/meshelem/element_interfaces.h"

#include <array>
#include <cstddef>
#include <vector>

namespace svgeom {

class C2DPoint;
class CApex2D;
class CArchive;
class CMArc;
class CMLine;
class Mat;
class Mesh;
class MMC;
class ObjectContext;
class PC;
class PCEx;
class RangeMulti;
class SegmentStripSection;
class SVObject;
class TextureBase;
class Vertex;

class StackSOR : public CLineElem
{
    SVGEOM_DECLARE_DYNAMIC(StackSOR)

public:
    /// A sample closer to the axis than this lies on it; a profile whose largest radius is below 1
    /// scales it by that radius (`SORStrip::GetAxisTolerance`).
    static constexpr double kAxisTolerance = 1e-5;
    /// The number of the element's parameters when it is an arc, and the name of that parameter.
    static constexpr int kArcParamCount = 1;
    static constexpr const char* kParamCurvature = "Curvature";
    /// The texts of `IElemStd::GetElemType`.
    static constexpr const char* kElemTypeArc = "2DArc";
    static constexpr const char* kElemTypeLine = "2DLine";
    /// A curvature closer than this to the present one leaves the arc alone.
    static constexpr double kCurvatureTolerance = 1e-10;
    /// The slice steps of the collect-positions query: every second slice below
    /// `kCollectCoarseFrom` slices, every fourth from there.
    static constexpr int kCollectStepFine = 2;
    static constexpr int kCollectStepCoarse = 4;
    static constexpr int kCollectCoarseFrom = 16;
    /// A collected vertex record: `kRecordFloats` floats, the position first, the normal from
    /// `kRecordNormal`.
    static constexpr int kRecordFloats = 6;
    static constexpr int kRecordNormal = 3;
    /// `MergeMesh` kinds: the strip's first element, the element that closes a closed strip, any
    /// other element.
    static constexpr ETri kMergeFirst = eTriTrue;
    static constexpr ETri kMergeClosing = eTriFalse;
    static constexpr ETri kMergeInner = eTriUndef;
    /// The reference that ends a wire in a segment-strip section.
    static constexpr std::int32_t kWireSeparator = -1;
    /// The most quads of one element's band, its pieces along the profile times its slices: about a
    /// million triangles. A profile that a damaged file or a host made huge is sampled coarser
    /// instead of asking for billions of vertices.
    static constexpr double kMaxBandQuads = 1 << 19;

    /// No connectors, no line; one reference, full circle, no slices.
    StackSOR();
    /// New connectors P (kind 1 or at least 3) and Q (kind 2 or at least 3), without points; kind
    /// 4 also sets the element's flag byte.
    explicit StackSOR(ELineCreate kind);
    /// As above, with `line` attached: the new connectors stand for its start and end points.
    StackSOR(ELineCreate kind, CMLine* line);
    StackSOR(const StackSOR&) = delete;
    StackSOR& operator=(const StackSOR&) = delete;
    /// Releases the texture; connectors and line stay with their owners.
    ~StackSOR() override;

    /// The strip template's virtual constructor.
    static StackSOR* Create(ELineCreate kind) { return new StackSOR(kind); }

    ULONG AddRef() { return ++m_nRef; }
    /// Drops a reference and deletes the element at zero; answers the new count.
    ULONG Release();

    // ----- connectors and line -----

    CApex2D* GetP() const { return m_pP; }
    CApex2D* GetQ() const { return m_pQ; }
    void SetP(CApex2D* p) { m_pP = p; }
    void SetQ(CApex2D* q) { m_pQ = q; }
    void SetQRef(CApex2D* q) { m_pQ = q; }
    /// Q when `end`, else P.
    CApex2D* GetEnd(bool end) const { return end ? m_pQ : m_pP; }
    /// For a of 0 or 1: the normal of side `end` of the connector at that end (Q when `end`);
    /// otherwise `out` stays as it is.
    void GetEndNormal(unsigned char a, unsigned char end, C2DPoint& out) const;
    CMLine* GetLine() const { return m_pLine; }
    /// Attaches the line (a `CMLine`, null to detach); P and Q then stand for its end points.
    void SetLine(Elemt* line);
    /// The element data word of a 2D element: a profile line's `StackSOR`, a profile point's
    /// `CApex2D`; null for a null element.
    static Elemt* GetStack(const Elemt* element);
    /// Exchanges P and Q.
    void Reverse();

    // ----- set-up -----

    void SetSlices(int slices, int wires);
    int GetSliceCount() const { return m_nSlices; }
    int GetWireCount() const { return m_nWires; }
    void SetFullCircle(bool full) { m_bFullCircle = full; }
    bool IsFullCircle() const { return m_bFullCircle; }
    void AttachTable(Mat* table) { m_pTable = table; }
    /// The distance from the axis below which a sample lies on it; the strip sets it from its
    /// profile's size.
    void SetAxisTolerance(double tolerance) { m_dAxisTolerance = tolerance; }
    double GetAxisTolerance() const { return m_dAxisTolerance; }
    /// The number n of interior samples; −1 before the element is first sampled.
    int GetInteriorCount() const { return m_nInterior; }
    /// Resamples the line at the record's sampling step, coarsened where the band would otherwise
    /// hold more than `kMaxBandQuads` quads.
    void UpdateMetricAttrib(MMC* rec);
    /// Resets the texture and forgets the last mesh position.
    void Reset(MMC* rec);
    bool IsModifiedPersist() const { return m_bModifiedPersist; }
    void SetModifiedPersist(bool persist) { m_bModifiedPersist = persist; }
    /// The position of the last triangle that the element appended to its section's own mesh.
    POSITION GetLastMeshPosition() const { return m_posLastMesh; }
    void SetLastMeshPosition(POSITION pos) { m_posLastMesh = pos; }

    // ----- texture -----

    /// Holds `texture` (one reference taken before the present one is let go; null accepted).
    void AttachTexture(TextureBase* texture);
    /// The texture; with `create`, one made by the module object when there is none.
    TextureBase* GetTexture(bool create);
    void ReleaseTexture();
    void AttachView(SVObject* view);

    // ----- geometry -----

    /// The 2D position (z, r) and normal (nz, nr) of sample i.
    Vertex2D GetVertexAll(int i) const;
    /// The position of sample i at slice j; slice S is slice 0 on a full circle.
    void GetVertexPosn(int i, int j, double xyz[3]) const;
    /// Fills a mesh vertex with sample i at slice j (slice S is slice 0 on a full circle): its
    /// position and the normals that the band's triangles use there.
    void GetVtx(int i, int j, Vertex* v) const;
    /// As above; true when the sample lies on the axis. The flag has no effect.
    bool GetVtx(int i, int j, bool unused, Vertex* v) const;
    /// The vertices of a ring: S on a full circle, S + 1 on a partial range, whose ring reaches
    /// the range's end angle and does not wrap round.
    int GetRingSize() const { return m_bFullCircle ? m_nSlices : m_nSlices + 1; }
    /// Appends the element's band of triangles to `mesh`. The rings are caller's arrays of at least
    /// `GetRingSize()` vertex pointers: `prev` the ring where the element starts (filled here for the first
    /// element), `cur` the ring at the end of each segment, `first` the strip's first ring (filled
    /// by the first element, used by the closing one). Afterwards `prev` holds the end ring. The
    /// vertices and triangles made are the mesh's.
    void MergeMesh(Mesh& mesh, Vertex** first, Vertex** prev, Vertex** cur, ETri kind);
    /// Appends W meridians, the start parallel and (with `withEnd`) the end parallel as point runs
    /// of a segment-strip section.
    void AddParametricWires(SegmentStripSection* section, bool withEnd) const;
    /// Counts triangles (code 0) and collects positions and normals (code 40).
    void GetContext(ObjectContext& context) const;

    // ----- persistence -----

    /// The bytes of the texture record, an upper estimate.
    std::size_t GetStorageSize() const;
    /// The texture record of the textures stage; read only from files that have that stage.
    void Serialize(PC& pc, CArchive& ar);
    /// Reads a texture record of the textures stage of a file of `fileVersion` (they are written
    /// by `TextureBase::StoreRecord`): an object record
    /// from `kFileVersionGraphicsIndependent` on, what the graphics module wrote in older files (nothing
    /// when no module answers). The caller holds one reference to the texture answered, or null.
    static TextureBase* LoadTextureRecord(CArchive& ar, UINT fileVersion);
    using CLineElem::Serialize;
    /// The element "SSor" with the texture's XML inside.
    void PersistXML(PCEx& pc);
    using Elemt::PersistXML;

    // ----- what the strip template asks of an element; without effect here -----

    StackSOR* BreakAt(double /*t*/) { return nullptr; }
    StackSOR* BreakAtPoint(const C2DPoint& /*point*/) { return nullptr; }
    EModsResult Modify(const CApex2D& /*p*/) { return eModsNone; }
    EModsResult Modify(const CApex2D& /*p*/, const CApex2D& /*q*/) { return eModsNone; }
    void CopyState(const StackSOR& /*other*/) {}
    void MakeFlat() {}
    void GetPoint(double /*t*/, CApex2D& /*point*/) const {}
    void GetConnectorRange(const StackSOR* /*next*/, RangeMulti& /*range*/) const {}
    void GetEndRange(bool /*atStart*/, RangeMulti& /*range*/) const {}
    bool UpdateModifiedFlags() { return false; }
    bool UpdateModifiedFlags(bool /*flag*/) { return false; }

    const char* GetName() const override { return "StackSOR"; }

    // ----- interfaces -----

    HRESULT QueryInterface(REFIID iid, void** out);
    /// The texture's answer to `iid`, the texture made when missing; one made for a query that it
    /// refuses is released again.
    HRESULT QueryTexture(REFIID iid, void** out);
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

    /// The element's parameters: none for a straight line, the curvature for an arc.
    class XElem : public InterfacePart<StackSOR, IElemStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetParamCount(int* count) override;
        HRESULT GetParam(int index, double* value) override;
        HRESULT SetParam(int index, double value, int* result) override;
        HRESULT GetNamedParam(const char* name, double* value) override;
        HRESULT SetNamedParam(const char* name, double value, int* result) override;
        HRESULT GetParamName(int index, char* buffer) override;
        HRESULT GetParamIndex(const char* name, int* index) override;
        HRESULT GetElemType(char* buffer) override;
    };
    /// The flavours derived from `XElem`: texts as BSTRs, setters that report a refusal as their
    /// status, and both.
    using XElemNet = ElemNetPart<StackSOR>;
    using XElement = ElementStdPart<StackSOR>;
    using XElementNet = ElementNetPart<StackSOR>;
    IElemStd& GetElemPart() { return m_xElem; }
    IElementStd& GetElementPart() { return m_xElement; }

private:
    /// The 2D line as an arc, or null for a straight line or none.
    CMArc* GetArc() const;
    void CreateConnectors(ELineCreate kind);
    /// sin θj and cos θj from the table; slice S is slice 0 on a full circle.
    std::array<double, 2> SinCos(int j) const;
    /// The normals of a vertex on the axis: one per slice, but no more than a valid vertex holds.
    int GetAxisNormalCount() const;
    /// The normal of the axis vertex that the triangle at slice `j` uses: normal j while every
    /// slice has its own, else the one shared with its neighbours.
    unsigned char GetAxisNormalOf(int j) const;
    /// Gives `v` the axis normals of the profile normal `normal` (nz, nr): each the mean direction
    /// of the turned normals of its slices.
    void SetAxisNormals(const std::array<double, 2>& normal, Vertex& v) const;
    /// The normal (nz, nr) of sample i turned into slice j of the table.
    static void TurnNormal(const std::array<double, 2>& normal, const std::array<double, 2>& sinCos, double out[3]);
    bool IsCreaseAt(const CApex2D* connector) const;
    /// A new vertex of sample i at slice j, owned by the mesh.
    Vertex* NewVertex(Mesh& mesh, int i, int j, bool& onAxis) const;
    /// The ring of sample i at slices 1 … S − 1 into ring[1 …], owned by the mesh.
    void FillRing(Mesh& mesh, int i, Vertex** ring) const;
    void AddTriangle(Mesh& mesh, Vertex* a, Vertex* b, Vertex* c, std::array<unsigned char, 3> normals) const;
    void MergeSegment(Mesh& mesh, int i, Vertex** first, Vertex** prev, Vertex** cur, ETri kind, bool& prevOnAxis);
    void AddWire(SegmentStripSection& section, int fromSample, int toSample, int fromSlice, int toSlice) const;

    XElement m_xElement{this};
    XElementNet m_xElementNet{this};
    XElem m_xElem{this};
    XElemNet m_xElemNet{this};
    ULONG m_nRef = 1;
    Mat* m_pTable = nullptr;
    std::vector<Vertex2D> m_samples;
    int m_nInterior = -1;
    TextureBase* m_pTexture = nullptr;
    bool m_bModifiedPersist = false;
    bool m_bFullCircle = true;
    int m_nSlices = 0;
    int m_nWires = 0;
    CApex2D* m_pP = nullptr;
    CApex2D* m_pQ = nullptr;
    CMLine* m_pLine = nullptr;
    POSITION m_posLastMesh = nullptr;
    double m_dAxisTolerance = kAxisTolerance;
};

/// The strips release their elements: a `StackSOR` is reference counted.
template <>
struct IsCountedStripMember<StackSOR> : std::true_type
{};

} // namespace svgeom
