#pragma once
/// The identity that a section's name may carry: a hexadecimal token such as the "0x0000002a" of
/// "Shelf Section 0x0000002a", by which sections of two models are matched.

#include "svgeom/foundation/platform/types.h"

namespace svgeom {

/// The first word of the name that is "0x" followed only by hexadecimal digits, up to the next
/// blank or the end of the name; empty when the name has none. "1200x800x18mm" holds no token.
CString SectionNameToken(const CString& name);

} // namespace svgeom
