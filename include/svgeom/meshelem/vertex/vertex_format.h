#pragma once
/// Which data the vertices of a mesh carry: the three coordinates, and a colour when extended.

#include <cstdint>

namespace svgeom {

namespace OG {
class VertexFormat;
} // namespace OG

class VertexFormat
{
public:
    enum EVertexDataType : std::int32_t
    {
        eDataX = 0,
        eDataY = 1,
        eDataZ = 2,
        eDataColor = 3,  ///< a 32-bit colour
        eDataLegacy = 4, ///< a legacy type that this library does not carry
    };
    static constexpr int kMaxTypes = 4;
    /// The count of a plain format: the three coordinates.
    static constexpr std::uint8_t kPlainCount = 3;

    /// The plain format {x, y, z}.
    VertexFormat() { Construct(); }
    /// The legacy format's types in order, the legacy type left out, at most four kept.
    explicit VertexFormat(const OG::VertexFormat& f);
    void Construct();
    void Copy(const VertexFormat& f);
    /// Same count and the same types in the same order.
    bool IsSame(const VertexFormat& f) const;
    bool operator==(const VertexFormat& f) const { return IsSame(f); }
    /// The index of t among the types in use, −1 when absent.
    short FindData(EVertexDataType t) const;
    bool IsColor() const { return FindData(eDataColor) >= 0; }
    /// More than the three coordinates.
    bool IsExtended() const { return m_btCount > kPlainCount; }
    /// Slot 3 holds the colour with count 4 when on; off, the count goes back to 3.
    void SetUseColor(bool on);
    int GetCount() const { return m_btCount; }
    EVertexDataType GetType(int i) const { return m_type[i]; }

private:
    EVertexDataType m_type[kMaxTypes] = {eDataX, eDataY, eDataZ, eDataX};
    std::uint8_t m_btCount = kPlainCount;
};

} // namespace svgeom
