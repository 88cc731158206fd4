/*
 * Answers questions about a cell's loop of corners and sides without changing it. Record i of
 * m_pSides holds the vertex of corner i and the edge that runs from it to corner i + 1, so the
 * sides meeting at a corner are i and Wrap(i - 1). An edge may be stored against the loop; the
 * accessors then use m_bReverse to present its vertices, points and segments in loop order.
 * Searches return an index, and those that can fail give -1.
 */
#include "svgeom/foundation/math/segment.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_base.h"

#include <algorithm>

namespace svgeom {

namespace {

/// The start of the search for the longest and for the shortest side.
constexpr double kLongestStart = -1.0;
constexpr double kShortestStart = 1e307;

} // namespace

Cell1D* CellBase::GetLineCell(int i, bool& bReverse) const
{
    bReverse = m_pSides[i].m_bReverse;
    return m_pSides[i].m_pCell;
}

Vertex* CellBase::GetSideData(int i) const
{
    const Cell1D* e = GetSideCell(i);
    return e ? e->GetVtxArr() : nullptr;
}

// Ends count along the loop, 0 for the start of the side and 1 for its finish. A bad index or a
// missing edge gives null, which CheckLoopEnds relies on when it asks for the last side.
Vertex* CellBase::GetSideEnd(int i, int end) const
{
    if (i < 0 || i >= m_nCorners || !m_pSides[i].m_pCell) {
        return nullptr;
    }
    return m_pSides[i].m_pCell->GetEnd(end, m_pSides[i].m_bReverse);
}

Vertex* CellBase::GetSideVertex(int i, int k) const
{
    return m_pSides[i].m_pCell->GetVertex(k, m_pSides[i].m_bReverse);
}

void CellBase::GetSidePoint(int i, int k, SMat& p) const
{
    m_pSides[i].m_pCell->GetPoint(k, m_pSides[i].m_bReverse, p);
}

bool CellBase::GetSideTangent(int i, bool bAtStart, SMat& t) const
{
    return m_pSides[i].GetTangent(bAtStart, t);
}

void CellBase::GetSegment(int i, int k, Segment& s) const
{
    const CSide& side = m_pSides[i];
    if (!side.m_bReverse) {
        side.m_pCell->GetSegment(k, s);
        return;
    }
    // An edge of size 3 has segments 0 to 3. A reversed side meets segment 3 first, so k = 1 reads
    // segment 2, and the swap turns it to point along the loop.
    side.m_pCell->GetSegment(side.m_pCell->GetSize() - k, s);
    s.SwapDirection();
}

double CellBase::GetSideLength(int i) const
{
    const Cell1D* e = GetSideCell(Wrap(i));
    return e ? e->GetStoredLength() : Cell1D::kNoLength;
}

double CellBase::GetPerimeter() const
{
    double sum = 0.0;
    for (int i = 0; i < m_nCorners; ++i) {
        if (const Cell1D* e = GetSideCell(i)) {
            sum += e->GetStoredLength();
        }
    }
    return sum;
}

int CellBase::GetTotalSize() const
{
    int sum = 0;
    for (int i = 0; i < m_nCorners; ++i) {
        if (const Cell1D* e = GetSideCell(i)) {
            sum += e->GetSize();
        }
    }
    return sum;
}

bool CellBase::IsMinimal() const
{
    return GetTotalSize() == 0;
}

// Ties keep the lowest index. Without corners the result is 0 and len receives the start value of
// the search.
int CellBase::GetLongestSide(bool bLongest, double* len) const
{
    int best = 0;
    double bestLength = bLongest ? kLongestStart : kShortestStart;
    for (int i = 0; i < m_nCorners; ++i) {
        const double l = GetSideLength(i);
        if (bLongest ? l > bestLength : l < bestLength) {
            best = i;
            bestLength = l;
        }
    }
    if (len) {
        *len = bestLength;
    }
    return best;
}

int CellBase::GetMaxSide() const
{
    int best = -1;
    for (int i = 0; i < m_nCorners; ++i) {
        if (best < 0) {
            best = i;
            continue;
        }
        const int size = GetSideCell(i) ? GetSideCell(i)->GetSize() : 0;
        const int bestSize = GetSideCell(best) ? GetSideCell(best)->GetSize() : 0;
        // Point count decides first and length only breaks ties: sizes 4, 4, 2 with lengths 1.0,
        // 2.5, 9.0 give side 1.
        if (size > bestSize || (size == bestSize && GetSideLength(i) > GetSideLength(best))) {
            best = i;
        }
    }
    return best;
}

int CellBase::GetMaxSizeSide(int* count) const
{
    int best = -1;
    int bestSize = 0;
    for (int i = 0; i < m_nCorners; ++i) {
        const int size = GetSideCell(i) ? GetSideCell(i)->GetSize() : 0;
        // A size has to exceed 0 to win, so a loop without points on its sides gives -1 and leaves
        // count untouched.
        if (size > bestSize) {
            best = i;
            bestSize = size;
        }
    }
    if (best >= 0 && count) {
        *count = bestSize;
    }
    return best;
}

// The search does not wrap. IsValidGeometry uses the -1 at the end to notice that it has finished
// a lap.
int CellBase::GetFirstNonZeroSide(int from) const
{
    const int end = IsClosed() ? m_nCorners : GetSideCount();
    for (int i = std::max(from, 0); i < end; ++i) {
        if (GetSideLength(i) > kTolerance) {
            return i;
        }
    }
    return -1;
}

// Gives the greatest distance from corner 0 to another corner, which is not always the largest one
// in the loop. A unit square gives about 1.414, from corner 0 to corner 2. The -1.0 for a cell
// without sides falls below a tolerance, so UpdateMetricAttrib treats it like a collapsed loop.
double CellBase::GetSize() const
{
    if (m_nSides < 1) {
        return -1.0;
    }
    const int end = IsClosed() ? m_nCorners : m_nSides;
    double size = 0.0;
    const Vertex* first = GetVertex(0);
    for (int k = 1; k < end; ++k) {
        if (first && GetVertex(k)) {
            size = std::max(size, first->Dist(GetVertex(k)));
        }
    }
    return size;
}

int CellBase::FindSide(const Cell1D* e) const
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (m_pSides[i].m_pCell == e) {
            return i;
        }
    }
    return -1;
}

