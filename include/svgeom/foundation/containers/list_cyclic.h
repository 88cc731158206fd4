#pragma once
/// `ListCyclic<T>`: a typed pointer list read as a ring, for the advancing fronts of the meshers.

#include "svgeom/foundation/base/ranges/ranges_pos.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

template <typename T>
class ListCyclic : public CTypedPtrList<CObList, T*>
{
public:
    static constexpr int kBlockSize = 10;

    ListCyclic() : CTypedPtrList<CObList, T*>(kBlockSize) {}

    POSITION Add(T* item, bool atHead) { return atHead ? this->AddHead(item) : this->AddTail(item); }
    /// Removes the head (tail) entry when there is one; nothing is destroyed.
    void Remove(bool atHead)
    {
        if (!this->IsEmpty()) {
            atHead ? this->RemoveHead() : this->RemoveTail();
        }
    }
    /// The head (first) or tail item; null for an empty list.
    T* GetEnd(bool first) const
    {
        if (this->IsEmpty()) {
            return nullptr;
        }
        return first ? this->GetHead() : this->GetTail();
    }
    /// The item at `pos`; `pos` moves one node forward (backward), round the ends.
    T* GetCyclic(POSITION& pos, bool forward) const
    {
        T* item = forward ? this->GetNext(pos) : this->GetPrev(pos);
        if (pos == nullptr) {
            pos = forward ? this->GetHeadPosition() : this->GetTailPosition();
        }
        return item;
    }
    T* GetPrevCyclic(POSITION& pos) const { return GetCyclic(pos, false); }

    /// Whether `pos` lies in the cyclic range from the range's first to its second position:
    /// walking forward from `pos`, the second position comes before the first.
    bool InRange(POSITION pos, const RangePos& range) const
    {
        if (!range.IsValidEx()) {
            return false;
        }
        const POSITION first = range.m_posBegin;
        const POSITION second = range.m_posEnd;
        if (pos == first || pos == second) {
            return true;
        }
        for (POSITION walk = pos; walk != nullptr;) {
            GetCyclic(walk, true);
            if (walk == second) {
                return true;
            }
            if (walk == first || walk == pos) {
                return false;
            }
        }
        return false;
    }
};

} // namespace svgeom
