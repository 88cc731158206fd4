/*
 * Measures corner angles, checks a cell's loop, resets and clears its contents, and places points
 * on its sides. The checks come in two kinds: IsValid compares the edges with the corner vertices,
 * while IsValidGeometry adds up how far the loop turns about a normal. Changes are tracked in
 * three places, the edge's own flag, m_bModified in the side record and m_bModified of the cell,
 * and Reset reads the first two to decide which edges to reset. Sampling needs corner normals
 * already in place, because the new points take theirs from the two ends.
 */
#include "surface/meshers/step_count.h"
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/apex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_base.h"
#include "svgeom/surface/cells/cell_corner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace svgeom {

namespace {

/// A loop whose turning adds up to a full turn within this is simple.
constexpr double kTurnTolerance = 1e5 * CellBase::kTolerance;

} // namespace

double CellBase::GetAngle(int i)
{
    return CCorner(this, i).GetAngle();
}

double CellBase::GetAngleOriented(int i, const SMat& normal)
{
    const double a = CCorner(this, i).GetAngleOriented(normal);
    if (a <= kAngleLimit) {
        return a;
    }
    // A collapsed previous side has no direction of its own, so the side before it stands in. With
    // four corners and side 0 collapsed, corner 1 uses the end tangent of side Wrap(-1) = 3. If
    // the previous side does have length, the angle really is unavailable.
    if (GetSideLength(i - 1) > kTolerance) {
        return kNoAngle;
    }
    SMat tOut;
    SMat tIn;
    if (!GetSideTangent(i, true, tOut) || !GetSideTangent(Wrap(i - 2), false, tIn)) {
        return 0.0;
    }
    return kRulePi + SMat::GetAngleOriented(tIn, tOut, normal);
}

void CellBase::GetCorner(int i, CCorner& corner)
{
    corner.m_pCell = this;
    corner.m_nCorner = i;
}

void CellBase::GetCorner(int i, Apex& apex)
{
    apex.m_pCell = this;
    apex.m_nCorner = i;
    apex.m_pVertex = GetVertex(i);
}

bool CellBase::CheckLoopEnds() const
{
    const Vertex* first = GetSideEnd(0, 0);
    const Vertex* last = GetSideEnd(GetSideCount() - 1, 1);
    return first && last && (first == last || first->Dist(last) <= kTolerance);
}

bool CellBase::CheckSide(int i, EValidLevel level) const
{
    const Cell1D* e = GetSideCell(i);
    const Vertex* a = GetVertex(i);
    const Vertex* b = GetVertex(Wrap(i + 1));
    if (!e || !e->IsValid(level) || !a || !b) {
        return false;
    }
    const Vertex* first = GetSideEnd(i, 0);
    const Vertex* second = GetSideEnd(i, 1);
    const auto same = [](const Vertex* p, const Vertex* q) { return p == q || p->Dist(q) <= kTolerance; };
    // The ends are read in loop order, so an edge between two distinct corners fails here if its
    // reverse flag is wrong.
    return same(first, a) && same(second, b);
}

bool CellBase::IsValid(EValidLevel level)
{
    // An empty loop is valid, and this test comes before the one for m_pSides because such a cell
    // may have no records.
    if (m_nCorners == 0) {
        return true;
    }
    if (m_nCorners < 0 || !m_pSides) {
        return false;
    }
    if (IsClosed() && !CheckLoopEnds()) {
        return false;
    }
    for (int i = 0; i < GetSideCount(); ++i) {
        if (!CheckSide(i, level)) {
            return false;
        }
    }
    return true;
}

bool CellBase::IsValidEx(EValidLevel level) const
{
    // Only the first three sides are looked at, however many the cell has.
    constexpr int kCheckedSides = 3;
    if (m_nCorners < kCheckedSides) {
        return false;
    }
    for (int i = 0; i < kCheckedSides; ++i) {
        const Cell1D* e = GetSideCell(i);
        if (!e || !e->IsValidEx(level)) {
            return false;
        }
    }
    return true;
}

// Checks that the loop turns exactly once about normal, skipping sides without length. A square
// with straight sides turns by a quarter at each of four corners, which makes 2 * kRulePi; a
// figure of eight adds up to about 0 and fails. An open loop, or one with fewer than two sides of
// any length, has no total to compare and passes unless a spike is met first.
bool CellBase::IsValidGeometry(const SMat& normal)
{
    const int first = GetFirstNonZeroSide(0);
    if (first < 0) {
        return true;
    }
    double sum = 0.0;
    int cur = first;
    bool last = false;
    while (!last) {
        int next = GetFirstNonZeroSide(cur + 1);
        if (next < 0) {
            if (cur == first || !IsClosed()) {
                return true;
            }
            last = true;
            next = first;
        }
        SMat a;
        SMat b;
        GetSideTangent(cur, false, a);
        GetSideTangent(next, true, b);
        const double ang = SMat::GetAngleOriented(-a, b, normal);
        // A half turn means that the next side runs straight back over this one.
        if (std::abs(std::abs(ang) - kRulePi) < kTolerance) {
            return false;
        }
        if (ang < kAngleLimit) {
            sum += ang;
        }
        // Curved sides turn between their corners too. Adding the side just reached counts each
        // one once: from side 0 of four, the order is 1, 2, 3, 0.
        sum += m_pSides[next].GetAngleChange(normal);
        cur = next;
    }
    return std::abs(sum - 2.0 * kRulePi) <= kTurnTolerance;
}

