#pragma once
/// `TWPtrArray2<T>`: a typed view of the framework's pointer array with search, unique insertion and
/// element deletion. It owns its elements only through `ClearArr` and `ClearRange`; its destructor
/// destroys none. Slot access raises `CInvalidArgException` for an index outside the array.

#include "svgeom/foundation/platform/ptr_array.h"

#include <algorithm>

namespace svgeom {

template <typename T>
class TWPtrArray2 : public CPtrArray
{
public:
    ~TWPtrArray2() override = default;

    T* operator[](int index) const { return GetAt(index); }
    T* GetAt(int index) const { return static_cast<T*>(CPtrArray::GetAt(index)); }
    void SetAt(int index, T* element) { CPtrArray::SetAt(index, element); }

    /// Appends; answers the new element's index.
    int Add(T* element) { return CPtrArray::Add(element); }
    /// −1 when the pointer is already held, else `Add`.
    int AddUnique(T* element) { return Find(element) >= 0 ? -1 : Add(element); }
    int Append(const CPtrArray& other) { return CPtrArray::Append(other); }
    void Copy(const CPtrArray& other) { CPtrArray::Copy(other); }
    void InsertAt(int index, T* element, int count) { CPtrArray::InsertAt(index, element, count); }
    void InsertAt(int index, TWPtrArray2* other)
    {
        if (other) {
            CPtrArray::InsertAt(index, *other);
        }
    }

    /// Index of the first (last) slot holding the pointer, −1 when absent.
    int Find(const T* element) const
    {
        const auto begin = GetData();
        const auto end = begin + GetSize();
        const auto found = std::find(begin, end, element);
        return found == end ? -1 : static_cast<int>(found - begin);
    }
    int FindReverse(const T* element) const
    {
        for (int i = GetSize() - 1; i >= 0; --i) {
            if (GetData()[i] == element) {
                return i;
            }
        }
        return -1;
    }
    /// Removes the first slot holding the pointer and answers its index; −1 when absent.
    int Remove(const T* element)
    {
        const int index = Find(element);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index;
    }

    /// Destroys every non-none element, then empties the array.
    void ClearArr()
    {
        ClearRange(0, GetSize() - 1);
        RemoveAll();
    }
    /// Destroys the non-none elements of slots a through b inclusive (a below 0 taken as 0, b outside
    /// the array as the last slot); the slots keep their pointers for the caller to overwrite or remove.
    void ClearRange(int a, int b)
    {
        const int last = (b < 0 || b >= GetSize()) ? GetSize() - 1 : b;
        for (int i = std::max(a, 0); i <= last; ++i) {
            delete GetAt(i);
        }
    }
};

} // namespace svgeom
