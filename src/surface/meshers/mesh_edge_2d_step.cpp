#include "step_count.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/mesh/flat/mesh2d.h"
#include "svgeom/surface/meshers/except_meshing.h"
#include "svgeom/surface/meshers/mesh_edge_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace svgeom {

// The planar mesher's run and its steps.

namespace {

/// A step whose new point would cross the front moves the point this much closer to the corner, at
/// most `kShrinkTries` times, before the step is given up.
constexpr double kShrinkFactor = 0.5;
constexpr int kShrinkTries = 3;
/// What a host reads when a flat outline has no corner to start a triangle from.
constexpr const char* kReasonNoConvexCorner =
    "A flat piece of the section has an outline that turns the wrong way: it cannot be filled with triangles";

/// The angle at `at` between the directions to a and b.
double AngleAt(const C2DPoint& at, const C2DPoint& a, const C2DPoint& b)
{
    return (a - at).Angle(b - at);
}

void MoveTowards(C2DPoint& x, const C2DPoint& corner)
{
    const C2DPoint moved = corner + (x - corner) * kShrinkFactor;
    x.Set(moved.X(), moved.Y());
}

} // namespace

bool MeshEdge2D::GenerateMesh()
{
    if (m_pMesh != nullptr) {
        ClearMesh();
    }
    if (!Init() || m_pMesh == nullptr) {
        return false;
    }
    surface::CheckStep(m_dSampling, kClassName, "GenerateMesh()");
    const std::int64_t budget = GetStepBudget();
    BuildGrid();
    try {
        for (std::int64_t steps = 0;; ++steps) {
            if (steps >= budget) {
                throw ExceptMeshing(ExceptMeshing::eCauseNoProgress);
            }
            if (!MakeStep()) {
                m_grid.Clear();
                return true;
            }
        }
    } catch (...) {
        // A cap is meshed whole or not at all.
        m_grid.Clear();
        ClearMesh();
        throw;
    }
}

void MeshEdge2D::ClearMesh()
{
    m_pMesh->ClearAll();
    // No triangle refers to the retired points any more.
    while (!m_listRetired.IsEmpty()) {
        delete m_listRetired.RemoveHead();
    }
}

std::int64_t MeshEdge2D::GetStepBudget() const
{
    // The budget only stops a run that would not end: it follows the resolution when one is
    // published, but never falls below what the region's own size in steps or its boundary's point
    // count can need.
    Range2D range;
    GetRange(range);
    const double extent = std::max(range.GetRange(0).GetLength(), range.GetRange(1).GetLength());
    const double own = std::ceil(extent / m_dSampling);
    surface::CheckedCount(own, kClassName, "GenerateMesh()");
    const double n = std::max(own, static_cast<double>(nglSiplexPerDim));
    const double points = static_cast<double>(GetCount());
    const double budget = std::max(static_cast<double>(kStepBudgetFactor) * n * n * n, points * points);
    constexpr double kLargest = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    return budget >= kLargest ? std::numeric_limits<std::int64_t>::max() / 2 : static_cast<std::int64_t>(budget);
}

bool MeshEdge2D::MakeStep()
{
    const auto count = GetCount();
    if (count == 0) {
        return false;
    }
    if (count == kMinPoints) {
        AddTriangle();
        return false;
    }
    if (GetAngle(m_listSort.GetHead()) > kRulePi - kTolerance) {
        GeometryException failure(GeometryException::eInvalidGeometry, "Invalid edge", kClassName, "MakeStep()");
        failure.SetReason(kReasonNoConvexCorner);
        throw failure;
    }
    // The smallest angle goes first; where its step would cross the front, the next one is tried,
    // and only when none fits are new points moved closer to their corners.
    for (const bool shrink : {false, true}) {
        for (POSITION sort = m_listSort.GetHeadPosition(); sort != nullptr;) {
            const POSITION pos = m_listSort.GetNext(sort);
            if (GetAngle(pos) > kRulePi - kTolerance) {
                break;
            }
            if (TryStepAt(pos, shrink)) {
                return true;
            }
        }
    }
    throw ExceptMeshing("Front crossing", kClassName, "MakeStep()", ExceptMeshing::eCauseNoProgress);
}

bool MeshEdge2D::TryStepAt(POSITION pos, bool shrink)
{
    const double q = GetAngle(pos);
    bool taken = false;
    if (q >= kSharpAngle) {
        const int tries = shrink ? kShrinkTries : 0;
        taken = q > kFlatAngle ? StepSegment(pos, tries) : StepCorner(pos, tries);
    }
    if (!taken) {
        taken = TryCloseCornerAt(pos);
    }
    return taken;
}

