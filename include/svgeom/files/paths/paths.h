#pragma once
/// The path vocabulary of the library: a path text that normalises itself, relative resolution,
/// splitting and extension operations, and folder chains.
///
/// Two spellings live side by side. A path that begins with a drive letter and its colon, or with
/// `\\`, is a drive path: `/` is accepted as a separator and turned into `\`. Every other path is
/// a path of this system: `/` alone separates, and `\` is an ordinary character of a name.
/// Only whole `.` and `..` components are special, and the extension is looked for in the last
/// component alone. Short (8.3) names do not exist here, so their expansion leaves a path as it is.

#include "svgeom/foundation/platform/types.h"

namespace svgeom {

/// A path text, normalised whenever it is built from a text.
class TWPath : public CString
{
public:
    TWPath() = default;
    TWPath(const CString& text) : CString(text) { Normalize(); }
    TWPath(const char* text) : CString(text ? text : "") { Normalize(); }
    TWPath(const TWPath&) = default;
    TWPath& operator=(const TWPath&) = default;
    virtual ~TWPath() = default;

    /// Trims blanks and drops double quotes, unifies and undoubles separators, folds `name/..`
    /// pairs and ends a path without an extension with a separator (a folder). A text without any
    /// separator is only trimmed and unquoted.
    void Normalize();
    /// Becomes `relative` resolved against this path, and normalised. A relative path that begins
    /// with a drive, `\\` or `/` replaces this one; against a drive path one that begins with a
    /// single `\` is appended to a folder and replaces the rest of a file path below its drive.
    void Resolve(const CString& relative);
    /// Becomes `source`, normalised; `fileName` would name the file of a short-name search.
    void ExpandLongName(const CString& source, const CString& fileName);
};

/// True for `\` and `/`.
constexpr bool twIsSeparator(char c)
{
    return c == '\\' || c == '/';
}
/// True when the text begins with a drive letter and its colon, or with `\\` (a network path).
bool twIsDrivePath(const CString& text);
/// The characters that separate the components of the path's spelling: `\` and `/` for a drive
/// path, else `/`.
const char* twGetSeparators(const CString& text);
/// The separator of the path's spelling: `\` for a drive path, else `/`.
char twGetSeparator(const CString& text);

/// Turns every `/` into `\`; the index of the first character changed, -1 when none.
int twToBackslashes(CString& text);
/// True when the last component holds a `.`.
bool twHasExtension(const CString& path);
/// True for a drive path and for a text that begins with `/`.
bool twIsAbsolutePath(const CString& text);
/// The text after the last separator of the path's spelling; the whole text without one.
CString twGetFileName(const CString& path);
/// The file name without its extension.
CString twGetFileTitle(const CString& path);
/// The text after the last `.` of the last component; empty without one.
CString twGetFileExtension(const CString& path);
/// For an absolute path the text before its last separator (the root keeps its separator);
/// empty for a relative path.
CString twGetFolderOfPath(const CString& path);
/// Replaces the extension of the last component by `extension` (given without its dot), or drops
/// it with its dot when `extension` is null. False, with the path unchanged, when it has none.
bool twReplaceExtension(CString& path, const char* extension = nullptr);
/// Splits at the first separator: `first` before it, `rest` after it; answers its index, or the
/// length (with all in `first`) when there is none.
int twSplitAtFirstBackslash(const CString& text, CString& first, CString& rest);
/// The text before the last separator, a trailing one ignored; empty when there is none.
CString twSplitAtLastBackslash(const CString& text);
/// The drive with its separator (empty without a drive), the folder part up to and with its last
/// separator, normalised, and the file name.
void twSplitPath(const TWPath& path, CString& drive, CString& folder, CString& name);
/// `TWPath::Normalize` applied to a text.
void twNormalizePath(CString& text);
/// Short-name expansion; the path as it is, since short names do not exist here.
CString twGetLongPathName(const CString& path);
/// Who may use a folder that `twCreateFolderChain` makes: everyone that the process's
/// file-creation mask allows, or its user alone.
enum class FolderAccess
{
    kShared,
    kPrivate,
};
/// Creates every missing folder of the path, with `access`; folders that exist stay as they are.
/// Unless the path ends with a separator, a last component with a `.` and more than four
/// characters names a file and is not created. The drive of a drive path is not created. False
/// when a folder cannot be created; the ones made so far stay.
bool twCreateFolderChain(const CString& path, FolderAccess access = FolderAccess::kShared);

} // namespace svgeom
