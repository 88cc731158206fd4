#pragma once
/// `CellMatrix`: the quad cells of a lofted section, one strip (`CCellStrip`) per profile edge and
/// one cell per knot interval of the axial base. It maps each edge to its strip, keeps the edges in
/// profile order, links neighbouring cells, builds the shared edges and cross lines, tracks the
/// part of the matrix that an edit modified (a run of cells in each strip and a cyclic run of
/// strips) and re-meshes only that part.
///
/// Cells k and k + 1 of a strip meet across sides 2 and 0; cell k of strip i and cell k of strip
/// i + 1 across sides 1 and 3 (side 1 lies at the edge's second point Q). A closed profile of more
/// than one strip also links its last strip to its first. The matrix owns its strips and, through
/// `ClearAll`, their cells.

#include "cell.h"
#include "cell_strip.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/base/cycl_segment.h"
#include "svgeom/foundation/base/sv_pair.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "svgeom/foundation/platform/typed_ptr_map.h"

namespace svgeom {

class CAxiBase;
class CBundle;
class CellQuad;
class CellSet;
class CPrElem;
class CPrLine;
class CPrPoint;
class ExceptMeshing;
class Mesh;
class MMC;
class ObjectContext;
class PrLineStrip;
class QC;
class SegmentStripSection;
class VertexListBase;

class CellMatrix : public CTypedPtrMap<CPrLine*, CCellStrip*>
{
public:
    static constexpr int kHashSize = 10;

    /// Empty, with every flag false and no axial base.
    CellMatrix();
    /// `ClearAll`.
    ~CellMatrix() override;
    CellMatrix(const CellMatrix&) = delete;
    CellMatrix& operator=(const CellMatrix&) = delete;

    /// The axial base whose knot intervals make the cells of each strip; not owned.
    void AttachBundle(CBundle* bundle);
    CAxiBase* GetAxiBase() const { return m_pAxiBase; }

    // Building.
    /// One empty strip per edge of the profile, in profile order.
    void Create(PrLineStrip& strip);
    void SetCell(int k, CPrLine* e, CellQuad* c);
    void AddCell(CPrLine* e, CellQuad* c);
    void LinkNeighbourCells();
    void CreateTopologicalAttrib();
    /// Deletes the shared cross-line end points, each once.
    void DeleteAttributes();
    void ClearSideMappings();
    /// Clears every cell's mesh and sides.
    void Clear();
    /// Deletes the cross-line end points, the cells and the strips.
    void ClearAll();

    // Access.
    /// (strip count, knot count − 1).
    SVPair<int> GetSize() const;
    int GetPatchCount() const;
    int GetStripCount() const { return m_arrNatural.GetSize(); }
    /// The strip of the i-th edge in profile order.
    CCellStrip* GetNatural(int i) const;
    CellQuad* GetCell(int i, int k) const;
    CellQuad* GetCell(CPrLine* e, int k) const;
    CCellStrip* GetStrip(const CPrLine* e) const;
    /// The index of e in profile order, −1.
    int GetNaturalInd(const CPrLine* e) const;
    /// The strip whose edge begins at p, else the last strip when its edge ends at p (index: the
    /// strip count); null when p ends no edge.
    CCellStrip* FindStrip(CPrPoint* p, int* index) const;
    /// The strip index whose cell k is c, −1.
    int FindCell(const Cell* c, int k) const;
    CellQuad* GetEdgeCell(int i, bool bFirst) const;
    /// The first or last cell of the strip at pos; pos advances.
    CellQuad* GetNextEdgeCell(POSITION& pos, bool bFirst) const;
    Mesh& GetMesh(int i, int k) const;
    /// Appends each vertex of the cell grid once, with a reference added.
    void ListSurfaceVertices(VertexListBase& list) const;
    /// A new section of one wire per edge held by a single cell.
    SegmentStripSection* CreateParaMetricWires() const;

