#pragma once
/// Frames between a frame value and an object's frame interface: the origin and axes 0 and 1 are
/// copied, and the third axis follows from them.

namespace svgeom {

class MFrame;
struct I3DObject;
struct IFrame;

/// Reads the object's origin and axes 0 and 1 into `frame` and rebuilds its axis 2, right-handed;
/// false, with `frame` unchanged, for a null object.
bool geomCopyFrame(MFrame& frame, I3DObject* object);
/// Sets the object's origin and axes 0 and 1 from `frame`; false for a null object.
bool geomCopyFrame(IFrame* object, MFrame& frame);

} // namespace svgeom
