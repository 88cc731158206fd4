// The view point's frame interfaces: they move and turn the eye frame only, each under the
// library-wide lock, which is re-entrant for the thread that holds it.

#include "foundation/math/frame_moves.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom_lock.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/model/items/view_point.h"

namespace svgeom {

// ---- I3DObject --------------------------------------------------------------------------------------

template <>
HRESULT Object3DPart<ViewPoint>::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOrOwner(iid, out);
}

template <>
HRESULT Object3DPart<ViewPoint>::GetOrigin(double* x, double* y, double* z)
{
    // The lock is a local object, so it covers the read of the frame up to the return. When it is
    // not obtained, the outputs stay unwritten.
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return WriteVectorOut(m_pOwner->GetFrame().GetOrigin(), x, y, z);
}

template <>
HRESULT Object3DPart<ViewPoint>::SetOrigin(double x, double y, double z)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // The frame is changed in place through the reference that `GetFrame` returns, so the new
    // origin counts at once.
    m_pOwner->GetFrame().SetOrigin(x, y, z);
    return status::kOk;
}

template <>
HRESULT Object3DPart<ViewPoint>::GetAxis(int axis, double* x, double* y, double* z)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return WriteFrameAxis(m_pOwner->GetFrame(), axis, x, y, z);
}

template <>
HRESULT Object3DPart<ViewPoint>::Translate(double dx, double dy, double dz)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // The offset is applied along the global axes; the `IFrame2` part has the variant relative to
    // the frame.
    m_pOwner->GetFrame().TranslateGlob(SMat(dx, dy, dz));
    return status::kOk;
}

// Turns the frame about the global line through (x0, y0, z0) along (ax, ay, az). The angle comes
// in degrees, so 90 reaches the frame as about 1.5708.
template <>
HRESULT Object3DPart<ViewPoint>::Rotate(double angle, double x0, double y0, double z0, double ax, double ay, double az)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    SMat direction(ax, ay, az);
    // A direction that cannot be normalised gives no axis to turn about; the return comes before
    // the frame is touched.
    if (!direction.Normalize()) {
        return status::kBadArgument;
    }
    m_pOwner->GetFrame().Rotate(Lineal(SMat(x0, y0, z0), direction), angle * kFrameDegreesToRadians);
    return status::kOk;
}

// ---- IFrame -----------------------------------------------------------------------------------------

template <>
HRESULT FramePart<ViewPoint>::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IFrame::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IFrame*>(this);
        AddRef();
        return status::kOk;
    }
    // This is the only foreign id passed to the view point. Others are refused here, while the
    // `IFrame2` part forwards every id it does not know.
    if (iid == IFrameEx::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    return status::kNoInterface;
}

template <>
HRESULT FramePart<ViewPoint>::GetOrigin(double* x, double* y, double* z)
{
    // The forwarded method takes the same lock again, which works only because the lock is
    // re-entrant. The forwarding methods below rely on this as well.
    StateGeomLock lock;
    return lock.IsLocked() ? m_pOwner->m_x3DObject.GetOrigin(x, y, z) : status::kLockNotTaken;
}

template <>
HRESULT FramePart<ViewPoint>::SetOrigin(double x, double y, double z)
{
    StateGeomLock lock;
    return lock.IsLocked() ? m_pOwner->m_x3DObject.SetOrigin(x, y, z) : status::kLockNotTaken;
}

template <>
HRESULT FramePart<ViewPoint>::GetAxis(int axis, double* x, double* y, double* z)
{
    StateGeomLock lock;
    return lock.IsLocked() ? m_pOwner->m_x3DObject.GetAxis(axis, x, y, z) : status::kLockNotTaken;
}

template <>
HRESULT FramePart<ViewPoint>::Translate(double dx, double dy, double dz)
{
    StateGeomLock lock;
    return lock.IsLocked() ? m_pOwner->m_x3DObject.Translate(dx, dy, dz) : status::kLockNotTaken;
}

template <>
HRESULT FramePart<ViewPoint>::Rotate(double angle, double x0, double y0, double z0, double ax, double ay, double az)
{
    StateGeomLock lock;
    return lock.IsLocked() ? m_pOwner->m_x3DObject.Rotate(angle, x0, y0, z0, ax, ay, az) : status::kLockNotTaken;
}

// Turns about one of the frame's own axes. The helper gets the frame as well as the `I3DObject`
// part, whose `Rotate` expects a global line.
template <>
HRESULT FramePart<ViewPoint>::RotateLocalAxis(double angle, int axis)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return RotateAboutFrameAxis(m_pOwner->GetFrame(), m_pOwner->m_x3DObject, angle, axis);
}

