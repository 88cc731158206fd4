#pragma once
/// The styles a legacy entity is drawn with: points, and lines.
#include <cstdint>

namespace svgeom::OG {

/// How an entity's points are drawn.
class StyleBase
{
public:
    virtual ~StyleBase() = default;
    float GetPointSize() const { return m_fPointSize; }
    void SetPointSize(float size) { m_fPointSize = size; }

private:
    float m_fPointSize = 1.0F;
};

/// How an entity's lines are drawn.
class LineStyle : public StyleBase
{
public:
    float GetWidth() const { return m_fWidth; }
    void SetWidth(float width) { m_fWidth = width; }
    bool IsStipple() const { return m_bStipple; }
    void SetStipple(bool on) { m_bStipple = on; }
    std::uint16_t GetStipplePattern() const { return m_nPattern; }
    void SetStipplePattern(std::uint16_t pattern) { m_nPattern = pattern; }
    int GetStippleFactor() const { return m_nFactor; }
    void SetStippleFactor(int factor) { m_nFactor = factor; }

private:
    float m_fWidth = 1.0F;
    bool m_bStipple = false;
    std::uint16_t m_nPattern = 0xFFFF;
    int m_nFactor = 1;
};

} // namespace svgeom::OG
