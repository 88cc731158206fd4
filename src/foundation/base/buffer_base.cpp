/*
 * Manages rows of one fixed size in a block that several buffers may share, so that a change of
 * count or row size through one shows in all its sharers.
 */
#include "svgeom/foundation/base/buffer_base.h"

#include <utility>

namespace svgeom {

BufferBase& BufferBase::operator=(const BufferBase& other)
{
    Copy(other);
    return *this;
}

void BufferBase::SetRowSize(BYTE rowSize)
{
    if (rowSize != m_rows->rowSize) {
        // The old bytes were laid out for the old row size, so a change drops them.
        m_rows->bytes.clear();
        m_rows->rowSize = rowSize;
    }
}

void BufferBase::SetCount(std::size_t count)
{
    m_rows->bytes.resize(count * m_rows->rowSize);
}

void BufferBase::Allocate(std::size_t count)
{
    // Unlike `SetCount`, which keeps the bytes that still fit, this zeroes every row.
    m_rows->bytes.assign(count * m_rows->rowSize, 0);
}

void BufferBase::Copy(const BufferBase& source)
{
    if (m_rows != source.m_rows) {
        *m_rows = *source.m_rows;
    }
}

void BufferBase::CopyShallow(BufferBase& source, bool takeOver)
{
    if (m_rows == source.m_rows) {
        return;
    }
    if (!takeOver) {
        m_rows = source.m_rows;
        return;
    }
    // The source gets an empty block of the same row size, so it stays usable and shares nothing
    // with the taker.
    auto emptied = std::make_shared<Rows>();
    emptied->rowSize = source.m_rows->rowSize;
    m_rows = std::exchange(source.m_rows, std::move(emptied));
}

} // namespace svgeom