// Sets two axes and leaves the third to the right-handed rule: with `a` 0 and `b` 1, the axis with
// index 2 follows from the other two.
template <>
HRESULT FramePart<ViewPoint>::SetAxes(int a, const double* da, int b, const double* db, LONG /*flag*/)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // The two indices must differ, since naming one axis twice would leave the frame undetermined.
    if (!IsFrameAxisIndex(a) || !IsFrameAxisIndex(b) || a == b) {
        return status::kBadIndex;
    }
    if (!da || !db) {
        return status::kBadArgument;
    }
    // The axes are tried on a copy, so a refused pair leaves the view point's frame as it was.
    MFrame frame(m_pOwner->GetFrame());
    if (!frame.SetAxes(a, SMat(da), b, SMat(db), /*bRightHanded=*/true)) {
        return status::kBadArgument;
    }
    m_pOwner->SetFrame(frame);
    return status::kOk;
}

template <>
HRESULT FramePart<ViewPoint>::Reset()
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // The reset is done on a copy and handed over by `SetFrame`, so the view point receives the
    // finished frame in one step.
    MFrame frame(m_pOwner->GetFrame());
    frame.Reset();
    m_pOwner->SetFrame(frame);
    return status::kOk;
}

// Resets the axes but keeps the position, by saving the origin before `Reset` and restoring it
// afterwards.
template <>
HRESULT FramePart<ViewPoint>::ResetOrientation()
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    double origin[3] = {};
    // This and the next two calls lock again for themselves. The outer lock joins them into one
    // step, so no other thread that takes the lock sees the frame between reset and restored
    // origin.
    GetOrigin(&origin[0], &origin[1], &origin[2]);
    Reset();
    SetOrigin(origin[0], origin[1], origin[2]);
    // The owner is told only after the origin is back, so whatever reacts to the record finds the
    // final frame.
    MMC record(eAttrSetFrame, eValidLevelEdit, eModelElemSelf);
    m_pOwner->OnModified(&record);
    return status::kOk;
}

// ---- IFrame2 ----------------------------------------------------------------------------------------

template <>
HRESULT Frame2Part<ViewPoint>::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The null test needs no lock, but the query does, including the part of it that is forwarded
    // to the view point.
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    if (iid == IFrame2::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IFrame2*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

template <>
HRESULT Frame2Part<ViewPoint>::Translate(double dx, double dy, double dz)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // The helper is given the frame so that the offset can be taken relative to it, whereas
    // `I3DObject` moves along the global axes.
    return TranslateInFrame(m_pOwner->GetFrame(), m_pOwner->m_x3DObject, dx, dy, dz);
}

template <>
HRESULT Frame2Part<ViewPoint>::RotateLocal(double angle, double x0, double y0, double z0, double ax, double ay,
                                           double az)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // Point and direction arrive in frame coordinates, but `Rotate` of the `I3DObject` part
    // expects global ones, so the line is converted first. With the frame at (5, 0, 0) and
    // unturned axes, the local point (1, 0, 0) becomes (6, 0, 0).
    Lineal line(SMat(x0, y0, z0), SMat(ax, ay, az));
    m_pOwner->GetFrame().ToGlobal(line);
    const SMat& point = line.GetOrigin();
    const SMat& direction = line.GetDirection();
    // The angle stays in degrees, because the called method does the conversion; doing it here too
    // would scale it twice.
    return m_pOwner->m_x3DObject.Rotate(angle, point[0], point[1], point[2], direction[0], direction[1], direction[2]);
}

template <>
HRESULT Frame2Part<ViewPoint>::Rotate(double angle, double ax, double ay, double az)
{
    // A line through local zero passes through the frame's origin, so the frame turns in place.
    // The lock is taken inside `RotateLocal`.
    return RotateLocal(angle, 0.0, 0.0, 0.0, ax, ay, az);
}

template <>
HRESULT Frame2Part<ViewPoint>::Copy(IFrame* other)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // The lock is tried before the argument, so a null `other` is reported as a bad argument only
    // once the lock is held.
    if (!other) {
        return status::kBadArgument;
    }
    // The source is read through its interface, so it need not belong to a view point. The lock
    // stays held while it is read and while this frame is set.
    return CopyFramePlacement(*other, m_pOwner->m_x3DObject, m_pOwner->m_xFrame);
}

template <>
HRESULT Frame2Part<ViewPoint>::ShareFrame(LONG a, LONG b, LONG c)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return ShareFrameThroughFrameObject(m_pOwner->GetFrame(), &m_pOwner->m_x3DObject, a, b, c);
}

} // namespace svgeom
