#pragma once
/// Elapsed time and modification stamps.
///
/// A modification stamp orders changes: every call of `NextModificationStamp` in the process gives
/// a larger value than all before it, so two edits never tie however close they come. Stamps say
/// nothing about time; elapsed time comes from `GetTickCount`.

#include "types.h"

namespace svgeom {

/// Milliseconds of the steady clock (on Linux, since the system started); never decreases.
UINT64 GetTickCount();

/// A new modification stamp, larger than every stamp given before in this process (the first is 1).
UINT64 NextModificationStamp();

} // namespace svgeom
