// The mesher's front set-up, its angle bookkeeping and the runs with their retry.

#include "step_count.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/math_constants.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/meshers/except_meshing.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace svgeom {

namespace {

constexpr const char* kClassName = "MeshEdge";
constexpr int kSides = 4;
/// Short-side thresholds: a fraction of s when the longest side exceeds twice s, else of that side.
constexpr double kShortSideOfSampler = 0.008;
constexpr double kShortSideOfLongest = 0.005;
/// Tolerance of the orientation tests on angles.
constexpr double kAngleSlack = 1e-10;
/// Below this turn (in units of π) a corner without orientation counts as a reflex turn.
constexpr double kUnorientedTurn = 0.25;
/// How far an angle may stray from what a step expects before the orientation test decides.
constexpr double kExpectedSpread = 0.48;
/// The weight of each of three parameter points in their centre.
constexpr double kThird = 0.333333333333;
/// The threshold of the near-sides mode, as a fraction of the largest edge distance.
constexpr double kNearSidesOfMax = 0.2;
/// The share of the estimate's "none" value below which an edge distance counts as estimated.
constexpr double kEstimateShare = 0.9;

} // namespace

void MeshEdge::Init()
{
    DeleteRetired();
    Reset();
    double longest = 0.0;
    for (int side = 0; side < kSides; ++side) {
        longest = std::max(longest, m_pCell->SampleSide(side, m_dSampler, false));
    }
    const double t = longest > 2.0 * m_dSampler ? kShortSideOfSampler * m_dSampler : kShortSideOfLongest * longest;
    // A short side keeps its points; only a side that has really collapsed is dropped, by the
    // cell's measure, which the caps and the neighbouring cells share.
    const double collapsed = std::min(t, m_pCell->GetCollapseTolerance());
    for (int side = 0; side < kSides; ++side) {
        AddSidePoints(side, collapsed);
    }
    InitMin();
}

void MeshEdge::AddSidePoints(int side, double threshold)
{
    Cell1D* e = m_pCell->GetSideCell(side);
    if ((side == 0 || side == 2) && e->GetLength() < threshold) {
        return;
    }
    const bool nearSide = IsNearSidesMode() && (side == 1 || side == 3);
    const int range = side == 1 ? 0 : 1;
    if (nearSide) {
        m_rngNear[range].Reset();
    }
    const bool reverse = m_pCell->IsReverseSide(side);
    const int n = e->GetSize();
    POSITION last = nullptr;
    for (int i = 0; i <= n; ++i) {
        Vertex* v = e->GetVertexAll(i, reverse);
        auto* point = new MeshEdgePoint(v);
        point->SetBoundary(true);
        if (i == 0) {
            v->AddRef();
        }
        ListVertex(v);
        last = AddTail(point);
        if (nearSide) {
            MarkNearRange(side, i, n, last);
        }
    }
    if (nearSide && m_rngNear[range].m_posEnd == nullptr) {
        m_rngNear[range].m_posEnd = last;
    }
    if (side == 3) {
        if (IsJoined(true)) {
            MoveNearRange(true);
        }
        if (IsJoined(false)) {
            MoveNearRange(false);
        }
    }
}

void MeshEdge::InitMin()
{
    if (GetCount() >= 3) {
        m_posStall = nullptr;
    }
    if (IsGridMode()) {
        InitLocalisationGrid();
    } else {
        m_grid.SetCollision(nullptr, nullptr);
    }
    // Every point is sorted afresh, so that none keeps a second entry.
    ClearSortedList();
    Update(nullptr, nullptr);
}

void MeshEdge::Update(POSITION from, POSITION to)
{
    if (GetCount() < 3) {
        return;
    }
    const POSITION start = from != nullptr ? from : GetHeadPosition();
    SMat d0 = GetAt(start)->GetPoint() - GetAt(PrevPos(start))->GetPoint();
    for (POSITION pos = start;;) {
        MeshEdgePoint* c = GetAt(pos);
        const POSITION nextPos = NextPos(pos);
        const SMat d1 = GetAt(nextPos)->GetPoint() - c->GetPoint();
        SMat normal;
        GetGeometry()->GetNormalAt(c->Par().X(), c->Par().Y(), normal);
        const double turn = d0.GetAngleOrient(d1, normal);
        double angle = kRulePi;
        if (turn < 2.0 * kRulePi + kAngleSlack) {
            angle = kRulePi - turn;
        } else {
            const double plain = d0.Angle(d1, kAngleSlack);
            angle = plain < kUnorientedTurn * kRulePi ? kRulePi + plain : kRulePi;
        }
        c->SetAngle(angle);
        InsertInSortedList(angle, pos, false);
        if (pos == to || nextPos == start) {
            return;
        }
        pos = nextPos;
        d0 = d1;
    }
}

double MeshEdge::OrientedAngle(const MeshEdgePoint& cur, const MeshEdgePoint& prev, const MeshEdgePoint& next) const
{
    const SMat toPrev = prev.GetPoint() - cur.GetPoint();
    const SMat toNext = next.GetPoint() - cur.GetPoint();
    return OrientedAngle(cur, prev, next, toPrev.Angle(toNext, kAngleSlack));
}

