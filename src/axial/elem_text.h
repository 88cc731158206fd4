#pragma once
// Text hand-over of the element interfaces: the Std flavour copies into a caller's buffer, the
// Net flavour hands out a new BSTR made from what the Std method wrote.

#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/meshelem/element_interfaces.h"

#include <cstring>

namespace svgeom {

/// Copies `text` with its terminating zero into a caller's buffer.
inline HRESULT CopyElementText(const char* text, char* buffer)
{
    if (!buffer) {
        return status::kBadArgument;
    }
    std::memcpy(buffer, text, std::strlen(text) + 1);
    return status::kOk;
}

/// Lends `writeStd` a local buffer and turns what it wrote into a new BSTR; a failing status
/// comes back as it is.
template <typename WriteStd>
HRESULT ElementTextToBstr(WriteStd writeStd, BSTR* out)
{
    char buffer[kElementTextBufferSize] = {};
    const HRESULT hr = writeStd(buffer);
    if (hr != status::kOk) {
        return hr;
    }
    return TWString::CStringToBSTR(CString(buffer), out);
}

} // namespace svgeom
