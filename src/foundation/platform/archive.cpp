/*
 * Moves raw bytes, counts, flags and GUIDs between a caller and a CFile through one buffer, in a
 * direction fixed at construction. While storing, the first m_bufferPos bytes wait to be written;
 * while loading, the bytes from m_bufferPos up to m_bufferEnd have left the file but not yet
 * reached the caller. WriteThrough and Read check the mode and the file before they touch that
 * buffer, and turn to the file when it cannot serve a request. Errors found here leave through
 * Fail as a CArchiveException.
 */
#include "svgeom/foundation/platform/archive.h"

#include "svgeom/foundation/platform/file.h"

#include "archive_store_index.h"

#include <algorithm>
#include <limits>

namespace svgeom {

namespace {

// The buffer size changes no byte of the archive, so extreme requests are brought into a range
// that keeps small files cheap and large blocks from being buffered twice.
constexpr std::size_t kMinBufferSize = 64;
constexpr std::size_t kMaxBufferSize = std::size_t{1} << 20;
// The largest piece handed to the file in one call.
constexpr std::size_t kMaxFileChunk = std::size_t{1} << 30;

// Marks a count that did not fit the short form; a 32-bit count follows it.
constexpr WORD kCountEscape = 0xFFFF;

std::size_t BufferSizeFor(int requested)
{
    // Zero and negative requests become 0 first, so they end at 64 bytes instead of wrapping to a
    // huge unsigned size; 4096 stays 4096.
    return std::clamp<std::size_t>(requested > 0 ? static_cast<std::size_t>(requested) : 0, kMinBufferSize,
                                   kMaxBufferSize);
}

} // namespace

CArchive::CArchive(CFile* file, Mode mode, int bufferSize)
    : m_file(file), m_mode(mode), m_buffer(BufferSizeFor(bufferSize))
{
    if (m_mode == load) {
        m_loadTable.emplace_back(); // index 0 stands for null
    } else {
        m_storeIndex = std::make_unique<ArchiveStoreIndex>();
    }
}

CArchive::~CArchive()
{
    // Only a storing archive has something to save. A loading one is not rewound here, so the file
    // stays behind the buffered bytes unless Flush or Close ran first.
    if (m_file && m_mode == store) {
        try {
            FlushStore();
        } catch (const std::exception&) {
            // A destructor cannot report; `Close` is the way to see a failed write.
        }
    }
}

// Flush runs before Abort, because Abort forgets both the file and the buffered bytes. A second
// call finds no file and writes nothing.
void CArchive::Close()
{
    if (m_file) {
        Flush();
    }
    Abort();
}

// Detaches from the file without writing what is still buffered; the file itself is neither closed
// nor moved.
void CArchive::Abort()
{
    m_file = nullptr;
    m_bufferPos = 0;
    m_bufferEnd = 0;
    // Without a buffer every later value takes the checked way and is refused.
    m_buffer.clear();
    m_buffer.shrink_to_fit();
}

void CArchive::Flush()
{
    if (!m_file) {
        return;
    }
    if (m_mode == store) {
        FlushStore();
        return;
    }
    // The file is ahead of the caller by the unread bytes. With 100 bytes buffered and 30
    // consumed, the seek is -70, and the file then stands where the caller stopped reading.
    const std::size_t unread = m_bufferEnd - m_bufferPos;
    if (unread > 0) {
        m_file->Seek(-static_cast<std::int64_t>(unread), CFile::current);
    }
    m_bufferPos = 0;
    m_bufferEnd = 0;
}

void CArchive::FlushStore()
{
    if (m_bufferPos == 0) {
        return;
    }
    const std::size_t count = m_bufferPos;
    m_bufferPos = 0; // a failed write is not written again by the destructor
    m_file->Write(m_buffer.data(), static_cast<UINT>(count));
}

// The mode is tested first, so a write to a closed loading archive reports readOnly, not the
// closed state.
void CArchive::RequireStoring() const
{
    if (m_mode != store) {
        Fail(CArchiveException::readOnly, "a value was written to an archive that is loading");
    }
    if (!m_file) {
        Fail(CArchiveException::genericException, "the archive is closed");
    }
}

void CArchive::RequireLoading() const
{
    if (m_mode != load) {
        Fail(CArchiveException::writeOnly, "a value was read from an archive that is storing");
    }
    if (!m_file) {
        Fail(CArchiveException::genericException, "the archive is closed");
    }
}

void CArchive::Fail(CArchiveException::Cause cause, const std::string& what) const
{
    std::string message = "archive: " + what;
    // After Close or Abort there is no file to ask, so the message then carries no path.
    if (m_file && !m_file->GetFilePath().empty()) {
        message += " (" + m_file->GetFilePath() + ")";
    }
    throw CArchiveException(cause, std::move(message));
}

// Takes one of three ways: the block fits behind the waiting bytes, it fits once those are
// flushed, or it goes directly to the file. A block is never split between buffer and file.
void CArchive::WriteThrough(const void* buffer, std::size_t count)
{
    RequireStoring();
    if (count == 0) {
        return; // an empty block may come with a null pointer
    }
    const auto* bytes = static_cast<const BYTE*>(buffer);
    if (m_bufferPos + count <= m_buffer.size()) {
        std::memcpy(m_buffer.data() + m_bufferPos, bytes, count);
        m_bufferPos += count;
        return;
    }
    // Earlier bytes must reach the file before this block does, or the archive would be out of
    // order.
    FlushStore();
    if (count < m_buffer.size()) {
        std::memcpy(m_buffer.data(), bytes, count);
        m_bufferPos = count;
        return;
    }
    while (count > 0) {
        // Limiting each piece to 1 GiB keeps the cast to UINT from cutting off high bits.
        const std::size_t piece = std::min(count, kMaxFileChunk);
        m_file->Write(bytes, static_cast<UINT>(piece));
        bytes += piece;
        count -= piece;
    }
}

// Shifts the unread bytes to the front and reads behind them until `needed` bytes are there or the
// file ends. `needed` must not exceed the buffer size. The result counts the kept bytes too and
// can be smaller or larger than `needed`.
std::size_t CArchive::FillFromFile(std::size_t needed)
{
    const std::size_t kept = m_bufferEnd - m_bufferPos;
    if (kept > 0 && m_bufferPos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_bufferPos, kept);
    }
    m_bufferPos = 0;
    m_bufferEnd = kept;
    while (m_bufferEnd < needed) {
        const UINT got = m_file->Read(m_buffer.data() + m_bufferEnd, static_cast<UINT>(m_buffer.size() - m_bufferEnd));
        if (got == 0) {
            break;
        }
        m_bufferEnd += got;
    }
    return m_bufferEnd;
}

