#pragma once
/// What both typed pointer lists offer over the framework list: the list read as a ring, ranges given
/// by two positions, counting and index/position conversion, duplicate detection, splicing whole node
/// storage from another list and element deletion through a virtual hook.
///
/// Operations that take a position expect a position of this list (or none where stated). The cyclic
/// walks (`Count`, `CopyCyclic`, `RemoveCyclic`, `MoveCyclic`) need `last` in the list and raise
/// `CInvalidArgException` when a full turn does not meet it.

#include "svgeom/foundation/base/ranges/ranges_pos.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/plist.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace svgeom {

template <typename Base, typename T>
class PtrListToolkit : public CTypedPtrList<Base, T*>
{
    using Typed = CTypedPtrList<Base, T*>;

public:
    explicit PtrListToolkit(int blockSize = PooledPtrList::kDefaultBlockSize) : Typed(blockSize) {}
    ~PtrListToolkit() override = default;

    /// Destroys an element that the list owns; nothing for none.
    virtual void DeleteElement(T* element) { delete element; }

    // Adding and copying: only pointers are copied.

    /// Adds at the head when `bHead`, else at the tail; answers the new node's position.
    POSITION Add(T* element, bool bHead) { return bHead ? this->AddHead(element) : this->AddTail(element); }
    /// Appends the elements of a plain pointer list of T, in order.
    void AppendPtrList(const CPtrList& list)
    {
        for (POSITION p = list.GetHeadPosition(); p;) {
            this->AddTail(static_cast<T*>(list.GetNext(p)));
        }
    }
    /// Removes all nodes (elements untouched), then `AppendPtrList`.
    void CopyPtrList(const CPtrList& list)
    {
        this->RemoveAll();
        AppendPtrList(list);
    }
    /// Appends src's elements from `from` (head when none) to `to` (tail when none), inclusive, walking
    /// backwards from `to` when `bReverse`; the walk never wraps and ends at src's end.
    void Copy(const PtrListToolkit& src, bool bReverse, POSITION from, POSITION to);
    /// Appends src's elements from `first`, walking cyclically, through `last`; nothing when first is none.
    void CopyCyclic(const PtrListToolkit& src, POSITION first, POSITION last)
    {
        AppendAll(src.CollectCyclic(first, last));
    }
    /// `CopyCyclic` of the range, then `src.RemoveCyclic(first, last)`.
    void MoveCyclic(PtrListToolkit& src, POSITION first, POSITION last)
    {
        const std::vector<T*> moved = src.CollectCyclic(first, last);
        src.RemoveCount(first, static_cast<int>(moved.size()), kCyclic);
        AppendAll(moved);
    }
    /// Moves all of other's nodes behind this list's tail without copying; other is left empty.
    void Extend(PtrListToolkit* other)
    {
        if (other) {
            this->AppendStorage(*other);
        }
    }
    /// Takes over other's whole node storage; other is left empty.
    void MoveAttributes(PtrListToolkit& other) { this->TakeStorage(other); }
    /// Forgets nodes and blocks without releasing them (their storage has been handed to another list).
    void SetEmpty() { this->ForgetStorage(); }

    // Removing and deleting: remove drops the node, delete destroys the element too.

    /// Removes the first node holding the element; non-none (the removed node, no longer a position of
    /// the list) when one was removed.
    POSITION Remove(T* element)
    {
        POSITION found = this->Find(element);
        if (found) {
            this->RemoveAt(found);
        }
        return found;
    }
    /// Removes nodes from first, walking cyclically, through last; nothing when first is none.
    void RemoveCyclic(POSITION first, POSITION last) { RemoveCount(first, CyclicCount(first, last), kCyclic); }
    /// Destroys every element through `DeleteElement` and removes every node.
    void DeleteAll() { RemoveRange(this->GetHeadPosition(), nullptr, !kCyclic, kDelete); }
    /// Destroys every non-none element directly, then removes all nodes.
    void Clear()
    {
        for (POSITION p = this->GetHeadPosition(); p;) {
            delete this->GetNext(p);
        }
        this->RemoveAll();
    }

    // Positions and navigation.

