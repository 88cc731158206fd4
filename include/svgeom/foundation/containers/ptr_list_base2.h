#pragma once
/// `TWPtrListBase2<T>`: the list toolkit over the framework's plain pointer list, for elements that
/// are never archived with the list. T may be any class; `Delete`, `DeleteAll` and `Clear` destroy
/// elements through `delete`, `ReleaseAllRefObj` through their `Release()`. The destructor destroys none.

#include "ptr_list_toolkit.h"
#include "svgeom/foundation/platform/ptr_array.h"

namespace svgeom {

template <typename T>
class TWPtrListBase2 : public PtrListToolkit<CPtrList, T>
{
    using Toolkit = PtrListToolkit<CPtrList, T>;
    using Typed = CTypedPtrList<CPtrList, T*>;

public:
    TWPtrListBase2() : Toolkit(PooledPtrList::kDefaultBlockSize) {}

    /// The element at the position.
    virtual T* GetAtVirt(POSITION pos) const { return Typed::GetAt(pos); }

    using PooledPtrList::FindIndex;
    using Toolkit::Remove;

    /// With `bUnique` and the element already listed: none and nothing added; else as `Add`.
    POSITION AddEx(T* element, bool bHead, bool bUnique)
    {
        if (bUnique && this->Find(element)) {
            return nullptr;
        }
        return this->Add(element, bHead);
    }
    /// Same as `GetIndex`.
    int FindIndex(const T* element) const { return this->GetIndex(element); }
    /// Sizes the array to the element count and fills it in list order.
    void CopyToPtrArray(CPtrArray& array) const
    {
        array.SetSize(this->GetCount());
        int index = 0;
        for (POSITION p = this->GetHeadPosition(); p;) {
            array.SetAt(index++, Typed::GetNext(p));
        }
    }
    /// Inserts other's elements, in their order, after pos (`bAfter`) or before it; other is unchanged.
    void InsertList(POSITION pos, bool bAfter, const TWPtrListBase2* other)
    {
        if (!other) {
            return;
        }
        const std::vector<T*> inserted = Elements(*other);
        POSITION at = pos;
        for (T* element : inserted) {
            if (bAfter) {
                at = this->InsertAfter(at, element);
            } else {
                this->InsertBefore(pos, element);
            }
        }
    }
    /// Calls `Release()` on every element and removes all nodes.
    void ReleaseAllRefObj()
    {
        for (POSITION p = this->GetHeadPosition(); p;) {
            if (T* element = Typed::GetNext(p)) {
                element->Release();
            }
        }
        this->RemoveAll();
    }
    /// From first through last inclusive, cyclically when `bCyclic` (else stopping at the list end),
    /// each element goes to `DeleteElement` and its node is removed; nothing when first is none.
    void Delete(POSITION first, POSITION last, bool bCyclic)
    {
        this->RemoveRange(first, last, bCyclic, Toolkit::kDelete);
    }
    /// Removes nodes from first (the head when none) through last inclusive, stopping at the list end.
    void Remove(POSITION first, POSITION last)
    {
        this->RemoveRange(first ? first : this->GetHeadPosition(), last, !Toolkit::kCyclic, !Toolkit::kDelete);
    }
    /// Whether sub's elements appear consecutively, in order, from start (the head when none),
    /// without wrapping.
    bool IsContiguousSublist(const CPtrList& sub, POSITION start) const
    {
        if (this->IsEmpty() || sub.IsEmpty()) {
            return sub.IsEmpty();
        }
        POSITION here = start ? start : this->GetHeadPosition();
        for (POSITION there = sub.GetHeadPosition(); there;) {
            if (!here || Typed::GetNext(here) != static_cast<T*>(sub.GetNext(there))) {
                return false;
            }
        }
        return true;
    }

private:
    static std::vector<T*> Elements(const TWPtrListBase2& list)
    {
        std::vector<T*> elements;
        for (POSITION p = list.GetHeadPosition(); p;) {
            elements.push_back(list.GetNext(p));
        }
        return elements;
    }
};

} // namespace svgeom
