/*
 * Builds the vertex and triangle buffers of a texture mesh from legacy lists and fills such lists
 * again from the buffers. Both ways handle the points first and then the triangles, which refer to
 * points by index.
 */
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/legacy/og_mesh.h"

#include <algorithm>
#include <array>
#include <vector>

// Conversions of a texture mesh from and into the legacy texture mesh.

namespace svgeom {

Mesh2Df::Mesh2Df(const OG::Mesh2D& legacy) : MeshBufferedBase(kVertexRowSize)
{
    const std::size_t pointCount = legacy.points.size();
    CreateVertexBuffer(pointCount);
    for (std::size_t i = 0; i < pointCount; ++i) {
        SetVertex(i, legacy.points[i][0], legacy.points[i][1]);
    }
    std::vector<std::array<std::uint32_t, 3>> triangles;
    // Keeps a triangle only if all three corners name an existing point: with 4 points, (0, 2, 4)
    // is dropped. Later triangles then move up, so row numbers can differ from the legacy ones.
    std::copy_if(legacy.triangles.begin(), legacy.triangles.end(), std::back_inserter(triangles),
                 [pointCount](const std::array<std::uint32_t, 3>& t) {
                     return std::all_of(t.begin(), t.end(), [pointCount](std::uint32_t i) { return i < pointCount; });
                 });
    CreateSimplexBuffer(triangles.size());
    for (std::size_t row = 0; row < triangles.size(); ++row) {
        SetSimplex(row, triangles[row][0], triangles[row][1], triangles[row][2]);
    }
}

void Mesh2Df::CopyTo(OG::Mesh2D& legacy) const
{
    legacy.points.assign(GetVertexCount(), {0.0F, 0.0F});
    for (std::size_t i = 0; i < legacy.points.size(); ++i) {
        GetVertex(i, legacy.points[i][0], legacy.points[i][1]);
    }
    legacy.triangles.assign(GetSimplexCount(), {0U, 0U, 0U});
    for (std::size_t row = 0; row < legacy.triangles.size(); ++row) {
        // The getter fills a DWORD array, so the indices pass through this local before they enter
        // the legacy triangle.
        DWORD indices[kCornerCount] = {0, 0, 0};
        GetSimplexIndecies(row, indices);
        legacy.triangles[row] = {indices[0], indices[1], indices[2]};
    }
}

} // namespace svgeom
