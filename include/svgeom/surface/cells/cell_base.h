#pragma once
/// `CellBase`: what every two-dimensional cell of a surface tessellation has in common, a closed
/// (or open) loop of corners joined by sides. Each side is a shared, reference-counted edge
/// (`Cell1D`) and each corner a shared mesh `Vertex`; neighbouring cells find each other through
/// the edges they share, and the same vertex in each other by pointer.
///
/// Corner and side indices are always taken modulo the corner count.

#include "cell_side.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/platform/object.h"

#include <cstdint>
#include <memory>

namespace svgeom {

class Apex;
class CCorner;
class Cell1D;
class CellSet;
class Mesh;
class MMC;
class Normal;
class Segment;
class SMat;
class Vertex;
class C2DPoint;

class CellBase : public CObject
{
public:
    /// Lengths, distances and tangents below this count as zero.
    static constexpr double kTolerance = 1e-10;
    /// Two corner vertices this close are the same point, and a side this short has collapsed,
    /// in a cell that does not know the size of its section.
    static constexpr double kGeomTolerance = 1e5 * kTolerance;
    /// The share of the section's size below which corners coincide and a side has collapsed.
    static constexpr double kCollapsedRatio = kTolerance;
    /// The most cells a walk around one vertex visits.
    static constexpr int kMaxWalkSteps = 100;
    /// The answer of an angle query that has no angle; anything above `kAngleLimit` is none.
    static constexpr double kNoAngle = 1e307;
    static constexpr double kAngleLimit = 1e306;

    CellBase() = default;
    /// n corners and n default side records; a closed loop.
    explicit CellBase(int n);
    CellBase(const CellBase&) = delete;
    CellBase& operator=(const CellBase&) = delete;
    /// Deletes the side records, which release every edge and vertex still held.
    ~CellBase() override;

    // Structure.
    void Construct(int unused = 0);
    /// n corners with a new array of default records.
    void Create(int n);
    /// A default vertex and edge wherever a record lacks one.
    void Create();
    void SetCornerCount(int n);
    /// Marks the loop open with k sides.
    void SetSideCount(int k) { m_nSides = k + 1; }
    void RemoveCorner(int i);
    virtual CSide& GetSideCreate(int i);
    /// Side i becomes e, which adopts the reference the caller holds (the record releases it).
    void SetSide(int i, Cell1D* e, bool bReverse);
    void SetSideInfo(int i, CSide& s);
    void SetVertex(int i, Vertex* v, bool bRelease);
    /// Only into an empty corner.
    void SetVertex(int i, Vertex* v);
    /// Only into an empty corner; the corner adopts the reference the caller holds.
    void SetVertexNoRef(int i, Vertex* v);
    void SetReverseSide(int i, bool b) { m_pSides[i].m_bReverse = b; }
    void SetConvexSide(int i, bool b) { m_pSides[i].m_bConvex = b; }
    void SetSideNormInd(int i, int k) { m_pSides[i].m_btSideNormInd = static_cast<std::uint8_t>(k); }
    void SetCornerNormalIndex(int i, int k) { m_pSides[i].m_nNormInd = k; }
    void SetCornerNormalIndexes(int a, int b, int c);
    void SetSideNormalIndexes(int a, int b, int c);
    /// End end (0 first, 1 second, in loop order) of side i's edge becomes v.
    void SetSideEnd(int i, int end, Vertex* v);
    void SetSideEnds(int i, Vertex* a, Vertex* b);
    void UpdateEndsCorn(int i);
    void UpdateSideEnds();
    /// Only into an empty side: takes e as this cell's reversed side, as e's second cell.
    void Join(int i, Cell1D* e);
    void Detach(int i);
    void DetachSide(Cell1D* e);
    void DetachCorner(int i);
    void AddRefAll();
    void AddRefAllSides();
    void ReleaseAll();
    void ReleaseSides();
    void AttachMesh(Mesh* m) { m_pMesh = m; }
    void Copy(CellBase& src);
    /// The corners' vertices and normal indices of src, corner for corner, without the edges;
    /// each corner holds a reference to its vertex, as src's do.
    void CopyNoSides(CellBase& src);
    /// The last side becomes e; throws a `GeometryException` when the loop is then invalid.
    void CloseLoop(Cell1D* e, bool bReverse);

