#pragma once
/// `Surface`: the carrier of a piece of surface — a profile line's patch of a lofted section, a
/// profile strip, a flat section, a stack of revolution strips, or one side of a surface of
/// revolution. It finds the carrier's texture, marks the carrier for saving and names it by a
/// number. It owns none of them.

namespace svgeom {

class CPrLine;
class CSectSOR;
class PrLineStrip;
class SectionFlat;
class StackSOR;
class TextureBase;

class Surface
{
public:
    enum ESurfaceType
    {
        eSurfaceProfileLine = 1,
        eSurfaceOther = 2,
    };
    /// The side of a surface of revolution that names none.
    static constexpr int kNoSide = -1;

    Surface() = default;
    explicit Surface(CPrLine* line) : m_pLine(line) {}
    explicit Surface(SectionFlat* flat) : m_pFlat(flat) {}
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;
    virtual ~Surface() = default;

    /// The line, and no flat section.
    void AttachSurface(CPrLine* line);
    /// The flat section, and no line.
    void AttachSurface(SectionFlat* flat);
    void AttachSurface(PrLineStrip* strip) { m_pStrip = strip; }
    void AttachSurface(StackSOR* stack) { m_pStack = stack; }
    void AttachSurface(CSectSOR* sor) { m_pSOR = sor; }
    void AttachSurface(CSectSOR* sor, int side);

    ESurfaceType GetType() const { return m_pLine ? eSurfaceProfileLine : eSurfaceOther; }
    /// −1 for a profile line; else the side when one is set; else the flat section's identifier,
    /// or −1 without one.
    int GetData() const;
    /// The carrier's texture, made on demand when create is set; null when it has none.
    TextureBase* GetTexture(bool create);
    void ReleaseTexture();
    void SetModifiedPersist(bool persist);
    void Reset() { *this = Surface(); }

    CPrLine* GetLine() const { return m_pLine; }
    PrLineStrip* GetStrip() const { return m_pStrip; }
    SectionFlat* GetFlat() const { return m_pFlat; }
    StackSOR* GetStack() const { return m_pStack; }
    CSectSOR* GetSOR() const { return m_pSOR; }
    int GetSide() const { return m_nSide; }

private:
    /// The material texture of the flat section, never made here.
    TextureBase* GetFlatTexture() const;

    CPrLine* m_pLine = nullptr;
    PrLineStrip* m_pStrip = nullptr;
    SectionFlat* m_pFlat = nullptr;
    StackSOR* m_pStack = nullptr;
    CSectSOR* m_pSOR = nullptr;
    int m_nSide = kNoSide;
};

} // namespace svgeom
