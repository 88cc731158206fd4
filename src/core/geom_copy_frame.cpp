#include "svgeom/core/geom_copy_frame.h"

#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
constexpr int kAxisZ = 2;
/// The last argument of `IFrame::SetAxes`, which the receiver does not read.
constexpr LONG kSetAxesFlag = 1;
constexpr bool kRightHanded = true;

SMat ReadAxis(I3DObject& object, int axis)
{
    SMat direction;
    object.GetAxis(axis, &direction[0], &direction[1], &direction[2]);
    return direction;
}

} // namespace

bool geomCopyFrame(MFrame& frame, I3DObject* object)
{
    if (!object) {
        return false;
    }
    double x = 0;
    double y = 0;
    double z = 0;
    object->GetOrigin(&x, &y, &z);
    frame.SetOrigin(x, y, z);
    frame.SetAxis(kAxisX, ReadAxis(*object, kAxisX));
    frame.SetAxis(kAxisY, ReadAxis(*object, kAxisY));
    frame.Init(kAxisZ, kRightHanded);
    return true;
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
