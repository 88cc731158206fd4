#pragma once
/// A triangle of three 3D corners that also knows the mesh vertices it was taken from.

#include "svgeom/foundation/math/triangle3d.h"

#include <array>

namespace svgeom {

class Vertex;

class Triangle3DEx : public Triangle3D
{
public:
    const Vertex* GetVertexOf(int i) const { return m_vertices[static_cast<std::size_t>(i)]; }
    void SetVertexOf(int i, const Vertex* v) { m_vertices[static_cast<std::size_t>(i)] = v; }

private:
    std::array<const Vertex*, 3> m_vertices{};
};

} // namespace svgeom
