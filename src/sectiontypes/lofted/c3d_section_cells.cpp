// The cells of a lofted section: one quad cell per profile element and knot interval, and the flat
// caps that close the two ends of the axis.

#include "svgeom/core/mmc.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/cells/cell_side.h"
#include "svgeom/surface/flat/section_flat.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/meshers/except_meshing.h"

namespace svgeom {

namespace {

/// The record of a cut command that names one cap.
bool IsCutOfCap(const MMC& record, int cap)
{
    return record.m_eAttrSet == eAttrSetTexture && record.NamesPart(eModelElemFreeCell) &&
           record.m_eElemKind == eElemKindFreeCell && record.m_nArg == cap;
}

/// The mesh that the record names, when it names one, becomes the texture's.
void AttachRecordMesh(TextureBase& texture, const MMC& record)
{
    if (record.m_pMesh) {
        texture.AttachMesh(record.m_pMesh);
    }
}

} // namespace

// Rebuilds the grid from nothing: one quad per profile element and knot interval, stored under the
// interval index and the element itself. The caps are emptied but kept, so their objects outlive
// the rebuild. Joining them to the new quads is left to CreateTopologicalAttrib.
void C3DSection::CreateCells()
{
    // The merged mesh borrows the triangles of the cells, so it has to be emptied before ClearAll
    // takes those cells away.
    EmptyOwnMesh();
    m_cells.ClearAll();
    for (auto& cap : m_pFreeCell) {
        if (cap) {
            cap->Clear(eValidLevelReinit);
        }
    }
    IUnknown* outer = GetOuterUnknown();
    // Without an outer unknown to attach, the method stops here with the old cells already
    // cleared, which leaves the section without quads.
    if (!outer) {
        return;
    }
    m_cells.Create(m_strip);
    // Intervals lie between neighbouring knots: 4 valid knots give 3 intervals, and a single knot
    // gives none, so the loop below adds no cell.
    const int intervals = m_bundle.GetValidCount() - 1;
    for (int i = 0; i < intervals; ++i) {
        for (POSITION pos = m_strip.GetHeadPosition(); pos;) {
            CPrLine* line = m_strip.GetNext(pos);
            auto* cell = new CellQuad;
            cell->AttachOuterUnknown(outer);
            cell->SetPatch(line->GetLnLine(i));
            m_cells.SetCell(i, line, cell);
        }
    }
    // Linking waits until the whole grid is filled, because a cell's neighbour may belong to an
    // element or interval that the loops reach later.
    m_cells.LinkNeighbourCells();
}

// Creates a cap only for an end that is in range, forms a free loop, is marked as covered and has
// no cap yet, so a repeated call changes nothing. The cap starts with one corner per profile
// element; JoinFreeCell later sets the full loop count, which symmetry can multiply.
void C3DSection::CreateFreeCell(int end)
{
    if (end < kStartEnd || end > kEndEnd || !IsFreeEdge(end) || !m_bCoverEdge[end] || m_pFreeCell[end]) {
        return;
    }
    auto cap = std::make_unique<CellFree>(m_strip.GetCount(), this);
    cap->SetID(static_cast<std::uint32_t>(end));
    if (SectionFlat* flat = cap->GetSection()) {
        flat->AttachModel(GetModel());
    }
    m_pFreeCell[end] = std::move(cap);
}

void C3DSection::CreateFreeCells()
{
    CreateFreeCell(kStartEnd);
    CreateFreeCell(kEndEnd);
}

// Passes each end its own cover flag, so the flag check in JoinFreeCell is met for both ends:
// covered ends are joined and uncovered ones released.
void C3DSection::JoinFreeCells()
{
    SetModified(eModsContent);
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        JoinFreeCell(end, m_bCoverEdge[end]);
    }
}

void C3DSection::JoinFreeCell(int end, bool join)
{
    // The cover flag must already hold the wanted state, so callers change the flag first and join
    // or release afterwards.
    if (end < kStartEnd || end > kEndEnd || m_bCoverEdge[end] != join) {
        return;
    }
    const int corners = GetEdgeSideCount(end);
    // An end that forms no loop has a negative count and leaves here as well, before a cap could
    // be created for it.
    if (corners < kMinCapCorners) {
        return;
    }
    const int sides = m_cells.GetStripCount();
    if (m_bCoverEdge[end]) {
        if (m_pFreeCell[end]) {
            m_pFreeCell[end]->SetCornerCount(corners);
        } else {
            m_pFreeCell[end] = std::make_unique<CellFree>(corners, this);
            m_pFreeCell[end]->SetID(static_cast<std::uint32_t>(end));
        }
        // The counts differ when symmetry completes the loop. A strip of 3 elements repeated 4
        // times has 12 corners, but only 3 sides come from real cells.
        if (corners != sides) {
            m_pFreeCell[end]->SetSideCount(sides);
        }
    }
    if (!m_bInitDone || !m_pFreeCell[end]) {
        return;
    }
    JoinCapSides(*m_pFreeCell[end], end, join);
}

