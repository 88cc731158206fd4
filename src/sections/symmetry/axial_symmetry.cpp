/*
 * Repeats geometry by turning it about an axis, with m_dAngle as the step from one instance to the
 * next. Setting the repeat count also resets the angle to spread the instances over a full turn,
 * so a special angle has to be set after the count. Points turn about the axis line, whereas
 * vectors turn about its direction alone.
 */
#include "svgeom/sections/symmetry/axial_symmetry.h"

#include "svgeom/foundation/math/mat_writer.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/archive.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(AxialSymmetry, Symmetry, 19 | CRuntimeClass::kVersionableSchema)

namespace {

/// π as symmetries have always used it.
constexpr double kSymmetryPi = 3.14159265358979;
constexpr double kFullTurn = 2.0 * kSymmetryPi;
/// Angles, turns and axes closer than this are the same.
constexpr double kAngleTol = 1e-10;
constexpr double kZeroMoveTol = 1e-10;

} // namespace

AxialSymmetry::AxialSymmetry() : m_dAngle(kFullTurn / (m_nRepeat + 1)), m_axis(SMat(), SMat(0.0, 0.0, 1.0)) {}

AxialSymmetry::AxialSymmetry(const AxialSymmetry& other)
    : Symmetry(other), m_dAngle(other.m_dAngle), m_axis(other.m_axis)
{}

AxialSymmetry& AxialSymmetry::operator=(const AxialSymmetry& other)
{
    Symmetry::operator=(other);
    m_dAngle = other.m_dAngle;
    m_axis = other.m_axis;
    return *this;
}

bool AxialSymmetry::SetRepeat(int repeat)
{
    if (repeat < 0 || repeat == m_nRepeat) {
        return false;
    }
    SetModifiedFlag(true);
    m_nRepeat = repeat;
    if (repeat > 0) {
        // `repeat` counts the copies besides the original, so 3 means four instances, each 2π / 4
        // or 90 degrees apart. A repeat of 0 keeps the previous angle.
        m_dAngle = kFullTurn / (repeat + 1);
        NotifyEdit(kLevelContent);
    }
    return true;
}

bool AxialSymmetry::SetAngle(double angle)
{
    const bool changed = std::abs(angle - m_dAngle) > kAngleTol;
    if (changed) {
        SetModifiedFlag(true);
        NotifyEdit(kLevelContent);
    }
    m_dAngle = angle;
    return changed;
}

bool AxialSymmetry::IsFull() const
{
    // Uses the same constant that SetRepeat divides, so an angle set there passes: for a repeat of
    // 3, 4 × 90 degrees is a full turn.
    return std::abs((m_nRepeat + 1) * m_dAngle - kFullTurn) < kAngleTol;
}

bool AxialSymmetry::IsMain() const
{
    // The absolute value lets an axis along -z count as well as one along +z.
    return std::abs(std::abs(m_axis.GetDirection()[2]) - 1.0) < kAngleTol;
}

void AxialSymmetry::Apply(MFrame& frame)
{
    frame.Rotate(m_axis, m_dAngle);
    Symmetry::Apply(frame);
}

void AxialSymmetry::GetInstanceFrame(int instance, MFrame& frame)
{
    frame.Reset();
    // Each turn builds on the frame left by the one before, so instance 2 is turned twice and
    // instance 0 stays at the reset frame.
    for (int i = 0; i < instance; ++i) {
        Apply(frame);
    }
}

void AxialSymmetry::GetType(char* name) const
{
    WriteTypeName("Axial", name);
}

void AxialSymmetry::Translate(const SMat& v)
{
    m_axis.Translate(v);
    if (!v.IsZero(kZeroMoveTol)) {
        NotifyOwner(kLevelContent);
    }
}

void AxialSymmetry::TransformVect(SMat& v)
{
    v.Rotate(m_axis.GetDirection(), m_dAngle);
}

void AxialSymmetry::Move(SMat& point)
{
    m_axis.RotatePoint(point, m_dAngle);
}

Symmetry* AxialSymmetry::Replicate() const
{
    auto* replica = new AxialSymmetry;
    replica->Symmetry::Copy(*this);
    // Fields are copied directly, because the setters would mark the replica modified and send
    // notices.
    replica->m_axis = m_axis;
    replica->m_dAngle = m_dAngle;
    return replica;
}

void AxialSymmetry::Serialize(CArchive& ar)
{
    // Base data, axis and angle must be read in the order they were written.
    Symmetry::Serialize(ar);
    MatWriter::Serialize(ar, m_axis);
    if (ar.IsStoring()) {
        ar << m_dAngle;
    } else {
        ar >> m_dAngle;
    }
}

} // namespace svgeom
