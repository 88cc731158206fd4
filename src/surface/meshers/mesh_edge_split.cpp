// Cutting a front that comes close to itself in two, and the near ranges of a pinched cell whose
// two long sides run close together.

#include "svgeom/foundation/base/zero_tolerance.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// A near range ends within this many sampling distances of its far end.
constexpr double kFarEndReach = 1.2;
/// The walk of `MoveNearRange` stops where the sides part by more than this share of the threshold.
constexpr double kPartingShare = 1.3;
/// A cut longer than this many sampling distances gets points of its own.
constexpr double kCutWithPoints = 1.5;
constexpr double kNoDistance = 1e306;

} // namespace

void MeshEdge::MarkNearRange(int side, int i, int n, POSITION pos)
{
    CLnLine* patch = GetGeometry();
    const bool first = side == 1;
    const double nearEnd = first ? patch->GetBaseBegin() : patch->GetBaseEnd();
    const double farEnd = first ? patch->GetBaseEnd() : patch->GetBaseBegin();
    RangePos& range = m_rngNear[first ? 0 : 1];
    const double z = GetAt(pos)->GetPoint()[2];
    if (range.m_posBegin == nullptr && i <= n / 2 && std::abs(z - nearEnd) > m_dSampler - kTolerance) {
        range.m_posBegin = pos;
    }
    if (range.m_posEnd == nullptr && i >= n / 2 && std::abs(z - farEnd) < kFarEndReach * m_dSampler) {
        range.m_posEnd = pos;
    }
}

void MeshEdge::MoveNearRange(bool first)
{
    if (!IsNearSidesMode()) {
        return;
    }
    RangePos& r0 = m_rngNear[0];
    RangePos& r1 = m_rngNear[1];
    POSITION a = first ? r0.m_posBegin : r0.m_posEnd;
    POSITION b = first ? r1.m_posEnd : r1.m_posBegin;
    const POSITION aStop = first ? r0.m_posEnd : r0.m_posBegin;
    const POSITION bStop = first ? r1.m_posBegin : r1.m_posEnd;
    POSITION lastA = nullptr;
    POSITION lastB = nullptr;
    const MeshEdgePoint* pa = nullptr;
    const MeshEdgePoint* pb = nullptr;
    // A walker whose far end is unset, or that misses it, would go round the front for ever: once
    // both have passed every point of the front without the sides parting, the ranges are used up.
    const std::int64_t passes = GetCount();
    for (std::int64_t pass = 0;; ++pass) {
        if ((a == nullptr && b == nullptr) || a == b || pass > passes) {
            m_btNearSidesMode = 0;
            r0.Reset();
            r1.Reset();
            return;
        }
        lastA = a;
        lastB = b;
        if (a != nullptr) {
            pa = GetAt(a);
            a = a == aStop ? nullptr : (first ? NextPos(a) : PrevPos(a));
        }
        if (b != nullptr) {
            pb = GetAt(b);
            b = b == bStop ? nullptr : (first ? PrevPos(b) : NextPos(b));
        }
        if (pa != nullptr && pb != nullptr && pa->Dist(*pb) > kPartingShare * m_dNearSidesThreshold) {
            break;
        }
    }
    if (lastA != nullptr) {
        (first ? r0.m_posBegin : r0.m_posEnd) = lastA;
    }
    if (lastB != nullptr) {
        (first ? r1.m_posEnd : r1.m_posBegin) = lastB;
    }
}

bool MeshEdge::CheckNearSides()
{
    // An unset range has nothing to split.
    if (!m_rngNear[0].IsValidEx() || !m_rngNear[1].IsValidEx()) {
        return true;
    }
    double best = kNoDistance;
    POSITION bestP = nullptr;
    POSITION bestQ = nullptr;
    for (POSITION p = m_rngNear[0].m_posBegin;;) {
        for (POSITION q = m_rngNear[1].m_posBegin;;) {
            if (GetAt(p) != GetAt(q)) {
                const double d = GetDist(p, q);
                if (d < best) {
                    best = d;
                    bestP = p;
                    bestQ = q;
                }
            }
            if (q == m_rngNear[1].m_posEnd || (q = NextPos(q)) == m_rngNear[1].m_posBegin) {
                break;
            }
        }
        if (p == m_rngNear[0].m_posEnd || (p = NextPos(p)) == m_rngNear[0].m_posBegin) {
            break;
        }
    }
    if (!(m_dNearSidesThreshold > best)) {
        return true;
    }
    SetCollision(bestP, bestQ);
    Bifurcate();
    return false;
}

