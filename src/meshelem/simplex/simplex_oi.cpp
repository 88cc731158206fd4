// The triangle wrapper: interface lookup and the object interface.
#include "svgeom/meshelem/simplex/simplex_oi.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace svgeom {

namespace {

/// The simplex behind an interface, null when it is no triangle wrapper: only triangle wrappers
/// answer `ISimplex`, so the object behind one is a simplex.
Simplex* SimplexFromInterface(IUnknown* unknown)
{
    // Asking for ISimplex serves only as a test of the kind of object. QueryInterface adds a
    // reference to what it hands out, so that one is given back at once. The object pointer
    // fetched afterwards comes without a reference, so there is nothing to release for it and it
    // does not keep the simplex alive.
    void* part = nullptr;
    if (!unknown || unknown->QueryInterface(ISimplex::kIid, &part) != status::kOk || !part) {
        return nullptr;
    }
    static_cast<IUnknown*>(part)->Release();
    void* object = nullptr;
    unknown->QueryInterface(kIidObjectPointer, &object);
    return static_cast<Simplex*>(object);
}

} // namespace

SVGEOM_IMPLEMENT_DYNAMIC(SimplexOI, RefObj)

SimplexOI::SimplexOI(Simplex* s, Mesh* m, bool holdMesh) : m_pSimplex(s), m_pMesh(m, holdMesh) {}

// m_pSimplex is taken from the member m_pReplica and not from the parameter, which is empty once
// it has been moved from. The member m_pReplica must therefore be initialised before m_pSimplex.
SimplexOI::SimplexOI(std::unique_ptr<Simplex> replica, std::vector<std::unique_ptr<Vertex>> made, Mesh* m,
                     bool holdMesh)
    : m_madeCorners(std::move(made)), m_pReplica(std::move(replica)), m_pSimplex(m_pReplica.get()), m_pMesh(m, holdMesh)
{}

// Defined here because destroying the unique_ptr members needs the full Simplex and Vertex types,
// which this source includes.
SimplexOI::~SimplexOI() = default;

// The reference is added on the caller's behalf, so whoever receives the part has to Release it.
HRESULT SimplexOI::HandOut(IUnknown* part, void** ppv)
{
    part->AddRef();
    *ppv = part;
    return status::kOk;
}

bool SimplexOI::HasTopology() const
{
    return m_pMesh && m_pMesh->GetEx();
}

// ISimplex and IUnknown are answered with the same part, so asking for IUnknown repeatedly yields
// one address. The extended interface is offered only while the mesh has its topology. An unknown
// interface leaves null in *ppv.
HRESULT SimplexOI::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    *ppv = nullptr;
    if (iid == ISimplex::kIid || iid == IUnknown::kIid) {
        return HandOut(static_cast<ISimplex*>(&m_xSimplex), ppv);
    }
    if (iid == ISimplexEx_SV::kIid) {
        return m_pMesh && HasTopology() ? HandOut(static_cast<ISimplexEx_SV*>(&m_xSimplexEx), ppv)
                                        : status::kNoInterface;
    }
    // A raw pointer to the wrapped object, handed out without AddRef: the receiver must not
    // release it. With no simplex it is null and the result is kUnexpected.
    if (iid == kIidObjectPointer) {
        *ppv = static_cast<CObject*>(m_pSimplex.Get());
        return m_pSimplex ? status::kOk : status::kUnexpected;
    }
    if (iid == IObject_SV::kIid) {
        return HandOut(static_cast<IObject_SV*>(&m_xObject), ppv);
    }
    return status::kNoInterface;
}

/// The part answers what the wrapper answers.
template <>
HRESULT ObjectSvPart<SimplexOI>::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

