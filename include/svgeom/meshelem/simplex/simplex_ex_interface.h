#pragma once
/// The interface through which hosts walk from one triangle of a mesh to its edges and neighbours,
/// while the mesh keeps its topological layer.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct ISimplexEx_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("FADE8D9C-6F7E-4151-9811-CB7E49F2A2C4");
    /// The edge on side 0..2 as `IEdge_SV`.
    virtual HRESULT GetEdge(int side, IUnknown** ppEdge) = 0;
    /// The triangle across side 0..2 as `ISimplexEx_SV`; null across a border side.
    virtual HRESULT GetAdjacent(int side, IUnknown** ppNeighbour) = 0;
    /// −1 when all three sides have a neighbour, else 0.
    virtual HRESULT IsInternal(VARIANT_BOOL* p) = 0;

protected:
    ~ISimplexEx_SV() = default;
};

} // namespace svgeom
