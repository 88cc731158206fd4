#pragma once
/// `ISurfacePointSV`: a point on a section's surface as the host reads it.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct ISurfacePointSV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("27FB24BD-383D-41B9-8871-29684914624D");

    /// The stored position, in the section's frame for an attached point.
    virtual HRESULT GetPoint(double* xyz) = 0;
    /// The `IItem` of the point's object; null and 0 without one or for a null out.
    virtual HRESULT GetItem(IUnknown** item) = 0;
    /// The averaged surface normal at the point; nothing for a null out.
    virtual HRESULT GetNormal(double* xyz) = 0;

protected:
    ~ISurfacePointSV() = default;
};

} // namespace svgeom
