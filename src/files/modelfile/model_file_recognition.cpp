// Model: recognising model files by their extension and their marker.

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/files/paths/paths.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/file.h"

#include <algorithm>
#include <cctype>

namespace svgeom {

namespace {

/// The extension of model files whatever the host sets.
constexpr const char* kNativeExtension = "glm";

CString ToLower(CString text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

const char* Model::GetDefaultExt()
{
    return m_strDefaultExt.c_str();
}

CString Model::GetDefaultExtLowerCase()
{
    return ToLower(m_strDefaultExt);
}

bool Model::IsDefaultExtension(const CString& path)
{
    const CString extension = ToLower(twGetFileExtension(path));
    return extension == kNativeExtension || extension == GetDefaultExtLowerCase();
}

ETri Model::IsGlmFormat(const CString& path)
{
    CDiskFile file;
    // A pipe or a device is never a model file, and may never end or block the reading for ever.
    if (!file.Open(path, CFile::modeRead | CFile::modeRegularOnly)) {
        return eTriUndef;
    }
    try {
        CArchive ar(&file, CArchive::load);
        return PersistManager::IsStored(ar) ? eTriTrue : eTriFalse;
    } catch (const CFileException&) {
        return eTriUndef;
    }
}

bool Model::IsGlmFormat(const TWBlob& blob)
{
    return blob.IsValid() && blob.FindData(PersistManager::kMarker, PersistManager::kMarkerLength).has_value();
}

} // namespace svgeom
