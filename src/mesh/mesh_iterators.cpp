// The mesh's two iterators, over the triangle list and over the vertex list. Neither keeps a
// cursor: the caller's position is the whole state of a walk.

#include "svgeom/mesh/mesh.h"

namespace svgeom {

namespace {

/// The IIterator slots over any framework list.
template <typename List>
HRESULT CountOf(const List& list, LONG* p)
{
    if (!p) {
        return status::kBadArgument;
    }
    *p = list.GetCount();
    return status::kOk;
}

template <typename List>
HRESULT HeadOf(const List& list, POSITION* p)
{
    if (!p) {
        return status::kBadArgument;
    }
    *p = list.GetHeadPosition();
    return status::kOk;
}

template <typename List>
HRESULT TailOf(const List& list, POSITION* p)
{
    if (!p) {
        return status::kBadArgument;
    }
    *p = list.GetTailPosition();
    return status::kOk;
}

template <typename List>
HRESULT StepForward(const List& list, POSITION* p)
{
    if (!p || !list.OwnsPosition(*p)) {
        return status::kBadArgument;
    }
    list.GetNext(*p);
    return status::kOk;
}

template <typename List>
HRESULT StepBack(const List& list, POSITION* p)
{
    if (!p || !list.OwnsPosition(*p)) {
        return status::kBadArgument;
    }
    list.GetPrev(*p);
    return status::kOk;
}

/// An iterator part answers IIterator and IUnknown with itself; other ids go to the mesh.
HRESULT QueryIterator(IIterator* part, Mesh* mesh, REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    if (iid == IIterator::kIid || iid == IUnknown::kIid) {
        *ppv = part;
        part->AddRef();
        return status::kOk;
    }
    return mesh->QueryInterface(iid, ppv);
}

/// The vertex list, built first when it is empty.
const VertexListBase& BuiltVertexList(Mesh* mesh)
{
    mesh->UpdateState(false, true);
    return mesh->m_listVtx;
}

} // namespace

HRESULT Mesh::XIterator::QueryInterface(REFIID iid, void** ppv)
{
    return QueryIterator(this, GetOwner(), iid, ppv);
}

HRESULT Mesh::XIterator::GetCount(LONG* p)
{
    return CountOf(*GetOwner(), p);
}

HRESULT Mesh::XIterator::GetHeadPosition(POSITION* p)
{
    return HeadOf(*GetOwner(), p);
}

HRESULT Mesh::XIterator::GetNext(POSITION* p)
{
    return StepForward(*GetOwner(), p);
}

HRESULT Mesh::XIterator::GetTailPosition(POSITION* p)
{
    return TailOf(*GetOwner(), p);
}

HRESULT Mesh::XIterator::GetPrev(POSITION* p)
{
    return StepBack(*GetOwner(), p);
}

HRESULT Mesh::XVtxIterator::QueryInterface(REFIID iid, void** ppv)
{
    return QueryIterator(this, GetOwner(), iid, ppv);
}

HRESULT Mesh::XVtxIterator::GetCount(LONG* p)
{
    return CountOf(BuiltVertexList(GetOwner()), p);
}

HRESULT Mesh::XVtxIterator::GetHeadPosition(POSITION* p)
{
    return HeadOf(BuiltVertexList(GetOwner()), p);
}

HRESULT Mesh::XVtxIterator::GetNext(POSITION* p)
{
    return StepForward(BuiltVertexList(GetOwner()), p);
}

HRESULT Mesh::XVtxIterator::GetTailPosition(POSITION* p)
{
    return TailOf(BuiltVertexList(GetOwner()), p);
}

HRESULT Mesh::XVtxIterator::GetPrev(POSITION* p)
{
    return StepBack(BuiltVertexList(GetOwner()), p);
}

} // namespace svgeom
