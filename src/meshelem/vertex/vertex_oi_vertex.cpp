// The vertex wrapper's `IVertex` part: position and normals.
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/foundation/math/finite.h"
#include "svgeom/meshelem/vertex/vertex_oi.h"

namespace svgeom {

HRESULT VertexOI::XVertex::GetPoint(double* x, double* y, double* z)
{
    // All three pointers are checked before any write, so a failed call leaves the caller's values
    // alone.
    if (!x || !y || !z) {
        return status::kBadArgument;
    }
    const Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    *x = (*v)[0];
    *y = (*v)[1];
    *z = (*v)[2];
    return status::kOk;
}

HRESULT VertexOI::XVertex::SetPoint(double x, double y, double z)
{
    // Infinite or NaN coordinates are refused before they can reach the vertex and the mesh.
    if (!IsFinite(x, y, z)) {
        return status::kBadArgument;
    }
    Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    v->Set(x, y, z);
    // The mesh is told after the new position is in place, so that whatever reacts reads the new
    // coordinates. The setters for normals send no such notice.
    m_pOwner->NotifyMoved();
    return status::kOk;
}

HRESULT VertexOI::XVertex::GetNormalCount(LONG* n)
{
    if (!n) {
        return status::kBadArgument;
    }
    const Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    *n = v->GetRank();
    return status::kOk;
}

HRESULT VertexOI::XVertex::SetNormalCount(LONG n)
{
    // A count of zero is refused, so a host cannot remove every normal this way. kMaxRank itself
    // is a valid count, but as an index in SetNormal it is one too high.
    if (n <= 0 || n > Vertex::kMaxRank) {
        return status::kBadArgument;
    }
    Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    v->SetRank(n, true);
    return status::kOk;
}

HRESULT VertexOI::XVertex::GetNormal(LONG i, double* x, double* y, double* z)
{
    if (!x || !y || !z) {
        return status::kBadArgument;
    }
    const Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    // The vertex does the range check. A bad index therefore shows up as null and is reported as
    // kNotComputable, not as kBadArgument.
    const Normal* normal = v->GetNormalRef(i);
    if (!normal) {
        return status::kNotComputable;
    }
    *x = (*normal)[0];
    *y = (*normal)[1];
    *z = (*normal)[2];
    return status::kOk;
}

// The index is limited by kMaxRank, not by the present count. The vertex normalises what it
// stores, so setting (0, 0, 2) reads back as (0, 0, 1).
HRESULT VertexOI::XVertex::SetNormal(LONG i, double x, double y, double z)
{
    if (i < 0 || i >= Vertex::kMaxRank || !IsFinite(x, y, z)) {
        return status::kBadArgument;
    }
    Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    v->SetNormal(i, x, y, z);
    return status::kOk;
}

} // namespace svgeom
