#pragma once
/// A position on a strip: the element (index and list position), the ratio and the length along
/// it, the element's length once known, a second parameter, where on the element it lies, the
/// connector position, and the 3D point there once known.

#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

class StripPosnBase
{
public:
    /// A ratio within this of 0 or 1 lies at the element's start or end.
    static constexpr double kRatioTolerance = 1e-10;
    /// The element length before it is computed.
    static constexpr double kLengthUnknown = -1;

    StripPosnBase() = default;
    virtual ~StripPosnBase() = default;
    StripPosnBase(const StripPosnBase&) = default;
    StripPosnBase& operator=(const StripPosnBase&) = default;

    /// Back to no position: index −1, ratio and lengths 0, the element length unknown, off any
    /// element, no positions, no point.
    void Reset();
    void Copy(const StripPosnBase& other) { *this = other; }
    /// Sets the location from the ratio: at the start, at the end, or between.
    void GetLocationFromRatio();
    /// At the start of its element, which is a connector.
    bool IsAtPoint() const { return m_eLocation == CMLine::eLocnStart; }
    /// Places the record at the start of its element.
    void SetAtPoint();
    void SetPoint(double x, double y, double z);

    int m_nIndex = -1;
    POSITION m_posElem = nullptr;
    POSITION m_posConn = nullptr;
    double m_dRatio = 0;
    double m_dParam2 = 0;
    double m_dLength = 0;
    double m_dElemLength = kLengthUnknown;
    CMLine::ELocn m_eLocation = CMLine::eLocnOff;
    double m_point[3] = {0, 0, 0};
    bool m_bPointKnown = false;
};

/// A position on a strip by element index and ratio.
class StripPosn : public StripPosnBase
{
public:
    StripPosn() = default;
    StripPosn(int index, double ratio);
    /// Element `index` at `ratio`, its location set from the ratio.
    void Set(int index, double ratio);
};

} // namespace svgeom
