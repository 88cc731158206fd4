#pragma once
/// `MeshToBufferMap`: each triangle of a mesh to its row in a texture buffer, with the buffer whose
/// corner data begin with the texel coordinates (two 32-bit floats). A row is kept in the map's
/// pointer-sized value.

#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <unordered_map>

namespace svgeom {

class MeshBufferedBase;
class Vertex;

class MeshToBufferMap : public CMapPtrToPtr
{
public:
    /// The texel of a vertex that a cut made on a side: its coordinates, and the index of its texture
    /// point, which the caller of the cut gives it (−1 until then).
    struct TexelRecord
    {
        float uv[2] = {0.0F, 0.0F};
        std::int32_t index = -1;
    };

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
    /// The texel records of the side vertices made by cuts, where the caller of a cut finds them.
    std::unordered_map<const Vertex*, TexelRecord> m_texels;
};

} // namespace svgeom