void MeshEdge2D::AddTriangle()
{
    CloseCornerAt(m_listSort.GetHead());
}

void MeshEdge2D::CloseCornerAt(POSITION pos)
{
    if (GetCount() == kMinPoints) {
        CloseLastTriangle();
        return;
    }
    MeshEdgePoint2D* P = nullptr;
    MeshEdgePoint2D* R = nullptr;
    MeshEdgePoint2D* N = nullptr;
    GetTrio(pos, P, R, N);
    const POSITION posR = PrevPos(pos);
    const POSITION posN = NextPos(pos);
    m_pMesh->AddTriangle(P, N, R);
    R->SetApex(P);
    const double q = P->GetAngle();
    const double aR = AngleAt(*R, *N, *P);
    RemoveAt(pos);
    UpdatePoint(posR, R->GetAngle() - aR);
    UpdatePoint(posN, N->GetAngle() - (kRulePi - q - aR));
    UpdateSortPosn(posR, 2);
}

void MeshEdge2D::CloseLastTriangle()
{
    MeshEdgePoint2D* P = nullptr;
    MeshEdgePoint2D* R = nullptr;
    MeshEdgePoint2D* N = nullptr;
    GetTrio(m_listSort.IsEmpty() ? GetHeadPosition() : m_listSort.GetHead(), P, R, N);
    m_pMesh->AddTriangle(P, N, R);
    R->SetApex(P);
    ClearSortedList();
    m_grid.Clear();
    while (!IsEmpty()) {
        m_listRetired.AddTail(RemoveHead());
    }
}

bool MeshEdge2D::MakeStepCorner(POSITION pos)
{
    return StepCorner(pos, 0);
}

bool MeshEdge2D::MakeStepSegment(POSITION pos)
{
    return StepSegment(pos, 0);
}

bool MeshEdge2D::StepCorner(POSITION pos, int shrinkTries)
{
    MeshEdgePoint2D* P = nullptr;
    MeshEdgePoint2D* R = nullptr;
    MeshEdgePoint2D* N = nullptr;
    GetTrio(pos, P, R, N);
    if (R->Dist(*N) < m_dSampling) {
        return TryCloseCornerAt(pos);
    }
    MeshEdgePoint2D* created = nullptr;
    const bool apart = CreatePointCorn(pos, created);
    std::unique_ptr<MeshEdgePoint2D> X(created);
    if (!apart || !PlaceFree(*P, *R, *N, *X, true, shrinkTries)) {
        return false;
    }
    m_pMesh->AddTriangle(R, P, X.get());
    m_pMesh->AddTriangle(P, N, X.get());
    const double h = P->GetAngle() / 2.0;
    const double aR = AngleAt(*X, *P, *R);
    const double aN = AngleAt(*X, *P, *N);
    const POSITION posR = PrevPos(pos);
    const POSITION posN = NextPos(pos);
    const POSITION posX = InsertAfter(pos, X.release());
    GridAdd(posX);
    R->SetApex(P);
    GetAt(posX)->SetApex(P);
    RemoveAt(pos);
    UpdatePoint(posR, R->GetAngle() - ((kRulePi - h) - aR));
    UpdatePoint(posN, N->GetAngle() - ((kRulePi - h) - aN));
    UpdatePoint(posX, 2.0 * kRulePi - aR - aN);
    UpdateSortPosn(posR, 3);
    return true;
}

bool MeshEdge2D::StepSegment(POSITION pos, int shrinkTries)
{
    MeshEdgePoint2D* P = nullptr;
    MeshEdgePoint2D* R = nullptr;
    MeshEdgePoint2D* N = nullptr;
    GetTrio(pos, P, R, N);
    // A flat corner is never closed over its neighbours, however close they are: the triangle
    // would have the whole corner at P and two slivers beside it. A boundary sampled finer than
    // the mesh (a cap on a wall's rim) has such corners all round.
    MeshEdgePoint2D* created = nullptr;
    CreatePointSegm(pos, created);
    std::unique_ptr<MeshEdgePoint2D> X(created);
    if (!PlaceFree(*P, *R, *N, *X, false, shrinkTries)) {
        return false;
    }
    m_pMesh->AddTriangle(P, N, X.get());
    const double h = P->GetAngle() / 2.0;
    const double aN = AngleAt(*X, *P, *N);
    const POSITION posN = NextPos(pos);
    const POSITION posX = InsertAfter(pos, X.release());
    GridAdd(posX);
    P->SetApex(N);
    GetAt(posX)->SetApex(P);
    UpdatePoint(pos, h);
    UpdatePoint(posN, N->GetAngle() - ((kRulePi - h) - aN));
    UpdatePoint(posX, 2.0 * kRulePi - aN);
    UpdateSortPosn(pos, 3);
    return true;
}

