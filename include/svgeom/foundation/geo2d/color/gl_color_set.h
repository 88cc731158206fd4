#pragma once
/// The colours of a drawn object: three entries, an alpha, the entry now in use and transparency.

#include "gl_color.h"

#include <array>

namespace svgeom {

class GLColorSet
{
public:
    /// The entries: the material's colour, the colour as the current object, the object's own.
    enum EColorSet
    {
        eColorMaterial = 0,
        eColorCurrent = 1,
        eColorOwn = 2,
    };
    static constexpr int kEntryCount = 3;

    /// Sets an entry's red, green and blue; an entry outside the three is ignored.
    void SetColor(float r, float g, float b, EColorSet entry);
    void SetColor(const GLColor& color, EColorSet entry);
    /// Copies an entry out, with the set's alpha; an entry outside the three leaves `color`.
    void GetColor(GLColor& color, EColorSet entry) const;
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float alpha) { m_fAlpha = alpha; }
    int GetCurrent() const { return m_nCurrent; }
    /// Chooses the entry in use; one outside the three is ignored.
    void SetCurrent(int entry);
    bool IsTransparent() const { return m_bTransparent; }
    void SetTransparent(bool transparent) { m_bTransparent = transparent; }
    bool operator==(const GLColorSet& other) const = default;

private:
    friend class GLWriter;
    static bool IsEntry(int entry) { return entry >= 0 && entry < kEntryCount; }

    std::array<GLColor, kEntryCount> m_colors{};
    float m_fAlpha = 1.0F;
    int m_nCurrent = 0;
    bool m_bTransparent = false;
};

} // namespace svgeom
