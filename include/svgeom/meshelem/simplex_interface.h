#pragma once
/// The interface through which hosts reach one triangle of a mesh.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct ISimplex : IUnknown
{
    static constexpr GUID kIid = MakeGuid("1DAE41AF-8AAC-4AD9-9B3C-E34BD795C71A");
    // TODO(SimplexOI): the triangle's methods in slot order.

protected:
    ~ISimplex() = default;
};

} // namespace svgeom