// A negative stage or stage 1 resets the modified edges; a level above eValidLevelEdit then resets
// only normals in the vertices, while a lower one resets the flagged vertices whole. Another stage
// flags nothing, and at the lower levels it just forgets the normal slots and convexity.
bool CellBase::Reset(EValidLevel level, short stage)
{
    const int n = GetSideCount();
    std::vector<bool> flagged(m_nCorners, false);
    const bool sidesStage = stage < 0 || stage == 1;
    if (sidesStage) {
        for (int i = 0; i < n; ++i) {
            CSide& side = m_pSides[i];
            if (side.m_pCell && IsModified(i) && !side.m_bModified) {
                side.m_pCell->Reset(level);
                // Corners are flagged first and reset later, so that a vertex between two modified
                // sides is reset once: sides 0 and 1 flag corners 0, 1 and 2.
                flagged[i] = true;
                flagged[Wrap(i + 1)] = true;
                m_bModified = true;
            }
            if (level > eValidLevelEdit && side.m_pVertex) {
                const int k = GetCornerNormalIndex(i);
                if (k >= 0) {
                    side.m_pVertex->ResetNormal(k);
                }
            }
        }
    }
    if (level <= eValidLevelEdit) {
        for (int i = 0; i < n; ++i) {
            if (flagged[i] && m_pSides[i].m_pVertex) {
                m_pSides[i].m_pVertex->Reset(level);
            }
        }
        if (!sidesStage) {
            for (int i = 0; i < n; ++i) {
                m_pSides[i].m_nNormInd = CSide::kNoNormal;
                m_pSides[i].m_bConvex = true;
            }
        }
    }
    return m_bModified;
}

void CellBase::Clear(int i)
{
    if (Cell1D* e = GetSideCell(i)) {
        e->Clear();
    }
}

void CellBase::Clear(EValidLevel level)
{
    if (level > eValidLevelReinit) {
        return;
    }
    for (int i = 0; i < m_nSides && i < m_nCorners; ++i) {
        m_pSides[i].Clear();
    }
}

void CellBase::Clear()
{
    // Neighbours are detached while the sides still hold their edges. The corner vertices stay in
    // their records.
    DetachNeighbours();
    for (int i = 0; i < m_nCorners; ++i) {
        CSide& side = m_pSides[i];
        if (side.m_pCell) {
            side.m_pCell->Clear();
            // The hold is dropped once: the link goes with it, so nothing releases it again.
            side.m_pCell->Release();
            side.m_pCell = nullptr;
        }
        side.m_nNormInd = 0;
    }
    m_bModified = false;
}

void CellBase::SetModifiedFlag(bool b)
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (Cell1D* e = GetSideCell(i)) {
            e->SetModifiedFlag(b);
        }
        // Clearing reaches the side records as well, but setting leaves them alone, since Reset
        // skips a side whose record is flagged.
        if (!b) {
            m_pSides[i].m_bModified = false;
        }
    }
    m_bModified = b;
}

void CellBase::SetModifiedFlag(MMC* m, bool b)
{
    constexpr int kFirstSide = 0;
    constexpr int kOppositeSide = 2;
    if ((m->m_nSides & kMmcSideFirst) && GetSideCell(kFirstSide)) {
        GetSideCell(kFirstSide)->SetModifiedFlag(b);
    }
    if ((m->m_nSides & kMmcSideOpposite) && m_nCorners > kOppositeSide && GetSideCell(kOppositeSide)) {
        GetSideCell(kOppositeSide)->SetModifiedFlag(b);
    }
}

void CellBase::SetSideNormalsOnChord(int i, int n, bool singular)
{
    Cell1D* e = GetSideCell(i);
    SMat a;
    SMat b;
    GetCornerNormal(i, a);
    GetCornerNormal(Wrap(i + 1), b);
    for (int k = 0; k < n; ++k) {
        // The ends are left out: n = 3 gives 0.25, 0.5 and 0.75.
        const double t = (k + 1) / static_cast<double>(n + 1);
        Vertex* v = e->GetVertex(k);
        v->SetNormal(singular ? 1 : 0, t * b + (1.0 - t) * a);
        v->Normalize();
    }
}

void CellBase::SampleSide(int i, double step)
{
    Cell1D* e = GetSideCell(i);
    if (!e) {
        return;
    }
    // A side shorter than the tolerance gets no points, whatever the step.
    const double length = std::max(e->GetLengthLinear(true) - kTolerance, 0.0);
    const int n = surface::CheckedStepCount(length, step, "CellBase", "SampleSide");
    if (n == 0) {
        return;
    }
    const bool singular = e->UpdateSingularity();
    if (!e->GetVtxArr()) {
        e->Create(n);
        for (int k = 0; k < n; ++k) {
            e->PlaceOnChord(k, n);
        }
    }
    // An edge that already had points keeps them and only gets new normals. It may hold fewer than
    // n, hence the smaller count.
    SetSideNormalsOnChord(i, std::min(n, e->GetSize()), singular);
}

void CellBase::SampleSides(double step)
{
    for (int i = 0; i < m_nCorners; ++i) {
        SampleSide(i, step);
    }
}

void CellBase::SampleSides(double step, int j)
{
    SampleSides(step);
    Cell1D* e = GetSideCell(j);
    if (e && e->GetSize() > 0 && m_pMesh) {
        // Side j's points are handed to the mesh's cleanup list once they are off the edge, so
        // this step needs a mesh.
        m_pMesh->AddToCleanupList(e->DisconnectVertexes());
    }
}

} // namespace svgeom
