// What a surface point answers about itself, its snapping and its debug output.

#include "surface/debug_text.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/sections/items/scene_item.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/surface/points/surface_point.h"

namespace svgeom {

double SurfacePoint::Dist(const SMat& v) const
{
    return Pt().Dist(v);
}

double SurfacePoint::Dist(const SurfacePoint* o) const
{
    // Both sides are taken in global coordinates, so points of different sections can be compared;
    // a null point is kNoDistance away.
    return o ? Pt().Dist(o->Pt()) : kNoDistance;
}

bool SurfacePoint::IsSameGeom(const SurfacePoint& o, double tol) const
{
    return Pt().IsSame(o.Pt(), tol, false);
}

bool SurfacePoint::IsOnSurface() const
{
    // A triangle alone is not enough: the point must also be of the mesh kind and have an owner.
    return m_eType == eTypeMeshPoint && GetObject() && GetSimplex();
}

bool SurfacePoint::IsValid() const
{
    // A point that is not on a surface has nothing to contradict and passes.
    if (!IsOnSurface()) {
        return true;
    }
    const Mesh* mesh = GetMesh();
    // The triangle is looked up in the section's mesh before the record is asked to check itself,
    // so a point whose triangle has left the mesh fails here.
    if (!mesh || !mesh->Find(GetSimplex())) {
        return false;
    }
    return mp()->IsValid();
}

SimplPointBase::ELocn SurfacePoint::GetLocation() const
{
    const MeshPoint* point = mp();
    // Without a mesh record the point counts as outside any triangle.
    return point ? static_cast<SimplPointBase::ELocn>(point->m_eLocn) : SimplPointBase::locnOutside;
}

int SurfacePoint::FindNearestVertex() const
{
    const MeshPoint* point = mp();
    return point ? point->FindNearestVertex() : -1;
}

Vertex* SurfacePoint::GetNearestVertex() const
{
    const MeshPoint* point = mp();
    return point ? point->GetNearestVertex() : nullptr;
}

Vertex* SurfacePoint::GetVertex() const
{
    const MeshPoint* point = mp();
    return point ? point->GetVertex() : nullptr;
}

// Asks the owning item for the nearest point on its geometry and moves there only if that lies
// closer than tol. An item without IMetrics2, a failed query or a distance of exactly tol leaves
// the point where it was.
void SurfacePoint::SnapToGeometry(double tol)
{
    if (!IsValidMin()) {
        return;
    }
    IMetrics2* metrics = nullptr;
    if (GetItem()->QueryInterface(IMetrics2::kIid, reinterpret_cast<void**>(&metrics)) != status::kOk || !metrics) {
        return;
    }
    // The stored coordinates go in and the answer is written back as it comes, with no frame
    // conversion on either side.
    double position[3] = {pt()[0], pt()[1], pt()[2]};
    double nearest[3] = {0.0, 0.0, 0.0};
    double distance = kNoDistance;
    if (metrics->DistanceToPoint(position, nearest, &distance) == status::kOk && distance < tol) {
        pt().Set(nearest);
        m_bInitOK = false;
    }
    // Balances the reference gained from QueryInterface, whether or not the point moved.
    metrics->Release();
}

// Writes the global position and the owner's address to the debug output; with newline false, the
// caller can continue the line.
void SurfacePoint::Print(bool newline) const
{
    const SMat v = Pt();
    CString text =
        debug_text::Format("0x%08x %16.10f,  %16.10f,  %16.10f ", debug_text::Address(this), v[0], v[1], v[2]);
    text += debug_text::Format("Section: 0x%08x", debug_text::Address(GetObject()));
    if (newline) {
        text += "\n";
    }
    OutputDebugStringA(text);
}

void SurfacePoint::Dump(const char* name) const
{
    Pt().Dump(true, false, name, false);
}

void SurfacePoint::Dp() const
{
    const CString label = debug_text::Format("SurfacePoint %08x ", debug_text::Address(this));
    Pt().Dump(true, false, label.c_str(), true);
}

} // namespace svgeom