bool MeshEdge2D::TryCloseCornerAt(POSITION pos)
{
    if (!CanAddTriangle(pos)) {
        return false;
    }
    CloseCornerAt(pos);
    return true;
}

bool MeshEdge2D::PlaceFree(const C2DPoint& P, const C2DPoint& R, const C2DPoint& N, C2DPoint& X, bool corner,
                           int shrinkTries) const
{
    for (int tries = 0; tries <= shrinkTries; ++tries) {
        const bool free = corner ? IsFreeTriangle(R, P, X) && IsFreeTriangle(P, N, X) : IsFreeTriangle(P, N, X);
        if (free) {
            return true;
        }
        MoveTowards(X, P);
    }
    return false;
}

bool MeshEdge2D::CreatePointCorn(POSITION pos, MeshEdgePoint2D*& p)
{
    MeshEdgePoint2D* P = nullptr;
    MeshEdgePoint2D* R = nullptr;
    MeshEdgePoint2D* N = nullptr;
    GetTrio(pos, P, R, N);
    if (p == nullptr) {
        p = new MeshEdgePoint2D;
    }
    return CalcNewPointCorn(*P, *R, *N, *p) >= kTolerance && P->Dist(*p) >= kTolerance;
}

bool MeshEdge2D::CreatePointSegm(POSITION pos, MeshEdgePoint2D*& p)
{
    MeshEdgePoint2D* P = nullptr;
    MeshEdgePoint2D* R = nullptr;
    MeshEdgePoint2D* N = nullptr;
    GetTrio(pos, P, R, N);
    if (p == nullptr) {
        p = new MeshEdgePoint2D;
    }
    CalcNewPointSegm(P, N, *p);
    return true;
}

double MeshEdge2D::CalcNewPointCorn(const C2DPoint& P, const C2DPoint& R, const C2DPoint& N, C2DPoint& out) const
{
    const C2DPoint u = R - P;
    const C2DPoint w = N - P;
    const C2DPoint v = N - R;
    const double h = u.Angle(w) / 2.0;
    const double g = kRulePi - v.Angle(u);
    const double d = kRulePi - h - g;
    const double t = std::sin(h) * u.Norm() / std::sin(d);
    // The bisector of the corner meets the chord from R to N at Y.
    const C2DPoint Y = R + v * (t / v.Norm());
    const double L = (Y - P).Norm();
    if (GetCount() > 4) {
        // The mean of the two sides, not the shorter one: a short side would otherwise place a shorter
        // one beside it, and the front would close on a point in ever smaller triangles.
        const double m = std::min(kCornerReach * m_dSampling, 0.5 * (u.Norm() + w.Norm()));
        const C2DPoint X = P + (Y - P) * (m / L);
        out.Set(X.X(), X.Y());
        return m;
    }
    out.Set(Y.X(), Y.Y());
    return L;
}

double MeshEdge2D::CalcNewPointSegm(const MeshEdgePoint2D* P, const MeshEdgePoint2D* N, C2DPoint& out) const
{
    C2DPoint d = *N - *P;
    const double L = d.Norm();
    const double phi = std::min(P->GetAngle() / 2.0, kRulePi / 3.0);
    const double c = std::cos(phi);
    double D = (L * c) * (L * c) - (L * L - m_dSampling * m_dSampling);
    double r = L * c;
    if (D >= -kTolerance) {
        D = std::max(D, 0.0);
        // The point at distance s from N on the ray from P at angle phi.
        r = std::min(L, L * c + std::sqrt(D));
    }
    C2DPoint o;
    o.MakeOrtho(d, true);
    if (!m_bOrientation) {
        o = -o;
    }
    d.Normalize();
    o.Normalize();
    const C2DPoint X = *P + d * (r * std::cos(phi)) + o * (r * std::sin(phi));
    out.Set(X.X(), X.Y());
    return L;
}

MeshEdgePoint2D* MeshEdge2D::UpdatePoint(POSITION pos, double expected)
{
    MeshEdgePoint2D* P = nullptr;
    MeshEdgePoint2D* R = nullptr;
    MeshEdgePoint2D* N = nullptr;
    GetTrio(pos, P, R, N);
    const double a = AngleAt(*P, *R, *N);
    P->SetAngle(expected >= kRulePi + kTolerance ? 2.0 * kRulePi - a : a);
    return P;
}

} // namespace svgeom
