#pragma once
/// A row buffer whose rows are described by named, typed fields laid out one after another.

#include "buffer_base.h"
#include "svgeom/foundation/platform/types.h"

#include <string_view>
#include <vector>

namespace svgeom {

/// One field of a row: its name, its size in bytes, the name of its type ("float", "DWORD") and
/// its offset in the row.
struct BufferField
{
    CString name;
    BYTE size = 0;
    CString type;
    BYTE offset = 0;
};

class BufferEx : public BufferBase
{
public:
    /// Keeps the first definitions; new fields are undefined (no name, no bytes).
    void SetFieldCount(std::size_t count);
    std::size_t GetFieldCount() const { return m_fields.size(); }
    /// Defines field `index`; false for an index beyond the count, or for a row that would grow
    /// beyond 255 bytes. The row size follows the fields, which drops rows of another layout.
    bool SetFieldDefinition(std::size_t index, std::string_view name, BYTE size, std::string_view type);
    /// The index of the field called `name`, or -1.
    int FindField(std::string_view name) const;
    /// The definition of field `index`, or null.
    const BufferField* GetField(std::size_t index) const;
    /// The first byte of field `field` in row `row`, or null.
    BYTE* GetFieldData(std::size_t row, std::size_t field);
    const BYTE* GetFieldData(std::size_t row, std::size_t field) const;

    /// From now on the fields describe the rows of `rows`, which this buffer shares.
    void AttachData(BufferBase& rows);
    /// `count` zeroed rows of the defined fields.
    void Allocate(std::size_t count);

private:
    /// The row size of the fields: the end of the last one.
    BYTE FieldsSize() const;
    void LayOutFields();

    std::vector<BufferField> m_fields;
};

} // namespace svgeom
