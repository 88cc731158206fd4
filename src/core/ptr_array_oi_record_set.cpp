#include "svgeom/core/ptr_array_oi.h"
#include "svgeom/foundation/platform/status.h"

namespace svgeom {

// The table side of the pointer-array wrapper: its records read through `IRecordSet`.

HRESULT PtrArrayOI::XRecordSet::GetRecordCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetRecordCount();
    return status::kOk;
}

HRESULT PtrArrayOI::XRecordSet::GetFieldCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetRecordSize();
    return status::kOk;
}

HRESULT PtrArrayOI::XRecordSet::GetFieldInfo(LONG field, LONG* type, LONG* width, BSTR* name)
{
    if (!type || !width || !name) {
        return status::kBadArgument;
    }
    const FieldInfo* info = m_pOwner->DataSet::GetFieldInfo(field);
    if (!info) {
        return status::kBadIndex;
    }
    *type = info->type;
    *width = info->width;
    *name = BstrFromUtf8(info->name);
    return status::kOk;
}

HRESULT PtrArrayOI::XRecordSet::GetStringAt(LONG record, LONG field, BSTR* text)
{
    if (!text) {
        return status::kBadArgument;
    }
    const std::string* value = m_pOwner->DataSet::GetStringAt(record, field);
    if (!value) {
        return status::kBadIndex;
    }
    *text = BstrFromUtf8(*value);
    return status::kOk;
}

} // namespace svgeom
