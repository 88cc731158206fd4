#include "svgeom/core/model_writer.h"

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

void ModelWriter::SerializePoint(SMat& point)
{
    if (m_ar.IsStoring()) {
        m_ar << point[0] << point[1] << point[2];
        return;
    }
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    m_ar >> x >> y >> z;
    point.Set(x, y, z);
}

void ModelWriter::SerializeAxis(Lineal& line)
{
    SMat point = line.GetOrigin();
    SMat direction = line.GetDirection();
    SerializePoint(point);
    SerializePoint(direction);
    if (m_ar.IsLoading()) {
        line.Set(point, direction);
    }
}

void ModelWriter::SerializeFrame(MFrame& frame)
{
    // The frame's own archive form is this layout: the origin, which is axis 0's point, axis 0's
    // direction and axis 1.
    frame.Serialize(m_ar);
}

} // namespace svgeom
