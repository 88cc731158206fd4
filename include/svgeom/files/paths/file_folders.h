#pragma once
/// The folders and temporary files that model files use: the temp folder, the extern files of
/// other modules' geometry, the maker's per-user folder with its debug models below it, and the
/// library's own file.

#include "svgeom/foundation/platform/types.h"

namespace svgeom {

/// The maker's folder below the user's data folder.
inline constexpr const char* kMakerFolderName = "Tarnwick";
/// The folder of debug models below the maker's folder.
inline constexpr const char* kDebugModelsFolder = "Models/Debug";
/// The prefix and the default extension of extern files.
inline constexpr const char* kExternTempPrefix = "ogk";
inline constexpr const char* kExternTempExtension = ".tmp";

/// The system's temp folder, ending with its separator.
CString twGetTempFolder();
/// A new empty file in the temp folder, created exclusively under its final name: the prefix, a
/// unique text and `extension` (a dot is put in front when it lacks one; ".tmp" when it is null or
/// empty). Its path, which the caller removes; empty when it cannot be created.
CString twMakeExternTempFile(const char* extension = nullptr);
/// The user's data folder + the maker's folder, without a trailing separator; created when
/// `create` is set. Empty when the user's folder is unknown.
CString twGetUserDataFolder(bool create);
/// The debug models folder, ending with its separator; the folders missing on the way are created
/// for the user alone when `create` is set.
CString twGetDebugModelsFolder(bool create);
/// The library's file name without folder and extension.
CString twGetModuleBaseName();
/// The long form of the path of the library's file; the path itself, since short names do not
/// exist here.
CString twGetModuleLongPath();

} // namespace svgeom