    /// Both answer the head position when the flag is true and the tail position when it is false.
    POSITION GetStartPosition(bool bHead) const { return bHead ? this->GetHeadPosition() : this->GetTailPosition(); }
    POSITION GetEndPosition(bool bHead) const { return GetStartPosition(bHead); }
    /// None for an empty list; else the tail element when `bLast`, the head element otherwise.
    T* GetEnd(bool bLast) const
    {
        if (this->IsEmpty()) {
            return nullptr;
        }
        return bLast ? Typed::GetTail() : Typed::GetHead();
    }
    /// The element at the index, none when out of range.
    T* GetAtIndex(int index) const
    {
        POSITION p = this->FindIndex(index);
        return p ? Typed::GetAt(p) : nullptr;
    }
    /// None (position unchanged) for a none position; else the element at pos, and pos moves to the
    /// next node, to the head after the tail.
    T* GetNextCyclic(POSITION& pos) const
    {
        if (!pos) {
            return nullptr;
        }
        T* element = Typed::GetNext(pos);
        if (!pos) {
            pos = this->GetHeadPosition();
        }
        return element;
    }
    /// The element at pos, and pos moves to the previous node, to the tail before the head.
    T* GetPrevCyclic(POSITION& pos) const
    {
        T* element = Typed::GetPrev(pos);
        if (!pos) {
            pos = this->GetTailPosition();
        }
        return element;
    }
    T* GetNextCyclic(POSITION& pos, bool bForward) const { return bForward ? GetNextCyclic(pos) : GetPrevCyclic(pos); }
    /// The element at pos; pos moves forward or backward without wrapping (none past the end).
    T* Next(POSITION& pos, bool bForward) const { return bForward ? Typed::GetNext(pos) : Typed::GetPrev(pos); }
    /// The cyclic step of the direction when `bCyclic`, else `Next(pos, bForward)`.
    T* Next(POSITION& pos, bool bForward, bool bCyclic) const
    {
        if (!pos) {
            throw CInvalidArgException("null list position");
        }
        return bCyclic ? GetNextCyclic(pos, bForward) : Next(pos, bForward);
    }
    /// Relinks the run first..last (the tail when none) to the front, order kept; nothing when first is
    /// none or the head. Positions stay valid.
    void MoveToHead(POSITION first, POSITION last)
    {
        if (!first || this->IsEmpty() || first == this->GetHeadPosition()) {
            return;
        }
        this->MoveRangeBefore(first, last ? last : this->GetTailPosition(), this->GetHeadPosition());
    }
    /// Relinks the run first (the head when none)..last to the end, order kept; nothing when last is
    /// the tail. Positions stay valid.
    void MoveToTail(POSITION first, POSITION last)
    {
        if (this->IsEmpty()) {
            return;
        }
        if (!last) {
            throw CInvalidArgException("null list position");
        }
        if (last == this->GetTailPosition()) {
            return;
        }
        this->MoveRangeBefore(first ? first : this->GetHeadPosition(), last, nullptr);
    }

    // Counting and indices.

    /// Cyclic count of first through last inclusive: 1 when they are equal, 0 when first is none.
    int Count(POSITION first, POSITION last) const { return CyclicCount(first, last); }
    /// Count of first (head when none) through last (tail when none) inclusive, without wrapping;
    /// counts to the end when last is not met.
    int GetRangeCount(POSITION first, POSITION last) const;
    /// Count of first (head when none) up to last (tail when none), without wrapping; counts to the
    /// end when last is not met. The first node always counts.
    int GetItemCount(POSITION first, POSITION last) const;
    /// Index of the first node holding the element; −1 when absent.
    int GetIndex(const T* element) const
    {
        unsigned int index = 0;
        return FindItem(element, &index) ? static_cast<int>(index) : -1;
    }
    /// Index of the node; −1 when it is not in the list.
    int PositionToIndex(POSITION pos) const;
    /// The node `index` steps after start (the head when none); none when the list ends first.
    POSITION IndexToPosition(int index, POSITION start) const;

    // Searching and tests.

