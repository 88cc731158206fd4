/*
 * Adds four colour bytes to a vertex and copies or blends them between vertices. For a blend,
 * InterpolateData packs the mixed colour into one 32-bit word, which SetDataInterpolated splits
 * into the bytes again.
 */
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/meshelem/vertex/vertex_format.h"

#include <cmath>

namespace svgeom {

namespace {

GLColor ToGLColor(const VertexDataDword& data)
{
    GLColor color;
    color.Set(data.m_color[0], data.m_color[1], data.m_color[2]);
    return color;
}

std::uint8_t MixByte(std::uint8_t a, std::uint8_t b, float t)
{
    // With a = 100, b = 200 and t = 0.25 this gives 75 + 50 = 125. A t outside 0 to 1 can leave
    // the byte range, as t = 2 gives 300, which is then clamped to 255.
    const float mixed = (1.0F - t) * a + t * b;
    return static_cast<std::uint8_t>(std::lround(std::fmax(0.0F, std::fmin(255.0F, mixed))));
}

} // namespace

void VertexDataDword::GetColor(unsigned char* r, unsigned char* g, unsigned char* b, unsigned char* a) const
{
    unsigned char* out[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i) {
        if (out[i]) {
            *out[i] = m_color[i];
        }
    }
}

void VertexDataDword::SetColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    m_color[0] = r;
    m_color[1] = g;
    m_color[2] = b;
    m_color[3] = a;
}

VertexDword::VertexDword(Vertex* v)
{
    CopyVertex(v);
}

VertexDword& VertexDword::operator=(const VertexDword& v)
{
    Vertex::operator=(v);
    VertexDataDword::operator=(v);
    return *this;
}

// Takes position, flags, normals and a clone of the extension layer from v; the colour bytes keep
// their values. A null v changes nothing.
void VertexDword::CopyVertex(Vertex* v)
{
    if (v) {
        VertexFormat colored;
        colored.SetUseColor(true);
        Replicate(*v, &colored);
    }
}

VertexDword* VertexDword::FromVertex(Vertex* v)
{
    return dynamic_cast<VertexDword*>(v);
}

void VertexDword::CopyData(Vertex* src)
{
    CopyData(this, src);
}

void VertexDword::CopyData(Vertex* dst, Vertex* src)
{
    VertexDword* to = FromVertex(dst);
    const VertexDword* from = FromVertex(src);
    if (to && from) {
        to->VertexDataDword::operator=(*from);
    }
}

std::uint32_t VertexDword::InterpolateData(const VertexDword* other, float t) const
{
    if (!other) {
        return 0;
    }
    const GLColor mixed = GLColor::Combine(ToGLColor(*this), ToGLColor(*other), t);
    BYTE r = 0;
    BYTE g = 0;
    BYTE b = 0;
    mixed.GetColor(r, g, b);
    // ToGLColor passes on three channels, so alpha is mixed on its own.
    const std::uint8_t a = MixByte(m_color[3], other->m_color[3], t);
    // Red takes the lowest byte: r = 1, g = 2, b = 3 and a = 4 give 0x04030201.
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

void VertexDword::SetDataInterpolated(const VertexDword* a, const VertexDword* b, float t)
{
    if (!a) {
        return;
    }
    // The mix is complete before a byte is written, so the target may itself be a or b.
    const std::uint32_t mixed = a->InterpolateData(b, t);
    for (int i = 0; i < 4; ++i) {
        m_color[i] = static_cast<std::uint8_t>(mixed >> (8 * i));
    }
}

} // namespace svgeom
