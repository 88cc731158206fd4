#pragma once
/// A buffer of rows of one fixed size in bytes. The buffer knows its row size and stores it with
/// its rows, so that a reader can tell rows of different layouts apart.

#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace svgeom {

class PCExBase;

class BufferBase
{
public:
    BufferBase() : m_rows(std::make_shared<Rows>()) {}
    explicit BufferBase(BYTE rowSize) : BufferBase() { m_rows->rowSize = rowSize; }
    virtual ~BufferBase() = default;
    /// Copies are deep; only `CopyShallow` shares rows.
    BufferBase(const BufferBase& other) : m_rows(std::make_shared<Rows>(*other.m_rows)) {}
    BufferBase& operator=(const BufferBase& other);

    BYTE GetRowSize() const { return m_rows->rowSize; }
    /// A new row size drops the rows, whose layout it would break.
    void SetRowSize(BYTE rowSize);
    std::size_t GetCount() const { return m_rows->rowSize == 0 ? 0 : m_rows->bytes.size() / m_rows->rowSize; }
    /// Keeps the first rows; new rows are zero.
    void SetCount(std::size_t count);
    /// `count` zeroed rows in place of the old ones.
    void Allocate(std::size_t count);
    void Clear() { m_rows->bytes.clear(); }
    bool IsEmpty() const { return m_rows->bytes.empty(); }

    /// Row `i`, or null beyond the last row.
    BYTE* GetRow(std::size_t i) { return i < GetCount() ? m_rows->bytes.data() + i * m_rows->rowSize : nullptr; }
    const BYTE* GetRow(std::size_t i) const
    {
        return i < GetCount() ? m_rows->bytes.data() + i * m_rows->rowSize : nullptr;
    }
    BYTE* GetData() { return m_rows->bytes.data(); }
    const BYTE* GetData() const { return m_rows->bytes.data(); }
    std::size_t GetByteSize() const { return m_rows->bytes.size(); }

    /// Takes a copy of the source's row size and rows.
    void Copy(const BufferBase& source);
    /// With `takeOver`, the rows move here and the source keeps its row size with no rows;
    /// without it, both buffers share one set of rows from now on.
    void CopyShallow(BufferBase& source, bool takeOver);
    /// Whether the two buffers share their rows.
    bool SharesRows(const BufferBase& other) const { return m_rows == other.m_rows; }

    /// Writes or reads the rows in the current element: their count, the row size when
    /// `withRowSize`, and the bytes as base64 text. Reading with `withRowSize` takes the stored row
    /// size; without it the rows must have this buffer's row size. Rows that do not match their
    /// count and size fail the read and leave the buffer as it was.
    bool PersistXML(PCExBase& pc, bool withRowSize);

private:
    struct Rows
    {
        BYTE rowSize = 0;
        std::vector<BYTE> bytes;
    };
    bool StoreXML(PCExBase& pc, bool withRowSize) const;
    bool LoadXML(PCExBase& pc, bool withRowSize);

    std::shared_ptr<Rows> m_rows;
};

} // namespace svgeom
