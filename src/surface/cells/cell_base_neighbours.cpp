/*
 * Finds the cells next to a cell and passes shared vertices between them. A neighbour is reached
 * through the edge: the edge knows its two cells and names the one opposite the asker. Walks
 * around a vertex repeat this step from cell to cell and are bounded by kMaxWalkSteps, so
 * inconsistent links cannot keep them running.
 */
#include "svgeom/core/cell_set.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_base.h"

#include <utility>
#include <vector>

namespace svgeom {

// Returns null at a border or for a side without an edge. If j is given, it receives the
// neighbour's own number for the shared side, or -1 without a neighbour.
CellBase* CellBase::GetNeighbourCell(int i, int* j) const
{
    const Cell1D* e = GetSideCell(i);
    CellBase* other = e ? e->GetOppositeCell(this) : nullptr;
    if (j) {
        *j = other ? other->FindSide(e) : -1;
    }
    return other;
}

CellBase* CellBase::GetCornerNeighbourCell(int corner, bool bSkipSingular, bool bPrevSide, int* pCorner) const
{
    const Vertex* v = GetVertex(corner);
    // Two sides meet at a corner: the one with the corner's number starts there, and the one
    // before it ends there. For corner 0 of a quad, bPrevSide selects side 3.
    const Cell1D* e = GetSideCell(bPrevSide ? Wrap(corner - 1) : corner);
    CellBase* other = nullptr;
    if (e && !(bSkipSingular && e->IsSingular())) {
        other = e->GetOppositeCell(this);
    }
    if (pCorner) {
        *pCorner = other ? other->FindVertex(v) : -1;
    }
    return other;
}

bool CellBase::GetNeighbours(CellSet* set) const
{
    if (!set) {
        return false;
    }
    bool added = false;
    for (int i = 0; i < m_nCorners; ++i) {
        CellBase* other = GetNeighbourCell(i);
        // A neighbour that touches this cell along two sides, or that was in the set before, is
        // not added again; only a new entry makes the result true.
        if (other && !set->Find(other)) {
            set->AddTail(other);
            added = true;
        }
    }
    return added;
}

void CellBase::DetachCornerRing(int i)
{
    // The ring is found first and let go afterwards: a corner let go during the walk could no
    // longer lead the walk on to the next cell.
    std::vector<std::pair<CellBase*, int>> ring;
    CellBase* cell = this;
    int c = i;
    for (int step = 0; step < kMaxWalkSteps; ++step) {
        CellBase* next = cell->GetCornerNeighbourCell(c);
        if (!next || next == this || c < 0) {
            break;
        }
        ring.emplace_back(next, c);
        cell = next;
    }
    for (const auto& [other, corner] : ring) {
        other->DetachCorner(corner);
    }
}

void CellBase::DetachNeighbourCorners()
{
    for (int i = 0; i < m_nCorners; ++i) {
        DetachCornerRing(i);
    }
}

void CellBase::DetachNeighbours()
{
    for (int i = 0; i < m_nCorners; ++i) {
        int j = -1;
        CellBase* other = GetNeighbourCell(i, &j);
        if (other && j >= 0) {
            other->Detach(j);
        }
    }
    DetachNeighbourCorners();
}

// Carries corner i's vertex around the ring, always leaving a cell by the side that ends at the
// corner. The walk stops at a border, on return to this cell, or where the edge does not have v as
// an end. Each edge must therefore have its ends set beforehand.
void CellBase::PassCornerVertex(int i)
{
    Vertex* v = GetVertex(i);
    const CellBase* cell = this;
    int c = i;
    for (int step = 0; step < kMaxWalkSteps && v; ++step) {
        const Cell1D* e = cell->GetSideCell(cell->Wrap(c - 1));
        CellBase* next = e ? e->GetOppositeCell(cell) : nullptr;
        if (!next || next == this) {
            return;
        }
        // The neighbour's corner on the shared edge at this vertex: the edge end that is v.
        const int k = next->FindSide(e);
        const int end = e->GetEnd(0) == v ? 0 : 1;
        if (e->GetEnd(end) != v) {
            return;
        }
        // On a side that is not reversed, edge end 0 is corner k and end 1 is corner k + 1; a
        // reversed side swaps them. For k = 2 in a quad with a reversed side and v at end 0, the
        // corner is 3.
        const int nc = (end == 0) == next->GetSide(k).m_bReverse ? next->Wrap(k + 1) : k;
        // This form of SetVertex fills an empty corner only, so a vertex already set in the
        // neighbour is not replaced.
        next->SetVertex(nc, v);
        cell = next;
        c = nc;
    }
}

void CellBase::JoinNeighbours()
{
    for (int i = 0; i < m_nCorners; ++i) {
        PassCornerVertex(i);
    }
    for (int i = 0; i < m_nCorners; ++i) {
        int j = -1;
        CellBase* other = GetNeighbourCell(i, &j);
        if (other && j >= 0) {
            other->Join(j, GetSideCell(i));
        }
    }
}

} // namespace svgeom
