#include "svgeom/core/interface_array.h"

#include "svgeom/core/array2_oi.h"

#include <vector>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(ArrayOIGeom, RefObj)

ArrayOIGeom::ArrayOIGeom(bool ownArray, int kind) : m_nKind(kind)
{
    if (ownArray) {
        m_pArray = new CPtrArray;
        m_bOwnArray = true;
    }
}

ArrayOIGeom::~ArrayOIGeom()
{
    if (m_bOwnElements && m_pArray) {
        for (int i = 0; i < m_pArray->GetSize(); ++i) {
            if (auto* element = static_cast<CObject*>(m_pArray->GetAt(i))) {
                ReleaseListedMesh(element);
            }
        }
    }
    AttachArray(nullptr);
}

void ArrayOIGeom::AttachArray(CPtrArray* array)
{
    if (m_bOwnArray) {
        delete m_pArray;
    }
    m_pArray = array;
    m_bOwnArray = false;
}

void ArrayOIGeom::InsertListed(int index, CObject* mesh)
{
    if (m_bOwnElements) {
        AddRefListedMesh(mesh);
    }
    m_pArray->InsertAt(index, mesh);
}

void ArrayOIGeom::RemoveListed(int first, int count)
{
    // Read the slots before any release: a mesh that goes may take the array's last holder with it.
    std::vector<CObject*> removed;
    for (int i = first; m_bOwnElements && i < first + count; ++i) {
        removed.push_back(static_cast<CObject*>(m_pArray->GetAt(i)));
    }
    m_pArray->RemoveAt(first, count);
    for (CObject* mesh : removed) {
        if (mesh) {
            ReleaseListedMesh(mesh);
        }
    }
}

HRESULT ArrayOIGeom::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IArray::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IArray*>(&m_xArray);
        AddRef();
        return status::kOk;
    }
    if (iid == kIidArray2) {
        return Array2OI::Create(&m_xArray, out);
    }
    return RefObj::QueryInterface(iid, out);
}

HRESULT ArrayOIGeom::XArray::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    return Array() ? m_pOwner->QueryInterface(iid, out) : status::kUnexpected;
}

ULONG ArrayOIGeom::XArray::AddRef()
{
    return Array() ? m_pOwner->AddRef() : static_cast<ULONG>(status::kUnexpected);
}

ULONG ArrayOIGeom::XArray::Release()
{
    return Array() ? m_pOwner->Release() : static_cast<ULONG>(status::kUnexpected);
}

HRESULT ArrayOIGeom::XArray::GetCount(int* count)
{
    if (!Array()) {
        return status::kUnexpected;
    }
    if (!count) {
        return status::kBadArgument;
    }
    *count = Array()->GetSize();
    return status::kOk;
}

HRESULT ArrayOIGeom::XArray::GetAt(int index, IUnknown** item)
{
    if (!Array()) {
        return status::kUnexpected;
    }
    if (!item || index < 0 || index >= Array()->GetSize()) {
        return status::kBadArgument;
    }
    return QueryListedMesh(static_cast<CObject*>(Array()->GetAt(index)), item);
}

HRESULT ArrayOIGeom::XArray::InsertAt(int index, IUnknown* item)
{
    if (!Array()) {
        return status::kUnexpected;
    }
    if (index < 0 || index > Array()->GetSize()) {
        return status::kBadIndex;
    }
    if (!item) {
        return status::kBadArgument;
    }
    CObject* mesh = MeshFromInterface(item);
    if (!mesh) {
        return status::kUnexpected;
    }
    m_pOwner->InsertListed(index, mesh);
    return status::kOk;
}

HRESULT ArrayOIGeom::XArray::RemoveAt(int index)
{
    if (!Array()) {
        return status::kUnexpected;
    }
    if (index < 0 || index >= Array()->GetSize()) {
        return status::kBadIndex;
    }
    m_pOwner->RemoveListed(index, 1);
    return status::kOk;
}

HRESULT ArrayOIGeom::XArray::Add(IUnknown* item)
{
    if (!Array()) {
        return status::kUnexpected;
    }
    if (!item) {
        return status::kBadArgument;
    }
    CObject* mesh = MeshFromInterface(item);
    if (!mesh) {
        return status::kUnexpected;
    }
    m_pOwner->InsertListed(Array()->GetSize(), mesh);
    return status::kOk;
}

HRESULT ArrayOIGeom::XArray::Find(IUnknown* item, int* index)
{
    if (!Array()) {
        return status::kUnexpected;
    }
    if (!item || !index) {
        return status::kBadArgument;
    }
    CObject* mesh = ObjectFromInterface(item);
    if (!mesh) {
        return status::kUnexpected;
    }
    *index = -1;
    for (int i = Array()->GetSize() - 1; i >= 0; --i) {
        if (Array()->GetAt(i) == mesh) {
            *index = i;
            break;
        }
    }
    return status::kOk;
}

HRESULT ArrayOIGeom::XArray::RemoveAll()
{
    if (!Array()) {
        return status::kUnexpected;
    }
    m_pOwner->RemoveListed(0, Array()->GetSize());
    return status::kOk;
}

int zglFindObj(IArray* array, IUnknown* item)
{
    const CObject* object = item ? ObjectFromInterface(item) : nullptr;
    int count = 0;
    if (!array || !object || array->GetCount(&count) != status::kOk) {
        return -1;
    }
    for (int i = count - 1; i >= 0; --i) {
        IUnknown* element = nullptr;
        if (array->GetAt(i, &element) != status::kOk || !element) {
            continue;
        }
        const bool same = ObjectFromInterface(element) == object;
        element->Release();
        if (same) {
            return i;
        }
    }
    return -1;
}

} // namespace svgeom