    // Queries.
    int GetCornCount() const { return m_nCorners; }
    int GetSideCount() const { return m_nSides == m_nCorners ? m_nCorners : m_nSides - 1; }
    bool IsClosed() const { return m_nSides == m_nCorners; }
    /// i taken into 0 .. corner count - 1.
    int Wrap(int i) const;
    CSide& GetSide(int i) { return m_pSides[i]; }
    const CSide& GetSide(int i) const { return m_pSides[i]; }
    Cell1D* GetSideCell(int i) const { return m_pSides[i].m_pCell; }
    Vertex* GetVertex(int i) const { return m_pSides ? m_pSides[i].m_pVertex : nullptr; }
    Cell1D* GetLineCell(int i, bool& bReverse) const;
    Vertex* GetSideData(int i) const;
    Vertex* GetSideEnd(int i, int end) const;
    Vertex* GetSideVertex(int i, int k) const;
    void GetSidePoint(int i, int k, SMat& p) const;
    bool GetSideTangent(int i, bool bAtStart, SMat& t) const;
    void GetSegment(int i, int k, Segment& s) const;
    double GetSideLength(int i) const;
    double GetPerimeter() const;
    int GetTotalSize() const;
    bool IsMinimal() const;
    int GetLongestSide(bool bLongest, double* len) const;
    int GetMaxSide() const;
    int GetMaxSizeSide(int* count) const;
    int GetFirstNonZeroSide(int from) const;
    double GetSize() const;
    /// The size of the section that the cell belongs to (its largest extent); negative while
    /// unknown.
    void SetSectionSize(double size) { m_dSectionSize = size; }
    double GetSectionSize() const { return m_dSectionSize; }
    /// The distance below which two corners are one point and a side has collapsed:
    /// `kCollapsedRatio` of the section's size, so that a small model keeps the features that the
    /// same model at a larger size keeps; `kGeomTolerance` while the size is unknown.
    double GetCollapseTolerance() const
    {
        return m_dSectionSize > 0.0 ? kCollapsedRatio * m_dSectionSize : kGeomTolerance;
    }
    int FindSide(const Cell1D* e) const;
    int FindVertex(const Vertex* v) const;
    int FindVertexGeom(const Vertex* v) const;
    const C2DPoint& GetParam(int i) const;
    void GetCornerPoint(int i, SMat& p) const;
    void GetCornerNormal(int i, SMat& n) const;
    virtual int GetCornerNormalIndex(int i) { return m_pSides[i].m_nNormInd; }
    void GetSideNormal(int i, double t, SMat& n) const;
    int GetSideNormInd(int i) const { return m_pSides[i].m_btSideNormInd; }
    int GetSideNormalIndex(int i) const;
    virtual bool IsReverseSide(int i) { return m_pSides[i].m_bReverse; }
    bool IsSingularSide(int i) const;
    bool IsEmpty(int i) const;
    bool IsValid(int i) const { return GetSideCell(i) != nullptr; }
    bool IsJoinedCorner(int i) const;
    virtual bool IsModified(int i);
    virtual bool IsModified(Cell1D* e);
    virtual bool IsModified();
    bool IsCornerNormalAveraged(int i) const;
    double GetAngle(int i);
    double GetAngleOriented(int i, const SMat& normal);
    void GetCorner(int i, CCorner& corner);
    void GetCorner(int i, Apex& apex);
    /// The edge of side corner, or of the side before it.
    Cell1D* GetCornerSide(int corner, bool bPrevious) const;
    /// The cell across side i; j receives the side of the neighbour that holds the same edge.
    CellBase* GetNeighbourCell(int i, int* j = nullptr) const;
    CellBase* GetCornerNeighbourCell(int corner, bool bSkipSingular, bool bPrevSide, int* pCorner) const;
    CellBase* GetCornerNeighbourCell(int& c) const { return GetCornerNeighbourCell(c, false, true, &c); }
    CellBase* GetCornerNeighbourCell(int& c, bool s, bool p) const { return GetCornerNeighbourCell(c, s, p, &c); }
    bool GetNeighbours(CellSet* set) const;

    // Normals.
    void SetCornerNormal(int i, const Normal& n);
    void SetCornerNormal(int i, const SMat& n);
    void SetCornerNormalAveraged(int i, bool b);
    virtual bool CalcCornerNormal(int i, SMat& n);
    virtual bool CalcCornerNormal(int i, Normal& n);
    virtual void CalcCornerNormals();
    /// The normal averaged over every cell around corner i's vertex; throws `ExceptMeshing`
    /// ("Folded surface", cause 1) when the sum has no length.
    void CalcApexNormal(int i);
    int CalcCornerRank(int i);
    int UpdateCornerRank(int i);
    int FindNormalIndex(int i);
    void FindNormalIndexes();
    void UpdateDiffAttributes();
    virtual void CalcCornerVertex(int i) {}
    virtual void UpdateSideNormals(int side, bool bAverage) {}

    // Sampling and state.
    /// Places trunc((chord - 1e-10) / step) points evenly on the chord of side i when its edge has
    /// none yet, and blends the corner normals onto them; nothing for a side without an edge.
    /// Throws `GeometryException` for a step that is not finite and positive or a count past
    /// `surface::kMaxPieceCount`.
    void SampleSide(int i, double step);
    void SampleSides(double step);
    void SampleSides(double step, int j);
    bool Reset(EValidLevel level, short stage);
    void Clear(int i);
    void Clear(EValidLevel level);
    void Clear();
    void SetModified() { m_bModified = true; }
    void SetModifiedFlag(bool b);
    void SetModifiedFlag(MMC* m, bool b);
    virtual bool IsValid(EValidLevel level);
    bool IsValidEx(EValidLevel level) const;
    bool IsValidGeometry(const SMat& normal);
    void JoinNeighbours();
    void DetachNeighbours();
    void DetachNeighbourCorners();

    std::int32_t m_nCorners = 0;
    /// Equal to `m_nCorners` for a closed loop; otherwise the loop has `m_nSides` - 1 sides.
    std::int32_t m_nSides = 0;
    bool m_bModified = false;
    std::unique_ptr<CSide[]> m_pSides;
    /// Receives this cell's triangles; not owned.
    Mesh* m_pMesh = nullptr;
    std::int32_t m_nReserved = 0;
    double m_dSectionSize = -1.0;

private:
    /// Takes each neighbour corner around corner i that is empty the corner's vertex.
    void PassCornerVertex(int i);
    void DetachCornerRing(int i);
    /// Adds the corner normals met on a walk around corner i's vertex; true when it came back.
    bool AddWalkNormals(int i, bool bForward, Normal& sum);
    void SetSideNormalsOnChord(int i, int n, bool singular);
    bool CheckLoopEnds() const;
    bool CheckSide(int i, EValidLevel level) const;
};

} // namespace svgeom
