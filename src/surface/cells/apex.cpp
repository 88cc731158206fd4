/*
 * Walks the ring of cells around one vertex to find how many separate normals the vertex needs and
 * which of them a cell's corner uses. A cursor, made of a cell and a corner number, moves across
 * the sides that meet at the vertex. Singular sides divide the ring into fans, and the corners of
 * a fan share one normal. Step makes a single move, WalkToFanEnd and StepToNextFan build on it,
 * and the rank and index searches build on those.
 */
#include "svgeom/surface/cells/apex.h"

#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_base.h"

#include <vector>

namespace svgeom {

namespace {

bool SameCursor(const CCorner& a, const CCorner& b)
{
    return a == b;
}

} // namespace

// The cursor changes only on success. A border, a singular side with bStopAtSingular set, or a
// neighbour without this vertex leaves it where it was.
bool Apex::Step(CCorner& cursor, bool bStopAtSingular, int direction) const
{
    const Cell1D* side = cursor.m_pCell->GetCornerSide(cursor.m_nCorner, direction == kBackward);
    if (!side || (bStopAtSingular && side->IsSingular())) {
        return false;
    }
    CellBase* other = side->GetOppositeCell(cursor.m_pCell);
    const int corner = other ? FindCorner(other) : -1;
    if (corner < 0) {
        return false;
    }
    cursor = CCorner(other, corner);
    return true;
}

// False means that the walk came back to its start without meeting a singular side or a border, so
// the whole ring is one smooth fan.
bool Apex::WalkToFanEnd(CCorner& cursor, int direction) const
{
    const CCorner start = cursor;
    for (int step = 0; step < CellBase::kMaxWalkSteps; ++step) {
        if (!Step(cursor, true, direction)) {
            return true;
        }
        if (SameCursor(cursor, start)) {
            return false;
        }
    }
    return true;
}

bool Apex::StepToNextFan(CCorner& cursor, int direction) const
{
    if (!WalkToFanEnd(cursor, direction) || !Step(cursor, false, direction)) {
        return false;
    }
    // A backward step lands on the forward end of the new fan, because the singular side just
    // crossed bounds it there. A forward step lands on the opposite end, so it walks on until both
    // directions finish at the same place.
    if (direction == kForward) {
        WalkToFanEnd(cursor, kForward);
    }
    return true;
}

int Apex::FindCorner(const CellBase* cell) const
{
    return cell->FindVertex(m_pVertex);
}

int Apex::CalcRank() const
{
    CCorner cursor = StartCursor();
    if (!WalkToFanEnd(cursor, kForward)) {
        return 1;
    }
    const CellBase* fanEnd = cursor.m_pCell;
    int count = 1;
    for (int jump = 0; jump < CellBase::kMaxWalkSteps; ++jump) {
        if (!StepToNextFan(cursor, kBackward)) {
            break;
        }
        if (cursor.m_pCell == fanEnd) {
            return count;
        }
        ++count;
    }
    // The backward walk did not close the ring, so fans ahead of the start are still uncounted.
    // With one fan behind and one ahead, the count goes 1, 2, 3.
    cursor = StartCursor();
    for (int jump = 0; jump < CellBase::kMaxWalkSteps; ++jump) {
        if (!StepToNextFan(cursor, kForward) || cursor.m_pCell == m_pCell) {
            return count;
        }
        ++count;
    }
    return count;
}

int Apex::FindNormalIndexFrom(const CCorner* from) const
{
    CCorner cursor = from ? *from : StartCursor();
    if (!WalkToFanEnd(cursor, kForward)) {
        return 0;
    }
    const CCorner start = cursor;
    for (int step = 0; step < CellBase::kMaxWalkSteps; ++step) {
        const int index = cursor.m_pCell->GetCornerNormalIndex(cursor.m_nCorner);
        if (index >= 0) {
            return index;
        }
        if (!Step(cursor, true, kBackward) || SameCursor(cursor, start)) {
            return -1;
        }
    }
    return -1;
}

int Apex::FindNormalIndexByRank() const
{
    const int rank = m_pVertex ? m_pVertex->GetRank() : 0;
    if (rank < 1) {
        return -1;
    }
    std::vector<bool> used(rank, false);
    const auto mark = [&used, rank](const CCorner& c) {
        const int index = c.m_pCell->GetCornerNormalIndex(c.m_nCorner);
        if (index >= 0 && index < rank) {
            used[index] = true;
        }
    };
    // Singular sides are crossed here, because the indices of the other fans are the ones to
    // avoid, and both directions are walked because a border can cut the ring. With rank 3 and
    // indices 0 and 2 in use, the result is 1.
    for (const int direction : {kBackward, kForward}) {
        CCorner cursor = StartCursor();
        mark(cursor);
        for (int step = 0; step < CellBase::kMaxWalkSteps; ++step) {
            if (!Step(cursor, false, direction) || cursor.m_pCell == m_pCell) {
                break;
            }
            mark(cursor);
        }
    }
    for (int index = 0; index < rank; ++index) {
        if (!used[index]) {
            return index;
        }
    }
    return -1;
}

int Apex::FindNormalIndex() const
{
    const int index = FindNormalIndexFrom(nullptr);
    return index >= 0 ? index : FindNormalIndexByRank();
}

} // namespace svgeom
