#include "svgeom/foundation/base/blob/tw_blob.h"

#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/file.h"

#include <algorithm>
#include <limits>

namespace svgeom {

namespace {

constexpr const char* kTempPrefix = "svbl";
/// Reads of a file whose length the system cannot tell go in pieces of this size.
constexpr std::size_t kReadPiece = 1 << 16;
/// `CFile` moves at most this much in one call.
constexpr std::size_t kLargestTransfer = std::numeric_limits<UINT>::max();

/// Appends up to `count` bytes from the file's position; fewer at its end.
void ReadInto(CFile& file, std::vector<BYTE>& bytes, std::size_t count)
{
    while (count > 0) {
        const std::size_t piece = std::min({count, kReadPiece, kLargestTransfer});
        const std::size_t at = bytes.size();
        bytes.resize(at + piece);
        const UINT got = file.Read(bytes.data() + at, static_cast<UINT>(piece));
        bytes.resize(at + got);
        if (got == 0) {
            return;
        }
        count -= got;
    }
}

void WriteAll(CFile& file, std::span<const BYTE> bytes)
{
    while (!bytes.empty()) {
        const std::size_t piece = std::min(bytes.size(), kLargestTransfer);
        file.Write(bytes.data(), static_cast<UINT>(piece));
        bytes = bytes.subspan(piece);
    }
}

} // namespace

bool TWBlob::Read(const CString& path)
{
    return ReadNonVirt(path, 0, std::numeric_limits<std::size_t>::max());
}

bool TWBlob::ReadNonVirt(const CString& path, std::uint64_t offset, std::size_t count)
{
    try {
        // A pipe or a device has no whole content to read: it may block or never end.
        CDiskFile file(path, CFile::modeRead | CFile::modeRegularOnly);
        const std::uint64_t length = file.GetLength();
        std::vector<BYTE> bytes;
        if (length != CFile::kUnknownLength) {
            const std::uint64_t available = offset < length ? length - offset : 0;
            count = static_cast<std::size_t>(std::min<std::uint64_t>(count, available));
            bytes.reserve(count);
        }
        if (offset > 0) {
            file.Seek(static_cast<std::int64_t>(offset), CFile::begin);
        }
        ReadInto(file, bytes, count);
        m_bytes = std::move(bytes);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TWBlob::Write(const CString& path) const
{
    try {
        CDiskFile file(path, CFile::modeWrite | CFile::modeCreate);
        WriteAll(file, m_bytes);
        file.Flush();
        file.Close();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

std::optional<TempFile> TWBlob::WriteToTempFile(std::string_view extension) const
{
    std::string suffix;
    if (!extension.empty()) {
        suffix = "." + std::string(extension);
    }
    // The files of processes that were killed before they could remove theirs go first.
    TempFile::RemoveStale(kTempPrefix, suffix);
    std::optional<TempFile> file = TempFile::Create(kTempPrefix, suffix);
    if (!file || !Write(file->GetPath())) {
        return std::nullopt;
    }
    return file;
}

} // namespace svgeom
