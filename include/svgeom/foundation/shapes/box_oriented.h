#pragma once
/// The oriented box as a bounding object of a section.

#include "box_ex.h"
#include "m_sphere.h"

namespace svgeom {

class BoxOriented : public BoxEx
{
    SVGEOM_DECLARE_DYNAMIC(BoxOriented)

public:
    BoxOriented() = default;
    /// Takes the ranges and the frame of box.
    explicit BoxOriented(const BoxEx& box) { Copy(box); }
    using BoxEx::Copy;

    /// The largest sphere inside the box: at its centre (global with bGlobal), with half the
    /// shortest side as radius; radius 0 for an empty box.
    void GetEmbeddedSphere(MSphere& out, bool bGlobal) const;
};

} // namespace svgeom
