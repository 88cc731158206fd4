// Whether an oriented box meets the infinite prism that a rectangle sweeps along its normal, by
// separating axes: the rectangle's two side normals, the box's face normals and the box's edges
// crossed with the prism's direction.

#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/rectangle3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace svgeom {

namespace {

/// The box's eight global corners projected on `axis`.
RangeR1 ProjectBox(const BoxEx& box, const SMat& axis)
{
    RangeR1 range;
    for (int i = 0; i < 8; ++i) {
        SMat corner;
        box.GetCornerGlobal(i, corner);
        range.Include(corner.Prod(axis));
    }
    return range;
}

/// The prism projected on `axis`; false when it runs to infinity along it.
bool ProjectPrism(const Rectangle3D& rect, const SMat& axis, RangeR1& range)
{
    const MFrame& frame = rect.GetFrame();
    if (std::abs(frame.GetAxis(2).Prod(axis)) > kGeomTol) {
        return false;
    }
    double low = frame.GetOrigin().Prod(axis);
    double high = low;
    for (int i = 0; i < 2; ++i) {
        const double along = frame.GetAxis(i).Prod(axis);
        const double a = rect.GetRange(i).GetMin() * along;
        const double b = rect.GetRange(i).GetMax() * along;
        low += std::min(a, b);
        high += std::max(a, b);
    }
    range.Set(low, high);
    return true;
}

} // namespace

bool BoxEx::IsIntersection(const Rectangle3D& rect) const
{
    if (IsEmpty() || rect.GetRange(0).IsEmpty() || rect.GetRange(1).IsEmpty()) {
        return false;
    }
    const SMat& direction = rect.GetFrame().GetAxis(2);
    std::vector<SMat> axes = {rect.GetFrame().GetAxis(0), rect.GetFrame().GetAxis(1)};
    for (int i = 0; i < 3; ++i) {
        axes.push_back(m_frame.GetAxis(i));
        SMat cross;
        if (cross.CrossProdNormalized(m_frame.GetAxis(i), direction)) {
            axes.push_back(cross);
        }
    }
    for (const SMat& axis : axes) {
        RangeR1 prism;
        if (!ProjectPrism(rect, axis, prism)) {
            continue;
        }
        const RangeR1 box = ProjectBox(*this, axis);
        if (box.GetMin() > prism.GetMax() + kGeomTol || prism.GetMin() > box.GetMax() + kGeomTol) {
            return false;
        }
    }
    return true;
}

} // namespace svgeom
