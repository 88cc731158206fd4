// The triangle wrapper's corner and neighbour interfaces.
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/vertex_segment_oi.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/simplex/simplex_oi.h"

namespace svgeom {

// Looks only at its argument, so it answers 3 even when the wrapper has no simplex.
HRESULT SimplexOI::XSimplex::GetVertexCount(int* n)
{
    if (!n) {
        return status::kBadArgument;
    }
    *n = 3;
    return status::kOk;
}

HRESULT SimplexOI::XSimplex::GetVertexPosition(int i, POSITION* pos)
{
    if (!m_pOwner->m_pSimplex) {
        return status::kUnexpected;
    }
    if (!pos || !Simplex::InRange(i)) {
        return status::kBadArgument;
    }
    if (!m_pOwner->m_pMesh) {
        return status::kUnexpected;
    }
    Mesh* mesh = m_pOwner->m_pMesh;
    // The mesh state is updated before the lookup, so that the position is taken from the vertex
    // list as it stands after the update.
    mesh->UpdateState(false, true);
    *pos = mesh->m_listVtx.Find(m_pOwner->m_pSimplex->GetVtx(i));
    return status::kOk;
}

HRESULT SimplexOI::XSimplex::GetFaceNormal(double* x, double* y, double* z)
{
    if (!m_pOwner->m_pSimplex) {
        return status::kUnexpected;
    }
    if (!x || !y || !z) {
        return status::kBadArgument;
    }
    SMat n;
    m_pOwner->m_pSimplex->GetFaceNormal(n);
    *x = n[0];
    *y = n[1];
    *z = n[2];
    return status::kOk;
}

HRESULT SimplexOI::XSimplex::GetNormal(int i, double* x, double* y, double* z)
{
    const Simplex* s = m_pOwner->m_pSimplex;
    if (!s) {
        return status::kUnexpected;
    }
    if (!x || !y || !z || !Simplex::InRange(i)) {
        return status::kBadArgument;
    }
    // Simplex::GetNormal falls back on the face normal when the vertex lacks the normal its corner
    // names. Testing the reference first lets the caller tell a corner normal from that
    // substitute: with no reference the result is kNotComputable and x, y and z stay untouched.
    if (!s->GetNormalRef(i)) {
        return status::kNotComputable;
    }
    SMat n;
    s->GetNormal(i, n);
    *x = n[0];
    *y = n[1];
    *z = n[2];
    return status::kOk;
}

HRESULT SimplexOI::XSimplex::GetNormalIndex(int i, int* n)
{
    if (!m_pOwner->m_pSimplex) {
        return status::kUnexpected;
    }
    if (!n || !Simplex::InRange(i)) {
        return status::kBadArgument;
    }
    *n = m_pOwner->m_pSimplex->GetNormalIndex(i);
    return status::kOk;
}

// The corner keeps its index in one byte, so n is meant to lie in 0 to 255. Whether the index
// really changed is not passed on.
HRESULT SimplexOI::XSimplex::SetNormalIndex(int i, int n)
{
    if (!m_pOwner->m_pSimplex) {
        return status::kUnexpected;
    }
    if (!Simplex::InRange(i)) {
        return status::kBadArgument;
    }
    m_pOwner->m_pSimplex->SetNormalIndex(i, n);
    return status::kOk;
}

// The common gate of the side methods: they use GetEx() without a test of their own, so they may
// go on only after kOk. A bad side number is reported ahead of a missing simplex.
HRESULT SimplexOI::CheckSide(int side) const
{
    if (!Simplex::InRange(side)) {
        return status::kBadArgument;
    }
    if (!m_pSimplex) {
        return status::kUnexpected;
    }
    return m_pSimplex->GetEx() ? status::kOk : status::kNoInterface;
}

// A null ppEdge is a successful no-op. Otherwise the output is cleared before the checks, so each
// failure up to the missing segment leaves null there.
HRESULT SimplexOI::XSimplexEx_SV::GetEdge(int side, IUnknown** ppEdge)
{
    if (!ppEdge) {
        return status::kOk;
    }
    *ppEdge = nullptr;
    const HRESULT hr = m_pOwner->CheckSide(side);
    if (hr != status::kOk) {
        return hr;
    }
    VertexSegment* segment = m_pOwner->m_pSimplex->GetEx()->GetSideSegment(side);
    if (!segment) {
        return status::kUnexpected;
    }
    return HandOutNew(new VertexSegmentOI(segment, m_pOwner->m_pMesh, m_pOwner->HoldsMesh()), IEdge_SV::kIid, ppEdge);
}

HRESULT SimplexOI::XSimplexEx_SV::GetAdjacent(int side, IUnknown** ppNeighbour)
{
    if (!ppNeighbour) {
        return status::kOk;
    }
    *ppNeighbour = nullptr;
    const HRESULT hr = m_pOwner->CheckSide(side);
    if (hr != status::kOk) {
        return hr;
    }
    Simplex* neighbour = m_pOwner->m_pSimplex->GetEx()->GetNeighbour(static_cast<WORD>(side));
    // No neighbour is a normal answer, as on a boundary side: the call succeeds with null in
    // *ppNeighbour. GetEdge, by contrast, treats a missing segment as an error.
    if (!neighbour) {
        return status::kOk;
    }
    return HandOutNew(new SimplexOI(neighbour, m_pOwner->m_pMesh, m_pOwner->HoldsMesh()), ISimplexEx_SV::kIid,
                      ppNeighbour);
}

HRESULT SimplexOI::XSimplexEx_SV::IsInternal(VARIANT_BOOL* p)
{
    if (!p) {
        return status::kOk;
    }
    if (!m_pOwner->m_pSimplex) {
        return status::kUnexpected;
    }
    // A missing extension gives kLockNotTaken here, not the kNoInterface of CheckSide, so callers
    // have to expect both codes.
    if (!m_pOwner->m_pSimplex->GetEx()) {
        return status::kLockNotTaken;
    }
    *p = m_pOwner->m_pSimplex->GetEx()->IsInternal() ? -1 : 0;
    return status::kOk;
}

} // namespace svgeom
