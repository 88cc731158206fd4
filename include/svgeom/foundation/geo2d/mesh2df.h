#pragma once
/// A texture mesh: texture points of two 32-bit floats (u, v) and triangles of three indices
/// into them. While an editable, expanded form of it exists, the mesh points to that form.

#include "mesh_buffered_base.h"

namespace svgeom {

class C2DPoint;
class Mesh2DfEx;

namespace OG {
class Mesh2D;
} // namespace OG

class Mesh2Df : public MeshBufferedBase
{
public:
    /// The bytes of one texture point.
    static constexpr BYTE kVertexRowSize = 2 * sizeof(float);

    /// No points and no triangles.
    Mesh2Df() : MeshBufferedBase(kVertexRowSize) {}
    /// Copies the buffers; the copy has no expanded form.
    Mesh2Df(const Mesh2Df& other) : MeshBufferedBase(other) {}
    Mesh2Df& operator=(const Mesh2Df& other);

    /// The texture points and triangles of a legacy texture mesh; a triangle that names a point
    /// the legacy mesh does not have is left out.
    explicit Mesh2Df(const OG::Mesh2D& legacy);
    /// Writes the texture points and triangles into the legacy texture mesh in place of its own.
    void CopyTo(OG::Mesh2D& legacy) const;
    using MeshBufferedBase::CopyTo;

    /// `count` texture points at (0, 0) in place of the old ones.
    void CreateVertexBuffer(std::size_t count) { MeshBufferedBase::CreateVertexBuffer(kVertexRowSize, count); }
    /// Point i; false, out untouched, for an index outside the buffer.
    bool GetVertex(std::size_t i, float& u, float& v) const;
    bool GetVertex(std::size_t i, C2DPoint& out) const;
    /// Sets point i (stored as floats); false for an index outside the buffer.
    bool SetVertex(std::size_t i, double u, double v);
    bool SetVertex(std::size_t i, const C2DPoint& p);
    /// Becomes the unit square: points (0, 0), (1, 0), (1, 1), (0, 1) and the counter-clockwise
    /// triangles (0, 1, 2) and (0, 2, 3).
    void CreateBasicRectangle();

    /// The expanded form that edits follow, or null; not owned.
    Mesh2DfEx* GetFreeForm() const { return m_pFreeForm; }
    void SetFreeForm(Mesh2DfEx* freeForm) { m_pFreeForm = freeForm; }

private:
    Mesh2DfEx* m_pFreeForm = nullptr;
};

} // namespace svgeom
