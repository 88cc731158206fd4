/*
 * Serves the frame interfaces of a section, checking arguments and holding the geometry lock while
 * frames are read or changed. The IFrame methods for origin, translation and rotation forward to
 * the section's 3D object, which passes a change up to the parent so that the family moves as one.
 * The axis and reset methods edit a copy of the frame and hand it to SetFrame. Nested calls take
 * the lock again while the outer call holds it, so the lock must allow that.
 */
#include "foundation/math/frame_moves.h"
#include "svgeom/core/state/state_geom_lock.h"
#include "svgeom/foundation/math/finite.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// A translation shorter than this changes nothing.
constexpr double kTranslationTolerance = 1e-10;

} // namespace

// ---- I3DObject --------------------------------------------------------------------------------------

template <>
HRESULT Object3DPart<Section>::GetOrigin(double* x, double* y, double* z)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return WriteVectorOut(m_pOwner->m_frame.GetOrigin(), x, y, z);
}

template <>
HRESULT Object3DPart<Section>::SetOrigin(double x, double y, double z)
{
    // A frame that is no number would save, and its file would be refused.
    if (!IsFinite(x, y, z)) {
        return status::kBadArgument;
    }
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    Section& section = *m_pOwner;
    const SMat target(x, y, z);
    // The parent is shifted by the same offset before this section is placed. With the parent at x
    // = 1, this section at x = 4 and a target of x = 9, the parent goes to 1 + (9 - 4) = 6. The
    // test against the section itself stops an endless recursion.
    if (Section* parent = section.m_pParent; parent && parent != &section) {
        const SMat moved = parent->m_frame.GetOrigin() + (target - section.m_frame.GetOrigin());
        parent->m_x3DObject.SetOrigin(moved[0], moved[1], moved[2]);
    }
    // The children's frames must be local before the origin changes and global again after it, or
    // they would stay behind.
    section.SaveChildrenFrames();
    // Measured after the parent's move, which has normally carried this section along already. For
    // a child it is then only what remains to the target, zero up to rounding; for a section
    // without a parent it is the full offset.
    SMat offset = target - section.m_frame.GetOrigin();
    section.m_frame.SetOrigin(target);
    section.UpdateChildrenFrames();
    section.NotifyFrameChanged(eValidLevelMove, &offset);
    return status::kOk;
}

template <>
HRESULT Object3DPart<Section>::GetAxis(int axis, double* x, double* y, double* z)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return WriteFrameAxis(m_pOwner->m_frame, axis, x, y, z);
}

template <>
HRESULT Object3DPart<Section>::Translate(double dx, double dy, double dz)
{
    if (!IsFinite(dx, dy, dz)) {
        return status::kBadArgument;
    }
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    Section& section = *m_pOwner;
    // Climbs until a section has no parent, so the tolerance test, the shift and the notification
    // happen once, at the top of the family.
    if (section.m_pParent) {
        return section.m_pParent->m_x3DObject.Translate(dx, dy, dz);
    }
    SMat offset(dx, dy, dz);
    // A shift such as (1e-11, 0, 0) succeeds without touching a frame or sending a notification.
    if (offset.IsZero(kTranslationTolerance)) {
        return status::kOk;
    }
    section.TranslateFamily(offset);
    section.NotifyFrameChanged(eValidLevelMove, &offset);
    return status::kOk;
}

template <>
HRESULT Object3DPart<Section>::Rotate(double angle, double x0, double y0, double z0, double ax, double ay, double az)
{
    if (!std::isfinite(angle) || !IsFinite(x0, y0, z0) || !IsFinite(ax, ay, az)) {
        return status::kBadArgument;
    }
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    Section& section = *m_pOwner;
    // As in Translate, the top section does the work. The direction is therefore normalised only
    // there, and a zero direction comes back through the calls as a bad argument with no frame
    // changed.
    if (section.m_pParent) {
        return section.m_pParent->m_x3DObject.Rotate(angle, x0, y0, z0, ax, ay, az);
    }
    SMat direction(ax, ay, az);
    if (!direction.Normalize()) {
        return status::kBadArgument;
    }
    // The angle arrives in degrees and Section::Rotate gets radians: 90 becomes about 1.5708. This
    // section has no parent here, so there is no family above it to climb to.
    section.Rotate(Lineal(SMat(x0, y0, z0), direction), angle * kFrameDegreesToRadians, /*family=*/false,
                   /*children=*/true, /*notify=*/true);
    return status::kOk;
}

// The offset is global and the same for each section, so the frames can be shifted directly,
// without the local and global conversion that a rotation needs. It sends no notification; the
// caller does that once.
void Section::TranslateFamily(const SMat& offset)
{
    m_frame.TranslateGlob(offset);
    ForEachChild([&offset](Section* child) { child->TranslateFamily(offset); });
}

