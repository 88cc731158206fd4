// Install locations from the machine's settings.

#include "svgeom/files/paths/install_locations.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/files/paths/file_folders.h"
#include "svgeom/foundation/platform/module_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace svgeom {

namespace {

constexpr const char* kKeyRoot = "SOFTWARE\\Tarnwick\\";
constexpr const char* kCommonSuiteKey = "SOFTWARE\\Tarnwick\\Common\\Solvane\\";
constexpr const char* kBinFolder = "Bin/";
constexpr std::size_t kMinModulePathLength = 3;

// Versions 7 and 2 give "7.2". Two 32-bit numbers of ten digits, the dot and the terminator take
// 22 characters, within the buffer.
CString FormatVersion(unsigned major, unsigned minor)
{
    char text[32];
    std::snprintf(text, sizeof text, "%1u.%1u", major, minor);
    return text;
}

/// A path setting of at least the minimum length, else empty.
CString ReadPathSetting(const CString& key, const char* name)
{
    const std::optional<RegistryKey> opened = RegistryKey::OpenLocalMachine(key);
    const std::optional<std::string> value = opened ? opened->GetString(name) : std::nullopt;
    // A missing key, a missing value and a value that is too short all look the same to callers,
    // who test only for an empty string.
    return value && value->size() >= kMinPathSettingLength ? *value : CString();
}

bool Exists(const CString& path)
{
    // With an error code, a query that fails counts as not existing instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

CString& CachedModulePath()
{
    static CString path;
    return path;
}

} // namespace

CString GetProductVersionText()
{
    return FormatVersion(DynaModuleC::kVersionMajor, DynaModuleC::kVersionMinor);
}

// A registered name loses its folder and its last extension; without one, the library's own file
// name is cut at its first dot. So lib.so.1 gives "lib.so" when registered and "lib" otherwise.
CString GetModuleName()
{
    const CString& registered = dynaModuleGeom.GetModuleName();
    return registered.empty() ? twGetModuleBaseName() : twGetFileTitle(registered);
}

CString GetModuleVersionText()
{
    const WORD major = dynaModuleGeom.GetVersionMajor();
    const WORD minor = dynaModuleGeom.GetVersionMinor();
    // Version 0.0 stands for a version that was not set.
    return major == 0 && minor == 0 ? CString() : FormatVersion(major, minor);
}

CString GetModuleRegistryKey()
{
    return kKeyRoot + GetModuleName() + '\\' + GetModuleVersionText();
}

CString GetProductRegistryKey(const CString& product)
{
    return kKeyRoot + product + '\\' + kProductVersionText;
}

std::optional<RegistryKey> OpenProductKey(const CString& product, bool /*readOnly*/)
{
    return RegistryKey::OpenLocalMachine(GetProductRegistryKey(product));
}

// Looks the library up when asked to refresh or while nothing is cached. A failed lookup returns
// an empty path and leaves the cached one as it was.
TWPath GetModuleFilePath(bool refresh)
{
    CString& cached = CachedModulePath();
    if (!refresh && !cached.empty()) {
        return TWPath(cached);
    }
    const CString file = GetLibraryFilePath();
    if (file.empty()) {
        return {};
    }
    TWPath path;
    path.ExpandLongName(file, dynaModuleGeom.GetModuleName());
    cached = path;
    return path;
}

// The machine's setting wins over the folder of the library file. The fallback ends with a
// separator, as in "/opt/app/" for /opt/app/geo.so, but a setting is returned as stored, so
// callers must check before appending.
CString GetInstallFolderCore()
{
    const CString installDir = ReadPathSetting(GetModuleRegistryKey(), kInstallDirValue);
    if (!installDir.empty()) {
        return installDir;
    }
    CString drive;
    CString folder;
    CString name;
    twSplitPath(GetModuleFilePath(false), drive, folder, name);
    return drive + folder;
}

// Tries the library's own path, then the cached one, and takes either only if it exists. The last
// resort is composed from the install folder and the registered name without such a check.
CString GetModulePathCore()
{
    const CString own = twGetModuleLongPath();
    if (own.size() > kMinModulePathLength && Exists(own)) {
        return own;
    }
    const CString cached = GetModuleFilePath(false);
    if (Exists(cached)) {
        return cached;
    }
    const CString& registered = dynaModuleGeom.GetModuleName();
    CString folder = registered.empty() ? CString() : GetInstallFolderCore();
    if (folder.empty()) {
        return {};
    }
    if (!twIsSeparator(folder.back())) {
        folder += '/';
    }
    return folder + kBinFolder + twGetFileName(registered);
}

CString GetLastInstallPath()
{
    return ReadPathSetting(kCommonSuiteKey + GetProductVersionText(), kLastInstallPathValue);
}

// A missing key or value gives an empty string; unlike ReadPathSetting, no minimum length applies.
CString GetViewerPath()
{
    const std::optional<RegistryKey> key = OpenProductKey(kViewerProduct, true);
    const std::optional<std::string> value = key ? key->GetString(kModelEditorValue) : std::nullopt;
    return value.value_or(CString());
}

} // namespace svgeom
