/*
 * Implements a file over memory in three forms: a vector that grows, a caller's block written in
 * place, and a read-only view. The last two keep just a pointer, so the caller's memory must
 * outlive the object. The length never exceeds the capacity, but a seek may put the position past
 * both; `Write` then has `Reserve` find room and zeroes the gap.
 */
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace svgeom {

CMemFile::CMemFile(std::vector<BYTE> bytes) : m_bytes(std::move(bytes))
{
    // Taken from `m_bytes`, because `bytes` has been moved from.
    m_capacity = m_bytes.size();
    m_length = m_bytes.size();
}

CMemFile::CMemFile(const void* data, std::size_t size)
    // The view is never written through: `Write` refuses a read-only view.
    : CMemFile(Storage::ReadOnlyView, const_cast<BYTE*>(static_cast<const BYTE*>(data)), size, size)
{}

CMemFile::CMemFile(Storage storage, BYTE* block, std::size_t length, std::size_t capacity)
    : m_storage(storage), m_block(block), m_capacity(capacity), m_length(length)
{}

// The length starts at 0: what the block already holds cannot be read.
CMemFile CMemFile::OverBlock(void* block, std::size_t capacity)
{
    return CMemFile(Storage::CallerBlock, static_cast<BYTE*>(block), 0, capacity);
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // This also keeps the subtraction below from wrapping when the position is past the end.
    if (m_position >= m_length) {
        return 0;
    }
    const std::size_t got = std::min<std::size_t>(count, m_length - m_position);
    std::memcpy(buffer, Data() + m_position, got);
    m_position += got;
    return static_cast<UINT>(got);
}

// From a capacity of 100, an `end` of 101 gives 200 and an `end` of 500 gives 500. The vector is
// resized, not just reserved, so the bytes past `m_length` may be written.
void CMemFile::Reserve(std::size_t end)
{
    if (end <= m_capacity) {
        return;
    }
    if (m_storage != Storage::Growing) {
        throw CFileException(CFileException::diskFull, ENOSPC, {}, "the memory block is full");
    }
    // Doubling keeps a long run of small writes linear.
    m_capacity = std::max(end, 2 * m_capacity);
    m_bytes.resize(m_capacity);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (m_storage == Storage::ReadOnlyView) {
        throw CFileException(CFileException::accessDenied, EBADF, {}, "the memory block is read-only");
    }
    if (count == 0) {
        return;
    }
    const std::size_t end = m_position + count;
    Reserve(end);
    BYTE* data = m_storage == Storage::Growing ? m_bytes.data() : m_block;
    // With length 4, position 10 and 2 bytes to write, bytes 4 to 9 are zeroed and the length
    // becomes 12.
    if (m_position > m_length) {
        std::fill(data + m_length, data + m_position, BYTE{0}); // a gap left by a seek reads as zeros
    }
    std::memcpy(data + m_position, buffer, count);
    m_position = end;
    m_length = std::max(m_length, end);
}

std::uint64_t CMemFile::Seek(std::int64_t offset, SeekPosition from)
{
    const std::int64_t base = from == begin     ? 0
                              : from == current ? static_cast<std::int64_t>(m_position)
                                                : static_cast<std::int64_t>(m_length);
    // With a base of 10, an offset of -10 leads to 0 and -11 throws.
    if (offset < -base) {
        throw CFileException(CFileException::badSeek, EINVAL, {}, "a seek before the start of a memory block");
    }
    m_position = static_cast<std::size_t>(base + offset);
    return m_position;
}

std::vector<BYTE> CMemFile::Detach()
{
    std::vector<BYTE> bytes;
    if (m_storage == Storage::Growing) {
        // Cuts off the spare capacity, so the caller gets exactly the content.
        m_bytes.resize(m_length);
        bytes = std::move(m_bytes);
        m_bytes.clear();
        m_capacity = 0;
    } else {
        bytes.assign(m_block, m_block + m_length);
    }
    m_length = 0;
    m_position = 0;
    return bytes;
}

} // namespace svgeom
