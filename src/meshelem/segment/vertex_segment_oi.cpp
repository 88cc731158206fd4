/*
 * Exposes an edge to a host through COM-style interfaces. One wrapper object owns an edge part and
 * an object part, and queries a part does not answer itself are forwarded to the wrapper. The
 * calls that read the edge test the segment pointer first and return kUnexpected when it is null.
 * Neighbouring vertices and triangles are handed out in newly created wrappers that share the mesh
 * and its holding mode.
 */
#include "svgeom/meshelem/segment/vertex_segment_oi.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex_oi.h"
#include "svgeom/meshelem/vertex/vertex_oi.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(VertexSegmentOI, RefObj)

VertexSegmentOI::VertexSegmentOI(VertexSegment* seg, Mesh* mesh, bool holdMesh)
    : m_pSegment(seg), m_pMesh(mesh, holdMesh)
{}

namespace {

bool IsEnd(int i)
{
    return i == 0 || i == 1;
}

/// Asks a new wrapper for iid; a wrapper that hands nothing out is destroyed.
template <typename Wrapper>
HRESULT QueryNewWrapper(Wrapper* wrapper, REFIID iid, IUnknown** out)
{
    const HRESULT hr = wrapper->QueryInterface(iid, reinterpret_cast<void**>(out));
    if (hr != status::kOk) {
        delete wrapper;
    }
    return hr;
}
} // namespace

// The reference is added before the pointer is stored, so the caller receives one it has to
// release.
HRESULT VertexSegmentOI::HandOut(IUnknown* part, void** ppv)
{
    part->AddRef();
    *ppv = part;
    return status::kOk;
}

HRESULT VertexSegmentOI::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    // IUnknown is always answered with the edge part, whichever part was asked, as COM requires so
    // that hosts can compare identities by pointer.
    if (iid == IEdge_SV::kIid || iid == IUnknown::kIid) {
        return HandOut(static_cast<IEdge_SV*>(&m_xEdge), ppv);
    }
    if (iid == IObject_SV::kIid) {
        return HandOut(static_cast<IObject_SV*>(&m_xObject), ppv);
    }
    // Gives direct access to the segment object, without adding a reference as the interface
    // branches do. With no segment the stored pointer is null and the status kUnexpected.
    if (iid == kIidObjectPointer) {
        *ppv = static_cast<CObject*>(m_pSegment.Get());
        return m_pSegment ? status::kOk : status::kUnexpected;
    }
    *ppv = nullptr;
    return status::kNoInterface;
}

HRESULT VertexSegmentOI::XEdge_SV::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    if (iid == IEdge_SV::kIid) {
        AddRef();
        *ppv = static_cast<IEdge_SV*>(this);
        return status::kOk;
    }
    // Everything but the edge interface goes to the owner, IUnknown included, which keeps the
    // identity the same from each part.
    return m_pOwner->QueryInterface(iid, ppv);
}

// The index is checked first, then the segment and vertex, and the output pointer last, so a null
// output on a wrapper without a segment reports kUnexpected rather than kBadArgument.
HRESULT VertexSegmentOI::XEdge_SV::GetEndVertex(int end, IUnknown** ppVertex)
{
    if (!IsEnd(end)) {
        return status::kBadArgument;
    }
    const VertexSegment* seg = m_pOwner->m_pSegment;
    const VertexSegmentBase* base = seg ? seg->GetBase() : nullptr;
    Vertex* v = base ? (end == 0 ? base->GetP() : base->GetQ()) : nullptr;
    if (!v) {
        return status::kUnexpected;
    }
    if (!ppVertex) {
        return status::kBadArgument;
    }
    // The vertex wrapper holds the vertex, which outlives the segment when the layer is dropped.
    v->AddRef();
    // The reference added above is passed along with own set to true, marking it as the wrapper's
    // to keep.
    return QueryNewWrapper(new VertexOI(v, m_pOwner->m_pMesh, /*own=*/true, m_pOwner->HoldsMesh()), IVertex::kIid,
                           ppVertex);
}

// A null output is accepted as a request for nothing and succeeds before the index is looked at.
HRESULT VertexSegmentOI::XEdge_SV::GetAdjacent(int side, IUnknown** ppSimplex)
{
    if (!ppSimplex) {
        return status::kOk;
    }
    if (!IsEnd(side)) {
        return status::kBadArgument;
    }
    const VertexSegment* seg = m_pOwner->m_pSegment;
    if (!seg) {
        return status::kUnexpected;
    }
    *ppSimplex = nullptr;
    Simplex* s = seg->GetSimplex(side);
    // A border edge has an empty slot, which is not an error: the status is kOk and the output
    // null, so the host must test the pointer as well as the status.
    if (!s) {
        return status::kOk;
    }
    // In contrast to the vertex wrapper, no reference to the triangle is added here.
    auto* wrapper = new SimplexOI(s, m_pOwner->m_pMesh, m_pOwner->HoldsMesh());
    return QueryNewWrapper(wrapper, ISimplex::kIid, ppSimplex);
}

HRESULT VertexSegmentOI::XEdge_SV::IsInternal(VARIANT_BOOL* p)
{
    if (!p) {
        return status::kOk;
    }
    const VertexSegment* seg = m_pOwner->m_pSegment;
    if (!seg) {
        return status::kUnexpected;
    }
    *p = seg->IsInternal() ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

// The object part is a shared template; the explicit specialisations from here on give it its
// behaviour for edges.
template <>
HRESULT ObjectSvPart<VertexSegmentOI>::QueryInterface(REFIID iid, void** ppv)
{
    return ppv ? m_pOwner->QueryInterface(iid, ppv) : status::kBadArgument;
}

// Two wrappers are equal when their segments share the same base edge, so different layers over
// one edge compare as the same.
template <>
HRESULT ObjectSvPart<VertexSegmentOI>::IsEqual(IUnknown* other, VARIANT_BOOL* pSame)
{
    if (!pSame) {
        return status::kBadArgument;
    }
    if (!other) {
        return status::kBadArgument;
    }
    const VertexSegment* seg = m_pOwner->m_pSegment;
    if (!seg) {
        return status::kUnexpected;
    }
    const auto* theirs = ObjectFromInterfaceAs<VertexSegment>(other);
    // An interface that does not lead to a VertexSegment gives kUnexpected, not a false result.
    if (!theirs) {
        return status::kUnexpected;
    }
    *pSame = theirs->GetBase() == seg->GetBase() ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

template <>
HRESULT ObjectSvPart<VertexSegmentOI>::GetHandle(DWORD_PTR* pHandle)
{
    if (!pHandle) {
        return status::kOk;
    }
    const VertexSegment* seg = m_pOwner->m_pSegment;
    if (!seg) {
        return status::kUnexpected;
    }
    *pHandle = reinterpret_cast<DWORD_PTR>(seg->GetBase());
    return status::kOk;
}

// Copying, replicating, constructing and executing are refused for edges; the arguments are not
// touched.
template <>
HRESULT ObjectSvPart<VertexSegmentOI>::Copy(IUnknown*)
{
    return status::kNotImplemented;
}

template <>
HRESULT ObjectSvPart<VertexSegmentOI>::Replicate(IUnknown**)
{
    return status::kNotImplemented;
}

template <>
HRESULT ObjectSvPart<VertexSegmentOI>::Construct(EObjectType, IUnknown**)
{
    return status::kNotImplemented;
}

template <>
HRESULT ObjectSvPart<VertexSegmentOI>::Execute(const char*, IUnknown*, VARIANT_BOOL*)
{
    return status::kNotImplemented;
}

} // namespace svgeom
