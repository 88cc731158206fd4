/*
 * Adds named, typed fields to the rows of a buffer, packed one after another without padding.
 * Changing the field list recomputes the offsets and the row size, and a different row size drops
 * the rows, so fields are defined first and rows allocated after.
 */
#include "svgeom/foundation/base/buffer_ex.h"

#include <limits>

namespace svgeom {

void BufferEx::SetFieldCount(std::size_t count)
{
    m_fields.resize(count);
    LayOutFields();
}

bool BufferEx::SetFieldDefinition(std::size_t index, std::string_view name, BYTE size, std::string_view type)
{
    if (index >= m_fields.size()) {
        return false;
    }
    // The total with the new size in place of the old: fields of 4, 4 and 8 with the last
    // redefined as 2 give 10. A total over 255 would not fit the BYTE offsets, so it is refused
    // before anything changes.
    std::size_t rowSize = size;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        rowSize += i == index ? 0 : m_fields[i].size;
    }
    if (rowSize > std::numeric_limits<BYTE>::max()) {
        return false;
    }
    m_fields[index].name = name;
    m_fields[index].size = size;
    m_fields[index].type = type;
    LayOutFields();
    return true;
}

int BufferEx::FindField(std::string_view name) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const BufferField* BufferEx::GetField(std::size_t index) const
{
    return index < m_fields.size() ? &m_fields[index] : nullptr;
}

BYTE* BufferEx::GetFieldData(std::size_t row, std::size_t field)
{
    BYTE* bytes = GetRow(row);
    return bytes != nullptr && field < m_fields.size() ? bytes + m_fields[field].offset : nullptr;
}

const BYTE* BufferEx::GetFieldData(std::size_t row, std::size_t field) const
{
    const BYTE* bytes = GetRow(row);
    return bytes != nullptr && field < m_fields.size() ? bytes + m_fields[field].offset : nullptr;
}

void BufferEx::AttachData(BufferBase& rows)
{
    // Shares the rows instead of copying them; their row size comes along, while the field list
    // here stays as it is.
    CopyShallow(rows, false);
}

void BufferEx::Allocate(std::size_t count)
{
    // Attached rows may have brought another row size, so the one of the fields is set again
    // first.
    SetRowSize(FieldsSize());
    BufferBase::Allocate(count);
}

BYTE BufferEx::FieldsSize() const
{
    return m_fields.empty() ? 0 : static_cast<BYTE>(m_fields.back().offset + m_fields.back().size);
}

void BufferEx::LayOutFields()
{
    BYTE offset = 0;
    for (BufferField& field : m_fields) {
        // Sizes 4, 2 and 8 give offsets 0, 4 and 6 and a row size of 14.
        field.offset = offset;
        offset = static_cast<BYTE>(offset + field.size);
    }
    SetRowSize(FieldsSize());
}

} // namespace svgeom
