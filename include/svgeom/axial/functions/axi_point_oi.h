#pragma once
/// The stand-alone wrapper that hands an axial point to hosts as an element with one parameter,
/// "CrossValue", its value at its knot. It neither owns nor keeps the point alive.

#include "svgeom/axial/elements/element_wrapper.h"

namespace svgeom {

class CAxiPointBase;

class AxiPointOI : public ElementWrapper<AxiPointOI>
{
    SVGEOM_DECLARE_DYNAMIC(AxiPointOI)

public:
    static constexpr const char* kValueName = "CrossValue";
    static constexpr const char* kTypeName = "AxialPoint";

    /// Counted from 0: the first `QueryInterface` takes the creator's reference.
    explicit AxiPointOI(CAxiPointBase* point) : m_pPoint(point) {}
    ~AxiPointOI() override = default;

    CAxiPointBase* GetPoint() const { return m_pPoint; }

    /// Its `SetParam` sets the value with its state saved; an unchanged value pushes nothing.
    using XElement = ElementOwnPart<AxiPointOI>;
    IElementStd& GetElementPart() { return m_xElement; }

private:
    friend XElement;
    XElement m_xElement{this};
    CAxiPointBase* m_pPoint;
};

} // namespace svgeom
