// Texel coordinates of a triangle's corners and sides in a texture buffer.

#include "svgeom/mesh/buffers/mesh_to_buffer_map.h"

#include "svgeom/foundation/base/z_group.h"
#include "svgeom/foundation/geo2d/mesh_buffered_base.h"

#include <cstring>

namespace svgeom {

// Leaves uv as it was when there is no buffer, its rows are too small for two floats, or the
// corner has no data.
void MeshToBufferMap::GetTexCoords(DWORD row, BYTE corner, float uv[2]) const
{
    const MeshBufferedBase* buffer = m_pTexBuffer;
    if (!buffer || buffer->GetVertexBuffer().GetRowSize() < sizeof(float[2])) {
        return;
    }
    if (const BYTE* data = buffer->GetVertexData(row, corner)) {
        std::memcpy(uv, data, 2 * sizeof(float));
    }
}

void MeshToBufferMap::GetSideTexCoords(DWORD row, BYTE side, float t, float uv[2]) const
{
    constexpr int kCorners = MeshBufferedBase::kCornerCount;
    // Zeroed first because GetTexCoords may write nothing.
    float a[2] = {0.0F, 0.0F};
    float b[2] = {0.0F, 0.0F};
    GetTexCoords(row, side, a);
    GetTexCoords(row, static_cast<BYTE>(ZGroup::Factorize(kCorners, side + 1)), b);
    for (int k = 0; k < 2; ++k) {
        // t = 0 gives the side's first corner and t = 1 its second: from (0, 0) to (1, 0.5), t =
        // 0.25 gives (0.25, 0.125).
        uv[k] = (1.0F - t) * a[k] + t * b[k];
    }
}

} // namespace svgeom
