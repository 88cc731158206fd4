// Where the steps of the advancing front put their new points: in 3D, projected onto the surface,
// and as a fallback along a geodesic in the cell's parameter square.

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/geo2d/uni_quad.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/lines/line_geod.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/meshers/except_meshing.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace svgeom {

namespace {

constexpr const char* kClassName = "MeshEdge";
constexpr double kTolerance = 1e-10;
/// A neighbour (segment) farther than this many sampling distances cannot be meshed.
constexpr double kMaxNeighbourRatio = 2.2;
/// Corner distance caps: on five or six front points, and on seven or more.
constexpr double kCornerCapSmall = 0.8;
constexpr double kCornerCapLarge = 0.95;
constexpr int kOnSegmentPoints = 4;
constexpr int kSmallFront = 6;
/// A projection that pulls a corner point back below half its distance is not accepted.
constexpr double kPullBackShare = 0.5;
/// Largest distance of a corner point from the cross-section, in sampling distances.
constexpr double kMaxProjectionShare = 0.5;
/// How far a corner point may leave the axial base range, in maximum simplex sizes.
constexpr double kBaseRangeShare = 0.8;
/// Distances of the parameter placement, as shares of the distance to the next point.
constexpr double kParamReach = 0.9;
constexpr double kParamReachSmall = 0.7;
constexpr double kParamLimit = 1.5;
constexpr double kParamMinStep = 0.2;
constexpr double kParamRetryShare = 0.8;
constexpr double kRayOriginTolerance = 1e-8;
/// Corners below this projected angle (in units of π) are not given it as priority.
constexpr double kProjectedMinimum = 0.7;
/// The orientation of an untouched front of a cell in (v, u).
constexpr int kFrontOrientation = 1;

/// What a host reads when the front's points lie too far apart to place a new one.
constexpr const char* kReasonFrontTooSparse = "The surface mesher found the points of its front too far apart: a wall "
                                              "of the section bends or stretches too sharply for its mesh";
/// What a host reads when a new point leaves the ends of the section's axis.
constexpr const char* kReasonBeyondTheEnds =
    "The surface mesher put a point beyond the ends of the section: a wall bends too sharply near an end for its mesh";
/// What a host reads when a corner of the front has no angle on the surface.
constexpr const char* kReasonNoFrontAngle = "The surface mesher found no angle at a point of its front: a wall of "
                                            "the section folds or turns too sharply for its mesh";

/// Throws the failure `message` of `function` with the host's `reason`.
[[noreturn]] void ThrowWithReason(const char* message, const char* function, const char* reason)
{
    GeometryException failure(message, kClassName, function);
    failure.SetReason(reason);
    throw failure;
}

struct Trio
{
    MeshEdgePoint* cur = nullptr;
    MeshEdgePoint* prev = nullptr;
    MeshEdgePoint* next = nullptr;
};

} // namespace

bool MeshEdge::CreatePointCorn(POSITION pos, MeshEdgePoint*& p)
{
    Trio t;
    GetTrio(pos, t.cur, t.prev, t.next);
    const SMat a = t.cur->GetPoint();
    if (p == nullptr) {
        p = CreatePoint(1);
    }
    SMat out;
    const double d = CalcNewPointCorn(a, t.prev->GetPoint(), t.next->GetPoint(), out);
    if (d < kTolerance) {
        return false;
    }
    CLnLine* patch = GetGeometry();
    const double b0 = patch->GetBaseBegin();
    const double b1 = patch->GetBaseEnd();
    const int m = std::max(1, static_cast<int>(nglSiplexPerDim));
    double first = 0.0;
    double e = 0.0;
    for (int i = 0; i < m; ++i) {
        const double z = RangeR1::ToRange(b0, b1, out[2]);
        if (std::abs(z - out[2]) > kBaseRangeShare * oglMaxSimplexSize) {
            ThrowWithReason("New point out of base range", "CreatePointCorn", kReasonBeyondTheEnds);
        }
        out[2] = z;
        C2DPoint uv;
        e = patch->ProjectToSurf(out, &uv);
        m_pCell->CalcVertexGlobal(uv, p->GetVertex());
        p->Par() = uv;
        const SMat q = p->GetPoint();
        const double dist = q.Dist(a);
        if (i == 0) {
            first = dist;
            if (a.ProdScalar(out, q) / d < kPullBackShare * d) {
                return false;
            }
        }
        if (dist < m_dSampler + kTolerance) {
            break;
        }
        SMat dir = out - a;
        dir.Normalize();
        out = a + dir * ((m - i - 1) * first / m);
    }
    return e <= kMaxProjectionShare * m_dSampler;
}

double MeshEdge::CalcNewPointCorn(const SMat& a, const SMat& b, const SMat& c, SMat& out) const
{
    const SMat u = b - a;
    const SMat w = c - a;
    const double h = u.Angle(w, kTolerance) / 2.0;
    const double beta = kRulePi - (c - b).Angle(u, kTolerance);
    if (u.Norm() > kMaxNeighbourRatio * m_dSampler) {
        ThrowWithReason("Can not calculate surface mesh", "CalcNewPointCorn", kReasonFrontTooSparse);
    }
    const double gamma = kRulePi - h - beta;
    const SMat bc = c - b;
    const double t = (std::sin(h) * u.Norm() / std::sin(gamma)) / bc.Norm();
    const SMat q = b + bc * t;
    const int n = GetCount();
    if (n <= kOnSegmentPoints) {
        out = q;
        return q.Dist(a);
    }
    if (w.Norm() > kMaxNeighbourRatio * m_dSampler) {
        ThrowWithReason("Can not calculate surface mesh", "CalcNewPointCorn", kReasonFrontTooSparse);
    }
    const double cap = n <= kSmallFront ? kCornerCapSmall : kCornerCapLarge;
    const double length = std::min(std::min(u.Norm(), w.Norm()), cap * m_dSampler);
    out = a + (q - a) * (length / q.Dist(a));
    return length;
}

bool MeshEdge::CreatePointSegm(POSITION pos, MeshEdgePoint*& p)
{
    MeshEdgePoint* a = nullptr;
    MeshEdgePoint* b = nullptr;
    GetPair(pos, a, b);
    const SMat pa = a->GetPoint();
    p = CreatePoint(1);
    SMat out;
    CalcNewPointSegm(a, b, out);
    C2DPoint uv;
    GetGeometry()->ProjectToSurf(out, &uv);
    m_pCell->CalcVertexGlobal(uv, p->GetVertex());
    p->Par() = uv;
    if (a->GetApex() != nullptr) {
        const SMat v = p->GetPoint() - pa;
        const SMat e = b->GetPoint() - pa;
        const SMat f = a->GetApex()->GetPoint() - pa;
        const SMat g = SMat().CrossProd(f, e);
        if (e.GetOrientation(g, v) > 0) {
            return false;
        }
    }
    return true;
}

double MeshEdge::CalcNewPointSegm(const MeshEdgePoint* a, const MeshEdgePoint* b, SMat& out) const
{
    const SMat& pa = a->GetPoint();
    SMat d = b->GetPoint() - pa;
    const double length = d.Norm();
    if (length > kMaxNeighbourRatio * m_dSampler) {
        ThrowWithReason("Can not calculate surface mesh", "CalcNewPointSegm", kReasonFrontTooSparse);
    }
    const double phi = std::min(a->GetAngle() / 2.0, kRulePi / 3.0);
    const double c1 = length * std::cos(phi);
    double disc = c1 * c1 - (length * length - m_dSampler * m_dSampler);
    double r = length * std::cos(phi);
    if (disc >= -kTolerance) {
        disc = std::max(disc, 0.0);
        r = std::min(length, c1 + std::sqrt(disc));
    }
    SMat normal;
    if (UniQuad::IsInsideOpen(a->Par())) {
        GetNormal(a, normal);
    } else {
        GetGeometry()->GetNormalAt(a->Par().X(), a->Par().Y(), normal);
    }
    SMat e2;
    e2.CrossProd(normal, d);
    e2.Normalize(kTolerance);
    d.Normalize(kTolerance);
    out = pa + d * (r * std::cos(phi)) + e2 * (r * std::sin(phi));
    return length;
}

void MeshEdge::GetNewPointParam(POSITION pos, MeshEdgePoint*& p)
{
    Trio t;
    GetTrio(pos, t.cur, t.prev, t.next);
    C2DPoint a;
    C2DPoint b;
    C2DPoint c;
    m_pCell->GetVtxParamGeom(t.cur->GetVertex(), a);
    m_pCell->GetVtxParamGeom(t.prev->GetVertex(), b);
    m_pCell->GetVtxParamGeom(t.next->GetVertex(), c);
    C2DPoint uv;
    CalcNewPointParam(a, b, c, uv);
    m_pCell->CalcVertexGlobal(uv, p->GetVertex());
    p->Par() = uv;
}

void MeshEdge::CalcNewPointParam(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c, C2DPoint& out)
{
    const C2DPoint u = b + a * -1.0;
    const C2DPoint w = c + a * -1.0;
    const double phi = std::min(u.Angle(w) / 2.0, kRulePi / 3.0);
    const double wLength = std::hypot(w.X(), w.Y());
    const C2DPoint normal(w.Y(), -w.X());
    C2DPoint dir = w + normal * (std::tan(phi) * wLength / std::max(wLength, kTolerance));
    dir = dir * (1.0 / std::max(std::hypot(dir.X(), dir.Y()), kTolerance));

    CLnLine* patch = GetGeometry();
    SMat pa;
    SMat pc;
    patch->GetPointAt(a, pa);
    patch->GetPointAt(c, pc);
    const double dist = pa.Dist(pc);
    double reach = std::min((GetCount() <= kOnSegmentPoints ? kParamReachSmall : kParamReach) * dist, m_dSampler);
    const double limit = std::max(kParamLimit * dist, m_dSampler);

    std::array<C2DPoint, 2> hits;
    const int count = UniQuad::GetRayIntersection(a, dir, hits);
    // Only a border point ahead of a ends the geodesic: with the ray leaving the square at once, the
    // first hit lies behind a, and the walk would run backwards.
    const C2DPoint ahead = hits[0] + a * -1.0;
    if (count == 0 || std::hypot(ahead.X(), ahead.Y()) < kRayOriginTolerance ||
        ahead.X() * dir.X() + ahead.Y() * dir.Y() <= 0.0) {
        throw ExceptMeshing(ExceptMeshing::eCauseNoProgress);
    }
    LineGeod geod;
    geod.SetCarrier(patch);
    geod.SetEnds(a, hits[0]);
    try {
        geod.GetPointAtDist(reach, kParamMinStep * reach, m_dSampler, pc, limit, out);
    } catch (const GeometryException& e) {
        if (e.m_nCode != LineGeod::kOutsideCode) {
            throw;
        }
        reach = std::min(reach, kParamRetryShare * e.m_dValue);
        geod.GetPointAtDist(reach, kParamMinStep * reach, m_dSampler, pc, limit, out);
    }
}

double MeshEdge::CalcProjectedAngle(POSITION pos) const
{
    Trio t;
    GetTrio(pos, t.cur, t.prev, t.next);
    SMat normal;
    GetNormalAvgSimpl(pos, normal);
    const Lineal plane(t.cur->GetPoint(), normal);
    SMat cur = t.cur->GetPoint();
    SMat prev = t.prev->GetPoint();
    SMat next = t.next->GetPoint();
    plane.ProjectToPlane(cur);
    plane.ProjectToPlane(prev);
    plane.ProjectToPlane(next);
    const double a = cur.Angle(prev, next);
    if (!(a >= kProjectedMinimum * kRulePi)) {
        ThrowWithReason("Can not calculate meshing angle", "CalcProjectedAngle", kReasonNoFrontAngle);
    }
    return a;
}

bool MeshEdge::GetNormalAvgSimpl(POSITION pos, SMat& n) const
{
    Trio t;
    GetTrio(pos, t.cur, t.prev, t.next);
    MeshEdgePoint* prevApex = t.prev->GetApex();
    MeshEdgePoint* curApex = t.cur->GetApex();
    if (prevApex == nullptr && curApex == nullptr) {
        GetGeometry()->GetNormalAt(t.cur->Par().X(), t.cur->Par().Y(), n);
        return false;
    }
    const SMat& c = t.cur->GetPoint();
    n = SMat();
    const auto addUnit = [&n](const SMat& a, const SMat& b) {
        SMat m;
        if (m.CrossProdNormalized(a, b, kTolerance)) {
            n = n + m;
        }
    };
    if (prevApex != nullptr) {
        addUnit(prevApex->GetPoint() - c, c - t.prev->GetPoint());
    }
    if (curApex != nullptr) {
        addUnit(curApex->GetPoint() - c, t.next->GetPoint() - c);
    }
    if (prevApex != nullptr && curApex != nullptr) {
        addUnit(prevApex->GetPoint() - c, curApex->GetPoint() - c);
    }
    n.Normalize(kTolerance);
    return true;
}

bool MeshEdge::CheckSelfIntersection(POSITION pos1, POSITION pos2) const
{
    MLineStrip strip;
    GetParamStrip(pos1, pos2, strip);
    if (strip.GetConnectorCount() < 3) {
        return true;
    }
    int orientation = 0;
    try {
        orientation = strip.GetOrientation();
    } catch (const GeometryException&) {
        orientation = 0;
    }
    return orientation == kFrontOrientation;
}

} // namespace svgeom
