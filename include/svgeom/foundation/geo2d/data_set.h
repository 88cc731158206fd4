#pragma once
/// `DataSet`, a small table: a fixed number of described fields per record, and records that hold
/// one text value for each field.

#include <string>
#include <string_view>
#include <vector>

namespace svgeom {

class DataSet
{
public:
    /// The type code of a text field.
    static constexpr int kFieldTypeString = 5;

    struct FieldInfo
    {
        int type = 0;
        int flags = 0;
        /// The room a value takes, in bytes.
        int width = 0;
        std::string name;
    };

    DataSet() = default;
    virtual ~DataSet() = default;

    /// Makes every record `fields` wide; fields added are undescribed and their values empty.
    /// Negative counts are ignored.
    void SetRecordSize(int fields);
    int GetRecordSize() const { return static_cast<int>(m_fields.size()); }
    /// Describes field `field`; false for a field outside the record.
    bool SetFieldInfoEx(int field, int type, int flags, int width, std::string_view name);
    /// The description of field `field`, null outside the record.
    const FieldInfo* GetFieldInfo(int field) const;

    /// Appends a record of empty values and answers its index.
    int AddRecord();
    int GetRecordCount() const { return static_cast<int>(m_records.size()); }
    /// False for a record or field out of range.
    bool SetStringAt(int record, int field, std::string_view text);
    /// The value, null for a record or field out of range.
    const std::string* GetStringAt(int record, int field) const;

private:
    bool IsCell(int record, int field) const;

    std::vector<FieldInfo> m_fields;
    std::vector<std::vector<std::string>> m_records;
};

} // namespace svgeom
