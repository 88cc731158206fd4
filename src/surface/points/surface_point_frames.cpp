// Surface points between a section's frame and global coordinates.

#include "svgeom/foundation/math/mframe.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/sections/section.h"
#include "svgeom/surface/points/surface_point.h"

namespace svgeom {

namespace {
/// How far the first axis of a frame may lean on the normal before it counts as parallel.
constexpr double kOrthoTolerance = 1e-13;
/// The shortest first axis that is normalised rather than refused.
constexpr double kNormalizeTolerance = 1e-10;
/// The last location code that still puts a point on its triangle.
constexpr int kLastLocationOnTriangle = 3;
} // namespace

SMat SurfacePoint::Pt() const
{
    SMat v;
    GetGlob(v);
    return v;
}

void SurfacePoint::GetGlob(SMat& v) const
{
    v = ToGlobal(pt());
}

void SurfacePoint::GetGlob(double offset, SMat& v) const
{
    GetGlob(v);
    if (!IsOnSurface()) {
        return;
    }
    SMat n;
    GetAverageNormal(n);
    if (const MFrame* frame = GetFrame()) {
        frame->ToGlobalVector(n);
    }
    v += n * offset;
}

void SurfacePoint::SetGlob(const SMat& v)
{
    m_ow.Reset();
    pt() = v;
    m_bInitOK = false;
}

bool SurfacePoint::Modify(const SMat& v)
{
    if (pt().IsSame(v, kSameTolerance, false)) {
        return false;
    }
    Detach();
    pt() = v;
    m_bInitOK = false;
    return true;
}

void SurfacePoint::SetUpdate(const SMat& v, bool update)
{
    if (!update) {
        return;
    }
    if (!GetSection()) {
        pt() = v;
        m_bInitOK = false;
        return;
    }
    MeshPoint* point = mp();
    if (!point || !point->m_pSimplex) {
        return;
    }
    MeshPointProxy proxy;
    proxy.CopyMeshPoint(*point);
    proxy.m_pt = ToLocal(v);
    proxy.UpdateFromSimplexAndPoint();
    proxy.CopyTo(*point);
}

void SurfacePoint::GetAverageNormal(SMat& n) const
{
    const MeshPoint* point = mp();
    if (!point) {
        return;
    }
    MeshPointProxy proxy(*point);
    proxy.GetAverageNormal(n);
}

void SurfacePoint::MoveFrameToSurface(MFrame& f) const
{
    f.SetOrigin(Pt());
    const MFrame* s = GetFrame();
    const MeshPoint* point = mp();
    if (!s || !point) {
        return;
    }
    SMat axis = f.GetAxis(2);
    s->ToLocalVector(axis);
    SMat normal;
    MeshPointProxy(*point).GetNearestNormal(axis, normal);
    // A point off the mesh (no triangle, or no normal where it lies) has no normal to turn to:
    // the frame keeps its axes rather than take a zero one.
    if (!(normal.Norm() > kNormalizeTolerance)) {
        return;
    }
    s->ToGlobalVector(normal);
    f.SetAxis(2, normal);
    SMat first = f.GetAxis(0);
    first.MakeOrtho(normal, kOrthoTolerance);
    first.Normalize(kNormalizeTolerance);
    f.SetAxis(0, first);
    f.Init(0, 2, true);
}

bool SurfacePoint::IsLocationOK() const
{
    const Simplex* simplex = GetSimplex();
    if (!GetSection() || !simplex) {
        return false;
    }
    return simplex->GetPointLocation(ToLocal(pt())) <= kLastLocationOnTriangle;
}

void SurfacePoint::SnapToSimplex(bool toEdge)
{
    const Simplex* simplex = GetSimplex();
    if (m_eType != eTypeMeshPoint || !IsValidMin() || !GetSection() || !simplex) {
        return;
    }
    const SMat local = ToLocal(pt());
    SMat nearest = local;
    if (toEdge) {
        simplex->GetDistEdge(local, &nearest);
    } else {
        simplex->Dist(local, &nearest, nullptr);
    }
    pt() = ToGlobal(nearest);
    m_bInitOK = false;
}

} // namespace svgeom
