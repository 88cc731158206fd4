// Creating the folders of a path.

#include "svgeom/files/paths/paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace svgeom {

namespace {

constexpr std::size_t kMaxComponents = 100;
/// A last component with a dot and more characters than this names a file (v1.2 is a folder).
constexpr std::size_t kMaxFolderLengthWithDot = 4;

bool NamesFile(const CString& component)
{
    return component.find('.') != CString::npos && component.size() > kMaxFolderLengthWithDot;
}

bool EnsureFolder(const CString& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return true;
    }
    return std::filesystem::create_directory(path, error) || std::filesystem::is_directory(path, error);
}

} // namespace

bool twCreateFolderChain(const CString& path)
{
    CString text = path;
    const char separator = twGetSeparator(text);
    if (separator == '\\') {
        twToBackslashes(text);
    }
    CString built = !text.empty() && text[0] == separator ? CString(1, separator) : CString();
    std::vector<CString> components;
    CString first;
    CString rest = text;
    while (!rest.empty()) {
        twSplitAtFirstBackslash(CString(rest), first, rest);
        if (!first.empty()) {
            components.push_back(first);
        }
    }
    if (components.size() > kMaxComponents) {
        return false;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        const bool last = i + 1 == components.size();
        const CString& component = components[i];
        if (last && NamesFile(component)) {
            break;
        }
        built += component;
        if (component.find(':') == CString::npos && !EnsureFolder(built)) {
            return false;
        }
        if (!last) {
            built += separator;
        }
    }
    return true;
}

} // namespace svgeom
