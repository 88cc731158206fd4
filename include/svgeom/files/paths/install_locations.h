#pragma once
/// Where the library and the suite are installed, as the machine's settings tell, with the
/// library's own file as the fallback.

#include "paths.h"
#include "svgeom/foundation/platform/registry.h"
#include "svgeom/foundation/platform/types.h"

#include <optional>

namespace svgeom {

/// The product version of the suite's settings keys.
inline constexpr const char* kProductVersionText = "6.0";
/// The setting names read here.
inline constexpr const char* kInstallDirValue = "InstallDir";
inline constexpr const char* kLastInstallPathValue = "LastInstallPath";
inline constexpr const char* kModelEditorValue = "ModelEditor";
/// The product whose settings name the external viewer.
inline constexpr const char* kViewerProduct = "TWViewer";
/// A setting shorter than this is taken for none.
inline constexpr std::size_t kMinPathSettingLength = 4;

/// "6.0", the product version of the settings keys.
CString GetProductVersionText();
/// The title of the library's registered file name; the base name of its file when none is registered.
CString GetModuleName();
/// "major.minor" of the library; empty when both are 0.
CString GetModuleVersionText();
/// The library's settings key: "SOFTWARE\Tarnwick\<module name>\<module version>".
CString GetModuleRegistryKey();
/// A product's settings key: "SOFTWARE\Tarnwick\<product>\6.0".
CString GetProductRegistryKey(const CString& product);
/// The product's key; none when the settings do not have it. Settings are only ever read, so
/// `readOnly` changes nothing.
std::optional<RegistryKey> OpenProductKey(const CString& product, bool readOnly);
/// The path of the library's file, computed once unless `refresh` is set.
TWPath GetModuleFilePath(bool refresh);
/// The setting "InstallDir" of the library's key, else the folder of the library's file.
CString GetInstallFolderCore();
/// The path of the library's file, or where the install folder says it is.
CString GetModulePathCore();
/// The setting "LastInstallPath" of the suite; empty when it is missing or too short.
CString GetLastInstallPath();
/// The setting "ModelEditor" of the viewer's key; empty when it is missing.
CString GetViewerPath();

} // namespace svgeom
