#pragma once
/// Text handed out through interfaces.

#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class TWString
{
public:
    /// Puts a new wide copy of the UTF-8 `text` into `*out`, which the caller frees with
    /// `SysFreeString`. A null `out` gives `status::kBadArgument` and writes nothing; a copy that
    /// cannot be made gives `status::kFail` with `*out` null.
    static HRESULT CStringToBSTR(const CString& text, BSTR* out);
};

} // namespace svgeom
