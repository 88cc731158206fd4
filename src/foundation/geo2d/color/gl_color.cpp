#include "svgeom/foundation/geo2d/color/gl_color.h"

#include "svgeom/foundation/base/pcex_base.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

constexpr float kByteScale = 255.0F;

BYTE ToByte(float component)
{
    return static_cast<BYTE>(std::lround(std::clamp(component, 0.0F, 1.0F) * kByteScale));
}

bool InUnitRange(float component)
{
    return component >= 0 && component <= 1;
}

} // namespace

void GLColor::Set(BYTE r, BYTE g, BYTE b)
{
    m_r = static_cast<float>(r) / kByteScale;
    m_g = static_cast<float>(g) / kByteScale;
    m_b = static_cast<float>(b) / kByteScale;
}

void GLColor::GetColor(BYTE& r, BYTE& g, BYTE& b) const
{
    r = ToByte(m_r);
    g = ToByte(m_g);
    b = ToByte(m_b);
}

void GLColor::SetColor(float r, float g, float b)
{
    m_r = r;
    m_g = g;
    m_b = b;
}

void GLColor::SetColor(const float* rgb)
{
    if (rgb) {
        SetColor(rgb[0], rgb[1], rgb[2]);
    }
}

bool GLColor::IsValid() const
{
    return InUnitRange(m_r) && InUnitRange(m_g) && InUnitRange(m_b) && InUnitRange(m_a);
}

void GLColor::MakeValid2()
{
    for (float* component : {&m_r, &m_g, &m_b, &m_a}) {
        *component = std::isnan(*component) ? 0.0F : std::clamp(*component, 0.0F, 1.0F);
    }
}

void GLColor::Mult(float factor)
{
    m_r *= factor;
    m_g *= factor;
    m_b *= factor;
}

void GLColor::Mult3(float factor, bool clamp)
{
    Mult(factor);
    if (clamp) {
        MakeValid2();
    }
}

void GLColor::Add(const GLColor& other)
{
    m_r += other.m_r;
    m_g += other.m_g;
    m_b += other.m_b;
}

float GLColor::NormalizeMax()
{
    const float largest = std::max({m_r, m_g, m_b});
    if (largest > 0) {
        Mult(1.0F / largest);
        return largest;
    }
    return 0;
}

GLColor GLColor::Combine(const GLColor& a, const GLColor& b, float t)
{
    const float s = 1.0F - t;
    return GLColor(s * a.m_r + t * b.m_r, s * a.m_g + t * b.m_g, s * a.m_b + t * b.m_b, s * a.m_a + t * b.m_a);
}

void GLColor::PersistXML(PCExBase& pc)
{
    float rgba[4] = {m_r, m_g, m_b, m_a};
    if (pc.PersistColor("RGBA", rgba)) {
        m_r = rgba[0];
        m_g = rgba[1];
        m_b = rgba[2];
        m_a = rgba[3];
    }
}

} // namespace svgeom
