#pragma once
/// The interfaces through which hosts place and move objects that have a frame: `I3DObject`,
/// `IFrame`, which repeats it and adds four methods, and `IFrame2`, which moves in the frame's own
/// axes. Coordinates and directions are global doubles unless said otherwise, angles degrees.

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

/// What `IFrame2::Copy` does for every frame object: `origin` takes `source`'s origin, then `axes`
/// takes `source`'s axes 0 and 1 (`IFrame::SetAxes(0, axis 0, 1, axis 1, 1)`); the first status
/// that is not 0 is returned at once.
HRESULT CopyFramePlacement(IFrame& source, I3DObject& origin, IFrame& axes);

/// Moves an object in its frame's own axes. Angles are degrees.
struct IFrame2 : IUnknown
{
    static constexpr GUID kIid = MakeGuid("4EBFBEF0-E222-4B74-BE72-26A148BD8190");
    virtual HRESULT Translate(double dx, double dy, double dz) = 0;
    /// Turns about the line through the frame origin with the local direction.
    virtual HRESULT Rotate(double angle, double ax, double ay, double az) = 0;
    /// Turns about the line through (x0, y0, z0) with direction (ax, ay, az), in frame coordinates.
    virtual HRESULT RotateLocal(double angle, double x0, double y0, double z0, double ax, double ay, double az) = 0;
    /// Takes over the other object's origin and its axes 0 and 1.
    virtual HRESULT Copy(IFrame* other) = 0;
    /// Offered to objects that share one frame between several holders; the frame objects of this
    /// library keep a frame of their own or their owner's, and answer `status::kNotImplemented`.
    virtual HRESULT ShareFrame(LONG a, LONG b, LONG c) = 0;

protected:
    ~IFrame2() = default;
};

/// The id of the frame object (`FrameOI`) itself: it answers with its `IFrame` part. A section or a
/// view point asked for it hands out a new frame object over its own frame.
/// The `I3DObject` part of an owner. Its slots are declared here once; the owner befriends the
/// part and defines each slot in its own source (`template <> HRESULT Object3DPart<Owner>::...`).
template <typename Owner>
class Object3DPart : public InterfacePart<Owner, I3DObject>
{
public:
    using InterfacePart<Owner, I3DObject>::InterfacePart;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetOrigin(double* x, double* y, double* z) override;
    HRESULT SetOrigin(double x, double y, double z) override;
    HRESULT GetAxis(int axis, double* x, double* y, double* z) override;
    HRESULT Translate(double dx, double dy, double dz) override;
    HRESULT Rotate(double angle, double x0, double y0, double z0, double ax, double ay, double az) override;
};

/// The `IFrame` part of an owner, declared once as `Object3DPart` is.
template <typename Owner>
class FramePart : public InterfacePart<Owner, IFrame>
{
public:
    using InterfacePart<Owner, IFrame>::InterfacePart;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetOrigin(double* x, double* y, double* z) override;
    HRESULT SetOrigin(double x, double y, double z) override;
    HRESULT GetAxis(int axis, double* x, double* y, double* z) override;
    HRESULT Translate(double dx, double dy, double dz) override;
    HRESULT Rotate(double angle, double x0, double y0, double z0, double ax, double ay, double az) override;
    HRESULT RotateLocalAxis(double angle, int axis) override;
    HRESULT SetAxes(int a, const double* da, int b, const double* db, LONG flag) override;
    HRESULT Reset() override;
    HRESULT ResetOrientation() override;
};

/// The `IFrame2` part of an owner, declared once as `Object3DPart` is.
template <typename Owner>
class Frame2Part : public InterfacePart<Owner, IFrame2>
{
public:
    using InterfacePart<Owner, IFrame2>::InterfacePart;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT Translate(double dx, double dy, double dz) override;
    HRESULT Rotate(double angle, double ax, double ay, double az) override;
    HRESULT RotateLocal(double angle, double x0, double y0, double z0, double ax, double ay, double az) override;
    HRESULT Copy(IFrame* other) override;
    HRESULT ShareFrame(LONG a, LONG b, LONG c) override;
};

constexpr GUID kIidFrameWrapper = MakeGuid("D0C32852-3B88-4E15-AF33-5429023CBF8C");

} // namespace svgeom
