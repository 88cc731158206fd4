#pragma once
/// `IModelPrivate_SV`: registers the clients that a model tells of its changes.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

struct INotify;

struct IModelPrivate_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("3645FDD9-34CF-4B22-8B0B-27DE71A50003");
    /// A non-zero mask registers the client for those notifications; 0 detaches it.
    virtual HRESULT RegisterClient(INotify* client, DWORD mask) = 0;

protected:
    ~IModelPrivate_SV() = default;
};

} // namespace svgeom
