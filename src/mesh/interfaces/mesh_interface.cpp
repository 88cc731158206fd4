// IMesh: a host's read access to the mesh's vertices and triangles.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

namespace {

/// The vertex at a vertex-list position of the mesh; none for any other position.
Vertex* VertexAt(Mesh* mesh, POSITION pos)
{
    return mesh->VertexAtHostPosition(pos);
}

void WriteTriple(const double* v, double* x, double* y, double* z)
{
    *x = v[0];
    *y = v[1];
    *z = v[2];
}

} // namespace

HRESULT Mesh::XMesh::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    if (iid == IMesh::kIid) {
        *ppv = static_cast<IMesh*>(this);
        AddRef();
        return status::kOk;
    }
    // The mesh answers the remaining ids, IUnknown among them, so a host gets the same answer from
    // this part as from the mesh.
    return GetOwner()->QueryInterface(iid, ppv);
}

HRESULT Mesh::XMesh::GetVertexIterator(IIterator** pp)
{
    if (!pp) {
        return status::kBadArgument;
    }
    return GetOwner()->m_xVtxIterator.QueryInterface(IIterator::kIid, reinterpret_cast<void**>(pp));
}

HRESULT Mesh::XMesh::GetSimplexIterator(IIterator** pp)
{
    if (!pp) {
        return status::kBadArgument;
    }
    return GetOwner()->m_xIterator.QueryInterface(IIterator::kIid, reinterpret_cast<void**>(pp));
}

// The lookup is const and builds no vertex list, so pos must come from a list that already exists.
HRESULT Mesh::XMesh::GetVertexCoords(POSITION pos, double* x, double* y, double* z)
{
    if (!x || !y || !z) {
        return status::kBadArgument;
    }
    const Vertex* v = VertexAt(GetOwner(), pos);
    if (!v) {
        return status::kBadArgument;
    }
    WriteTriple(v->GetPoint().GetBuffer(), x, y, z);
    return status::kOk;
}

HRESULT Mesh::XMesh::GetNormal(POSITION pos, double* x, double* y, double* z)
{
    if (!x || !y || !z) {
        return status::kBadArgument;
    }
    const Vertex* v = VertexAt(GetOwner(), pos);
    if (!v) {
        return status::kBadArgument;
    }
    // Only normal 0 is reported, even when the vertex has several. At rank 0 there is none, and
    // the outputs stay untouched.
    const Normal* n = v->GetRank() > 0 ? v->GetNormalRef(0) : nullptr;
    if (!n) {
        return status::kNotComputable;
    }
    WriteTriple(n->GetData(), x, y, z);
    return status::kOk;
}

HRESULT Mesh::XMesh::GetSimplexVertexes(POSITION simplex, POSITION* p0, POSITION* p1, POSITION* p2)
{
    if (!p0 || !p1 || !p2) {
        return status::kBadArgument;
    }
    Mesh* mesh = GetOwner();
    const Simplex* s = mesh->SimplexAtHostPosition(simplex);
    if (!s) {
        return status::kBadArgument;
    }
    // Corners are reported as positions in the vertex list, so the list is brought up to date
    // before it is searched.
    mesh->UpdateState(false, true);
    POSITION* out[3] = {p0, p1, p2};
    for (int k = 0; k < 3; ++k) {
        *out[k] = mesh->FindListedVertex(s->GetVtx(k));
    }
    return status::kOk;
}

HRESULT Mesh::XMesh::IsValid(VARIANT_BOOL* pValid)
{
    if (!pValid) {
        return status::kBadArgument;
    }
    // Errors left by earlier calls are dropped, so those found afterwards belong to this check.
    theState.ClearErrors();
    constexpr DWORD kAllChecks = 0xFFFFFFFF;
    *pValid = GetOwner()->IsValid(kAllChecks, true) ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

POSITION Mesh::FindListedVertex(const Vertex* v)
{
    return m_listVtx.FindPosition(v);
}

// The position is read only once the list has confirmed it as its own. Otherwise the result is
// null, which the interface methods turn into kBadArgument.
Vertex* Mesh::VertexAtHostPosition(POSITION pos) const
{
    return m_listVtx.OwnsPosition(pos) ? m_listVtx.GetAt(pos) : nullptr;
}

// The mesh is itself the list of its triangles, so it is asked about ownership here, not
// m_listVtx.
Simplex* Mesh::SimplexAtHostPosition(POSITION pos) const
{
    return OwnsPosition(pos) ? GetAt(pos) : nullptr;
}

} // namespace svgeom
