// TWPath: normalising and resolving a path.

#include "svgeom/files/paths/paths.h"

#include <algorithm>
#include <vector>

namespace svgeom {

namespace {

constexpr const char* kBlanks = " \t\r\n\v\f";
constexpr const char* kParent = "..";
constexpr const char* kCurrent = ".";

/// A path taken apart: its root (a drive, a network pair, a separator or nothing), its
/// components and whether it ended with a separator.
struct PathParts
{
    CString root;
    std::vector<CString> components;
    bool trailingSeparator = false;
};

// Measures the part that folding must leave alone: 3 for C:\a, 2 for C:a and for a network prefix,
// 1 for /a and 0 for a relative path. A colon marks a drive only when the separator is a
// backslash.
CString::size_type RootLength(const CString& text, char separator)
{
    const bool drive = text.size() >= 2 && text[1] == ':' && separator == '\\';
    if (drive) {
        return text.size() > 2 && text[2] == separator ? 3 : 2;
    }
    if (separator == '\\' && text.starts_with("\\\\")) {
        return 2;
    }
    return !text.empty() && text[0] == separator ? 1 : 0;
}

PathParts Split(const CString& text, char separator)
{
    PathParts parts;
    const CString::size_type rootLength = RootLength(text, separator);
    parts.root = text.substr(0, rootLength);
    // The length test keeps a bare root such as "/" from counting as a trailing separator too.
    parts.trailingSeparator = text.size() > rootLength && text.back() == separator;
    CString::size_type start = rootLength;
    while (start < text.size()) {
        CString::size_type end = text.find(separator, start);
        if (end == CString::npos) {
            end = text.size();
        }
        // Repeated separators yield no empty components: /a//b/ gives the root "/", then a and b.
        if (end > start) {
            parts.components.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

/// Drops `.` components and folds each folder name with the `..` that follows it.
void FoldDots(PathParts& parts)
{
    std::vector<CString> kept;
    for (CString& component : parts.components) {
        if (component == kCurrent) {
            continue;
        }
        // A `..` with no folder name before it is kept, as it still leads upwards: a/../../b drops
        // a with the first `..`, keeps the second and becomes ../b.
        if (component == kParent && !kept.empty() && kept.back() != kParent) {
            kept.pop_back();
            continue;
        }
        kept.push_back(std::move(component));
    }
    parts.components = std::move(kept);
}

CString Join(const PathParts& parts, char separator)
{
    CString text = parts.root;
    if (parts.components.empty()) {
        // When everything was folded away the root alone remains, so /a/.. gives "/"; without a
        // root, a/.. gives "./" and not an empty path.
        return text.empty() ? CString(kCurrent) + separator : text;
    }
    for (std::size_t i = 0; i < parts.components.size(); ++i) {
        // The root brings its own separator if it has one, so none goes before the first
        // component: C:a stays C:a.
        if (i > 0) {
            text += separator;
        }
        text += parts.components[i];
    }
    if (parts.trailingSeparator) {
        text += separator;
    }
    return text;
}

void TrimAndUnquote(CString& text)
{
    // Quotes go first, so that blanks just inside them are at the ends of the text and are trimmed
    // as well.
    std::erase(text, '"');
    const CString::size_type first = text.find_first_not_of(kBlanks);
    if (first == CString::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

void TWPath::Normalize()
{
    CString& text = *this;
    TrimAndUnquote(text);
    if (text.empty()) {
        return;
    }
    const char separator = twGetSeparator(text);
    if (separator == '\\') {
        twToBackslashes(text);
    }
    // A bare name is left as it is, without folding or an added separator.
    if (text.find(separator) == CString::npos) {
        return;
    }
    PathParts parts = Split(text, separator);
    FoldDots(parts);
    text = Join(parts, separator);
    // A last component without a dot is taken for a folder: /a/b becomes /a/b/, while /a/b.glm
    // stays. Join never returns an empty text here, so back() is valid.
    if (!twHasExtension(text) && text.back() != separator) {
        text += separator;
    }
}

void TWPath::Resolve(const CString& relative)
{
    CString rest = TWPath(relative);
    // An absolute path ignores the base, and an empty base has nothing to add.
    if (empty() || twIsAbsolutePath(rest)) {
        static_cast<CString&>(*this) = rest;
        return;
    }
    const char separator = twGetSeparator(*this);
    CString combined = *this;
    // A single leading backslash does not count as absolute in twIsAbsolutePath, so such a path
    // arrives here.
    if (separator == '\\' && !rest.empty() && rest[0] == separator) {
        // Rooted on the drive: below a folder it continues the folder, else it starts at the root.
        rest.erase(0, 1);
        if (combined.back() != separator) {
            combined = combined.substr(0, RootLength(combined, separator));
        }
    }
    if (!combined.empty() && !rest.empty() && combined.back() != separator) {
        combined += separator;
    }
    static_cast<CString&>(*this) = combined + rest;
    // Folds the dots that joining brought together: /a/b/ with ../c.glm becomes /a/c.glm.
    Normalize();
}

void TWPath::ExpandLongName(const CString& source, const CString& /*fileName*/)
{
    static_cast<CString&>(*this) = source;
    Normalize();
}

} // namespace svgeom
