#pragma once
/// The framework's growable arrays of pointers: `CPtrArray` of untyped pointers and `CObArray` of
/// `CObject` pointers, and their typed view `CTypedPtrArray`. New slots are null. An index outside
/// 0..size − 1 raises `CInvalidArgException` where a slot is read or written in place.

#include "exceptions.h"
#include "object.h"
#include "stored_pointer.h"

#include <vector>

namespace svgeom {

/// The slot storage of both framework arrays.
class PtrVector
{
public:
    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }
    /// Resizes to `size` slots (new ones null); a positive `growBy` sets the grow step.
    void SetSize(int size, int growBy = -1);
    void RemoveAll() { m_data.clear(); }
    void FreeExtra() { m_data.shrink_to_fit(); }

    void* GetAt(int index) const { return m_data[Checked(index)]; }
    void SetAt(int index, void* element) { m_data[Checked(index)] = element; }
    /// Writes slot `index`, growing the array to hold it.
    void SetAtGrow(int index, void* element);
    /// Appends; answers the new slot's index.
    int Add(void* element);
    /// Appends the other array's slots; answers the index of the first appended slot.
    int Append(const PtrVector& other);
    /// Makes this array a copy of the other one.
    void Copy(const PtrVector& other);
    /// Inserts `count` copies of `element` before slot `index`, growing the array when index lies past
    /// its end.
    void InsertAt(int index, void* element, int count = 1);
    /// Inserts the other array's slots before slot `index`.
    void InsertAt(int index, const PtrVector& other);
    /// Removes `count` slots from `index` on; the range must lie in the array.
    void RemoveAt(int index, int count = 1);

    void* const* GetData() const { return m_data.data(); }
    void** GetData() { return m_data.data(); }

private:
    /// index as a slot, after checking that it lies in the array; inline, as every access asks it.
    std::size_t Checked(int index) const
    {
        if (index < 0 || index >= GetSize()) {
            ThrowOutOfRange();
        }
        return static_cast<std::size_t>(index);
    }
    [[noreturn]] static void ThrowOutOfRange();
    void Reserve(std::size_t size);

    std::vector<void*> m_data;
    int m_nGrowBy = 0;
};

/// The array of untyped pointers. Its elements are never archived.
class CPtrArray : public CObject, public PtrVector
{
    SVGEOM_DECLARE_DYNAMIC(CPtrArray)
};

/// The array of `CObject` pointers, with the framework's archive form: a count, then each object by
/// reference. Loading replaces the slots.
class CObArray : public CObject, public PtrVector
{
    SVGEOM_DECLARE_DYNAMIC(CObArray)
public:
    void Serialize(CArchive& ar) override { SerializeAs(ar, nullptr, nullptr); }

protected:
    /// The archive form, loading only objects of class `expected` (any when null) that `accepts` takes
    /// (any when null); another object raises the archive exception `badClass`. An array that
    /// owns its elements loads them `owned`: each a new record or null, never an object read before.
    void SerializeAs(CArchive& ar, const CRuntimeClass* expected, ObjectFilter accepts, bool owned = false);
};

/// A typed view of a pointer array. `Base` is `CPtrArray` or `CObArray`; `TPtr` is the element pointer.
/// Accessors answer by value: write through `SetAt`.
template <typename Base, typename TPtr>
class CTypedPtrArray : public Base
{
    static_assert(std::is_pointer_v<TPtr>);
    using Element = std::remove_cv_t<std::remove_pointer_t<TPtr>>;
    using Slot = StoredPointer<Element, std::is_same_v<Base, CObArray>>;

public:
    TPtr GetAt(int index) const { return Slot::FromStored(Base::GetAt(index)); }
    TPtr operator[](int index) const { return GetAt(index); }
    void SetAt(int index, TPtr element) { Base::SetAt(index, Slot::ToStored(element)); }
    void SetAtGrow(int index, TPtr element) { Base::SetAtGrow(index, Slot::ToStored(element)); }
    int Add(TPtr element) { return Base::Add(Slot::ToStored(element)); }
    int Append(const CTypedPtrArray& other) { return Base::Append(other); }
    void Copy(const CTypedPtrArray& other) { Base::Copy(other); }
    void InsertAt(int index, TPtr element, int count = 1) { Base::InsertAt(index, Slot::ToStored(element), count); }
    void InsertAt(int index, const CTypedPtrArray& other) { Base::InsertAt(index, other); }
};

} // namespace svgeom
