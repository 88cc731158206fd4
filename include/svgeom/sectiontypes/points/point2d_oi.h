#pragma once
/// The stand-alone wrapper that hands a 2D point to hosts as an element with two parameters, "X"
/// and "Y". Attached to a strip's internal interface, it moves the point through the strip, which
/// saves the point's state and keeps its lines valid; a point on its own is moved directly. It
/// holds a reference on the strip that it is attached to, never on the point.

#include "svgeom/axial/elements/element_wrapper.h"

namespace svgeom {

class C2DPoint;
struct IStripIntern;

class Point2DOI : public ElementWrapper<Point2DOI>
{
    SVGEOM_DECLARE_DYNAMIC(Point2DOI)

public:
    static constexpr const char* kXName = "X";
    static constexpr const char* kYName = "Y";
    static constexpr const char* kTypeName = "2DPoint";

    /// Counted from 0: the first `QueryInterface` takes the creator's reference.
    explicit Point2DOI(C2DPoint* point) : m_pPoint(point) {}
    ~Point2DOI() override;

    /// Edits go through `strip` from now on; the wrapper adopts the caller's reference on it.
    void AttachStrip(IStripIntern* strip);
    C2DPoint* GetPoint() const { return m_pPoint; }

    /// Its `SetParam` moves the point; a move that the strip refuses changes nothing.
    using XElement = ElementOwnPart<Point2DOI>;
    IElementStd& GetElementPart() { return m_xElement; }

private:
    friend XElement;
    XElement m_xElement{this};
    C2DPoint* m_pPoint;
    IStripIntern* m_pStrip = nullptr;
};

} // namespace svgeom
