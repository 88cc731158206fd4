#pragma once
/// The interface through which hosts reach one edge of a mesh.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IEdge_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("1146E66A-ED5F-422C-9818-D88BE0C7F1AF");
    /// A new vertex wrapper (`IVertex`) of end 0 or 1.
    virtual HRESULT GetEndVertex(int end, IUnknown** ppVertex) = 0;
    /// A new triangle wrapper (`ISimplex`) of side 0 (the triangle in which the edge runs from end
    /// 0 to end 1) or side 1; none, with success, when the edge has no triangle there.
    virtual HRESULT GetAdjacent(int side, IUnknown** ppSimplex) = 0;
    /// −1 when triangles lie on both sides, else 0.
    virtual HRESULT IsInternal(VARIANT_BOOL* p) = 0;

protected:
    ~IEdge_SV() = default;
};

} // namespace svgeom
