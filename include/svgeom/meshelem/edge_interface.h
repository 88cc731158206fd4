#pragma once
/// The interface through which hosts reach one edge of a mesh.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IEdge_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("1146E66A-ED5F-422C-9818-D88BE0C7F1AF");
    // TODO(SegmentOI): the edge's methods in slot order.

protected:
    ~IEdge_SV() = default;
};

} // namespace svgeom
