#pragma once
/// `CZPtrArray<T>`: an array of objects with a valid count of its own. Slots below the count hold the
/// live elements; slots from the count to the end hold spare objects that `AddNew` hands out again
/// instead of destroying and rebuilding them.
///
/// T is a `CObject` with a default constructor, `Construct()` (back to the default state),
/// `GetStorageSizeUpperEstim()`, `Release()`, and the static `GetStorageClassSize(const CObject*)` that
/// the element base provides. The array destroys elements only in `Clear`.

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/ptr_array.h"

#include <algorithm>
#include <vector>

namespace svgeom {

template <typename T>
class CZPtrArray : public CTypedPtrArray<CObArray, T*>
{
    using Typed = CTypedPtrArray<CObArray, T*>;

public:
    ~CZPtrArray() override = default;

    /// A spare object re-initialised with `Construct()`, or a new one; either way now valid.
    T* AddNew();
    /// Writes slot `m_nValid` (growing the array; a spare there is forgotten, not destroyed) and counts it.
    void Add(T* element)
    {
        Typed::SetAtGrow(m_nValid, element);
        ++m_nValid;
    }
    /// Writes slot i, growing the array; the valid count becomes at least i + 1.
    void SetAt(int index, T* element)
    {
        Typed::SetAtGrow(index, element);
        m_nValid = std::max(m_nValid, index + 1);
    }
    void SetAtGrow(int index, T* element) { Typed::SetAtGrow(index, element); }
    /// Inserts count copies at i; the valid count becomes i + 1 when i lies at or past it, else grows by count.
    void InsertAt(int index, T* element, int count)
    {
        Typed::InsertAt(index, element, count);
        m_nValid = index >= m_nValid ? index + 1 : m_nValid + count;
    }
    /// Removes slots that lie in the valid part.
    void RemoveAt(int index, int count)
    {
        Typed::RemoveAt(index, count);
        m_nValid = std::clamp(m_nValid - count, 0, this->GetSize());
    }
    /// Index of the first valid slot holding the pointer; −1 when absent.
    int Find(const T* element) const
    {
        for (int i = 0; i < m_nValid; ++i) {
            if (Typed::GetAt(i) == element) {
                return i;
            }
        }
        return -1;
    }

    int GetValidCount() const { return m_nValid; }
    bool IsValid() const { return m_nValid >= 0 && m_nValid <= this->GetSize(); }
    /// Makes every object a spare.
    void Reset() { m_nValid = 0; }
    /// Empties the array; no object is destroyed.
    void RemoveAll()
    {
        CObArray::RemoveAll();
        m_nValid = 0;
    }
    /// Destroys the valid elements, then `RemoveAll`.
    void Clear()
    {
        for (int i = 0; i < m_nValid; ++i) {
            delete Typed::GetAt(i);
        }
        RemoveAll();
    }
    /// Calls each valid element's `Release()`, then `RemoveAll`.
    void ReleaseAll()
    {
        for (int i = 0; i < m_nValid; ++i) {
            if (T* element = Typed::GetAt(i)) {
                element->Release();
            }
        }
        RemoveAll();
    }
    /// `Add`s src's slots from through to; nothing when to < from.
    void Copy(const CZPtrArray& src, int from, int to)
    {
        for (int i = from; i <= to; ++i) {
            Add(src.GetAt(i));
        }
    }
    /// Places other's valid elements right after this array's, ahead of this array's spares; answers
    /// the former valid count, −1 when other has no valid element. The elements stay in other too.
    int Append(const CZPtrArray& other);
    /// An upper estimate of the bytes the array takes in an archive, spares included.
    int GetStorageSizeUpperEstim() const;

    /// The object array's archive form, spares included; loading accepts only objects of class T and
    /// makes every loaded slot valid.
    void Serialize(CArchive& ar) override { SerializeElements(ar, /*owned=*/false); }

protected:
    /// The archive form; an array that owns its elements loads them `owned`, each a record of its
    /// own rather than a reference to an object read before.
    void SerializeElements(CArchive& ar, bool owned)
    {
        if (ar.IsLoading()) {
            m_nValid = 0;
        }
        this->SerializeAs(ar, T::GetThisClass(), &IsObjectOf<T>, owned);
        if (ar.IsLoading()) {
            m_nValid = this->GetSize();
        }
    }

private:
    static constexpr int kShortCountLimit = 65535;
    static constexpr int kShortCountSize = 2;
    static constexpr int kLongCountSize = 6;
    static constexpr int kReferenceSize = 6;

    int m_nValid = 0;
};

template <typename T>
T* CZPtrArray<T>::AddNew()
{
    if (m_nValid < this->GetSize()) {
        T* spare = Typed::GetAt(m_nValid);
        if (spare) {
            spare->Construct();
            ++m_nValid;
            return spare;
        }
    }
    T* created = new T;
    Add(created);
    return created;
}

template <typename T>
int CZPtrArray<T>::Append(const CZPtrArray& other)
{
    const int added = other.m_nValid;
    if (added < 1) {
        return -1;
    }
    const int valid = m_nValid;
    std::vector<T*> spares;
    for (int i = valid; i < this->GetSize(); ++i) {
        spares.push_back(Typed::GetAt(i));
    }
    std::vector<T*> appended;
    for (int i = 0; i < added; ++i) {
        appended.push_back(other.GetAt(i));
    }
    this->SetSize(this->GetSize() + added);
    int slot = valid;
    for (T* element : appended) {
        Typed::SetAt(slot++, element);
    }
    for (T* spare : spares) {
        Typed::SetAt(slot++, spare);
    }
    m_nValid = valid + added;
    return valid;
}

template <typename T>
int CZPtrArray<T>::GetStorageSizeUpperEstim() const
{
    const int size = this->GetSize();
    int estimate = size >= kShortCountLimit ? kLongCountSize : kShortCountSize;
    if (size <= 0) {
        return estimate;
    }
    if (T* first = Typed::GetAt(0)) {
        estimate += static_cast<int>(T::GetStorageClassSize(first));
    }
    estimate += kReferenceSize * (size - 1);
    for (int i = 0; i < size; ++i) {
        if (T* element = Typed::GetAt(i)) {
            estimate += element->GetStorageSizeUpperEstim();
        }
    }
    return estimate;
}

} // namespace svgeom
