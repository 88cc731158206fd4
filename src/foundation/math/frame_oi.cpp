/*
 * Wraps a frame as an object with several interfaces, carried by two embedded parts that work on
 * the same frame and send interface requests back to the wrapper. The frame is either the
 * wrapper's own copy or one that belongs to someone else, reached in both cases through m_pFrame.
 * The first part moves the frame in global axes. The second takes moves in the frame's own axes,
 * converts them and passes them to the first.
 */
#include "svgeom/foundation/math/frame_oi.h"

#include "foundation/math/frame_moves.h"
#include "svgeom/foundation/math/lineal.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(FrameOI, RefObj)

FrameOI::FrameOI() : m_pFrame(&m_ownFrame) {}

// Works on a copy, so later moves do not reach the caller's frame.
FrameOI::FrameOI(const MFrame& frame) : m_ownFrame(frame), m_pFrame(&m_ownFrame) {}

// Works directly on the given frame, so moves show up at its holder. The reference on the owner
// keeps the frame alive; with a null owner the caller must see to it that the frame outlives this
// object.
FrameOI::FrameOI(MFrame& frame, IUnknown* owner) : m_pFrame(&frame), m_pOwner(owner)
{
    if (m_pOwner) {
        m_pOwner->AddRef();
    }
}

FrameOI::~FrameOI()
{
    if (m_pOwner) {
        m_pOwner->Release();
    }
}

HRESULT FrameOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // IUnknown gets the same pointer on each request, as COM requires for comparing the identity
    // of objects.
    if (iid == IFrame::kIid || iid == kIidFrameWrapper || iid == IUnknown::kIid) {
        *out = static_cast<IFrame*>(&m_xFrame);
    } else if (iid == I3DObject::kIid) {
        *out = static_cast<I3DObject*>(&m_xFrame);
    } else if (iid == IFrame2::kIid) {
        *out = static_cast<IFrame2*>(&m_xFrame2);
    } else {
        // Returns the base's answer directly, so the AddRef below does not run for it.
        return RefObj::QueryInterface(iid, out);
    }
    AddRef();
    return status::kOk;
}

// ---- I3DObject and IFrame ---------------------------------------------------------------------------

/// Both parts answer what the wrapper answers.
template <>
HRESULT FramePart<FrameOI>::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

template <>
HRESULT FramePart<FrameOI>::GetOrigin(double* x, double* y, double* z)
{
    return WriteVectorOut(m_pOwner->GetFrame().GetOrigin(), x, y, z);
}

template <>
HRESULT FramePart<FrameOI>::SetOrigin(double x, double y, double z)
{
    m_pOwner->GetFrame().SetOrigin(x, y, z);
    return status::kOk;
}

template <>
HRESULT FramePart<FrameOI>::GetAxis(int axis, double* x, double* y, double* z)
{
    return WriteFrameAxis(m_pOwner->GetFrame(), axis, x, y, z);
}

template <>
HRESULT FramePart<FrameOI>::Translate(double dx, double dy, double dz)
{
    // The offset is in global axes, unlike the Translate of IFrame2 further down.
    m_pOwner->GetFrame().TranslateGlob(SMat(dx, dy, dz));
    return status::kOk;
}

template <>
HRESULT FramePart<FrameOI>::Rotate(double angle, double x0, double y0, double z0, double ax, double ay, double az)
{
    SMat direction(ax, ay, az);
    // A zero axis is refused before the frame is touched.
    if (!direction.Normalize()) {
        return status::kBadArgument;
    }
    m_pOwner->GetFrame().Rotate(Lineal(SMat(x0, y0, z0), direction), angle * kFrameDegreesToRadians);
    return status::kOk;
}

template <>
HRESULT FramePart<FrameOI>::RotateLocalAxis(double angle, int axis)
{
    if (!IsFrameAxisIndex(axis)) {
        return status::kBadIndex;
    }
    // The line of rotation passes through the global origin, not the frame's. The components go on
    // as plain doubles, so turning the frame cannot change the axis midway.
    const SMat& direction = m_pOwner->GetFrame().GetAxis(axis);
    return Rotate(angle, 0.0, 0.0, 0.0, direction[0], direction[1], direction[2]);
}

template <>
HRESULT FramePart<FrameOI>::SetAxes(int a, const double* da, int b, const double* db, LONG /*flag*/)
{
    // Indices are tested before pointers, so a call with a == b and null vectors answers
    // kBadIndex.
    if (!IsFrameAxisIndex(a) || !IsFrameAxisIndex(b) || a == b) {
        return status::kBadIndex;
    }
    if (!da || !db) {
        return status::kBadArgument;
    }
    // The axes are tried on a copy first; if SetAxes refuses them, the real frame keeps its old
    // placement.
    MFrame frame(m_pOwner->GetFrame());
    if (!frame.SetAxes(a, SMat(da), b, SMat(db), /*bRightHanded=*/true)) {
        return status::kBadArgument;
    }
    m_pOwner->GetFrame().Copy(frame);
    return status::kOk;
}

template <>
HRESULT FramePart<FrameOI>::Reset()
{
    m_pOwner->GetFrame().Reset();
    return status::kOk;
}

template <>
HRESULT FramePart<FrameOI>::ResetOrientation()
{
    MFrame& frame = m_pOwner->GetFrame();
    // Must be a copy taken before Reset; a reference into the frame could show the origin after
    // the reset.
    const SMat origin = frame.GetOrigin();
    frame.Reset();
    frame.SetOrigin(origin);
    return status::kOk;
}

// ---- IFrame2 ----------------------------------------------------------------------------------------

template <>
HRESULT Frame2Part<FrameOI>::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

template <>
HRESULT Frame2Part<FrameOI>::Translate(double dx, double dy, double dz)
{
    // The frame serves both as the coordinate system and as the object moved. If its axis 0 points
    // along global y, Translate(2, 0, 0) shifts it by 2 along global y.
    return TranslateInFrame(m_pOwner->GetFrame(), m_pOwner->m_xFrame, dx, dy, dz);
}

template <>
HRESULT Frame2Part<FrameOI>::RotateLocal(double angle, double x0, double y0, double z0, double ax, double ay, double az)
{
    return RotateInFrame(m_pOwner->GetFrame(), m_pOwner->m_xFrame, angle, x0, y0, z0, ax, ay, az);
}

template <>
HRESULT Frame2Part<FrameOI>::Rotate(double angle, double ax, double ay, double az)
{
    // The point (0, 0, 0) is local here, so the line of rotation passes through the frame's own
    // origin, unlike that of RotateLocalAxis.
    return RotateLocal(angle, 0.0, 0.0, 0.0, ax, ay, az);
}

template <>
HRESULT Frame2Part<FrameOI>::Copy(IFrame* other)
{
    if (!other) {
        return status::kBadArgument;
    }
    // The source is used through its interface, so it need not be a FrameOI.
    return CopyFramePlacement(*other, m_pOwner->m_xFrame, m_pOwner->m_xFrame);
}

template <>
HRESULT Frame2Part<FrameOI>::ShareFrame(LONG /*a*/, LONG /*b*/, LONG /*c*/)
{
    // A frame object keeps one frame, its own or its owner's, and shares it with no other holder.
    return status::kNotImplemented;
}

} // namespace svgeom
