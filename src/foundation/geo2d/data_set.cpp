#include "svgeom/foundation/geo2d/data_set.h"

namespace svgeom {

void DataSet::SetRecordSize(int fields)
{
    if (fields < 0) {
        return;
    }
    m_fields.resize(static_cast<std::size_t>(fields));
    for (auto& record : m_records) {
        record.resize(static_cast<std::size_t>(fields));
    }
}

bool DataSet::SetFieldInfoEx(int field, int type, int flags, int width, std::string_view name)
{
    if (field < 0 || field >= GetRecordSize()) {
        return false;
    }
    m_fields[static_cast<std::size_t>(field)] = FieldInfo{type, flags, width, std::string(name)};
    return true;
}

const DataSet::FieldInfo* DataSet::GetFieldInfo(int field) const
{
    if (field < 0 || field >= GetRecordSize()) {
        return nullptr;
    }
    return &m_fields[static_cast<std::size_t>(field)];
}

int DataSet::AddRecord()
{
    m_records.emplace_back(m_fields.size());
    return GetRecordCount() - 1;
}

bool DataSet::SetStringAt(int record, int field, std::string_view text)
{
    if (!IsCell(record, field)) {
        return false;
    }
    m_records[static_cast<std::size_t>(record)][static_cast<std::size_t>(field)] = text;
    return true;
}

const std::string* DataSet::GetStringAt(int record, int field) const
{
    if (!IsCell(record, field)) {
        return nullptr;
    }
    return &m_records[static_cast<std::size_t>(record)][static_cast<std::size_t>(field)];
}

bool DataSet::IsCell(int record, int field) const
{
    return record >= 0 && record < GetRecordCount() && field >= 0 && field < GetRecordSize();
}

} // namespace svgeom
