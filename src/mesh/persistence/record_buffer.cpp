#include "record_buffer.h"

#include <cstring>

namespace svgeom {

// Left uninitialised: every byte up to the used count is written before it is read.
RecordBuffer::RecordBuffer(CArchive& ar) : m_ar(ar), m_data(std::make_unique_for_overwrite<unsigned char[]>(kPieceSize))
{}

void RecordBuffer::PutCount(std::uint32_t count)
{
    unsigned char* out = Room(sizeof count);
    std::memcpy(out, &count, sizeof count);
    Commit(out + sizeof count);
}

void RecordBuffer::Flush()
{
    const std::size_t used = m_used;
    m_used = 0;
    m_ar.Write(m_data.get(), used);
}

void RecordBuffer::MakeRoom(std::size_t count)
{
    Flush();
    if (count > m_capacity) {
        m_data = std::make_unique_for_overwrite<unsigned char[]>(count);
        m_capacity = count;
    }
}

} // namespace svgeom
