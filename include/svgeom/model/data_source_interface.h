#pragma once
/// `IDataSource`: the record set that a host attaches to a model.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

struct IDataSource : IUnknown
{
    static constexpr GUID kIid = MakeGuid("E0D6C44D-78DB-4370-89DC-78EA05BF1F03");
    virtual HRESULT GetTable(LONG unused, IUnknown** table, VARIANT_BOOL* exists) = 0;
    virtual HRESULT CreateTable(LONG unused) = 0;
    virtual HRESULT DropTable(LONG unused) = 0;

protected:
    ~IDataSource() = default;
};

} // namespace svgeom