// Equality is identity of the wrapped object, not of its values: two wrappers round one simplex
// are equal, while a replica with the same corners is not. *pSame is written only on success.
template <>
HRESULT ObjectSvPart<SimplexOI>::IsEqual(IUnknown* other, VARIANT_BOOL* pSame)
{
    if (!pSame) {
        return status::kBadArgument;
    }
    if (!other) {
        return status::kBadArgument;
    }
    if (!m_pOwner->m_pSimplex) {
        return status::kUnexpected;
    }
    const CObject* object = ObjectFromInterface(other);
    if (!object) {
        return status::kUnexpected;
    }
    *pSame = object == m_pOwner->m_pSimplex ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

// The handle is the address of the simplex itself. It carries no reference and is of use only as
// long as that simplex lives. A null pHandle is accepted and does nothing.
template <>
HRESULT ObjectSvPart<SimplexOI>::GetHandle(DWORD_PTR* pHandle)
{
    if (!pHandle) {
        return status::kOk;
    }
    if (!m_pOwner->m_pSimplex) {
        return status::kUnexpected;
    }
    *pHandle = reinterpret_cast<DWORD_PTR>(m_pOwner->m_pSimplex.Get());
    return status::kOk;
}

// A null source is a successful no-op. A source that is no triangle wrapper is refused before
// anything in this simplex changes.
template <>
HRESULT ObjectSvPart<SimplexOI>::Copy(IUnknown* src)
{
    if (!src) {
        return status::kOk;
    }
    if (!m_pOwner->m_pSimplex) {
        return status::kUnexpected;
    }
    const Simplex* source = SimplexFromInterface(src);
    if (!source) {
        return status::kUnexpected;
    }
    m_pOwner->m_pSimplex->CopyVal(source);
    return status::kOk;
}

template <>
HRESULT ObjectSvPart<SimplexOI>::Replicate(IUnknown** ppCopy)
{
    if (!ppCopy) {
        return status::kOk;
    }
    if (!m_pOwner->m_pSimplex) {
        return status::kUnexpected;
    }
    // The replica's corners are the vertices' twins, clones made where a vertex has none. A clone
    // is the replica's own: the vertex forgets it again (its data word as before), and the
    // replica's wrapper destroys it with the replica.
    Simplex* source = m_pOwner->m_pSimplex;
    // The data words are read before Replicate runs, because they tell a twin that already existed
    // from a clone made during the call, and they are what gets restored afterwards.
    DWORD_PTR words[3] = {};
    for (int i = 0; i < 3; ++i) {
        words[i] = source->GetVtx(i) ? source->GetVtx(i)->GetData() : 0;
    }
    std::unique_ptr<Simplex> replica(source->Replicate());
    std::vector<std::unique_ptr<Vertex>> made;
    for (int i = 0; i < 3; ++i) {
        Vertex* corner = replica->GetVtx(i);
        const bool twin = corner == reinterpret_cast<Vertex*>(words[i]) || corner == source->GetVtx(i);
        // One clone can stand at two corners. It is entered only once, as two unique_ptrs to it
        // would delete it twice.
        const bool owned = std::any_of(made.begin(), made.end(), [corner](const auto& v) { return v.get() == corner; });
        if (corner && !twin && !owned) {
            made.emplace_back(corner);
        }
    }
    // A source vertex standing at two corners simply gets the same saved word twice.
    for (int i = 0; i < 3; ++i) {
        if (Vertex* v = source->GetVtx(i)) {
            v->SetData(words[i]);
        }
    }
    auto* wrapper = new SimplexOI(std::move(replica), std::move(made), m_pOwner->m_pMesh, m_pOwner->HoldsMesh());
    return wrapper->QueryInterface(IObject_SV::kIid, reinterpret_cast<void**>(ppCopy));
}

// Construct and Execute do nothing and leave their output arguments as the caller had them, so the
// return code is the only answer.
template <>
HRESULT ObjectSvPart<SimplexOI>::Construct(EObjectType, IUnknown**)
{
    return status::kNotImplemented;
}

template <>
HRESULT ObjectSvPart<SimplexOI>::Execute(const char*, IUnknown*, VARIANT_BOOL*)
{
    return status::kNotImplemented;
}

} // namespace svgeom
