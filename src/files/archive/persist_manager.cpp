// The persistence marker of a model archive.

#include "svgeom/files/archive/persist_manager.h"

#include "svgeom/core/geom_schema.h"
#include "svgeom/files/paths/file_folders.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(PersistManager, CObject, CRuntimeClass::kVersionableSchema | 0x13)

namespace {

constexpr const char* kExternExtension = "std";
/// The object schema under which the model's hook reads when the archive named none.
constexpr ESchema kMarkerSchema = static_cast<ESchema>(19);
constexpr const char* kMarkerMisplaced = "The model file is damaged: its object part does not end at the marker";

const BYTE* MarkerBytes()
{
    return reinterpret_cast<const BYTE*>(PersistManager::kMarker);
}

/// Searches the file from its position on, keeping a marker's length of overlap between chunks.
bool SearchFile(CFile& file)
{
    const std::size_t overlap = PersistManager::kMarkerLength - 1;
    std::vector<BYTE> window;
    std::vector<BYTE> chunk(PersistManager::kSearchChunk);
    for (;;) {
        const UINT read = file.Read(chunk.data(), static_cast<UINT>(chunk.size()));
        if (read == 0) {
            return false;
        }
        window.insert(window.end(), chunk.begin(), chunk.begin() + read);
        if (PersistManager::Find(window.data(), window.size(), MarkerBytes(), PersistManager::kMarkerLength)) {
            return true;
        }
        if (window.size() > overlap) {
            window.erase(window.begin(), window.end() - static_cast<std::ptrdiff_t>(overlap));
        }
    }
}

} // namespace

void PersistManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.Write(kMarker, kMarkerLength + 1);
        ar << kFileVersion;
        return;
    }
    if (!IsStored(ar)) {
        return;
    }
    if (eGeomCurSchema == 0 && m_pModel) {
        m_pModel->BaseModel::Serialize(ar, kMarkerSchema);
    }
    BYTE marker[kMarkerLength + 1];
    ar.ReadExact(marker, sizeof marker);
    // The marker lies further on when a damaged record made the object part end early: what was
    // read is then no model of that file.
    if (std::memcmp(marker, kMarker, sizeof marker) != 0) {
        throw CArchiveException(CArchiveException::badSchema, kMarkerMisplaced);
    }
    ar >> m_uFileVersion;
}

bool PersistManager::IsStored(CArchive& ar)
{
    ar.Flush();
    CFile* file = ar.GetFile();
    if (!file) {
        return false;
    }
    const std::uint64_t position = file->GetPosition();
    const bool found = SearchFile(*file);
    file->Seek(static_cast<std::int64_t>(position), CFile::begin);
    return found;
}

const BYTE* PersistManager::Find(const BYTE* bytes, std::size_t length, const BYTE* pattern, std::size_t patternLength)
{
    if (patternLength == 0 || patternLength > length || !bytes || !pattern) {
        return nullptr;
    }
    const BYTE* end = bytes + length;
    const BYTE* found = std::search(bytes, end, pattern, pattern + patternLength);
    return found == end ? nullptr : found;
}

CString PersistManager::ConstructExternPath()
{
    return twMakeExternTempFile(kExternExtension);
}

} // namespace svgeom