    /// The first node from the head holding the element, none when absent; `pIndex` receives its index.
    POSITION FindItem(const T* element, unsigned int* pIndex) const;
    /// Walking cyclically once around from start (head when none), the first node holding the element.
    POSITION FindCyclic(const T* element, POSITION start) const;
    /// True when some element is held by two nodes; `first` and `second` then receive the first such
    /// pair (the earliest node with a later twin, and that twin's first node).
    bool FindDuplicates(POSITION& first, POSITION& second) const;
    bool FindDuplicates(RangePos& range) const { return FindDuplicates(range.m_posBegin, range.m_posEnd); }
    /// True when no element is held twice.
    bool CheckDuplicates() const
    {
        POSITION first = nullptr;
        POSITION second = nullptr;
        return !FindDuplicates(first, second);
    }
    /// True when b is met walking forward from a, without wrapping; false when a equals b or a is none.
    bool IsBefore(POSITION a, POSITION b) const;
    /// Both given and b the node directly after a.
    bool IsNeighbourPosns(POSITION a, POSITION b) const { return a && b && a->pNext == b; }
    /// Equal counts and every element of this list held by other (multiplicity not compared).
    bool IsSameContents(const PtrListToolkit& other) const;
    /// Pos is given and is a node of this list.
    bool IsValidPosn(POSITION pos) const { return this->Contains(pos); }
    /// Consistency of the header.
    bool IsValidList() const;

protected:
    static constexpr bool kCyclic = true;
    static constexpr bool kDelete = true;

    void AppendAll(const std::vector<T*>& elements)
    {
        for (T* element : elements) {
            this->AddTail(element);
        }
    }
    /// The number of nodes from first cyclically through last; raises when a full turn misses last.
    int CyclicCount(POSITION first, POSITION last) const;
    /// The elements from first cyclically through last.
    std::vector<T*> CollectCyclic(POSITION first, POSITION last) const;
    /// Removes (with `bDelete`: deletes) `count` nodes from first on, cyclically or stopping at the end.
    void RemoveCount(POSITION first, int count, bool bCyclic, bool bDelete = false);
    /// Removes (with `bDelete`: deletes) from first through last inclusive, cyclically or stopping at
    /// the list end; nothing when first is none.
    void RemoveRange(POSITION first, POSITION last, bool bCyclic, bool bDelete);
};

template <typename Base, typename T>
void PtrListToolkit<Base, T>::Copy(const PtrListToolkit& src, bool bReverse, POSITION from, POSITION to)
{
    std::vector<T*> copied;
    POSITION p = bReverse ? (to ? to : src.GetTailPosition()) : (from ? from : src.GetHeadPosition());
    const POSITION stop = bReverse ? (from ? from : src.GetHeadPosition()) : (to ? to : src.GetTailPosition());
    while (p) {
        const POSITION current = p;
        copied.push_back(src.Next(p, !bReverse));
        if (current == stop) {
            break;
        }
    }
    AppendAll(copied);
}

template <typename Base, typename T>
int PtrListToolkit<Base, T>::CyclicCount(POSITION first, POSITION last) const
{
    if (!first) {
        return 0;
    }
    int count = 1;
    for (POSITION p = first; p != last; ++count) {
        GetNextCyclic(p);
        if (count > this->GetCount()) {
            throw CInvalidArgException("list position not in the list");
        }
    }
    return count;
}

template <typename Base, typename T>
std::vector<T*> PtrListToolkit<Base, T>::CollectCyclic(POSITION first, POSITION last) const
{
    std::vector<T*> elements;
    const int count = CyclicCount(first, last);
    elements.reserve(static_cast<std::size_t>(count));
    POSITION p = first;
    for (int i = 0; i < count; ++i) {
        elements.push_back(GetNextCyclic(p));
    }
    return elements;
}

template <typename Base, typename T>
void PtrListToolkit<Base, T>::RemoveCount(POSITION first, int count, bool bCyclic, bool bDelete)
{
    POSITION p = first;
    for (int i = 0; i < count && p; ++i) {
        const POSITION current = p;
        p = current->pNext ? current->pNext : (bCyclic ? this->GetHeadPosition() : nullptr);
        if (p == current) {
            p = nullptr;
        }
        if (bDelete) {
            DeleteElement(Typed::GetAt(current));
        }
        this->RemoveAt(current);
    }
}

template <typename Base, typename T>
void PtrListToolkit<Base, T>::RemoveRange(POSITION first, POSITION last, bool bCyclic, bool bDelete)
{
    if (!first) {
        return;
    }
    const int count = bCyclic ? CyclicCount(first, last) : GetRangeCount(first, last);
    RemoveCount(first, count, bCyclic, bDelete);
}

template <typename Base, typename T>
int PtrListToolkit<Base, T>::GetRangeCount(POSITION first, POSITION last) const
{
    const POSITION stop = last ? last : this->GetTailPosition();
    int count = 0;
    for (POSITION p = first ? first : this->GetHeadPosition(); p; p = p->pNext) {
        ++count;
        if (p == stop) {
            break;
        }
    }
    return count;
}

