#pragma once
/// A free-form line that can be evaluated in 3D at natural (arc-length) ratios, and the
/// root-mean-square distance between two such lines.

#include "line_free_form.h"
#include "svgeom/foundation/math/smat.h"

namespace svgeom {

class LineBase : public LineFreeForm
{
    SVGEOM_DECLARE_DYNAMIC(LineBase)

public:
    /// Pieces of equal natural length over which `DistL2` integrates.
    static constexpr int kDistL2Pieces = 64;

    /// The point at natural ratio r: 0 at the begin, 1 at the end.
    virtual void GetPointAtNatRatio(double r, SMat& p) const = 0;
    /// The root-mean-square distance between this line and other, point against point at equal
    /// natural ratios (the trapezoid rule over `kDistL2Pieces` pieces).
    double DistL2(const LineBase& other) const;
};

} // namespace svgeom