// ---- IFrame -----------------------------------------------------------------------------------------

template <>
HRESULT FramePart<Section>::GetOrigin(double* x, double* y, double* z)
{
    // No lock is taken here, because the 3D object's method takes it.
    return m_pOwner->m_x3DObject.GetOrigin(x, y, z);
}

template <>
HRESULT FramePart<Section>::SetOrigin(double x, double y, double z)
{
    return m_pOwner->m_x3DObject.SetOrigin(x, y, z);
}

template <>
HRESULT FramePart<Section>::GetAxis(int axis, double* x, double* y, double* z)
{
    return m_pOwner->m_x3DObject.GetAxis(axis, x, y, z);
}

template <>
HRESULT FramePart<Section>::Translate(double dx, double dy, double dz)
{
    return m_pOwner->m_x3DObject.Translate(dx, dy, dz);
}

template <>
HRESULT FramePart<Section>::Rotate(double angle, double x0, double y0, double z0, double ax, double ay, double az)
{
    return m_pOwner->m_x3DObject.Rotate(angle, x0, y0, z0, ax, ay, az);
}

template <>
HRESULT FramePart<Section>::RotateLocalAxis(double angle, int axis)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return RotateAboutFrameAxis(m_pOwner->m_frame, m_pOwner->m_x3DObject, angle, axis);
}

template <>
HRESULT FramePart<Section>::SetAxes(int a, const double* da, int b, const double* db, LONG /*flag*/)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // Two different axes are needed to fix an orientation, so a = b = 2 is refused just like an
    // index out of range.
    if (!IsFrameAxisIndex(a) || !IsFrameAxisIndex(b) || a == b) {
        return status::kBadIndex;
    }
    // The null tests must come first, since building an SMat reads through the pointer.
    if (!da || !db || !IsFinite(SMat(da)) || !IsFinite(SMat(db))) {
        return status::kBadArgument;
    }
    // Works on a copy, so a pair of directions that SetAxes refuses leaves the section as it was.
    // On success SetFrame moves the head, and the family keeps its shape around the new axes.
    MFrame frame(m_pOwner->m_frame);
    if (!frame.SetAxes(a, SMat(da), b, SMat(db), /*bRightHanded=*/true)) {
        return status::kBadArgument;
    }
    m_pOwner->SetFrame(frame);
    return status::kOk;
}

template <>
HRESULT FramePart<Section>::Reset()
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // The frame is reset on a copy and applied through SetFrame, so the rest of the family follows
    // rigidly. Resetting the member directly would leave the others where they were.
    MFrame frame(m_pOwner->m_frame);
    frame.Reset();
    m_pOwner->SetFrame(frame);
    return status::kOk;
}

template <>
HRESULT FramePart<Section>::ResetOrientation()
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // The origin is read before the reset, which replaces the frame, and is put back afterwards.
    // The lock taken above spans all three steps. Reset and SetOrigin send their own
    // notifications, so a receiver hears of the intermediate placement too, and then of the edit
    // as a whole.
    double origin[3] = {};
    GetOrigin(&origin[0], &origin[1], &origin[2]);
    Reset();
    SetOrigin(origin[0], origin[1], origin[2]);
    m_pOwner->NotifyFrameChanged(eValidLevelEdit);
    return status::kOk;
}

// ---- IFrame2 ----------------------------------------------------------------------------------------

template <>
HRESULT Frame2Part<Section>::Translate(double dx, double dy, double dz)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return TranslateInFrame(m_pOwner->m_frame, m_pOwner->m_x3DObject, dx, dy, dz);
}

template <>
HRESULT Frame2Part<Section>::RotateLocal(double angle, double x0, double y0, double z0, double ax, double ay, double az)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return RotateInFrame(m_pOwner->m_frame, m_pOwner->m_x3DObject, angle, x0, y0, z0, ax, ay, az);
}

template <>
HRESULT Frame2Part<Section>::Rotate(double angle, double ax, double ay, double az)
{
    // Same as RotateLocal with the base point at zero; the lock is taken there.
    return RotateLocal(angle, 0.0, 0.0, 0.0, ax, ay, az);
}

template <>
HRESULT Frame2Part<Section>::Copy(IFrame* other)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // Tested after the lock, so a null argument is reported only once the lock is held.
    if (!other) {
        return status::kBadArgument;
    }
    return CopyFramePlacement(*other, m_pOwner->m_x3DObject, m_pOwner->m_xFrame);
}

template <>
HRESULT Frame2Part<Section>::ShareFrame(LONG a, LONG b, LONG c)
{
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return ShareFrameThroughFrameObject(m_pOwner->m_frame, &m_pOwner->m_x3DObject, a, b, c);
}

} // namespace svgeom
