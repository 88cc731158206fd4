// Model: the archive over a file, with the model kept as it was when a load fails.

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/messages.h"

#include <exception>
#include <optional>
#include <vector>

namespace svgeom {

namespace {

/// The longest error text that a message shows.
constexpr std::size_t kMaxErrorText = 255;

// Longer texts are cut: of 300 characters the first 255 are shown.
void ShowError(const std::exception& error)
{
    AfxMessageBox(CString(error.what()).substr(0, kMaxErrorText));
}

} // namespace

// The modified flag is cleared only after a complete write. A load leaves the flag to ReadArchive
// and what it calls.
bool Model::Persist(CFile& file, int bufferSize, bool storing, PC* pc)
{
    if (!storing) {
        return ReadArchive(file, bufferSize, pc);
    }
    if (!WriteArchive(file, bufferSize, pc)) {
        return false;
    }
    SetPersistModifiedFlag(false);
    return true;
}

bool Model::Persist(CFile& file, bool storing, PC* pc)
{
    return Persist(file, CArchive::kDefaultBufferSize, storing, pc);
}

bool Model::WriteArchive(CFile& file, int bufferSize, PC* pc)
{
    try {
        CArchive ar(&file, CArchive::store, bufferSize);
        Serialize(ar, pc);
        // Closed inside the try, so that an error raised while closing fails the write as one from
        // Serialize does.
        ar.Close();
        return true;
    } catch (const CFileException& error) {
        ShowError(error);
    } catch (const CArchiveException& error) {
        ShowError(error);
    }
    return false;
}

// Loads into this model directly, so its former content is first saved to memory. When reading or
// building the geometry throws, the error is shown and that content is put back.
bool Model::ReadArchive(CFile& file, int bufferSize, PC* pc)
{
    // Read before anything else runs, because RestoreSnapshot has to put this value back.
    const bool wasModified = IsModified();
    const std::optional<std::vector<BYTE>> snapshot = TakeSnapshot();
    try {
        CArchive ar(&file, CArchive::load, bufferSize);
        Serialize(ar, pc);
        ar.Close();
        // Geometry that cannot be built fails the load like a damaged record.
        Init(true);
    } catch (const std::exception& error) {
        ShowError(error);
        RestoreSnapshot(snapshot, wasModified);
        return false;
    }
    return true;
}

std::optional<std::vector<BYTE>> Model::TakeSnapshot()
{
    // An empty vector stands for an empty model, while nullopt stands for a snapshot that failed.
    // RestoreSnapshot leaves the model empty in both cases.
    if (m_arrSections.GetSize() == 0 && m_arrItems.GetSize() == 0 && m_arrViewPoints.GetSize() == 0) {
        return std::vector<BYTE>();
    }
    try {
        CMemFile memory;
        CArchive ar(&memory, CArchive::store);
        Serialize(ar, nullptr);
        ar.Close();
        return memory.Detach();
    } catch (const std::exception&) {
        // A failed snapshot does not stop the load; it only means that a failed load cannot bring
        // the old content back.
        return std::nullopt;
    }
}

void Model::RestoreSnapshot(const std::optional<std::vector<BYTE>>& snapshot, bool wasModified)
{
    // Clears whatever the failed load had already added, before the old content is read in.
    RemoveAll();
    if (snapshot && !snapshot->empty()) {
        try {
            CMemFile memory(snapshot->data(), snapshot->size());
            CArchive ar(&memory, CArchive::load);
            Serialize(ar, nullptr);
            ar.Close();
            Init(true);
        } catch (const std::exception&) {
            // A snapshot that fails halfway leaves an empty model, not a partial one.
            RemoveAll();
        }
    }
    // Set last, so that the removal and the reload above cannot decide the final value.
    SetPersistModifiedFlag(wasModified);
}

} // namespace svgeom
