#pragma once
/// `IMeshPointSV`: a point on a mesh as the host reads it.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

struct IMeshPointSV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("3C12B226-7976-4A3D-99DA-D38C1CDF2FF8");

    /// The three coordinates of the point.
    virtual HRESULT GetPoint(double* out) = 0;
    /// 1 inside the triangle, 2 on a side, 3 at a corner, 4 and 5 for the math library's places 5
    /// and 6, 0 for any other place; nothing is written for a null out.
    virtual HRESULT GetLocation(LONG* out) = 0;
    /// The side or corner number; nothing is written for a null out.
    virtual HRESULT GetIndex(LONG* out) = 0;
    /// The triangle's position in the mesh's list; `status::kUnexpected` without a triangle.
    virtual HRESULT GetSimplex(POSITION* out) = 0;

protected:
    ~IMeshPointSV() = default;
};

} // namespace svgeom
