#include "svgeom/foundation/math/principal_axes.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

namespace svgeom {

// The oriented box of a point cloud, fitted along the principal axes of its points.

int PointArraySection::FitOrientedBoundingBoxAveragesMethod(BoxEx& box) const
{
    if (m_points.empty()) {
        return kFitEmptySet;
    }
    const PrincipalAxes principal = FindPrincipalAxes(m_points);
    MFrame frame;
    frame.SetOrigin(principal.mean);
    for (int i = 0; i < 3; ++i) {
        frame.SetAxis(i, principal.axes[static_cast<std::size_t>(i)]);
    }
    box.SetFrame(frame);
    box.SetEmpty();
    for (const SMat& point : m_points) {
        box.Include(point);
    }
    return kFitDone;
}

} // namespace svgeom
