// The folders and temporary files that model files use.

#include "svgeom/files/paths/file_folders.h"

#include "svgeom/files/paths/paths.h"
#include "svgeom/foundation/platform/folders.h"
#include "svgeom/foundation/platform/module_file.h"
#include "svgeom/foundation/platform/temp_file.h"

namespace svgeom {

CString twGetTempFolder()
{
    return GetTempFolder();
}

CString twMakeExternTempFile(const char* extension)
{
    CString suffix = extension && *extension ? CString(extension) : CString(kExternTempExtension);
    if (suffix[0] != '.') {
        suffix.insert(0, 1, '.');
    }
    // The files of saves and loads that were killed before they could remove theirs go first.
    TempFile::RemoveStale(kExternTempPrefix, suffix);
    std::optional<TempFile> file = TempFile::Create(kExternTempPrefix, suffix);
    return file ? file->Release() : CString();
}

CString twGetUserDataFolder(bool create)
{
    CString folder = GetUserDataFolder();
    if (folder.empty()) {
        return {};
    }
    if (!twIsSeparator(folder.back())) {
        folder += '/';
    }
    folder += kMakerFolderName;
    if (create) {
        twCreateFolderChain(folder);
    }
    return folder;
}

CString twGetDebugModelsFolder(bool create)
{
    const CString maker = twGetUserDataFolder(false);
    if (maker.empty()) {
        return {};
    }
    const CString folder = maker + '/' + kDebugModelsFolder + '/';
    if (create) {
        // The dumps show the user's data: the folders are for the user alone.
        twCreateFolderChain(folder, FolderAccess::kPrivate);
    }
    return folder;
}

CString twGetModuleBaseName()
{
    const CString name = twGetFileName(GetLibraryFilePath());
    return name.substr(0, name.find('.'));
}

CString twGetModuleLongPath()
{
    return twGetLongPathName(GetLibraryFilePath());
}

} // namespace svgeom
