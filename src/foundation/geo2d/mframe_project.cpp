// MFrame's projections into 2D points live with the 2D point, which sits above the frame.

#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

void MFrame::Project(const SMat& p, C2DPoint& out, double* height) const
{
    double x = 0.0;
    double y = 0.0;
    Project(p, x, y, height);
    out.Set(x, y);
}

void MFrame::ProjectVector(const SMat& v, C2DPoint& out) const
{
    SMat local = v;
    ToLocalVector(local);
    out.Set(local[0], local[1]);
}

} // namespace svgeom
