/*
 * Holds a 2D point as one pair of numbers that means x and y or, when m_bCartesian is false,
 * radius and angle. Norm and Dist respect the form, but the operators, Normalize, Rotate,
 * MakeOrtho and GetPolarAngle work on the raw pair as x and y, so a polar point has to be
 * converted before using them. A state is the pair together with its form, and copying, pushing
 * and popping move it as a unit.
 */
#include "svgeom/foundation/geo2d/c2d_point.h"

#include <cmath>
#include <numbers>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(C2DPoint, Elemt, 1)

void C2DPoint::Set(double x, double y)
{
    // The form is left alone, so on a polar point these are taken as radius and angle.
    m_x = x;
    m_y = y;
}

void C2DPoint::SetAuto(double x, double y, bool keepForm)
{
    // The input is Cartesian whatever the current form, which must be read before the flag is
    // overwritten. With keepForm, passing (0, 2) to a polar point stores radius 2 and angle π/2.
    const bool polar = keepForm && !m_bCartesian;
    m_x = x;
    m_y = y;
    m_bCartesian = true;
    if (polar) {
        ToPolar();
    }
}

bool C2DPoint::ToPolar()
{
    const double radius = std::hypot(m_x, m_y);
    // The origin has no angle, so 0 is stored and the false result tells the caller that the
    // direction is undefined.
    const bool atOrigin = radius == 0;
    const double angle = atOrigin ? 0.0 : std::atan2(m_y, m_x);
    m_x = radius;
    m_y = angle;
    m_bCartesian = false;
    return !atOrigin;
}

void C2DPoint::ToCartesian()
{
    // Both values are needed for both results, so they are read before either member changes.
    const double radius = m_x;
    const double angle = m_y;
    m_x = radius * std::cos(angle);
    m_y = radius * std::sin(angle);
    m_bCartesian = true;
}

void C2DPoint::MakeCartesian(bool cartesian)
{
    if (cartesian == m_bCartesian) {
        return;
    }
    if (cartesian) {
        ToCartesian();
    } else {
        ToPolar();
    }
}

double C2DPoint::Norm() const
{
    // A polar radius may be negative, hence the absolute value.
    return m_bCartesian ? std::hypot(m_x, m_y) : std::abs(m_x);
}

double C2DPoint::Dist(const C2DPoint& other) const
{
    if (m_bCartesian && other.m_bCartesian) {
        return std::hypot(m_x - other.m_x, m_y - other.m_y);
    }
    const C2DPoint a = GetCartesian();
    const C2DPoint b = other.GetCartesian();
    return std::hypot(a.m_x - b.m_x, a.m_y - b.m_y);
}

bool C2DPoint::Normalize(double tol)
{
    const double norm = std::hypot(m_x, m_y);
    // The negated comparison also refuses a NaN length, and the zero test prevents a division by
    // zero when tol is 0. On failure the point is unchanged.
    if (!(norm >= tol) || norm == 0) {
        return false;
    }
    m_x /= norm;
    m_y /= norm;
    return true;
}

double C2DPoint::GetPolarAngle() const
{
    return std::atan2(m_y, m_x);
}

double C2DPoint::Angle(const C2DPoint& other) const
{
    return std::abs(GetAngleOriented(other));
}

double C2DPoint::GetAngleOriented(const C2DPoint& other) const
{
    const double cross = CrossProd(other);
    const double dot = Prod(other);
    // A zero vector has no direction; without this test, signed zeros could make atan2 return π.
    if (cross == 0 && dot == 0) {
        return 0;
    }
    const double angle = std::atan2(cross, dot);
    // atan2 gives −π for an antiparallel pair with a negative zero cross product.
    return angle == -std::numbers::pi ? std::numbers::pi : angle;
}

void C2DPoint::Rotate(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The old x is still needed for the new y.
    const double x = m_x;
    m_x = c * x - s * m_y;
    m_y = s * x + c * m_y;
}

void C2DPoint::MakeOrtho(const C2DPoint& d, bool left)
{
    // Copied first so that d may be this very point. Left of (1, 0) is (0, 1), and right of it is
    // (0, -1).
    const double dx = d.m_x;
    const double dy = d.m_y;
    m_x = left ? -dy : dy;
    m_y = left ? dx : -dx;
}