int CellBase::FindVertex(const Vertex* v) const
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (m_pSides[i].m_pVertex == v) {
            return i;
        }
    }
    return -1;
}

int CellBase::FindVertexGeom(const Vertex* v) const
{
    for (int i = 0; i < m_nCorners; ++i) {
        const Vertex* mine = m_pSides[i].m_pVertex;
        if (mine && v && mine->Dist(v) < GetCollapseTolerance()) {
            return i;
        }
    }
    return -1;
}

const C2DPoint& CellBase::GetParam(int i) const
{
    return GetVertex(i)->GetParam();
}

void CellBase::GetCornerPoint(int i, SMat& p) const
{
    if (const Vertex* v = GetVertex(i)) {
        v->GetPoint(p);
    }
}

void CellBase::GetCornerNormal(int i, SMat& n) const
{
    GetVertex(i)->GetNormal(m_pSides[i].m_nNormInd, n);
}

void CellBase::GetSideNormal(int i, double t, SMat& n) const
{
    SMat a;
    SMat b;
    GetCornerNormal(i, a);
    GetCornerNormal(Wrap(i + 1), b);
    // The blend is not scaled back to unit length: halfway between two perpendicular unit normals
    // it has length 0.707.
    n = (1.0 - t) * a + t * b;
}

// A singular edge keeps separate normals for its two directions of travel, 0 along the edge and 1
// against it. UpdateDiffAttributes chooses by the same rule, so the two have to change together.
int CellBase::GetSideNormalIndex(int i) const
{
    const Cell1D* e = GetSideCell(i);
    if (!e || !e->IsSingular()) {
        return 0;
    }
    return m_pSides[i].m_bReverse ? 1 : 0;
}

bool CellBase::IsSingularSide(int i) const
{
    const Cell1D* e = GetSideCell(i);
    return e && e->IsSingular();
}

bool CellBase::IsEmpty(int i) const
{
    const Cell1D* e = GetSideCell(i);
    return !e || e->IsEmpty();
}

bool CellBase::IsJoinedCorner(int i) const
{
    return m_pSides[i].m_bModified || m_pSides[Wrap(i - 1)].m_bModified;
}

bool CellBase::IsModified(int i)
{
    const Cell1D* e = GetSideCell(i);
    return e && e->IsModified();
}

bool CellBase::IsModified(Cell1D* e)
{
    return e && e->IsModified();
}

bool CellBase::IsModified()
{
    const int n = std::min(m_nSides, m_nCorners);
    for (int i = 0; i < n; ++i) {
        if (IsModified(i)) {
            return true;
        }
    }
    return m_bModified;
}

bool CellBase::IsCornerNormalAveraged(int i) const
{
    if (i < 0 || i >= m_nCorners) {
        // An index outside the loop counts as done, which makes CalcApexNormal return before it
        // touches a record.
        return true;
    }
    const Vertex* v = GetVertex(i);
    return v && v->IsNormalAveraged(m_pSides[i].m_nNormInd);
}

Cell1D* CellBase::GetCornerSide(int corner, bool bPrevious) const
{
    return GetSideCell(bPrevious ? Wrap(corner - 1) : corner);
}

} // namespace svgeom
