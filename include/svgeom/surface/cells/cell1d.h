#pragma once
/// `Cell1D`: the sampled edge between two corners of a surface tessellation. The (at most) two
/// cells on either side hold it through their side records with a 16-bit reference count; it
/// carries the vertices of its two ends and of its interior sample points, so both neighbouring
/// meshes meet on the very same points.
///
/// Point numbering over all points: 0 is the first end, 1 .. size the interior points, size + 1
/// (or any larger index) the second end. Reversed numbering maps i to size + 1 - i; reversed
/// interior numbering maps i to size - 1 - i.

#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/platform/object.h"

#include <cstdint>

namespace svgeom {

class CellBase;
class CMapping1D;
class Segment;
class SMat;
class Vertex;

class Cell1D : public CObject
{
public:
    /// (PI - 3) / 2: the sampling slack below one simplex.
    static constexpr double kSlack = 0.070796326794895;
    /// 2.2 x `kSlack` + 1: the longest step between points, in simplex sizes.
    static constexpr double kMaxStepRatio = 2.2 * kSlack + 1.0;
    /// The first and the second end.
    static constexpr int kEnds = 2;
    /// The length of an edge not yet measured.
    static constexpr double kNoLength = -1.0;

    Cell1D();
    explicit Cell1D(unsigned short nRef);
    /// An owned array of n default interior vertices for n >= 1.
    explicit Cell1D(int n);
    explicit Cell1D(ELineCreate c);
    Cell1D(int n, ELineCreate c);
    /// A copy of src that shares its end vertices and cells and copies its interior points; it
    /// does not own the ends. Nothing more than a new edge for a null src.
    explicit Cell1D(Cell1D* src);
    Cell1D(const Cell1D&) = delete;
    Cell1D& operator=(const Cell1D&) = delete;
    ~Cell1D() override;

    /// Back to a new edge: no points, length -1, modified, one reference, no mapping.
    void Construct();

    // Lifetime and ownership.
    void AddRef() { ++m_wRefCount; }
    /// Drops a reference; the edge deletes itself at 0.
    void Release();
    std::uint16_t GetRefCount() const { return m_wRefCount; }
    void SetStandAlone(bool b) { m_bStandAlone = b; }
    void SetOwnsVertexArray(bool b) { m_bOwnsVtxArr = b; }
    bool OwnsVertexArray() const { return m_bOwnsVtxArr; }
    /// Gives up ownership of the interior array and returns it for another owner to free.
    Vertex* DisconnectVertexes();
    /// Drops the points and the cell links; the count, mapping and flags stay. The interior array
    /// is deleted only when the edge is not joined to two cells.
    void Clear();
    void Reset(EValidLevel level);
    /// Shares src's points and cells; the ownership flags stay.
    void Copy(Cell1D* src);

    // Cells on either side.
    bool JoinCell(CellBase* c);
    void JoinCell(CellBase* c, bool bSecond);
    void JoinSecondCell(CellBase* c) { m_pCells[1] = c; }
    void Detach(CellBase* c);
    void DetachCells();
    /// Forgets ends, interior array and cells without deleting anything.
    void DetachAll();
    void DetachOpositeCell(CellBase* c);
    void Replace2DCell(CellBase* old, CellBase* c);
    int Get2DCellIndex(const CellBase* c) const;
    CellBase* GetOppositeCell(const CellBase* c) const;
    /// Link i; for a negative i the first link when set, else the second.
    CellBase* GetAdjointCell(int i) const;
    bool IsJoined() const { return m_pCells[0] && m_pCells[1]; }
    bool IsPositive(const CellBase* c) const { return m_pCells[0] == c; }

    // Points.
    Vertex* GetEnd(int i, bool bReverse = false) const { return m_pEnd[bReverse ? 1 - i : i]; }
    void SetEndVertex(int i, Vertex* v) { m_pEnd[i] = v; }
    Vertex* GetOtherEnd(const Vertex* v) const { return v == m_pEnd[0] ? m_pEnd[1] : m_pEnd[0]; }
    void SetEnd(int i, double x, double y, double z);
    /// Both ends become one vertex: the first when present, else the second, else a new one.
    void CloseLoop();
    void Connect(Cell1D* next);
    int GetSize() const { return m_nSize; }
    Vertex* GetVtxArr() const { return m_pVtxArr; }
    Vertex* GetVertex(int i, bool bReverse = false) const;
    Vertex* GetVertexAll(int i) const;
    Vertex* GetVertexAll(int i, bool bReverse) const;
    void GetPoint(int i, bool bReverse, SMat& p) const;
    void GetSegment(int i, Segment& s) const;
    void SetParamAll(int k, double v);
    /// Interior point k of n placed evenly on the chord, at (k + 1) / (n + 1).
    void PlaceOnChord(int k, int n);

    // Lengths and tangents.
    /// The unit vector from an end into the edge; false when it has no length.
    bool GetTangent(bool bAtStart, SMat& t) const;
    bool GetTangent(bool bAtStart, bool bReverse, SMat& t) const;
    /// The total turning of the edge about normal.
    double GetAngleChange(bool bReverse, const SMat& normal) const;
    double GetLength();
    void SetLength(double length) { m_dLength = length; }
    /// The length as stored, `kNoLength` while not yet measured.
    double GetStoredLength() const { return m_dLength; }
    double CalcLengthEstimation() const;
    double GetLength(int k, bool bFromEnd);
    double GetLengthLinear(bool bStore);
    double Dist(const Cell1D* other) const;
    bool IsClosedGeom() const;
    bool IsEmpty() const { return !m_pVtxArr || m_dLength < 0.0; }
    bool IsVertical() const;

    // Mapping.
    CMapping1D* GetMapping() const { return m_pMapping; }
    /// Takes ownership of mapping; the old one is deleted.
    void SetMapping(CMapping1D* mapping);

    // State and sampling.
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool b);
    /// Whether the current points can be reused.
    bool IsSamplingOK();
    bool IsSingular() const { return m_bSingular; }
    void SetSingular(bool b);
    bool UpdateSingularity();
    void SetSize(int n);
    void Create(int n);
    /// Interior points evenly on the chord, one per step.
    void Sample(double step);
    void ReverseVtxArr();
    bool IsValid(EValidLevel level) const;
    /// Enough interior points for the global simplex size.
    bool IsValidEx(EValidLevel level) const;

private:
    void DeleteOwnedArray();
    void AllocateArray(int n);
    bool HasValidPoints() const;
    bool HasUniformRank() const;
    bool HasShortSteps() const;
    bool HasDistinctPoints() const;

    double m_dLength = -1.0;
    Vertex* m_pEnd[kEnds] = {nullptr, nullptr};
    Vertex* m_pVtxArr = nullptr;
    std::int32_t m_nSize = 0;
    CMapping1D* m_pMapping = nullptr;
    CellBase* m_pCells[kEnds] = {nullptr, nullptr};
    bool m_bSingular = false;
    bool m_bModified = true;
    bool m_bSampled = false;
    std::uint16_t m_wRefCount = 1;
    bool m_bStandAlone = false;
    bool m_bOwnsVtxArr = false;
};

} // namespace svgeom
