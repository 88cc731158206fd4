#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
constexpr int kAxisZ = 2;
constexpr bool kRightHanded = true;

SMat ReadAxis(I3DObject& object, int axis)
{
    SMat direction;
    object.GetAxis(axis, &direction[0], &direction[1], &direction[2]);
    return direction;
}

} // namespace

bool MFrame::Copy(I3DObject* object)
{
    if (!object) {
        return false;
    }
    double x = 0;
    double y = 0;
    double z = 0;
    object->GetOrigin(&x, &y, &z);
    SetOrigin(x, y, z);
    SetAxis(kAxisX, ReadAxis(*object, kAxisX));
    SetAxis(kAxisY, ReadAxis(*object, kAxisY));
    Init(kAxisZ, kRightHanded);
    return true;
}

} // namespace svgeom