double MeshEdge::OrientedAngle(const MeshEdgePoint& cur, const MeshEdgePoint& prev, const MeshEdgePoint& next,
                               double theta) const
{
    const SMat toPrev = prev.GetPoint() - cur.GetPoint();
    const SMat toNext = next.GetPoint() - cur.GetPoint();
    C2DPoint centre = cur.Par() + prev.Par() + next.Par();
    centre = centre * kThird;
    SMat normal;
    GetGeometry()->GetNormalAt(centre.X(), centre.Y(), normal);
    return toNext.GetOrientation(toPrev, normal) >= 0 ? theta : 2.0 * kRulePi - theta;
}

MeshEdgePoint* MeshEdge::UpdatePoint(POSITION pos)
{
    MeshEdgePoint* cur = nullptr;
    MeshEdgePoint* prev = nullptr;
    MeshEdgePoint* next = nullptr;
    GetTrio(pos, cur, prev, next);
    cur->SetAngle(OrientedAngle(*cur, *prev, *next));
    return cur;
}

MeshEdgePoint* MeshEdge::UpdatePoint(POSITION pos, double expected)
{
    MeshEdgePoint* cur = nullptr;
    MeshEdgePoint* prev = nullptr;
    MeshEdgePoint* next = nullptr;
    GetTrio(pos, cur, prev, next);
    const SMat& c = cur->GetPoint();
    const double theta = (prev->GetPoint() - c).Angle(next->GetPoint() - c, kAngleSlack);
    const double candidate = expected < kRulePi + kAngleSlack ? theta : 2.0 * kRulePi - theta;
    const bool doubtful = expected < 0.0 || std::abs(expected - candidate) > kExpectedSpread * kRulePi - kAngleSlack ||
                          std::abs(candidate) > kRulePi - kAngleSlack;
    cur->SetAngle(doubtful ? OrientedAngle(*cur, *prev, *next, theta) : candidate);
    return cur;
}

int MeshEdge::GetAdjustedSimplPerDim() const
{
    if (m_dSectionSize >= 0.0) {
        const double count = std::round(m_dSectionSize / m_dSampler);
        return std::max(1, surface::CheckedCount(count, kClassName, "GetAdjustedSimplPerDim"));
    }
    return nglSiplexPerDim;
}

void MeshEdge::GenerateMesh(bool minimal)
{
    surface::CheckStep(m_dSampler, kClassName, "GenerateMesh");
    if (minimal) {
        InitMin();
    } else {
        Init();
    }
    if (IsNearSidesMode()) {
        for (int round = 0; round < kNearSidesRounds && !CheckNearSides(); ++round) {
        }
    }
    const std::int64_t n = GetAdjustedSimplPerDim();
    const std::int64_t budget = kStepBudgetFactor * n * n;
    for (std::int64_t steps = 0;; ++steps) {
        if (steps >= budget) {
            throw ExceptMeshing(ExceptMeshing::eCauseNoProgress);
        }
        if (!MakeStep()) {
            if (!minimal) {
                CheckFacing();
            }
            GetMesh()->SetSampler(m_dSampler);
            ClearLists();
            return;
        }
        if (IsGridMode() && m_grid.HasCollision()) {
            Bifurcate();
        }
    }
}

void MeshEdge::RetryMode(const ExceptMeshing& e)
{
    if (e.GetCause() == ExceptMeshing::eCauseNoProgress) {
        if (IsGridMode()) {
            throw e;
        }
        m_btGridMode = 1;
        return;
    }
    if (e.GetCause() != ExceptMeshing::eCauseFrontCrossing || IsNearSidesMode()) {
        throw e;
    }
    double dmax = -kHuge;
    const double dmin = GetGeometry()->GetEdgeDistEstim(GetAdjustedSimplPerDim(), m_dSampler, &dmax);
    if (dmin >= kEstimateShare * kHuge) {
        m_btGridMode = 1;
        return;
    }
    if (m_dSampler > dmax - dmin) {
        // Nearly parallel sides give the near-sides search nothing to split, but the front can
        // still meet itself inside the cell (a prism's or cylinder's wall does as it closes): the
        // localisation grid finds that wherever it happens.
        m_btGridMode = 1;
        return;
    }
    m_dNearSidesThreshold = kNearSidesOfMax * dmax;
    if (m_dNearSidesThreshold > dmin) {
        m_btNearSidesMode = 1;
    } else {
        m_btGridMode = 1;
    }
}

void MeshEdge::GenerateMeshEx()
{
    m_btGridMode = 0;
    m_btNearSidesMode = 0;
    try {
        GenerateMesh(false);
        return;
    } catch (const ExceptMeshing& e) {
        RetryMode(e);
    } catch (const GeometryException&) {
        // A step that fails on the geometry made no progress: retried as such.
        RetryMode(ExceptMeshing(ExceptMeshing::eCauseNoProgress));
    }
    GetMesh()->ClearLists();
    ClearLists();
    GenerateMesh(false);
}

} // namespace svgeom
