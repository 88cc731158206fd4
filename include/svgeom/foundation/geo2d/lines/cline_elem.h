#pragma once
/// The base of line elements that are not 2D lines themselves (axial pieces, revolved profile
/// elements): an element with a drawing hook. Its archive record is the element base's.

#include "svgeom/foundation/geo2d/elemt.h"

namespace svgeom {

class CLineElem : public Elemt
{
    SVGEOM_DECLARE_DYNAMIC(CLineElem)

public:
    CLineElem() = default;
    ~CLineElem() override = default;

    const char* GetName() const override { return "Line element"; }
    /// Drawing belongs to the host's view module; the library itself draws nothing.
    virtual void glDraw() const {}
};

} // namespace svgeom
