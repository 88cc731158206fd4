#pragma once
/// The notification sink that models tell of their changes.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

class MMC;

struct INotify : IUnknown
{
    static constexpr GUID kIid = MakeGuid("35037F50-390E-4804-803E-F903DB3145D4");
    /// Receives a modification record; its code says what changed.
    virtual HRESULT Notify(MMC* info) = 0;

protected:
    ~INotify() = default;
};

} // namespace svgeom
