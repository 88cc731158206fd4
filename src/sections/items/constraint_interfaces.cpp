/*
 * Exposes a constraint through interface parts embedded in the object: one for the kinds and the
 * enabled state, two for the axes of translation and rotation. The parts hold no state of their
 * own here but read and write the owner's fields, so a change is what the next Filter call works
 * with. The axis parts are handed out by GetAxis, not by the constraint's QueryInterface.
 */
#include "svgeom/sections/items/constraint.h"

#include "foundation/math/vector_out.h"

namespace svgeom {

namespace {

/// A unit vector from (x, y, z); false for one that cannot be normalised.
bool UnitVector(double x, double y, double z, SMat& out)
{
    // `out` is overwritten even when normalising fails, so callers pass a local and store it only
    // on success.
    out = SMat(x, y, z);
    return out.Normalize(kAxisNormalizeTol);
}

} // namespace

HRESULT Constraint::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // Both accepted ids yield the same part; any other id clears the output and takes no
    // reference.
    if (iid != IConstraint::kIid && iid != IUnknown::kIid) {
        *out = nullptr;
        return status::kNoInterface;
    }
    *out = static_cast<IConstraint*>(&m_xConstraint);
    AddRef();
    return status::kOk;
}

HRESULT Constraint::XConstraint::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Constraint::XConstraint::SetKind(LONG motion, LONG kind)
{
    // Each kind is checked against the range of its own motion, and a refused pair leaves both
    // stored kinds as they were.
    if (motion == kMotionTranslation && kind >= kTransLocked && kind <= kTransFree) {
        m_pOwner->m_nTransKind = kind;
        return status::kOk;
    }
    if (motion == kMotionRotation && kind >= kRotLocked && kind <= kRotFree) {
        m_pOwner->m_nRotKind = kind;
        return status::kOk;
    }
    return status::kBadArgument;
}

HRESULT Constraint::XConstraint::GetKind(LONG motion, LONG* kind)
{
    if (!kind || (motion != kMotionTranslation && motion != kMotionRotation)) {
        return status::kBadArgument;
    }
    *kind = motion == kMotionTranslation ? m_pOwner->m_nTransKind : m_pOwner->m_nRotKind;
    return status::kOk;
}

HRESULT Constraint::XConstraint::GetAxis(LONG motion, IAxis** axis)
{
    if (!axis || (motion != kMotionTranslation && motion != kMotionRotation)) {
        return status::kBadArgument;
    }
    *axis = motion == kMotionTranslation ? static_cast<IAxis*>(&m_pOwner->m_xAxisTrans)
                                         : static_cast<IAxis*>(&m_pOwner->m_xAxisRot);
    // The axis part lives inside the constraint, so the reference is taken on the owner.
    m_pOwner->AddRef();
    return status::kOk;
}

HRESULT Constraint::XConstraint::Enable(bool enable)
{
    m_pOwner->m_bEnabled = enable;
    return status::kOk;
}

HRESULT Constraint::XConstraint::IsEnabled(bool* enabled)
{
    if (!enabled) {
        return status::kBadArgument;
    }
    *enabled = m_pOwner->m_bEnabled;
    return status::kOk;
}

template <>
HRESULT AxisPart<Constraint, Constraint::TranslationAxis>::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOnly(iid, out);
}

template <>
HRESULT AxisPart<Constraint, Constraint::TranslationAxis>::GetLocation(double* x, double* y, double* z)
{
    return WriteVectorOut(SMat(), x, y, z);
}

template <>
HRESULT AxisPart<Constraint, Constraint::TranslationAxis>::SetLocation(double, double, double)
{
    // A translation has a direction but no position: the point is dropped and the call still
    // succeeds.
    return status::kOk;
}

template <>
HRESULT AxisPart<Constraint, Constraint::TranslationAxis>::GetDirection(double* x, double* y, double* z)
{
    return WriteVectorOut(m_pOwner->m_vTransDir, x, y, z);
}

// A direction that cannot be normalised is refused and the stored one kept.
template <>
HRESULT AxisPart<Constraint, Constraint::TranslationAxis>::SetDirection(double x, double y, double z)
{
    SMat direction;
    if (!UnitVector(x, y, z, direction)) {
        return status::kBadArgument;
    }
    // Unit length matters to FilterTranslation, which scales this vector by its dot product with
    // the move. With (0, 0, 1) a move of (3, 4, 5) becomes (0, 0, 5); with (0, 0, 2) it would
    // become (0, 0, 20).
    m_pOwner->m_vTransDir = direction;
    return status::kOk;
}

template <>
HRESULT AxisPart<Constraint, Constraint::RotationAxis>::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOnly(iid, out);
}

template <>
HRESULT AxisPart<Constraint, Constraint::RotationAxis>::GetLocation(double* x, double* y, double* z)
{
    return WriteVectorOut(m_pOwner->m_rotAxis.GetOrigin(), x, y, z);
}

template <>
HRESULT AxisPart<Constraint, Constraint::RotationAxis>::SetLocation(double x, double y, double z)
{
    m_pOwner->m_rotAxis.SetOrigin(SMat(x, y, z));
    return status::kOk;
}

template <>
HRESULT AxisPart<Constraint, Constraint::RotationAxis>::GetDirection(double* x, double* y, double* z)
{
    return WriteVectorOut(m_pOwner->m_rotAxis.GetDirection(), x, y, z);
}

template <>
HRESULT AxisPart<Constraint, Constraint::RotationAxis>::SetDirection(double x, double y, double z)
{
    SMat direction;
    if (!UnitVector(x, y, z, direction)) {
        return status::kBadArgument;
    }
    // FilterRotation multiplies the angle by the dot product of the two directions, which is their
    // cosine only at unit length: a requested axis tilted by 60° halves the angle.
    m_pOwner->m_rotAxis.SetDirection(direction);
    return status::kOk;
}

} // namespace svgeom
