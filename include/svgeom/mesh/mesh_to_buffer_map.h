#pragma once
/// `MeshToBufferMap`: each triangle of a mesh to its row in a texture buffer, with the buffer whose
/// corner data begin with the texel coordinates (two 32-bit floats). A row is kept in the map's
/// pointer-sized value.

#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>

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

    /// Enters s with its row.
    void SetRow(const void* s, DWORD row) { (*this)[s] = reinterpret_cast<void*>(static_cast<std::uintptr_t>(row)); }
    /// The row of s; false, row untouched, when s is not mapped.
    bool FindRow(const void* s, DWORD& row) const
    {
        const auto found = find(s);
        if (found == end()) {
            return false;
        }
        row = static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(found->second));
        return true;
    }

    /// The texture buffer; not owned, set by the map's user.
    MeshBufferedBase* m_pTexBuffer = nullptr;
};

} // namespace svgeom