void MeshEdge::Bifurcate()
{
    const POSITION a = m_grid.GetCollisionA();
    const POSITION b = m_grid.GetCollisionB();
    if (a == nullptr || b == nullptr || !Contains(a) || !Contains(b)) {
        m_grid.SetCollision(nullptr, nullptr);
        return;
    }
    auto child = std::make_unique<MeshEdge>(this);
    child->SetSectionSize(m_dSectionSize);
    VertexFormat* format = GetMesh() != nullptr ? &GetMesh()->GetFormat() : nullptr;
    const auto copyOf = [this, format](POSITION pos) {
        MeshEdgePoint* copy = CreatePoint(1);
        copy->Copy(*GetAt(pos), format);
        return copy;
    };
    const POSITION childA = child->AddTail(copyOf(a));
    const bool near = IsNearSidesMode();
    for (POSITION pos = NextPos(a); pos != b;) {
        const POSITION at = pos;
        pos = NextPos(pos);
        MeshEdgePoint* point = GetAt(at);
        MeshEdgeBase::RemoveAt(at);
        const POSITION moved = child->AddTail(point);
        if (near && at == m_rngNear[0].m_posEnd) {
            child->m_rngNear[0].m_posEnd = moved;
        }
        if (near && at == m_rngNear[1].m_posBegin) {
            child->m_rngNear[1].m_posBegin = moved;
        }
    }
    const POSITION childB = child->AddTail(copyOf(b));
    if (near) {
        SplitNearRanges(*child, a, b, childA, childB);
    }
    child->GenerateMesh(true);
    UpdatePoint(a);
    UpdatePoint(b);
    InitLocalisationGrid();
    m_grid.SetCollision(nullptr, nullptr);
    // Both ends leave the sorted list before either returns, so that each is sorted among
    // entries whose priorities are current.
    RemoveSortEntry(GetAt(a));
    RemoveSortEntry(GetAt(b));
    InsertInSortedList(GetAt(a)->GetPriority(), a, false);
    InsertInSortedList(GetAt(b)->GetPriority(), b, false);
}

void MeshEdge::SplitNearRanges(MeshEdge& child, POSITION a, POSITION b, POSITION childA, POSITION childB)
{
    for (int k = 0; k < 2; ++k) {
        const POSITION held = k == 0 ? a : b;
        const POSITION copy = k == 0 ? childA : childB;
        RangePos& mine = m_rngNear[k];
        if (mine.m_posBegin == held) {
            child.m_rngNear[k].m_posBegin = copy;
        }
        if (mine.m_posEnd == held) {
            child.m_rngNear[k].m_posEnd = copy;
        }
    }
    const double d = GetDist(a, b);
    const int k = d > kCutWithPoints * m_dSampler ? DoubleSV::Ceil(d, m_dSampler) - 1 : 0;
    const C2DPoint uvA = GetAt(a)->Par();
    const C2DPoint uvB = GetAt(b)->Par();
    POSITION before = b;
    POSITION first = nullptr;
    for (int i = 1; i <= k; ++i) {
        const double t = static_cast<double>(i) / (k + 1);
        const C2DPoint uv = uvB * (1.0 - t) + uvA * t;
        MeshEdgePoint* point = CreatePoint(1);
        m_pCell->CalcVertexGlobal(uv, point->GetVertex());
        point->Par() = uv;
        child.AddTail(point);
        MeshEdgePoint* copy = CreatePoint(1);
        copy->Copy(*point, &GetMesh()->GetFormat());
        before = InsertBefore(before, copy);
        if (i == 1) {
            first = before;
        }
    }
    if (k >= 1) {
        Update(before, first);
    }
    child.m_rngNear[0].m_posBegin = childA;
    child.m_rngNear[1].m_posEnd = childB;
    m_rngNear[0].m_posEnd = a;
    m_rngNear[1].m_posBegin = b;
    child.MoveNearRange(true);
    MoveNearRange(false);
}

} // namespace svgeom
