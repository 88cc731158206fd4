#pragma once
/// `TWPtrList<T>`: the pointer list with an optional index map (element to index from the head) and the
/// interface parts `IList` and `IIterator`, through which it is handed to a client.
///
/// A list handed out through its parts lives while references remain: the `Release` that brings the
/// count to 0 destroys it, so such a list is created with `new` and is never a member of another
/// object. The index map is a snapshot: no list operation updates it; callers that change a list
/// whose map they use call `UpdateIndexMap` again, or `ResetIndexMap` to fall back to the search.

#include "list_interfaces.h"
#include "ptr_list_base.h"
#include "svgeom/foundation/platform/status.h"

#include <memory>
#include <unordered_map>

namespace svgeom {

template <typename T>
class TWPtrList : public TWPtrListBase<T>
{
public:
    TWPtrList() : m_xIterator(this), m_xList(this) {}
    ~TWPtrList() override = default;

    /// `IList` and `IIterator` answer their parts with a reference added; the object-pointer id
    /// answers the list itself, without one. The list does not answer `IUnknown`.
    HRESULT QueryInterface(REFIID iid, void** ppv);
    ULONG AddRef() { return ++m_nRef; }
    /// At 0 the list destroys itself and answers 0.
    ULONG Release();

    /// Rebuilds the index map from the head; for an element held twice the later index wins.
    void UpdateIndexMap();
    /// The index from the index map when it holds the element; else the search from the head.
    int GetIndex(const T* element) const;
    bool IsIndexMapOK() const { return m_pIndexMap != nullptr; }
    void ResetIndexMap() { m_pIndexMap.reset(); }

    // The forwarding targets of the interface parts.
    HRESULT ExternalQueryInterface(REFIID iid, void** ppv) { return QueryInterface(iid, ppv); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

private:
    /// A part answers its own interface and `IUnknown` with itself and passes other ids to the list.
    template <typename Part>
    static HRESULT PartQueryInterface(Part* part, REFIID iid, void** ppv)
    {
        if (!ppv) {
            return status::kBadArgument;
        }
        if (iid == Part::Interface::kIid || iid == IUnknown::kIid) {
            part->AddRef();
            *ppv = static_cast<typename Part::Interface*>(part);
            return status::kOk;
        }
        return part->GetOwner()->QueryInterface(iid, ppv);
    }

    class XIterator : public InterfacePart<TWPtrList, IIterator>
    {
    public:
        using Interface = IIterator;
        using InterfacePart<TWPtrList, IIterator>::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override { return PartQueryInterface(this, iid, ppv); }
        HRESULT GetCount(LONG* count) override;
        HRESULT GetHeadPosition(POSITION* position) override;
        HRESULT GetNext(POSITION* position) override;
        HRESULT GetTailPosition(POSITION* position) override;
        HRESULT GetPrev(POSITION* position) override;
    };

    class XList : public InterfacePart<TWPtrList, IList>
    {
    public:
        using Interface = IList;
        using InterfacePart<TWPtrList, IList>::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override { return PartQueryInterface(this, iid, ppv); }
        HRESULT GetIterator(IIterator** iterator) override;
        HRESULT GetAt(POSITION position, CObject** object) override;
    };

    XIterator m_xIterator;
    XList m_xList;
    ULONG m_nRef = 0;
    std::unique_ptr<std::unordered_map<const T*, int>> m_pIndexMap;
};

template <typename T>
HRESULT TWPtrList<T>::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    if (iid == IList::kIid) {
        *ppv = static_cast<IList*>(&m_xList);
    } else if (iid == IIterator::kIid) {
        *ppv = static_cast<IIterator*>(&m_xIterator);
    } else if (iid == kIidObjectPointer) {
        *ppv = static_cast<CObject*>(this);
        return status::kOk;
    } else {
        *ppv = nullptr;
        return status::kNoInterface;
    }
    AddRef();
    return status::kOk;
}

template <typename T>
ULONG TWPtrList<T>::Release()
{
    if (--m_nRef == 0) {
        delete this;
        return 0;
    }
    return m_nRef;
}

template <typename T>
void TWPtrList<T>::UpdateIndexMap()
{
    if (m_pIndexMap) {
        m_pIndexMap->clear();
    } else {
        m_pIndexMap = std::make_unique<std::unordered_map<const T*, int>>();
    }
    m_pIndexMap->reserve(static_cast<std::size_t>(this->GetCount()));
    int index = 0;
    for (POSITION p = this->GetHeadPosition(); p; ++index) {
        (*m_pIndexMap)[this->GetNext(p)] = index;
    }
}

template <typename T>
int TWPtrList<T>::GetIndex(const T* element) const
{
    if (m_pIndexMap) {
        const auto found = m_pIndexMap->find(element);
        if (found != m_pIndexMap->end()) {
            return found->second;
        }
    }
    return TWPtrListBase<T>::GetIndex(element);
}

template <typename T>
HRESULT TWPtrList<T>::XIterator::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = this->GetOwner()->GetCount();
    return status::kOk;
}

template <typename T>
HRESULT TWPtrList<T>::XIterator::GetHeadPosition(POSITION* position)
{
    if (!position) {
        return status::kBadArgument;
    }
    *position = this->GetOwner()->GetHeadPosition();
    return status::kOk;
}

template <typename T>
HRESULT TWPtrList<T>::XIterator::GetTailPosition(POSITION* position)
{
    if (!position) {
        return status::kBadArgument;
    }
    *position = this->GetOwner()->GetTailPosition();
    return status::kOk;
}

template <typename T>
HRESULT TWPtrList<T>::XIterator::GetNext(POSITION* position)
{
    if (!position || !*position) {
        return status::kBadArgument;
    }
    this->GetOwner()->GetNext(*position);
    return status::kOk;
}

template <typename T>
HRESULT TWPtrList<T>::XIterator::GetPrev(POSITION* position)
{
    if (!position || !*position) {
        return status::kBadArgument;
    }
    this->GetOwner()->GetPrev(*position);
    return status::kOk;
}

template <typename T>
HRESULT TWPtrList<T>::XList::GetIterator(IIterator** iterator)
{
    if (!iterator) {
        return status::kBadArgument;
    }
    const HRESULT hr = this->GetOwner()->QueryInterface(IIterator::kIid, reinterpret_cast<void**>(iterator));
    return hr == status::kOk ? status::kOk : status::kUnexpected;
}

template <typename T>
HRESULT TWPtrList<T>::XList::GetAt(POSITION position, CObject** object)
{
    if (!position) {
        return status::kBadArgument;
    }
    if (object) {
        *object = this->GetOwner()->GetAtVirt(position);
    }
    return status::kOk;
}

} // namespace svgeom
