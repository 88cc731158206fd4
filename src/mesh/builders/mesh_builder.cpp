// The host's mesh builder: numbered vertices with a current normal, and triangles by number.

#include "svgeom/mesh/builders/mesh_builder.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(MeshBuilder, RefObj)

MeshBuilder::MeshBuilder(Mesh* m) : m_pLink(m ? m->GetLink() : nullptr)
{
    // The link's release count at this moment; ForgetReleasedVertices compares against it to learn
    // whether the mesh has let vertices go since.
    m_nReleasesSeen = m_pLink ? m_pLink->m_nVertexReleases : 0;
}

MeshBuilder::~MeshBuilder()
{
    ReleaseUnused();
}

HRESULT MeshBuilder::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IMeshBuilder_SV::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IMeshBuilder_SV*>(&m_xMeshBuilder);
        AddRef();
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT MeshBuilder::SetCurrentNormal(double x, double y, double z)
{
    SMat n(x, y, z);
    // Only the local n is normalized, to find out whether the length is near zero. The current
    // normal keeps the length given, and a refused call leaves the earlier normal in place.
    if (!n.Normalize(kZeroNormalTolerance)) {
        theState.PushError(kZeroNormal, false, false);
        return status::kBadArgument;
    }
    m_normalCurrent.Set(x, y, z);
    return status::kOk;
}

HRESULT MeshBuilder::AddVertex(double x, double y, double z, LONG* pIndex)
{
    Mesh* mesh = GetMesh();
    if (!mesh) {
        return status::kUnexpected;
    }
    if (pIndex) {
        *pIndex = m_nVertexes;
    }
    // The new vertex stays with the builder until a triangle uses it. m_arrVtx, m_used and
    // m_nVertexes grow together, so one number serves all three.
    Vertex* v = VertexAdaptor::Create(&mesh->GetFormat(), x, y, z);
    v->SetNormal(0, m_normalCurrent);
    m_arrVtx.Add(v);
    m_used.push_back(false);
    ++m_nVertexes;
    return status::kOk;
}

// Throws for a number out of range and also for a slot that ForgetReleasedVertices has cleared.
// The interface methods turn the exception into kBadIndex.
Vertex* MeshBuilder::Numbered(LONG n) const
{
    Vertex* v = n < 0 || n >= m_arrVtx.GetSize() ? nullptr : m_arrVtx.GetAt(n);
    if (!v) {
        throw CInvalidArgException("IMeshBuilder_SV: no vertex has this number");
    }
    return v;
}

// Vertices used by triangles belong to the mesh, which may have freed them once its release count
// moves. The count does not tell which ones, so all used slots are cleared; unused vertices are
// still the builder's and keep their numbers. Needs a link, so callers check GetMesh first.
void MeshBuilder::ForgetReleasedVertices()
{
    if (m_pLink->m_nVertexReleases == m_nReleasesSeen) {
        return;
    }
    m_nReleasesSeen = m_pLink->m_nVertexReleases;
    for (int n = 0; n < m_arrVtx.GetSize(); ++n) {
        if (m_used[n]) {
            m_arrVtx.SetAt(n, nullptr);
        }
    }
}

void MeshBuilder::AppendTriangle(Vertex* a, Vertex* b, Vertex* c)
{
    Mesh* mesh = GetMesh();
    mesh->AddTail(new Simplex(a, b, c));
    // A built vertex list stays complete: hosts may hold its positions.
    if (!mesh->m_listVtx.IsEmpty()) {
        for (Vertex* v : {a, b, c}) {
            mesh->m_listVtx.AddVertex(v);
        }
    }
}

HRESULT MeshBuilder::AddTriangle(LONG a, LONG b, LONG c)
{
    if (!GetMesh()) {
        return status::kUnexpected;
    }
    ForgetReleasedVertices();
    // All three numbers are resolved before the triangle is made, so a bad one throws with the
    // mesh unchanged and no vertex marked as used.
    Vertex* v[3] = {Numbered(a), Numbered(b), Numbered(c)};
    AppendTriangle(v[0], v[1], v[2]);
    for (const LONG n : {a, b, c}) {
        m_used[n] = true;
    }
    return status::kOk;
}

HRESULT MeshBuilder::AddQuad(LONG a, LONG b, LONG c, LONG d)
{
    if (!GetMesh()) {
        return status::kUnexpected;
    }
    ForgetReleasedVertices();
    // Every number is checked before the first triangle goes in, so a refused quad adds nothing.
    Vertex* v[4] = {Numbered(a), Numbered(b), Numbered(c), Numbered(d)};
    // The quad is split along the diagonal b-d, and both halves keep its turning sense: 0, 1, 2, 3
    // gives (0, 1, 3) and (1, 2, 3).
    AppendTriangle(v[0], v[1], v[3]);
    AppendTriangle(v[1], v[2], v[3]);
    for (const LONG n : {a, b, c, d}) {
        m_used[n] = true;
    }
    return status::kOk;
}

HRESULT MeshBuilder::Reset()
{
    // Has to come before the array is emptied, or the unused vertices could no longer be reached
    // for release.
    ReleaseUnused();
    m_arrVtx.RemoveAll();
    m_used.clear();
    m_nVertexes = 0;
    // Vertices added after a reset carry a zero normal until SetCurrentNormal is called again.
    m_normalCurrent.Set(0.0, 0.0, 0.0);
    return status::kOk;
}

void MeshBuilder::ReleaseUnused()
{
    // A vertex that a triangle took belongs to the mesh now; the others go with the builder.
    for (int n = 0; n < m_arrVtx.GetSize(); ++n) {
        // Only used slots are ever cleared to null, so an unused one still holds its vertex.
        if (!m_used[n]) {
            m_arrVtx.GetAt(n)->Release();
        }
    }
    // Marks everything as used, so a second call releases nothing twice.
    m_used.assign(m_used.size(), true);
}

HRESULT MeshBuilder::XMeshBuilder_SV::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT MeshBuilder::XMeshBuilder_SV::SetCurrentNormal(double x, double y, double z)
{
    return m_pOwner->SetCurrentNormal(x, y, z);
}

HRESULT MeshBuilder::XMeshBuilder_SV::SetCurrentColor(DWORD, DWORD, DWORD, DWORD)
{
    return status::kNotImplemented;
}

HRESULT MeshBuilder::XMeshBuilder_SV::AddVertex(double x, double y, double z, LONG* pIndex)
{
    return m_pOwner->AddVertex(x, y, z, pIndex);
}

HRESULT MeshBuilder::XMeshBuilder_SV::AddTriangle(LONG a, LONG b, LONG c)
{
    // Keeps the exception from crossing the interface, whose callers expect a status code.
    try {
        return m_pOwner->AddTriangle(a, b, c);
    } catch (const CInvalidArgException&) {
        return status::kBadIndex;
    }
}

HRESULT MeshBuilder::XMeshBuilder_SV::AddQuad(LONG a, LONG b, LONG c, LONG d)
{
    try {
        return m_pOwner->AddQuad(a, b, c, d);
    } catch (const CInvalidArgException&) {
        return status::kBadIndex;
    }
}

HRESULT MeshBuilder::XMeshBuilder_SV::Reset()
{
    return m_pOwner->Reset();
}

} // namespace svgeom
