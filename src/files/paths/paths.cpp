// Text operations on paths: separators, names, extensions and splitting.

#include "svgeom/files/paths/paths.h"

#include <algorithm>
#include <cctype>

namespace svgeom {

namespace {

constexpr char kDriveColon = ':';
constexpr char kExtensionDot = '.';
constexpr const char* kSeparators = "\\/";
constexpr const char* kPosixSeparators = "/";
constexpr const char* kNetworkPrefix = "\\\\";

bool HasDriveLetter(const CString& text)
{
    // The cast matters: isalpha is undefined for negative values, which a plain char above 127 can
    // have.
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == kDriveColon;
}

/// The index where the last component begins, the components separated by `separators`.
CString::size_type LastComponentStart(const CString& path, const char* separators)
{
    const CString::size_type separator = path.find_last_of(separators);
    // Without a separator the whole text is the last component.
    return separator == CString::npos ? 0 : separator + 1;
}

/// The index where the last component begins in the path's own spelling.
CString::size_type LastComponentStart(const CString& path)
{
    return LastComponentStart(path, twGetSeparators(path));
}

/// The index of the extension's dot in the last component, npos without one.
CString::size_type ExtensionDot(const CString& path)
{
    const CString::size_type dot = path.find_last_of(kExtensionDot);
    // A dot in a folder's name does not count: /v1.2/model has no extension.
    return dot == CString::npos || dot < LastComponentStart(path) ? CString::npos : dot;
}

} // namespace

// Settles the spelling for the whole path. In a drive or network path both slashes separate;
// elsewhere a backslash is an ordinary character, so a\b is one name.
bool twIsDrivePath(const CString& text)
{
    return HasDriveLetter(text) || text.starts_with(kNetworkPrefix);
}

const char* twGetSeparators(const CString& text)
{
    return twIsDrivePath(text) ? kSeparators : kPosixSeparators;
}

char twGetSeparator(const CString& text)
{
    return twIsDrivePath(text) ? '\\' : '/';
}

// Returns the index of the first slash it replaced, or -1 if there was none: "C:/a/b" becomes
// "C:\a\b" and gives 2.
int twToBackslashes(CString& text)
{
    const CString::size_type first = text.find('/');
    std::replace(text.begin(), text.end(), '/', '\\');
    return first == CString::npos ? -1 : static_cast<int>(first);
}

bool twHasExtension(const CString& path)
{
    return ExtensionDot(path) != CString::npos;
}

bool twIsAbsolutePath(const CString& text)
{
    return !text.empty() && (text[0] == '/' || twIsDrivePath(text));
}

CString twGetFileName(const CString& path)
{
    return path.substr(LastComponentStart(path));
}

// Cuts at the last dot only, so a.tar.gz gives "a.tar", and a name such as .cfg gives an empty
// title.
CString twGetFileTitle(const CString& path)
{
    const CString name = twGetFileName(path);
    return name.substr(0, name.find_last_of(kExtensionDot));
}

// Both "m" and "m." give an empty result; twHasExtension tells them apart, being true for the
// second.
CString twGetFileExtension(const CString& path)
{
    const CString::size_type dot = ExtensionDot(path);
    return dot == CString::npos ? CString() : path.substr(dot + 1);
}

CString twGetFolderOfPath(const CString& path)
{
    if (!twIsAbsolutePath(path)) {
        return {};
    }
    const CString::size_type separator = path.find_last_of(twGetSeparators(path));
    if (separator == CString::npos) {
        return {};
    }
    // A root keeps its separator, since without it the folder would mean something else: /m.glm
    // gives "/", C:\m.glm gives "C:\", but /a/m.glm gives "/a".
    const bool atRoot = separator == 0 || (HasDriveLetter(path) && separator == 2);
    return path.substr(0, atRoot ? separator + 1 : separator);
}

bool twReplaceExtension(CString& path, const char* extension)
{
    const CString::size_type dot = ExtensionDot(path);
    if (dot == CString::npos) {
        return false;
    }
    // The dot stays for a new extension, which is therefore passed without one, and goes when
    // `extension` is null: m.glm becomes m.txt with "txt" and m with null.
    path.resize(extension ? dot + 1 : dot);
    if (extension) {
        path += extension;
    }
    return true;
}

// Splits at either kind of slash, whatever the path's spelling: "a/b\c" gives "a" and "b\c" and
// returns 1. `first` must not be the same object as `text`, because it is assigned before `rest`
// is cut.
int twSplitAtFirstBackslash(const CString& text, CString& first, CString& rest)
{
    const CString::size_type separator = text.find_first_of(kSeparators);
    if (separator == CString::npos) {
        first = text;
        rest.clear();
        return static_cast<int>(text.size());
    }
    first = text.substr(0, separator);
    rest = text.substr(separator + 1);
    return static_cast<int>(separator);
}

// One final separator is ignored, so "a\b\" gives "a", just as "a\b" does. Without an earlier
// separator the result is empty.
CString twSplitAtLastBackslash(const CString& text)
{
    CString::size_type end = text.size();
    if (end > 0 && twIsSeparator(text[end - 1])) {
        --end;
    }
    // With `end` at 0, `end - 1` would wrap round to the largest index and search the whole text.
    const CString::size_type separator = end == 0 ? CString::npos : text.find_last_of(kSeparators, end - 1);
    return separator == CString::npos ? CString() : text.substr(0, separator);
}

// C:\a\m.glm gives the drive "C:\", the folder "a\" and the name "m.glm". For /a/m.glm the drive
// is empty and the folder, "/a/", keeps its leading separator.
void twSplitPath(const TWPath& path, CString& drive, CString& folder, CString& name)
{
    CString rest = path;
    drive.clear();
    if (HasDriveLetter(rest)) {
        drive = rest.substr(0, 2) + '\\';
        rest.erase(0, rest.size() > 2 && twIsSeparator(rest[2]) ? 3 : 2);
    }
    // The rest after the drive is read in the spelling of the whole path.
    const CString::size_type start = LastComponentStart(rest, twGetSeparators(path));
    name = rest.substr(start);
    folder = rest.substr(0, start);
    twNormalizePath(folder);
}

void twNormalizePath(CString& text)
{
    TWPath path;
    static_cast<CString&>(path) = text;
    path.Normalize();
    text = path;
}

CString twGetLongPathName(const CString& path)
{
    return path;
}

} // namespace svgeom
