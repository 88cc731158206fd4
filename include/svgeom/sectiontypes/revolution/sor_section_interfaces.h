#pragma once
/// `IStripModifIntern`: the profile edits of a surface-of-revolution section, under the one id that
/// it shares with `IStripModif`. `FindStack` is an ordinary member call that answers a position.

#include "svgeom/axial/profile/profile_strip_interfaces.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

class C2DPoint;
class CMLine;
class Elemt;

struct IStripModifIntern : IUnknown
{
    static constexpr GUID kIid = IStripModif::kIid;
    /// Breaks the profile line at the point and rebuilds the mesh.
    virtual HRESULT Break(CMLine* line, C2DPoint& at) = 0;
    /// Deletes a profile line or point, or an element or connector of the strip.
    virtual HRESULT Delete(Elemt* element) = 0;
    virtual HRESULT Replace(Elemt* old, Elemt* line) = 0;
    /// The position of the element whose line is `line`; null when none is.
    virtual POSITION FindStack(CMLine* line) = 0;
    /// Closes the profile, reversing it first when asked.
    virtual HRESULT CloseLoop(bool reverse) = 0;

protected:
    ~IStripModifIntern() = default;
};

} // namespace svgeom
