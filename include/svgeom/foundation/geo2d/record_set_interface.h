#pragma once
/// `IRecordSet`: a table handed to a host, read record by record. Texts are UTF-8 converted to
/// wide strings.

#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

struct IRecordSet : IUnknown
{
    static constexpr GUID kIid = MakeGuid("F934EEE0-899C-4E46-9324-A2835EA9E4A5");
    virtual HRESULT GetRecordCount(LONG* count) = 0;
    /// The number of fields in every record.
    virtual HRESULT GetFieldCount(LONG* count) = 0;
    /// The description of a field: its type code, its width and its name.
    virtual HRESULT GetFieldInfo(LONG field, LONG* type, LONG* width, BSTR* name) = 0;
    virtual HRESULT GetStringAt(LONG record, LONG field, BSTR* text) = 0;

protected:
    ~IRecordSet() = default;
};

} // namespace svgeom