// Walks the end sides of the quads in cap order and either ties each one to the cap or cuts it
// loose. With 4 elements the start cap takes elements 3, 2, 1, 0 as its sides 0 to 3, while the
// end cap takes them as 0, 1, 2, 3. GetNeighbourCell relies on this numbering.
void C3DSection::JoinCapSides(CellFree& cap, int end, bool join)
{
    const bool start = end == kStartEnd;
    const int corners = cap.GetCornCount();
    const int elements = m_cells.GetStripCount();
    const int side = start ? kSideStart : kSideEnd;
    cap.SetPosition(start ? m_bundle.GetMin() : m_bundle.GetMax());
    cap.SetOrientation(!start);
    int s = 0;
    for (int visit = 0; visit < elements; ++visit) {
        // The start loop runs against the profile, the end loop along it.
        const int element = start ? elements - 1 - visit : visit;
        CellQuad* cell = m_cells.GetEdgeCell(element, start);
        if (!cell) {
            // A missing quad uses up no side number, whereas a quad without a side line, handled
            // below, still keeps its slot on the cap.
            continue;
        }
        Cell1D* edge = cell->GetSideCreate(side, /*bLinkNext=*/false).m_pCell;
        if (!edge) {
            ++s;
            continue;
        }
        edge->SetSingular(join);
        if (CLnLine* patch = cell->GetPatch()) {
            patch->SetSingularity(join ? kSingularityJoined : kSingularityFree, start);
        }
        if (!join) {
            if (CellBase* opposite = edge->GetOppositeCell(cell)) {
                edge->DetachOpositeCell(opposite);
            }
        } else {
            edge->JoinCell(&cap, true);
            CSide record;
            record.m_pCell = edge;
            record.m_bReverse = true;
            record.m_pVertex = edge->GetEnd(1);
            cap.GetSide(s).Clear();
            cap.SetSideInfo(s, record);
            // Under symmetry the loop goes on past the last real side, so no following side
            // supplies its far vertex and it is set here. With 3 elements and 12 corners this is
            // vertex 3.
            if (corners != elements && visit == elements - 1) {
                cap.SetVertex(s + 1, edge->GetEnd(0));
            }
            // The record only names the side and vertex; their references stay where they are.
            record.Detach();
        }
        ++s;
    }
}

void C3DSection::CreateTopologicalAttrib()
{
    m_cells.CreateTopologicalAttrib();
    JoinFreeCells();
}

void C3DSection::UpdateFreeCells(EAspect aspect, bool clearModified)
{
    MMC record;
    record.m_eAspect = aspect;
    record.m_bClearModified = clearModified;
    UpdateFreeCells(&record);
}

// Meshes the caps that the record concerns and does nothing for an aspect other than the mesh. The
// modified flag is cleared only at the very end, so a cap that throws leaves the section marked as
// modified.
void C3DSection::UpdateFreeCells(MMC* record)
{
    if (!record || record->m_eAspect != eAspectMesh) {
        return;
    }
    SetCapsSectionSize();
    bool checkedFree = false;
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        // A record that names one cap skips the opposite end: for cap 0 the test holds at end 1,
        // since 1 - 1 = 0.
        if (IsCutOfCap(*record, 1 - end)) {
            continue;
        }
        if (!UpdateFreeCell(end, *record, checkedFree)) {
            break;
        }
    }
    for (int i = 0; i < m_nEdgeCount && i < kCapCount; ++i) {
        // Setting each flag to its own value looks idle, but SetVisibleEdge also hands it on to
        // the cap.
        SetVisibleEdge(i, m_bVisibleEdge[i]);
    }
    if (record->m_bClearModified) {
        SetModifiedFlag(false);
    }
}

bool C3DSection::UpdateFreeCell(int end, MMC& record, bool& checkedFree)
{
    if (!IsCovered(end)) {
        return true;
    }
    CellFree& cap = *m_pFreeCell[end];
    bool rebuild = cap.IsModified();
    if (record.m_eAttrSet == eAttrSetTexture && cap.GetSection()) {
        // The texture test stands first in the expression because it also changes the cap and its
        // textures; behind a true rebuild it would be short-circuited away.
        rebuild = IsCapTextureRebuild(cap, record) || rebuild;
    }
    if (!rebuild) {
        return true;
    }
    // The side count depends on the strip and its symmetry and not on which of the two ends is
    // asked, so one check per update serves both caps. On failure both covers are dropped and
    // false ends the caller's loop.
    if (!checkedFree) {
        checkedFree = true;
        if (!IsFreeEdge(end)) {
            m_bCoverEdge[kStartEnd] = false;
            m_bCoverEdge[kEndEnd] = false;
            return false;
        }
    }
    // A cap that cannot be meshed fails the build; the cover stays as the user asked.
    try {
        cap.UpdateMetricAttrib();
    } catch (ExceptMeshing& failure) {
        failure.m_nFreeCell = 1;
        throw;
    }
    return true;
}

