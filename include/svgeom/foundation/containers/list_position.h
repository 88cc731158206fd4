#pragma once
/// Where a walk over what a list gained after a remembered position starts.

#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

/// The position after `last` in `list`, or the list's head when `last` is null (the list was empty
/// when it was remembered): the first of the entries added since.
template <class List>
POSITION PositionAfter(List& list, POSITION last)
{
    if (!last) {
        return list.GetHeadPosition();
    }
    list.GetNext(last);
    return last;
}

} // namespace svgeom
