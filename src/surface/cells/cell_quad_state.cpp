/*
 * Keeps track of whether a quad cell must be meshed again and discards its triangles on a reset.
 * Change marks from the patch and from the side edges are gathered into m_bModified, and Reset
 * clears m_mesh only when the cell reports itself modified. Queries about triangles are answered
 * from m_mesh, while vertex collection is handed on to the patch.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/lines/ln_point.h"

namespace svgeom {

namespace {

/// The sides along the lines swept by Q and by P.
constexpr int kSideQ = 1;
constexpr int kSideP = 3;

} // namespace

// The flag is only raised here and never lowered, so a mark left from an earlier call is returned
// even when nothing has changed since.
bool CellQuad::UpdateModifiedFlags()
{
    bool anySide = false;
    for (int side = 0; side < kCorners; ++side) {
        if (!m_pPatch->IsModified(side)) {
            continue;
        }
        anySide = true;
        if (Cell1D* e = GetSideCell(side); e && !e->IsModified()) {
            e->SetModifiedFlag(true);
        }
        // Only sides 1 and 3 run along a swept line; for the cross-section sides 0 and 2 this is
        // null and just the edge is marked.
        CLnPoint* line = side == kSideQ ? m_pPatch->GetEdgeQ() : side == kSideP ? m_pPatch->GetEdgeP() : nullptr;
        if (line) {
            line->SetModifiedFlag(true);
        }
        m_bModified = true;
    }
    // A patch may be modified without naming a side; then the cell is marked but its edges keep
    // their flags.
    if (!anySide && m_pPatch->IsModified()) {
        m_bModified = true;
    }
    // A side that a neighbour marked (its own reset or remesh) changes this cell's boundary too.
    for (int side = 0; side < kCorners; ++side) {
        if (const Cell1D* e = GetSideCell(side); e && e->IsModified()) {
            m_bModified = true;
        }
    }
    return m_bModified;
}

void CellQuad::SetModifiedFlag(bool b)
{
    m_pPatch->SetModifiedFlag(b);
    CellBase::SetModifiedFlag(b);
}

void CellQuad::SetModifiedFlag(MMC* m, bool b)
{
    CellBase::SetModifiedFlag(m, b);
    m_pPatch->SetModifiedFlag(m, b);
    m_bModified = b;
}

void CellQuad::SetSideModified(int side, bool b)
{
    m_pPatch->SetSideModified(side, b);
}

bool CellQuad::Reset(EValidLevel level, short stage)
{
    constexpr EValidLevel kPatchLevelLimit = static_cast<EValidLevel>(5);
    // The patch goes first, so that a change it reports is already in m_bModified when the mesh is
    // considered below. A stage of 1 or more skips both the patch and the mesh and leaves only the
    // base class reset.
    if (stage < 1 && level < kPatchLevelLimit && m_pPatch->Reset(level)) {
        m_bModified = true;
    }
    if (level < eValidLevelKeepsBox) {
        if (stage < 1 && IsModified()) {
            m_mesh.ClearLists();
        }
        CellBase::Reset(level, stage);
    }
    return m_bModified;
}

bool CellQuad::Execute(QC& qc)
{
    if (qc.m_eKind != eQcClearMeshes) {
        return false;
    }
    ClearMesh();
    return true;
}

void CellQuad::ClearMesh()
{
    // The triangles belong to this mesh: they are destroyed, not only let go.
    m_mesh.ClearLists();
}

void CellQuad::GetContext(ObjectContext& ctx)
{
    switch (ctx.m_eParam) {
    case ObjectContext::eParamCountSimplexes:
        // Added rather than assigned, so that one context passed over many cells ends with their
        // sum.
        ctx.m_nResult += m_mesh.GetCount();
        break;
    case ObjectContext::eParamAnyMeshedCell:
        if (ctx.m_nResult == 0 && m_mesh.GetCount() > 0) {
            ctx.m_nResult = 1;
        }
        break;
    case ObjectContext::eParamCollectVertices:
        m_pPatch->GetContext(ctx);
        break;
    default:
        break;
    }
}

} // namespace svgeom