bool C3DSection::IsCapTextureRebuild(CellFree& cap, MMC& record)
{
    MaterialBase* capMaterial = cap.GetSection()->GetMaterial();
    TextureBase* capTexture = capMaterial ? capMaterial->GetTexture(false) : nullptr;
    if (record.m_eCommand == eMmcCommandRemove) {
        // The argument carries the removed texture's address and is only compared here, never
        // dereferenced.
        if (capTexture && capTexture == reinterpret_cast<TextureBase*>(record.m_nArg)) {
            capMaterial->ReleaseTexture(true);
        }
        return false;
    }
    MaterialBase* own = GetMaterial();
    TextureBase* texture = own ? own->GetTexture(false) : nullptr;
    bool rebuild = false;
    // The section has a texture and the cap has none of its own, so the cap is told that it needs
    // a range, even when the texture is disabled and no rebuild follows.
    if (texture && !capTexture) {
        cap.SetNeedRange(true);
        if (texture->IsEnabled() || !texture->IsInitOK()) {
            AttachRecordMesh(*texture, record);
            rebuild = true;
        }
    }
    if (capTexture && (capTexture->IsEnabled() || !capTexture->IsInitOK())) {
        if (record.m_eElemKind == eElemKindMesh) {
            AttachRecordMesh(*capTexture, record);
        }
        rebuild = true;
    }
    return rebuild;
}

CellFree* C3DSection::GetFreeCell(int end) const
{
    return end >= kStartEnd && end <= kEndEnd ? m_pFreeCell[end].get() : nullptr;
}

SectionFlat* C3DSection::GetEdgeSection(int end) const
{
    const CellFree* cap = GetFreeCell(end);
    return cap ? cap->GetSection() : nullptr;
}

void C3DSection::MergeEdgeMeshTo(unsigned char end, Mesh& mesh)
{
    if (!IsCovered(end)) {
        return;
    }
    MaterialBase* material = GetMaterial();
    const bool textured = material && material->GetTexture(false);
    m_pFreeCell[end]->MergeMeshTo(mesh, end == kEndEnd ? m_bundle.GetMax() : m_bundle.GetMin(), textured);
}

Cell* C3DSection::GetNeighbourCell(Cell* cell, int side, int* shared)
{
    // This test also protects the cap comparisons below: a null cell would equal the pointer of an
    // absent cap.
    if (!cell) {
        return nullptr;
    }
    const int elements = m_cells.GetStripCount();
    const int intervals = m_bundle.GetValidCount() - 1;
    auto answer = [shared](Cell* neighbour, int neighbourSide) {
        if (shared) {
            *shared = neighbourSide;
        }
        return neighbour;
    };
    if (auto* quad = dynamic_cast<CellQuad*>(cell)) {
        if (side == kSideStart && quad->m_bFirstInStrip) {
            const int position = m_cells.FindCell(quad, 0);
            // The start cap numbers its sides against the profile. Of 5 elements, the one at
            // position 1 meets cap side 5 - 1 - 1 = 3, and the way back from side 3 below gives
            // element 1 again. An uncovered end answers null, yet the side number is still
            // written.
            return answer(m_bCoverEdge[kStartEnd] ? m_pFreeCell[kStartEnd].get() : nullptr, elements - 1 - position);
        }
        if (side == kSideEnd && quad->m_bLastInStrip) {
            const int position = m_cells.FindCell(quad, intervals - 1);
            return answer(m_bCoverEdge[kEndEnd] ? m_pFreeCell[kEndEnd].get() : nullptr, position);
        }
        return answer(quad->GetNeighbourCell(side), CellQuad::GetNeighbourSharedSide(side));
    }
    if (cell == m_pFreeCell[kEndEnd].get()) {
        return answer(m_cells.GetCell(side, intervals - 1), kSideEnd);
    }
    if (cell == m_pFreeCell[kStartEnd].get()) {
        return answer(m_cells.GetCell(elements - 1 - side, 0), kSideStart);
    }
    return nullptr;
}

Mesh* C3DSection::GetMesh(int element, int interval)
{
    return &m_cells.GetMesh(element, interval);
}

} // namespace svgeom