// Returns fewer bytes than asked when the file ends, where ReadExact throws. With a 64-byte
// buffer, 10 bytes unread and a count of 30, it copies 10, refills, copies 20 more and leaves
// m_bufferPos at 20.
UINT CArchive::Read(void* buffer, UINT count)
{
    RequireLoading();
    if (count == 0) {
        return 0; // an empty block may come with a null pointer
    }
    auto* bytes = static_cast<BYTE*>(buffer);
    std::size_t done = std::min<std::size_t>(count, m_bufferEnd - m_bufferPos);
    std::memcpy(bytes, m_buffer.data() + m_bufferPos, done);
    m_bufferPos += done;
    std::size_t rest = count - done;
    // A rest above zero means the buffer has been drained, so reading past it directly skips no
    // bytes.
    if (rest >= m_buffer.size()) {
        // Large reads go straight into the caller's memory.
        while (rest > 0) {
            const UINT got = m_file->Read(bytes + done, static_cast<UINT>(std::min(rest, kMaxFileChunk)));
            if (got == 0) {
                break;
            }
            done += got;
            rest -= got;
        }
    } else if (rest > 0) {
        const std::size_t available = std::min(FillFromFile(rest), rest);
        std::memcpy(bytes + done, m_buffer.data(), available);
        // The refill put the new data at offset 0, so the position equals the number of bytes just
        // copied.
        m_bufferPos = available;
        done += available;
    }
    return static_cast<UINT>(done);
}

