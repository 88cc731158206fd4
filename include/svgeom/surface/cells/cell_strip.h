#pragma once
/// `CCellStrip`: one column of the cell matrix of a lofted section, the quad cells of one profile
/// edge in axial order, cell k covering knot interval k. The strip tracks the run of its cells
/// that an edit modified, [`m_nFirstMod`, `m_nEndMod`), and passes the matrix's resets, updates and
/// queries on to its cells. It does not own its cells: the matrix deletes them (`DeleteCells`).

#include "cell_quad.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/platform/ptr_array.h"

#include <cstdint>
#include <unordered_set>

namespace svgeom {

class Cell1D;
class CellSet;
class CPrLine;
class CLnPoint;
class CPrPoint;
class Mesh;
class MMC;
class ObjectContext;
class TextureBase;

class CCellStrip : public CTypedPtrArray<CPtrArray, CellQuad*>
{
public:
    /// `m_nFirstMod` and `m_nEndMod` of a strip without a modified range.
    static constexpr std::int32_t kNoFirstMod = 0;
    static constexpr std::int32_t kNoEndMod = -1;

    /// Empty, not modified, no range, no edge.
    CCellStrip() = default;

    CPrLine* GetLine() const { return m_pLine; }
    void SetLine(CPrLine* line) { m_pLine = line; }
    /// Deletes every cell and empties the strip.
    void DeleteCells();

    // Cells, edges and cross lines.
    /// Clears every cell's mesh; edges, cross lines and links stay. The range becomes empty.
    void Clear();
    void ClearSideMappings();
    void CreateTopologicalAttrib(bool bLinkNext);
    void UpdateMappings();
    void SetSectionSize(double size);
    void ReplicateMeshTo(Mesh* m);
    void UpdateSingularity();
    void UpdateDiffAttributes();
    /// Marks the first and the last cell of the strip.
    void UpdateStackIds();
    /// The edge of the cross-section at knot k: side 0 of cell 0, else side 2 of cell k − 1.
    Cell1D* GetCrossCell1D(int k) const;
    /// With bClosed, each cross line of this strip ends where the same knot's cross line of `first`
    /// begins.
    void CloseCrossLineAttrib(CCellStrip* first, bool bClosed);
    /// Deletes the first (bFirstEnd) or second end points of the strip's cross lines.
    void DeleteAttribEnd(bool bFirstEnd);

    // Modification state and ranges.
    bool IsModified() const;
    /// Whether cell k, its patch or the edge's interval k changed.
    bool IsModified(int k) const;
    /// The first modified cell walking from `from`, −1 when the walk leaves the strip.
    int GetFirstModified(int from, bool bForward, bool bUpdate);
    int GetFirstModified(int from, bool bUpdate) { return GetFirstModified(from, true, bUpdate); }
    /// The first cell that is not modified; the index reached (−1 or the cell count) when none.
    int GetFirstNonModified(int from, bool bForward, bool bUpdate);
    /// The range from the first to the last modified cell; false when there is none.
    bool FindModifiedRange();
    /// The run of modified cells from cell k − 1 on; its cells are reset.
    bool FindModifiedRangeSel(int k, bool bUpdate);
    /// The run of modified cells around the knot interval at axial position pos; its cells are reset.
    bool FindModifiedRangePosn(double pos, bool bUpdate);
    int GetFirstMod() const { return m_nFirstMod; }
    int GetEndMod() const { return m_nEndMod; }
    /// Adds the cells of the modified range to the set, each once; true when one was added.
    bool GetModifiedSet(EAspect aspect, CellSet& set);
    /// The same, with `listed` holding the cells that the set lists already; the added cells join
    /// it, so that a matrix collects all its strips in one linear pass.
    bool GetModifiedSet(EAspect aspect, CellSet& set, std::unordered_set<const CellBase*>& listed);

    // Resets.
    /// Resets cells first to last (inclusive); true when one reported a change.
    bool Reset(int first, int last, EValidLevel level);
    /// Resets the cells that a cell-range record names, or all of them in one call.
    bool Reset(MMC* m);
    bool Reset(EValidLevel level) { return ResetEx(level, -1); }
    bool ResetEx(EValidLevel level, short stage);
    void ResetModified(short stage);
    /// Resets the line swept by P (bP) or by Q of every cell's patch.
    void ResetLnPoints(bool bP, EValidLevel level);

    // Marking.
    void SetModifiedFlag(MMC* m, bool b);
    void SetModifiedFlag(bool b);
    void SetModifiedLnPoints(bool bP, bool b);
    /// Refreshes the flags of cells first to last (all when first < 0) from their patches.
    bool UpdateModifiedFlags(int first, int last);
    bool UpdateModifiedFlags();

    // Attributes and meshes.
    void UpdateLnLineAttrib(CPrLine* e);
    bool UpdateLnPointAttrib(CPrPoint* p, bool bP);
    void UpdateMetricAttrib(int first, int last, EAspect aspect);
    void UpdateMetricAttrib();
    void UpdateMeshModified(EAspect aspect);
    void UpdateMeshPosn(double pos, EAspect aspect);
    void UpdateMeshSel(int k, EAspect aspect);

    // Queries.
    bool IsValid(EValidLevel level) const;
    bool IsValidGeometry(bool bAll) const;
    TextureBase* GetTexture() const;
    void GetContext(ObjectContext& ctx);

    bool m_bModified = false;
    std::int32_t m_nFirstMod = kNoFirstMod;
    std::int32_t m_nEndMod = kNoEndMod;
    /// The profile edge of the strip; not owned.
    CPrLine* m_pLine = nullptr;

private:
    void ResetRange();
    bool IsCellModified(int k, bool bUpdate);
    /// Mesh-updates every cell of the modified range.
    void UpdateRange(EAspect aspect);
    /// The line swept by P (bP) or Q of cell k's patch; null for a cell not set yet or without a patch.
    CLnPoint* SweptLine(int k, bool bP) const;
};

} // namespace svgeom
