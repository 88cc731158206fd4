#pragma once
/// `MeshBufferedFlat`: a mesh as flat arrays for drawing. Every pair of a vertex and one of its
/// normals is a row (position, normal, then the texel and the colour when asked for), and every
/// triangle is three row indices, each corner addressing the row of the normal it uses. The rows
/// of a vertex are consecutive, in the order of the mesh's vertex list.
///
/// Row fields, four bytes each: "coordinate0" to "coordinate2", "Normal0" to "Normal2", then with
/// texture "Texel0" and "Texel1", then with shading "ColourARGB", whose bytes are blue, green, red
/// and alpha, so that as a little-endian word it reads 0xAARRGGBB.

#include "coord_buffer.h"
#include "svgeom/foundation/geo2d/mesh_buffered_base.h"

namespace svgeom {

class Mesh;
class Plane;

class MeshBufferedFlat : public MeshBufferedBase
{
public:
    MeshBufferedFlat() { Construct(); }
    MeshBufferedFlat(const MeshBufferedFlat&) = delete;
    MeshBufferedFlat& operator=(const MeshBufferedFlat&) = delete;
    ~MeshBufferedFlat() override;

    /// Attaches the field definitions to the vertex rows.
    void Construct();
    /// Defines 6 fields, 7 with shading, 8 with texture, 9 with both.
    void DefineVertexBufferFields(bool texture, bool shading);
    /// That many zeroed rows of the defined fields.
    void CreateVertexBuffer(unsigned long rows);
    bool IsShading() const { return m_fields.FindField(kColourField) >= 0; }
    bool IsTexture() const { return m_fields.FindField(kTexelField) >= 0; }
    /// Fills both buffers from the mesh, mirrored in `mirror` when given; the texel fields with
    /// `texture`, the colour field when the mesh shades. A mesh without vertices leaves the
    /// buffers as they were. A vertex without normals gets one row, with the face normal of the
    /// first triangle that uses it.
    void Copy(Mesh* mesh, bool texture, Plane* mirror);

    const CoordBuffer& GetFields() const { return m_fields; }

    static constexpr const char* kColourField = "ColourARGB";
    static constexpr const char* kTexelField = "Texel0";

private:
    CoordBuffer m_fields;
};

} // namespace svgeom
