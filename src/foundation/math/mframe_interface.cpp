/*
 * Carries a placement from one frame interface to another, or from a 3D object into an MFrame.
 * Only the origin and the X and Y axes are read; the Z axis is left for the receiver to settle,
 * which MFrame::Copy does through Init.
 */
#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
constexpr int kAxisZ = 2;
constexpr bool kRightHanded = true;
/// What `IFrame2::Copy` passes as the unused flag of `IFrame::SetAxes`.
constexpr LONG kCopyAxesFlag = 1;

SMat ReadAxis(I3DObject& object, int axis)
{
    SMat direction;
    object.GetAxis(axis, &direction[0], &direction[1], &direction[2]);
    return direction;
}

} // namespace

HRESULT CopyFramePlacement(IFrame& source, I3DObject& origin, IFrame& axes)
{
    double point[3] = {};
    double axis0[3] = {};
    double axis1[3] = {};
    HRESULT hr = source.GetOrigin(&point[0], &point[1], &point[2]);
    // Each later step runs only while the status is kOk, and the first other status is returned.
    // The origin is written before the axes are read, so a failure there leaves the target with
    // the new origin and its old axes.
    if (hr == status::kOk) {
        hr = origin.SetOrigin(point[0], point[1], point[2]);
    }
    if (hr == status::kOk) {
        hr = source.GetAxis(kAxisX, &axis0[0], &axis0[1], &axis0[2]);
    }
    if (hr == status::kOk) {
        hr = source.GetAxis(kAxisY, &axis1[0], &axis1[1], &axis1[2]);
    }
    return hr == status::kOk ? axes.SetAxes(kAxisX, axis0, kAxisY, axis1, kCopyAxesFlag) : hr;
}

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
    // X keeps its direction, Z is built from X and Y, and Y is then squared to both.
    Init(kAxisZ, kRightHanded);
    return true;
}

} // namespace svgeom
