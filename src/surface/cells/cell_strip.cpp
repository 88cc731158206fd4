// The cells of one strip: building their edges and cross lines, passing operations on, queries.

#include "svgeom/surface/cells/cell_strip.h"
#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/lines/mapping1d.h"

namespace svgeom {

namespace {

/// The cross-section sides of a quad cell: at the start (u = 0) and the end (u = 1) of its interval.
constexpr int kSideStart = 0;
constexpr int kSideEnd = 2;
// DeleteMappingEnd takes the side as a flag: true means side 0 and false means side 2.
constexpr bool kSide0 = true;
constexpr bool kSide2 = false;

CMapping1DCross* CrossMapping(const Cell1D* e)
{
    // A mapping without a cross line counts as none, so callers may use GetCrossLine() on the
    // result without testing it again.
    auto* mapping = e ? dynamic_cast<CMapping1DCross*>(e->GetMapping()) : nullptr;
    return mapping && mapping->GetCrossLine() ? mapping : nullptr;
}

} // namespace

// The strip owns its cells. The stored run is dropped as well, since its indices would refer to
// deleted cells.
void CCellStrip::DeleteCells()
{
    for (int k = 0; k < GetSize(); ++k) {
        delete GetAt(k);
    }
    RemoveAll();
    ResetRange();
}

void CCellStrip::ResetRange()
{
    m_nFirstMod = kNoFirstMod;
    m_nEndMod = kNoEndMod;
}

void CCellStrip::Clear()
{
    // Only the meshes go: a side's points are shared with the cell across it, whose mesh still
    // lists them, and the cells are meshed again over the same edges.
    for (int k = 0; k < GetSize(); ++k) {
        if (CellQuad* cell = GetAt(k)) {
            cell->ClearMesh();
        }
    }
    ResetRange();
}

void CCellStrip::ClearSideMappings()
{
    for (int k = 0; k < GetSize(); ++k) {
        GetAt(k)->ClearSideMappings();
    }
}

void CCellStrip::CreateTopologicalAttrib(bool bLinkNext)
{
    for (int k = 0; k < GetSize(); ++k) {
        GetAt(k)->CreateTopologicalAttrib(bLinkNext);
    }
}

void CCellStrip::UpdateMappings()
{
    for (int k = 0; k < GetSize(); ++k) {
        GetAt(k)->UpdateSideMapping();
    }
}

void CCellStrip::SetSectionSize(double size)
{
    for (int k = 0; k < GetSize(); ++k) {
        GetAt(k)->SetSectionSize(size);
    }
}

void CCellStrip::ReplicateMeshTo(Mesh* m)
{
    for (int k = 0; k < GetSize(); ++k) {
        GetAt(k)->ReplicateMeshTo(m);
    }
}

void CCellStrip::UpdateSingularity()
{
    for (int k = 0; k < GetSize(); ++k) {
        if (GetAt(k)->IsModified()) {
            GetAt(k)->UpdateSingularity();
        }
    }
}

void CCellStrip::UpdateDiffAttributes()
{
    for (int k = 0; k < GetSize(); ++k) {
        if (GetAt(k)->IsModified()) {
            GetAt(k)->UpdateDiffAttributes();
        }
    }
}

void CCellStrip::UpdateStackIds()
{
    const int last = GetSize() - 1;
    for (int k = 0; k <= last; ++k) {
        // In a strip of one cell both flags are true for that cell.
        GetAt(k)->m_bFirstInStrip = k == 0;
        GetAt(k)->m_bLastInStrip = k == last;
    }
}

// A strip of n cells has n + 1 cross-sections. With 3 cells, k = 0 is the start of cell 0, k = 1
// the end of cell 0, and k = 3 the end of cell 2. The strip must not be empty.
Cell1D* CCellStrip::GetCrossCell1D(int k) const
{
    return k == 0 ? GetAt(0)->GetSideCell(kSideStart) : GetAt(k - 1)->GetSideCell(kSideEnd);
}

// Links this strip's cross lines to those of the first strip where the surface closes on itself:
// the Q end here becomes the very point object that is the P end there.
void CCellStrip::CloseCrossLineAttrib(CCellStrip* first, bool bClosed)
{
    if (!bClosed || !first) {
        return;
    }
    for (int k = 0; k < GetSize(); ++k) {
        CMapping1DCross* own = CrossMapping(GetCrossCell1D(k));
        // The first strip may have fewer cells; a cross-section without a partner is left alone.
        const CMapping1DCross* next = k < first->GetSize() ? CrossMapping(first->GetCrossCell1D(k)) : nullptr;
        // Ends that are already the same object are skipped, so repeating the call does not link
        // them again.
        if (own && next && own->GetCrossLine()->GetQ() != next->GetCrossLine()->GetP()) {
            own->ShareEnd(false, next->GetCrossLine()->GetP());
        }
    }
}

void CCellStrip::DeleteAttribEnd(bool bFirstEnd)
{
    // The upper bound of an empty strip is no valid index for the last cell below.
    if (IsEmpty()) {
        return;
    }
    // A strip whose cells were never all set still holds null cells.
    for (int k = 0; k < GetSize(); ++k) {
        // Taking the start side of each cell and then the end side of the last one reaches each
        // cross-section once: with 3 cells, side 0 of cells 0, 1 and 2, then side 2 of cell 2.
        if (CellQuad* cell = GetAt(k)) {
            cell->DeleteMappingEnd(kSide0, bFirstEnd);
        }
    }
    if (CellQuad* last = GetAt(GetUpperBound())) {
        last->DeleteMappingEnd(kSide2, bFirstEnd);
    }
}

bool CCellStrip::IsValid(EValidLevel level) const
{
    for (int k = 0; k < GetSize(); ++k) {
        if (!GetAt(k)->IsValid(level)) {
            return false;
        }
    }
    return true;
}

bool CCellStrip::IsValidGeometry(bool bAll) const
{
    // Without bAll only the stored run is checked, so a range search must have set it before. The
    // end is exclusive: a run from 2 to 5 checks cells 2, 3 and 4.
    const int first = bAll ? 0 : m_nFirstMod;
    const int end = bAll ? GetSize() : m_nEndMod;
    for (int k = first; k < end; ++k) {
        if (!GetAt(k)->IsValidGeometry()) {
            return false;
        }
    }
    return true;
}

TextureBase* CCellStrip::GetTexture() const
{
    return m_pLine ? m_pLine->GetTexture(false) : nullptr;
}

void CCellStrip::GetContext(ObjectContext& ctx)
{
    // This question concerns the strip's line, so it is answered here and the cells are not asked.
    if (ctx.m_eParam == ObjectContext::eParamAnyTexturedStrip) {
        if (GetTexture()) {
            ctx.m_nResult = 1;
        }
        return;
    }
    for (int k = 0; k < GetSize(); ++k) {
        GetAt(k)->GetContext(ctx);
        // One meshed cell settles the answer; the other queries have to visit the whole strip.
        if (ctx.m_eParam == ObjectContext::eParamAnyMeshedCell && ctx.m_nResult != 0) {
            return;
        }
    }
}

} // namespace svgeom
