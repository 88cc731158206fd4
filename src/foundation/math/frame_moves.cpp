/*
 * Turns moves given in a frame's own axes into the global moves an object understands. The vectors
 * are converted to global coordinates before the object is called, so the object may itself own
 * the frame that the move changes.
 */
#include "foundation/math/frame_moves.h"

#include "svgeom/foundation/math/frame_oi.h"

namespace svgeom {

HRESULT WriteFrameAxis(const MFrame& frame, int axis, double* x, double* y, double* z)
{
    if (!IsFrameAxisIndex(axis)) {
        return status::kBadArgument;
    }
    return WriteVectorOut(frame.GetAxis(axis), x, y, z);
}

HRESULT RotateAboutFrameAxis(const MFrame& frame, I3DObject& object, double angle, int axis)
{
    if (!IsFrameAxisIndex(axis)) {
        return status::kBadIndex;
    }
    SMat direction;
    // The unit vector along the chosen axis in local coordinates, which the next step turns into a
    // global direction.
    direction[axis] = 1.0;
    frame.ToGlobalVector(direction);
    return object.Rotate(angle, 0.0, 0.0, 0.0, direction[0], direction[1], direction[2]);
}

HRESULT TranslateInFrame(const MFrame& frame, I3DObject& object, double dx, double dy, double dz)
{
    SMat offset(dx, dy, dz);
    frame.ToGlobalVector(offset);
    return object.Translate(offset[0], offset[1], offset[2]);
}

HRESULT RotateInFrame(const MFrame& frame, I3DObject& object, double angle, double x0, double y0, double z0, double ax,
                      double ay, double az)
{
    SMat point(x0, y0, z0);
    SMat direction(ax, ay, az);
    // The point is converted as a position and the direction as a vector. For a frame at (10, 0,
    // 0) with global axes, the point (1, 0, 0) becomes (11, 0, 0), while the direction (1, 0, 0)
    // stays as it is.
    frame.ToGlobal(point);
    frame.ToGlobalVector(direction);
    return object.Rotate(angle, point[0], point[1], point[2], direction[0], direction[1], direction[2]);
}

HRESULT ShareFrameThroughFrameObject(MFrame& frame, IUnknown* owner, LONG a, LONG b, LONG c)
{
    ComPtr<IFrame2> wrapper;
    const HRESULT hr = HandOutNew(new FrameOI(frame, owner), IFrame2::kIid, wrapper.Put());
    // The wrapper is used only if it was handed out.
    return hr == status::kOk ? wrapper->ShareFrame(a, b, c) : hr;
}

} // namespace svgeom
