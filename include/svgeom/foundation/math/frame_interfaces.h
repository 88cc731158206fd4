#pragma once
/// The interfaces through which hosts place and move objects that have a frame: `I3DObject`, and
/// `IFrame`, which repeats it and adds four methods. Coordinates and directions are global doubles,
/// angles degrees.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

/// The degrees of the frame interfaces to radians, with π as they write it.
inline constexpr double kFrameDegreesToRadians = 3.14159265358979 / 180.0;
/// Whether `axis` names one of a frame's three axes.
constexpr bool IsFrameAxisIndex(int axis)
{
    return axis >= 0 && axis <= 2;
}

struct I3DObject : IUnknown
{
    static constexpr GUID kIid = MakeGuid("85E08141-728D-4C19-B648-AFCD5EE1EFF1");
    /// The frame origin.
    virtual HRESULT GetOrigin(double* x, double* y, double* z) = 0;
    /// Moves the object so that its frame origin is at the point.
    virtual HRESULT SetOrigin(double x, double y, double z) = 0;
    /// Axis `axis` (0 to 2) of the frame, a unit vector.
    virtual HRESULT GetAxis(int axis, double* x, double* y, double* z) = 0;
    /// Moves the object by the vector.
    virtual HRESULT Translate(double dx, double dy, double dz) = 0;
    /// Turns the object about the line through (x0, y0, z0) with direction (ax, ay, az).
    virtual HRESULT Rotate(double angle, double x0, double y0, double z0, double ax, double ay, double az) = 0;

protected:
    ~I3DObject() = default;
};

struct IFrame : I3DObject
{
    static constexpr GUID kIid = MakeGuid("862940CE-1F49-4F79-A82B-B532A80F864B");
    /// Turns about the line through the global origin along axis `axis` of the frame.
    virtual HRESULT RotateLocalAxis(double angle, int axis) = 0;
    /// Sets axis a along `da` and axis b along `db` (three doubles each); the third follows. The
    /// flag is not read.
    virtual HRESULT SetAxes(int a, const double* da, int b, const double* db, LONG flag) = 0;
    /// The frame becomes the identity.
    virtual HRESULT Reset() = 0;
    /// The axes become the identity's; the origin stays.
    virtual HRESULT ResetOrientation() = 0;

protected:
    ~IFrame() = default;
};

} // namespace svgeom