void C2DPoint::Swap()
{
    std::swap(m_x, m_y);
}

C2DPoint& C2DPoint::operator+=(const C2DPoint& other)
{
    m_x += other.m_x;
    m_y += other.m_y;
    return *this;
}

C2DPoint& C2DPoint::operator-=(const C2DPoint& other)
{
    m_x -= other.m_x;
    m_y -= other.m_y;
    return *this;
}

C2DPoint& C2DPoint::operator*=(double factor)
{
    m_x *= factor;
    m_y *= factor;
    return *this;
}

C2DPoint& C2DPoint::operator/=(double divisor)
{
    m_x /= divisor;
    m_y /= divisor;
    return *this;
}

bool C2DPoint::operator==(const C2DPoint& other) const
{
    // Points in different forms are unequal even at the same place. The tolerance applies to each
    // number separately, so equality does not carry over a chain of nearby points.
    return m_bCartesian == other.m_bCartesian && std::abs(m_x - other.m_x) <= kTolerance &&
           std::abs(m_y - other.m_y) <= kTolerance;
}

bool C2DPoint::operator==(double value) const
{
    // True only when both stored numbers match the one value.
    return std::abs(m_x - value) <= kTolerance && std::abs(m_y - value) <= kTolerance;
}

bool C2DPoint::Copy(const C2DPoint& src, bool all)
{
    if (&src == this) {
        return false;
    }
    // Taken before the state is overwritten. The result tells whether anything changed, unlike the
    // Elemt overload, which tells whether the source was accepted.
    const bool changed = m_x != src.m_x || m_y != src.m_y || m_bCartesian != src.m_bCartesian;
    if (all) {
        // The qualified name calls the base version directly, without virtual dispatch.
        Elemt::Copy(&src);
    }
    SetState(src.GetState());
    return changed;
}

bool C2DPoint::Copy(const Elemt* src)
{
    if (!Elemt::Copy(src)) {
        return false;
    }
    // Another kind of element accepted by the base still returns true, but the coordinates stay as
    // they were.
    if (src != this && src->IsKindOf(RUNTIME_CLASS(C2DPoint))) {
        SetState(static_cast<const C2DPoint*>(src)->GetState());
    }
    return true;
}

void C2DPoint::CopyTo(Elemt* dst) const
{
    if (dst) {
        dst->Copy(this);
    }
}

int C2DPoint::GetStackCount() const
{
    return m_pStack ? static_cast<int>(m_pStack->size()) : 0;
}

void C2DPoint::Push()
{
    if (!m_pStack) {
        m_pStack = std::make_unique<std::vector<State>>();
    }
    m_pStack->push_back(GetState());
}

void C2DPoint::Pop()
{
    if (GetStackCount() == 0) {
        return;
    }
    SetState(m_pStack->back());
    m_pStack->pop_back();
}

bool C2DPoint::Discard()
{
    if (GetStackCount() == 0) {
        return false;
    }
    const State& saved = m_pStack->back();
    // The saved state is a reference into the stack, so it must be compared before pop_back
    // destroys it. The comparison is exact, and the point keeps its current values.
    const bool differed = saved.x != m_x || saved.y != m_y || saved.cartesian != m_bCartesian;
    m_pStack->pop_back();
    return differed;
}

void C2DPoint::ResetStack()
{
    m_pStack.reset();
}

bool C2DPoint::PopDifferent()
{
    if (GetStackCount() == 0) {
        return false;
    }
    const State& saved = m_pStack->back();
    // Pop both restores the point and removes the entry, so the answer has to be worked out first.
    const bool different = saved.x != m_x || saved.y != m_y || saved.cartesian != m_bCartesian;
    Pop();
    return different;
}

bool C2DPoint::IsValid() const
{
    // Rejects NaN and infinities only; a negative polar radius passes.
    return std::isfinite(m_x) && std::isfinite(m_y);
}

void C2DPoint::SetState(const State& state)
{
    m_x = state.x;
    m_y = state.y;
    m_bCartesian = state.cartesian;
}

} // namespace svgeom
