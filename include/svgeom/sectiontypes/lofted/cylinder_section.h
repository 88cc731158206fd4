#pragma once
/// `CCylindSect`, a lofted section whose default geometry is one radial arc, a half circle of the
/// default radius, swept along an axis of length 10. It keeps a second size beside the radius and
/// otherwise behaves as a lofted section in every respect.

#include "c3d_section.h"

namespace svgeom {

class CCylindSect : public C3DSection
{
    SVGEOM_DECLARE_SERIAL(CCylindSect)

public:
    static constexpr double kDefaultSize2 = 10.0;
    /// The axis of the default geometry runs from 0 over this length in one interval.
    static constexpr double kAxisLength = 10.0;
    /// Sizes and lengths below this make the section invalid.
    static constexpr double kMinSize = 1e-10;

    CCylindSect();
    CCylindSect(double radius, double size2);
    ~CCylindSect() override;

    using C3DSection::Serialize;

    /// The lofted section's record, then the second size.
    void Serialize(CArchive& ar) override;
    /// Both sizes and the axis length are at least `kMinSize`.
    bool IsValid() const override;
    /// One radial arc of the default radius from (r, 0) to (−r, 0) over the axis 0 to 10.
    int InitDefaultGeometry() override;

    double GetSize2() const { return m_dSize2; }

private:
    double m_dSize2 = kDefaultSize2;
};

} // namespace svgeom