template <typename Base, typename T>
int PtrListToolkit<Base, T>::GetItemCount(POSITION first, POSITION last) const
{
    const POSITION stop = last ? last : this->GetTailPosition();
    int count = 0;
    for (POSITION p = first ? first : this->GetHeadPosition(); p;) {
        ++count;
        p = p->pNext;
        if (p == stop) {
            break;
        }
    }
    return count;
}

template <typename Base, typename T>
int PtrListToolkit<Base, T>::PositionToIndex(POSITION pos) const
{
    int index = 0;
    for (POSITION p = this->GetHeadPosition(); p; p = p->pNext, ++index) {
        if (p == pos) {
            return index;
        }
    }
    return -1;
}

template <typename Base, typename T>
POSITION PtrListToolkit<Base, T>::IndexToPosition(int index, POSITION start) const
{
    if (index < 0) {
        return nullptr;
    }
    POSITION p = start ? start : this->GetHeadPosition();
    for (; p && index > 0; --index) {
        p = p->pNext;
    }
    return p;
}

template <typename Base, typename T>
POSITION PtrListToolkit<Base, T>::FindItem(const T* element, unsigned int* pIndex) const
{
    unsigned int index = 0;
    for (POSITION p = this->GetHeadPosition(); p; p = p->pNext, ++index) {
        if (Typed::GetAt(p) == element) {
            if (pIndex) {
                *pIndex = index;
            }
            return p;
        }
    }
    return nullptr;
}

template <typename Base, typename T>
POSITION PtrListToolkit<Base, T>::FindCyclic(const T* element, POSITION start) const
{
    POSITION p = start ? start : this->GetHeadPosition();
    for (int left = this->GetCount(); p && left > 0; --left) {
        const POSITION current = p;
        if (GetNextCyclic(p) == element) {
            return current;
        }
    }
    return nullptr;
}

template <typename Base, typename T>
bool PtrListToolkit<Base, T>::FindDuplicates(POSITION& first, POSITION& second) const
{
    // The answer is the earliest node whose element comes again, paired with the next node holding
    // it: one pass records each element's first two nodes and the order of first appearance.
    struct Seen
    {
        POSITION first;
        POSITION second;
    };
    std::unordered_map<const T*, Seen> seen;
    seen.reserve(static_cast<std::size_t>(this->GetCount()));
    std::vector<const T*> order;
    for (POSITION p = this->GetHeadPosition(); p; p = p->pNext) {
        const T* element = Typed::GetAt(p);
        auto [it, inserted] = seen.try_emplace(element, Seen{p, nullptr});
        if (inserted) {
            order.push_back(element);
        } else if (!it->second.second) {
            it->second.second = p;
        }
    }
    for (const T* element : order) {
        const Seen& nodes = seen.at(element);
        if (nodes.second) {
            first = nodes.first;
            second = nodes.second;
            return true;
        }
    }
    return false;
}

template <typename Base, typename T>
bool PtrListToolkit<Base, T>::IsBefore(POSITION a, POSITION b) const
{
    if (!a || a == b) {
        return false;
    }
    for (POSITION p = a->pNext; p; p = p->pNext) {
        if (p == b) {
            return true;
        }
    }
    return false;
}

template <typename Base, typename T>
bool PtrListToolkit<Base, T>::IsSameContents(const PtrListToolkit& other) const
{
    if (this->GetCount() != other.GetCount()) {
        return false;
    }
    std::unordered_set<const T*> held;
    held.reserve(static_cast<std::size_t>(other.GetCount()));
    for (POSITION p = other.GetHeadPosition(); p; p = p->pNext) {
        held.insert(other.GetAt(p));
    }
    for (POSITION p = this->GetHeadPosition(); p; p = p->pNext) {
        if (!held.contains(Typed::GetAt(p))) {
            return false;
        }
    }
    return true;
}

template <typename Base, typename T>
bool PtrListToolkit<Base, T>::IsValidList() const
{
    if (this->IsEmpty()) {
        return true;
    }
    const POSITION head = this->GetHeadPosition();
    if (!head || !head->data) {
        return false;
    }
    if (this->GetCount() == 1) {
        return !head->pNext && head == this->GetTailPosition();
    }
    return head != this->GetTailPosition();
}

} // namespace svgeom
