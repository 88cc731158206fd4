#pragma once
/// The coloured vertex: a vertex with four colour bytes, red, green, blue and alpha. It reports
/// the run-time class of a plain vertex and has the plain archive form; its colour is kept by
/// the mesh's own blocks.

#include "vertex.h"

namespace svgeom {

struct VertexDataDword
{
    /// Red, green, blue, alpha.
    std::uint8_t m_color[4] = {0, 0, 0, 0};

    void GetColor(unsigned char* r, unsigned char* g, unsigned char* b, unsigned char* a) const;
    void SetColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
};

class VertexDword : public Vertex, public VertexDataDword
{
public:
    VertexDword() = default;
    explicit VertexDword(int rank) : Vertex(rank) {}
    VertexDword(double x, double y, double z) : Vertex(x, y, z) {}
    /// Colour 0, then `CopyVertex(v)`.
    explicit VertexDword(Vertex* v);
    VertexDword(const VertexDword& v) : Vertex(v), VertexDataDword(v) {}
    ~VertexDword() override = default;

    /// v's position and colour.
    VertexDword& operator=(const VertexDword& v);
    /// v's position, flags, normals and cloned extension layer.
    void CopyVertex(Vertex* v);
    /// The colour of src; a vertex that is not coloured gives nothing.
    void CopyData(Vertex* src);
    static void CopyData(Vertex* dst, Vertex* src);
    /// The colour mixed with other's at t, red, green and blue in the low three bytes and the
    /// mixed alpha in the top one; 0 for a null other.
    std::uint32_t InterpolateData(const VertexDword* other, float t) const;
    /// The colour becomes a's colour mixed with b's at t.
    void SetDataInterpolated(const VertexDword* a, const VertexDword* b, float t);

    /// The coloured vertex behind v, or null when v is plain.
    static VertexDword* FromVertex(Vertex* v);
};

} // namespace svgeom
