/*
 * Puts a path into a message by replacing the first "%s"; a message without one comes back
 * unchanged.
 */
#include "file_messages.h"

#include <string_view>

namespace svgeom {

CString WithPath(const char* message, const CString& path)
{
    constexpr std::string_view kPlace = "%s";
    CString text(message);
    const std::size_t at = text.find(kPlace);
    if (at != CString::npos) {
        text.replace(at, kPlace.size(), path);
    }
    return text;
}

} // namespace svgeom
