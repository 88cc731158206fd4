#pragma once
/// Routines over typed pointer lists that the strips and the vertex list share, beyond what the
/// lists offer themselves.

#include "svgeom/foundation/platform/plist.h"

#include <functional>

namespace svgeom {

/// Inserts `item` so that the list stays in ascending pointer order: after the last node whose
/// item is lower, or at the head when there is none. With `unique`, an item that is already at
/// that place is not inserted again and the answer is null; otherwise the new node's position.
template <typename List, typename T>
POSITION ListInsertOrdered(List& list, T* item, bool unique)
{
    const std::less<const void*> lower;
    POSITION lastLower = nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        POSITION here = pos;
        if (!lower(list.GetNext(pos), item)) {
            break;
        }
        lastLower = here;
    }
    if (lastLower == nullptr) {
        if (unique && !list.IsEmpty() && list.GetHead() == item) {
            return nullptr;
        }
        return list.AddHead(item);
    }
    POSITION next = lastLower;
    list.GetNext(next);
    if (unique && next != nullptr && list.GetAt(next) == item) {
        return nullptr;
    }
    return list.InsertAfter(lastLower, item);
}

} // namespace svgeom
