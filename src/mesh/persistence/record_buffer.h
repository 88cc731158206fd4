#pragma once
/// Records gathered in memory and handed to an archive in large pieces, so that a block of many
/// small records costs the file a few large writes.

#include "svgeom/foundation/platform/archive.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace svgeom {

class RecordBuffer
{
public:
    /// The bytes gathered before they go to the archive; a larger record goes alone.
    static constexpr std::size_t kPieceSize = std::size_t{1} << 16;

    /// Gathers for `ar`, which must outlive the buffer.
    explicit RecordBuffer(CArchive& ar);
    RecordBuffer(const RecordBuffer&) = delete;
    RecordBuffer& operator=(const RecordBuffer&) = delete;
    /// Leaves what is gathered unwritten: `Flush` is the way to write it and see a failure.
    ~RecordBuffer() = default;

    /// Where the next record goes, with room for `count` bytes; nothing is written or cleared
    /// there. Inline, as a mesh asks it for every record.
    unsigned char* Room(std::size_t count)
    {
        if (count > m_capacity - m_used) {
            MakeRoom(count);
        }
        return m_data.get() + m_used;
    }
    /// The record begun at `Room` ends at `end`, which lies within the room asked for.
    void Commit(const unsigned char* end) { m_used = static_cast<std::size_t>(end - m_data.get()); }
    /// A 32-bit count as one record.
    void PutCount(std::uint32_t count);
    /// Writes what is gathered to the archive.
    void Flush();

private:
    /// Writes what is gathered and, for a record larger than a piece, grows to hold it.
    void MakeRoom(std::size_t count);

    CArchive& m_ar;
    std::unique_ptr<unsigned char[]> m_data;
    std::size_t m_used = 0;
    std::size_t m_capacity = kPieceSize;
};

} // namespace svgeom
