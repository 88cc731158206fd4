// Model: model files in a caller's memory block and in a stream.

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/platform/stream.h"

#include <vector>

namespace svgeom {

namespace {

/// The archive buffer of the stream form.
constexpr int kStreamBufferSize = 514;

} // namespace

bool Model::Persist(void* block, std::size_t size, bool storing)
{
    if (!block) {
        return false;
    }
    if (storing) {
        CMemFile file = CMemFile::OverBlock(block, size);
        return Persist(file, static_cast<int>(std::min<std::size_t>(size, INT32_MAX)), storing, nullptr);
    }
    CMemFile file(block, size);
    return Persist(file, static_cast<int>(std::min<std::size_t>(size, INT32_MAX)), storing, nullptr);
}

bool Model::Persist(IStream* stream, bool storing)
{
    if (!stream) {
        return false;
    }
    if (storing) {
        // The archive grows its block as it is written, so that no estimate can fall short.
        CMemFile file;
        if (!WriteArchive(file, kStreamBufferSize, nullptr)) {
            return false;
        }
        const std::vector<BYTE> bytes = file.Detach();
        ULONG written = 0;
        if (!status::Succeeded(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written)) ||
            written != bytes.size()) {
            return false;
        }
        SetPersistModifiedFlag(false);
        return true;
    }
    STATSTG stat;
    if (!status::Succeeded(stream->Stat(&stat, STATFLAG_NONAME))) {
        return false;
    }
    std::vector<BYTE> bytes(static_cast<std::size_t>(stat.cbSize & 0xFFFFFFFFu));
    ULONG read = 0;
    if (!status::Succeeded(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) ||
        read != bytes.size()) {
        return false;
    }
    CMemFile file(bytes.data(), bytes.size());
    return Persist(file, kStreamBufferSize, storing, nullptr);
}

} // namespace svgeom
