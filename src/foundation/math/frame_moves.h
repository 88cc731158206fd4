#pragma once
/// What the frame interfaces of every frame owner (sections, view points, frame objects) do alike
/// once the owner has checked what is its own: read the frame, and move an object in its frame's
/// axes through the object's own global `I3DObject` moves. None of them takes the library's lock.

#include "foundation/math/vector_out.h"
#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

/// `I3DObject::GetAxis` of `frame`: axis `axis` through the three pointers; `status::kBadArgument`,
/// writing nothing, for a null pointer or an axis other than 0 to 2.
HRESULT WriteFrameAxis(const MFrame& frame, int axis, double* x, double* y, double* z);

/// `IFrame::RotateLocalAxis`: turns `object` by `angle` degrees about the line through the global
/// origin along axis `axis` of `frame`; `status::kBadIndex` for an axis other than 0 to 2, otherwise
/// what `object.Rotate` answers.
HRESULT RotateAboutFrameAxis(const MFrame& frame, I3DObject& object, double angle, int axis);

/// `IFrame2::Translate`: moves `object` by the offset (dx, dy, dz) in the axes of `frame`; what
/// `object.Translate` answers.
HRESULT TranslateInFrame(const MFrame& frame, I3DObject& object, double dx, double dy, double dz);

/// `IFrame2::RotateLocal`: turns `object` by `angle` degrees about the line through (x0, y0, z0)
/// with direction (ax, ay, az), both in `frame`'s coordinates; what `object.Rotate` answers.
HRESULT RotateInFrame(const MFrame& frame, I3DObject& object, double angle, double x0, double y0, double z0, double ax,
                      double ay, double az);

/// `IFrame2::ShareFrame` of an owner that hands out frame objects over its own `frame`: a new frame
/// object over it, kept alive by `owner`, is asked to share; its status, or the failure to hand it out.
HRESULT ShareFrameThroughFrameObject(MFrame& frame, IUnknown* owner, LONG a, LONG b, LONG c);

} // namespace svgeom
