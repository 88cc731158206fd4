/*
 * Reads and writes mesh vertices as pairs of floats, u first and v straight after, in the vertex
 * buffer of the base class. The C2DPoint overloads go through the plain coordinate ones, so the
 * row checks sit in one place for each direction. Doubles are narrowed to float on writing.
 */
#include "svgeom/foundation/geo2d/mesh2df.h"

#include "svgeom/foundation/geo2d/c2d_point.h"

#include <cstring>

namespace svgeom {

namespace {

constexpr std::size_t kRectangleCorners = 4;
constexpr std::size_t kRectangleTriangles = 2;

} // namespace

Mesh2Df& Mesh2Df::operator=(const Mesh2Df& other)
{
    MeshBufferedBase::operator=(other);
    return *this;
}

bool Mesh2Df::GetVertex(std::size_t i, float& u, float& v) const
{
    const BYTE* row = GetVertexBuffer().GetRow(i);
    // Fails when there is no row or it is too short to hold both floats; u and v then keep their
    // old values.
    if (!row || GetVertexBuffer().GetRowSize() < kVertexRowSize) {
        return false;
    }
    std::memcpy(&u, row, sizeof(float));
    std::memcpy(&v, row + sizeof(float), sizeof(float));
    return true;
}

bool Mesh2Df::GetVertex(std::size_t i, C2DPoint& out) const
{
    float u = 0.0f;
    float v = 0.0f;
    if (!GetVertex(i, u, v)) {
        return false;
    }
    out.Set(u, v);
    return true;
}

bool Mesh2Df::SetVertex(std::size_t i, double u, double v)
{
    BYTE* row = GetVertexBuffer().GetRow(i);
    if (!row || GetVertexBuffer().GetRowSize() < kVertexRowSize) {
        return false;
    }
    const float uv[2] = {static_cast<float>(u), static_cast<float>(v)};
    std::memcpy(row, uv, sizeof uv);
    return true;
}

bool Mesh2Df::SetVertex(std::size_t i, const C2DPoint& p)
{
    return SetVertex(i, p.X(), p.Y());
}

void Mesh2Df::CreateBasicRectangle()
{
    // Both buffers must exist before they are filled, as SetVertex and SetSimplex fail on missing
    // rows. The two triangles share the diagonal from vertex 0 to vertex 2 and both run
    // counterclockwise.
    Clear();
    CreateVertexBuffer(kRectangleCorners);
    SetVertex(0, 0.0, 0.0);
    SetVertex(1, 1.0, 0.0);
    SetVertex(2, 1.0, 1.0);
    SetVertex(3, 0.0, 1.0);
    CreateSimplexBuffer(kRectangleTriangles);
    SetSimplex(0, 0, 1, 2);
    SetSimplex(1, 0, 2, 3);
}

} // namespace svgeom
