#pragma once
/// `MeshToBufferMap`: each triangle of a mesh to its row in a texture buffer, with the buffer whose
/// corner data begin with the texel coordinates (two 32-bit floats). A row is kept in the map's
/// pointer-sized value.

#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class MeshBufferedBase;

class MeshToBufferMap : public CMapPtrToPtr
{
public:
    MeshToBufferMap() = default;
    /// Releases the map only.
    ~MeshToBufferMap() = default;

    /// The texel of a corner of a row; uv is left as it was when the buffer has no such corner.
    void GetTexCoords(DWORD row, BYTE corner, float uv[2]) const;
    /// The texel at fraction t along side `side` of a row, from corner `side` to the next one.
    void GetSideTexCoords(DWORD row, BYTE side, float t, float uv[2]) const;

    /// The texture buffer; not owned, set by the map's user.
    MeshBufferedBase* m_pTexBuffer = nullptr;
};

} // namespace svgeom
