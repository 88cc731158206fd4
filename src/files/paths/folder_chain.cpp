// Creating the folders of a path.

#include "svgeom/files/paths/paths.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace svgeom {

namespace {

constexpr std::size_t kMaxComponents = 100;
/// A last component with a dot and more characters than this names a file (v1.2 is a folder).
constexpr std::size_t kMaxFolderLengthWithDot = 4;
/// The mode that new folders ask for: what the process's file-creation mask leaves, or the user's
/// alone.
constexpr mode_t kSharedFolderMode = 0777;
constexpr mode_t kPrivateFolderMode = 0700;

bool NamesFile(const CString& component)
{
    return component.find('.') != CString::npos && component.size() > kMaxFolderLengthWithDot;
}

bool EnsureFolder(const CString& path, FolderAccess access)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return true;
    }
    const mode_t mode = access == FolderAccess::kPrivate ? kPrivateFolderMode : kSharedFolderMode;
    return ::mkdir(path.c_str(), mode) == 0 || (errno == EEXIST && std::filesystem::is_directory(path, error));
}

/// The non-empty components of `text` between its separators.
std::vector<CString> Components(const CString& text, char separator)
{
    std::vector<CString> components;
    CString::size_type start = 0;
    while (start <= text.size()) {
        CString::size_type end = text.find(separator, start);
        if (end == CString::npos) {
            end = text.size();
        }
        if (end > start) {
            components.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return components;
}

} // namespace

bool twCreateFolderChain(const CString& path, FolderAccess access)
{
    CString text = path;
    const bool drivePath = twIsDrivePath(text);
    const char separator = twGetSeparator(text);
    if (drivePath) {
        twToBackslashes(text);
    }
    const std::vector<CString> components = Components(text, separator);
    if (components.size() > kMaxComponents) {
        return false;
    }
    // Below a final separator every component is a folder.
    const bool endsAsFolder = !text.empty() && text.back() == separator;
    CString built = !text.empty() && text[0] == separator ? CString(1, separator) : CString();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const bool last = i + 1 == components.size();
        const CString& component = components[i];
        if (last && !endsAsFolder && NamesFile(component)) {
            break;
        }
        built += component;
        // Only a drive path has drives; elsewhere a colon is part of a name.
        const bool drive = drivePath && component.find(':') != CString::npos;
        if (!drive && !EnsureFolder(built, access)) {
            return false;
        }
        if (!last) {
            built += separator;
        }
    }
    return true;
}

} // namespace svgeom
