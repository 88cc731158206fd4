#pragma once
/// `TWPtrListBase<T>`: the library's ordered list of pointers to objects of class T, over the
/// framework's object list. T derives from `CObject` and has a virtual destructor wherever elements of
/// derived classes are listed. The list holds pointers; `Remove` keeps an element alive, `Delete`,
/// `DeleteAll` and `Clear` destroy it, and the destructor destroys none.

#include "ptr_list_toolkit.h"
#include "svgeom/foundation/platform/maps.h"

namespace svgeom {

template <typename T>
class TWPtrListBase : public PtrListToolkit<CObList, T>
{
    using Toolkit = PtrListToolkit<CObList, T>;
    using Typed = CTypedPtrList<CObList, T*>;

public:
    TWPtrListBase() : Toolkit(PooledPtrList::kDefaultBlockSize) {}

    /// The element at the position as an object.
    virtual CObject* GetAtVirt(POSITION pos) const { return static_cast<CObject*>(CObList::GetAt(pos)); }

    using Toolkit::Next;
    using Toolkit::Remove;

    /// When buf is given: removes all nodes, then appends buf[0] to buf[n − 1].
    void CopyBuffer(T** buf, unsigned int n)
    {
        if (!buf) {
            return;
        }
        this->RemoveAll();
        for (unsigned int i = 0; i < n; ++i) {
            this->AddTail(buf[i]);
        }
    }
    /// Appends the element when it is given and `seen` does not hold it, and enters it in `seen`.
    void ListUnique(T* element, CMapPtrToPtr& seen)
    {
        if (element && seen.try_emplace(element, kListedMark).second) {
            this->AddTail(element);
        }
    }
    /// Enters each element from the head in `map`, stopping at the first one `map` already holds.
    void MapListed(CMapPtrToPtr& map) const
    {
        for (POSITION p = this->GetHeadPosition(); p;) {
            if (!map.try_emplace(Typed::GetNext(p), kListedMark).second) {
                return;
            }
        }
    }

    /// Removes nodes from first forward through last inclusive, stopping at the list end; nothing
    /// when first is none.
    void Remove(POSITION first, POSITION last) { this->RemoveRange(first, last, !Toolkit::kCyclic, !Toolkit::kDelete); }
    /// As `Remove(first, last)`, each element passed to `DeleteElement` before its node goes.
    void Delete(POSITION first, POSITION last) { this->RemoveRange(first, last, !Toolkit::kCyclic, Toolkit::kDelete); }

    /// Takes the element at pos, then makes n steps of `Next(pos, bForward, bCyclic)` and answers the
    /// element passed by the last step (the one at pos for n = 0, pos then unchanged).
    T* Next(POSITION& pos, bool bForward, bool bCyclic, unsigned int n) const
    {
        T* element = Typed::GetAt(pos);
        for (unsigned int i = 0; i < n; ++i) {
            element = Toolkit::Next(pos, bForward, bCyclic);
        }
        return element;
    }
    /// Moves the elements before pos one at a time from the head to the tail (new nodes), so that pos's
    /// element heads the list in the same cyclic order; nothing when pos is not a position of the list.
    void MakeHeadCyclic(POSITION pos)
    {
        if (!this->Contains(pos)) {
            return;
        }
        while (this->GetHeadPosition() != pos) {
            this->AddTail(this->RemoveHead());
        }
    }
    /// The position of `other` at pos's index here; none when pos is not in this list.
    POSITION GetMappedPositionSynchedList(POSITION pos, const CPtrList& other) const
    {
        const int index = this->PositionToIndex(pos);
        return index < 0 ? nullptr : other.FindIndex(index);
    }
    /// When first equals last: p is first; else p is met walking cyclically from first through last.
    bool IsInRangeCyclic(POSITION p, POSITION first, POSITION last) const;
    /// Whether sub's elements appear consecutively, in order, from start (when none: from the first
    /// node holding sub's head element), without wrapping.
    bool IsContiguousSublist(const CTypedPtrList<CObList, T*>& sub, POSITION start) const;
    bool IsValidPosition(POSITION pos) const { return this->IsValidPosn(pos); }

    /// The object list's archive form; loading appends and accepts only objects of class T.
    void Serialize(CArchive& ar) override { this->SerializeAs(ar, T::GetThisClass(), &IsObjectOf<T>); }

private:
    /// The value with which `ListUnique` and `MapListed` mark a listed element.
    static inline void* const kListedMark = reinterpret_cast<void*>(std::uintptr_t{1});
};

template <typename T>
bool TWPtrListBase<T>::IsInRangeCyclic(POSITION p, POSITION first, POSITION last) const
{
    if (!first) {
        return false;
    }
    if (first == last) {
        return p == first;
    }
    POSITION walk = first;
    for (int left = this->GetCount(); walk && left > 0; --left) {
        const POSITION current = walk;
        this->GetNextCyclic(walk);
        if (current == p) {
            return true;
        }
        if (current == last) {
            return false;
        }
    }
    return false;
}

template <typename T>
bool TWPtrListBase<T>::IsContiguousSublist(const CTypedPtrList<CObList, T*>& sub, POSITION start) const
{
    if (this->IsEmpty() || sub.IsEmpty()) {
        return sub.IsEmpty();
    }
    POSITION here = start ? start : this->Find(sub.GetHead());
    if (!here) {
        return false;
    }
    for (POSITION there = sub.GetHeadPosition(); there;) {
        if (!here || Typed::GetNext(here) != sub.GetNext(there)) {
            return false;
        }
    }
    return true;
}

} // namespace svgeom
