#pragma once
/// The stand-alone wrapper that hands a 2D strip of lines and arcs to hosts as an element: the
/// coordinates of its connectors, "X<i>" and "Y<i>" in connector order, then the curvature of its
/// lines, "K<i>" in line order. Setting a coordinate moves the connector; setting a curvature is
/// taken only by an arc that can have it.

#include "svgeom/axial/elements/element_wrapper.h"

#include <memory>

namespace svgeom {

class MLineStrip;

class MLineStripOI : public ElementWrapper<MLineStripOI>
{
    SVGEOM_DECLARE_DYNAMIC(MLineStripOI)

public:
    static constexpr const char* kTypeName = "MLineStrip";

    /// Counted from 0: the first `QueryInterface` takes the creator's reference. With `create` the
    /// wrapper makes a new empty strip, else it has none and answers 1359; with `own` it destroys
    /// its strip with itself, without it the strip is the caller's to destroy (`GetStrip`).
    MLineStripOI(bool create, bool own);
    ~MLineStripOI() override;

    MLineStrip* GetStrip() const { return m_pStrip; }

    using XElement = ElementOwnPart<MLineStripOI>;
    IElementStd& GetElementPart() { return m_xElement; }

private:
    friend XElement;
    XElement m_xElement{this};
    MLineStrip* m_pStrip = nullptr;
    bool m_bOwn;
};

} // namespace svgeom
