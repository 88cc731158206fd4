/*
 * Converts UTF-8 text to a BSTR for the caller, with kFail when none results.
 */
#include "svgeom/foundation/base/tw_string.h"

#include "svgeom/foundation/platform/status.h"

namespace svgeom {

HRESULT TWString::CStringToBSTR(const CString& text, BSTR* out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = BstrFromUtf8(text);
    return *out ? status::kOk : status::kFail;
}

} // namespace svgeom
