#include "svgeom/core/geom_copy_frame.h"

#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
/// The last argument of `IFrame::SetAxes`, which the receiver does not read.
constexpr LONG kSetAxesFlag = 1;

} // namespace

bool geomCopyFrame(MFrame& frame, I3DObject* object)
{
    return frame.Copy(object);
}

bool geomCopyFrame(IFrame* object, MFrame& frame)
{
    if (!object) {
        return false;
    }
    const SMat& origin = frame.GetOrigin();
    object->SetOrigin(origin[0], origin[1], origin[2]);
    object->SetAxes(kAxisX, frame.GetAxis(kAxisX).GetBuffer(), kAxisY, frame.GetAxis(kAxisY).GetBuffer(), kSetAxesFlag);
    return true;
}

} // namespace svgeom