// Turns a short read into an endOfFile failure; the bytes that did arrive are already in the
// caller's memory by then.
void CArchive::ReadExact(void* buffer, std::size_t count)
{
    auto* bytes = static_cast<BYTE*>(buffer);
    while (count > 0) {
        const UINT piece = static_cast<UINT>(std::min(count, kMaxFileChunk));
        if (Read(bytes, piece) != piece) {
            Fail(CArchiveException::endOfFile, "the data ends early");
        }
        bytes += piece;
        count -= piece;
    }
}

std::uint64_t CArchive::GetBytesLeft() const
{
    RequireLoading();
    const std::uint64_t length = m_file->GetLength();
    // A file that cannot tell its length counts as endless, so checks against the bytes left pass
    // and the reads themselves must find the end.
    if (length == CFile::kUnknownLength) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    const std::uint64_t position = m_file->GetPosition();
    // A position past the end gives 0 rather than a wrapped unsigned difference.
    const std::uint64_t inFile = length > position ? length - position : 0;
    // The file position already lies behind the buffered bytes, so they are added back.
    return inFile + (m_bufferEnd - m_bufferPos);
}

bool CArchive::HasBytesLeft(std::uint64_t count) const
{
    RequireLoading();
    // The buffer is asked first, which spares the file two queries when it already holds enough.
    return count <= static_cast<std::uint64_t>(m_bufferEnd - m_bufferPos) || count <= GetBytesLeft();
}

CArchive& CArchive::operator>>(bool& value)
{
    BYTE byte = 0;
    Get(byte);
    // Every nonzero byte reads as true, not just 1.
    value = byte != 0;
    return *this;
}

// The parts go out one by one in the order in which the reading operator takes them back; both
// must change together.
CArchive& CArchive::operator<<(const GUID& id)
{
    Put(id.data1);
    Put(id.data2);
    Put(id.data3);
    Write(id.data4, sizeof(id.data4));
    return *this;
}

CArchive& CArchive::operator>>(GUID& id)
{
    Get(id.data1);
    Get(id.data2);
    Get(id.data3);
    ReadExact(id.data4, sizeof(id.data4));
    return *this;
}

// Counts up to 65534 take two bytes. 65535 equals the escape, so it is written as 0xFFFF followed
// by the 32-bit value 65535, six bytes in all.
void CArchive::WriteCount(std::size_t count)
{
    if (count < kCountEscape) {
        Put(static_cast<WORD>(count));
        return;
    }
    // Tested before the escape is put, so a refused count leaves nothing half written.
    if (count > std::numeric_limits<DWORD>::max()) {
        Fail(CArchiveException::badCount, "a count beyond 32 bits cannot be stored");
    }
    Put(kCountEscape);
    Put(static_cast<DWORD>(count));
}

// Has to follow the same threshold as WriteCount, or sizes computed ahead would differ from what
// is written.
std::size_t CArchive::CountStorageSize(std::size_t count)
{
    return count < kCountEscape ? sizeof(WORD) : sizeof(WORD) + sizeof(DWORD);
}

std::size_t CArchive::ReadCount()
{
    WORD word = 0;
    Get(word);
    if (word != kCountEscape) {
        return word;
    }
    DWORD count = 0;
    Get(count);
    return count;
}

// Checks a count before the caller sizes anything by it. With 4000 bytes left and elements of at
// least 8 bytes, 500 is the largest count accepted.
std::size_t CArchive::ReadCountBounded(std::size_t minElementSize, std::size_t maxCount)
{
    const std::size_t count = ReadCount();
    if (count > maxCount) {
        Fail(CArchiveException::badCount,
             "a count of " + std::to_string(count) + " exceeds its limit of " + std::to_string(maxCount));
    }
    const std::uint64_t left = GetBytesLeft();
    // An element size of 0 is taken as 1, which avoids a division by zero.
    const std::uint64_t elementSize = std::max<std::size_t>(minElementSize, 1);
    // Dividing the bytes left, instead of multiplying the count, cannot overflow.
    if (count > left / elementSize) {
        Fail(CArchiveException::badCount,
             "a count of " + std::to_string(count) + " exceeds the " + std::to_string(left) + " bytes left");
    }
    return count;
}

} // namespace svgeom