    // Passing on to every strip.
    void ReplicateMeshTo(Mesh* m);
    void SetSectionSize(double size);
    void UpdateMappings();
    void UpdateDiffAttributes();
    void UpdateSingularity();
    void UpdateStackIds();
    /// Marks side 0 of every strip's first cell (end 0) or side 2 of its last cell.
    void SetEdgeModified(bool b, int end);
    /// Forces the patches on both sides of the knot to update.
    void SetForceUpdate(int knot);
    void UpdateLnLineAttrib(CPrElem* e);
    void UpdateLnPointAttrib(CPrPoint* p);

    // Validity and state.
    bool IsValid() const;
    bool IsValid2() const;
    bool IsValidGeometry(bool bAll) const;
    bool IsClosed() const { return m_bClosed; }
    bool IsRangeOK() const { return m_bRangeOK; }
    void SetRangeOK(bool b) { m_bRangeOK = b; }
    bool GetModifyState() const { return m_bModifyState; }
    void SetModifyState(bool b) { m_bModifyState = b; }
    /// Abandons a computed range.
    void ResetState();
    const CyclSegment& GetRange() const { return m_range; }
    void GetContext(ObjectContext& ctx);
    bool Execute(QC& qc);

    // Resets.
    bool Reset(int first, int last, EValidLevel level);
    bool Reset(MMC* m);
    bool Reset(EValidLevel level);
    /// Resets the modified strips at one stage; the cyclic range becomes empty and outdated.
    bool ResetEx(EValidLevel level, short stage);
    void ResetModified(short stage);
    void ResetModified();
    void ResetInModifiedRange();

    // Updates.
    bool Update(MMC* m);
    EModsResult UpdateMesh(CPrLine* e, int k, EAspect aspect);
    void UpdateMesh(double pos, EAspect aspect);
    void UpdateMesh(EAspect aspect);
    /// Meshes the modified cells first .. last (inclusive) of every strip; a negative last meshes none.
    void UpdateMetricAttrib(int first, int last, EAspect aspect);
    void UpdateMetricAttrib();
    bool UpdateModifiedFlags(int first, int last);
    bool UpdateModifiedFlags();

    // Modified ranges.
    bool FindModifiedRangeNat(int i, int k, bool bUpdate);
    bool FindModifiedRange();
    bool FindModifiedRangePosn(double pos, bool bUpdate);
    bool FindModifiedRangeSel(CPrLine* e, int k, bool bUpdate);
    /// The cyclic run of strips modified at knot interval k around strip nat; throws
    /// `CInvalidArgException` for a strip index outside the matrix.
    bool FindCrossModifiedRange(int nat, int k, bool bUpdate);
    bool GetModifiedSet(EAspect aspect, CellSet& set);
    void SetModifiedFlag(MMC* m, bool b);
    void SetModifiedFlag(bool b);

    bool m_bModified = false;
    /// Edges held by a single cell; every cell adds its own.
    Cell::EdgeList m_listGeom1D;
    /// Not owned.
    CAxiBase* m_pAxiBase = nullptr;
    bool m_bClosed = false;
    bool m_bRangeOK = false;
    CyclSegment m_range;
    /// The edges in profile order; strip i is the strip of edge i.
    CTypedPtrArray<CPtrArray, CPrLine*> m_arrNatural;
    bool m_bModifyState = false;

private:
    int GetCellCount() const;
    /// Runs `f(strip)` over the strips of the cyclic range, from A.
    template <typename F>
    void ForEachInRange(F f);
    /// Makes the profile point at a fold non-smooth and marks the range outdated.
    void CompleteMeshingFailure(ExceptMeshing& e, int i);
    void MeshStripsAtPosition(double pos, EAspect aspect);
    bool FindOpenCrossRange(int nat, int k);
    bool FindClosedCrossRange(int nat, int k);
    void MarkRangeDone(bool any);
};

template <typename F>
void CellMatrix::ForEachInRange(F f)
{
    for (int step = 0; step < m_range.GetCount(); ++step) {
        f(*GetNatural(m_range.GetAt(step)));
    }
}

} // namespace svgeom
