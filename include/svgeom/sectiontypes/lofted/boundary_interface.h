#pragma once
/// `IBoundary`, a host's view of the open boundary edges of a surface section: how many there are,
/// where they lie along the section, and whether each is capped.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IBoundary : IUnknown
{
    static constexpr GUID kIid = MakeGuid("B2999327-7E17-423D-9BC5-127D9965D9AF");
    /// Caps (`cover` non-zero) or uncovers edge `index`.
    virtual HRESULT CoverEdge(int index, VARIANT_BOOL cover) = 0;
    /// -1 when edge `index` is free and capped, else 0.
    virtual HRESULT GetCoverEdgeFlag(int index, VARIANT_BOOL* cover) = 0;
    virtual HRESULT GetEdgeCount(int* count) = 0;
    /// The position of edge `index` along the section.
    virtual HRESULT GetEdgePosition(int index, double* position) = 0;
    /// Not offered.
    virtual HRESULT GetEdge() = 0;

protected:
    ~IBoundary() = default;
};

} // namespace svgeom
