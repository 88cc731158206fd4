#pragma once
/// An RGBA colour of four floats, nominally in [0, 1]; alpha defaults to 1.

#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class PCExBase;

class GLColor
{
public:
    /// The light grey that a colour has until it is set.
    static constexpr float kDefaultGrey = 0.7F;

    GLColor() = default;
    GLColor(float r, float g, float b, float a = 1.0F) : m_r(r), m_g(g), m_b(b), m_a(a) {}
    /// A colour marked unset, for which `IsValid` is false.
    static GLColor Invalid() { return GLColor(-1, -1, -1, -1); }

    float R() const { return m_r; }
    float G() const { return m_g; }
    float B() const { return m_b; }
    float A() const { return m_a; }
    void SetAlpha(float a) { m_a = a; }

    /// Sets red, green and blue from bytes (0 to 255); alpha stays.
    void Set(BYTE r, BYTE g, BYTE b);
    /// Red, green and blue as bytes, rounded and clamped.
    void GetColor(BYTE& r, BYTE& g, BYTE& b) const;
    void SetColor(float r, float g, float b);
    /// Red, green and blue from the first three floats.
    void SetColor(const float* rgb);

    /// Every component, alpha included, in [0, 1].
    bool IsValid() const;
    /// Clamps every component into [0, 1].
    void MakeValid2();
    /// Scales red, green and blue; alpha stays.
    void Mult(float factor);
    /// Scales red, green and blue, then with `clamp` makes the colour valid.
    void Mult3(float factor, bool clamp);
    /// Adds red, green and blue of `other`; alpha stays.
    void Add(const GLColor& other);
    /// Divides red, green and blue by the largest of them and answers it; 0 leaves the colour.
    float NormalizeMax();
    GLColor& operator*=(float factor)
    {
        Mult(factor);
        return *this;
    }
    GLColor& operator+=(const GLColor& other)
    {
        Add(other);
        return *this;
    }
    bool operator==(const GLColor& other) const = default;

    /// (1 − t)·a + t·b, component by component, alpha included.
    static GLColor Combine(const GLColor& a, const GLColor& b, float t);

    /// Writes or reads the four components as one value of the current element.
    void PersistXML(PCExBase& pc);

private:
    float m_r = kDefaultGrey;
    float m_g = kDefaultGrey;
    float m_b = kDefaultGrey;
    float m_a = 1.0F;
};

} // namespace svgeom
