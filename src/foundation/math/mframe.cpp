/*
 * Builds, repairs and compares coordinate frames made of an origin and three axes. The setters
 * store one or two wanted axes and then call Init, whose two-index form prepares the axes for the
 * one-index form, where cross products in cyclic order square up the rest. Pop and Discard both
 * drop the latest saved geometry from a stack, but only Pop makes it current.
 */
#include "svgeom/foundation/math/mframe.h"

#include "svgeom/foundation/math/lineal.h"

namespace svgeom {

namespace {

constexpr int kAxisCount = 3;

bool IsAxisIndex(int i)
{
    return i >= 0 && i < kAxisCount;
}

} // namespace

MFrame& MFrame::operator=(const MFrame& other)
{
    Copy(other);
    return *this;
}

void MFrame::GetAxis(int i, Lineal& out) const
{
    // The index goes straight into the array, so i must be 0, 1 or 2.
    out.Set(m_geometry.origin, m_geometry.axis[i]);
}

bool MFrame::SetAxes(int a, const SMat& da, int b, const SMat& db, bool bRightHanded)
{
    if (!IsAxisIndex(a) || !IsAxisIndex(b) || a == b) {
        return false;
    }
    // Working on a copy means that a rejected pair of axes leaves this frame untouched. Only the
    // geometry is taken back, so the stack of saved placements is not affected.
    MFrame candidate(*this);
    candidate.m_geometry.axis[a] = da;
    candidate.m_geometry.axis[b] = db;
    if (!candidate.Init(a, b, bRightHanded)) {
        return false;
    }
    m_geometry = candidate.m_geometry;
    return true;
}

bool MFrame::SetAxisRand(int k, const SMat& direction, int keep)
{
    SMat unit = direction;
    if (!IsAxisIndex(k) || !unit.Normalize(0.0)) {
        return false;
    }
    const int next = (k + 1) % kAxisCount;
    SMat other = IsAxisIndex(keep) && keep != k ? m_geometry.axis[keep] : SMat();
    const int otherIndex = IsAxisIndex(keep) && keep != k ? keep : next;
    const double length = other.Norm();
    // What remains after removing the part along unit is compared with the length before. An axis
    // almost parallel to unit leaves little but rounding noise, so an arbitrary perpendicular
    // takes its place.
    if (!other.MakeOrtho(unit, 0.0) || !(other.Norm() > kGeomTol * length)) {
        unit.GetAnyOrthoVect(other);
    }
    m_geometry.axis[k] = unit;
    m_geometry.axis[otherIndex] = other;
    return Init(k, otherIndex, true);
}

// Rebuilds axis k from the other two. The next axis in cyclic order keeps its direction and is
// only normalised, while the one after it may turn to become perpendicular. The checks work on
// local copies, so a false return leaves the axes unchanged.
bool MFrame::Init(int k, bool bRightHanded)
{
    if (!IsAxisIndex(k)) {
        return false;
    }
    SMat* axis = m_geometry.axis;
    const int i = (k + 1) % kAxisCount;
    const int j = (k + 2) % kAxisCount;
    SMat kept = axis[i];
    SMat built;
    // Collinear axes leave only rounding noise in the cross product: reject it relative to length.
    if (!kept.Normalize(0.0) || !built.CrossProdNormalized(kept, axis[j], kGeomTol * axis[j].Norm())) {
        return false;
    }
    axis[i] = kept;
    axis[k] = built;
    // For k = 2 with axis 0 = (1, 0, 0) and axis 1 = (1, 1, 0), built is (0, 0, 1) and axis 1
    // becomes (0, 1, 0).
    axis[j].CrossProd(built, kept);
    axis[j].Normalize(0.0);
    // Flipping comes last, so the other two axes are the same for either handedness.
    if (!bRightHanded) {
        axis[k].SwapDirection();
    }
    return true;
}

bool MFrame::Init(int a, int b, bool bRightHanded)
{
    if (!IsAxisIndex(a) || !IsAxisIndex(b) || a == b) {
        return false;
    }
    // Rebuilding the third axis from the axis that follows it cyclically keeps axis a exactly.
    const int c = kAxisCount - a - b;
    // The one-index Init preserves the direction of the axis after c. For a = 0, b = 1, c is 2 and
    // that axis is already a. For a = 1, b = 0 it is b, so b is first made perpendicular to a;
    // otherwise a would be the one to turn.
    const bool aFollowsC = a == (c + 1) % kAxisCount;
    if (!aFollowsC) {
        SMat second = m_geometry.axis[b];
        SMat first = m_geometry.axis[a];
        const double length = second.Norm();
        if (!first.Normalize(0.0) || !second.MakeOrtho(first, 0.0) || !(second.Norm() > kGeomTol * length)) {
            return false;
        }
        m_geometry.axis[b] = second;
    }
    return Init(c, bRightHanded);
}

bool MFrame::MakeValid(int k)
{
    if (!IsAxisIndex(k)) {
        return false;
    }
    SMat* axis = m_geometry.axis;
    if (!axis[k].Normalize(0.0)) {
        return false;
    }
    const int i = (k + 1) % kAxisCount;
    SMat next = axis[i];
    // A following axis that is parallel to axis k is replaced here, not rejected as in Init, so
    // only a bad index or an axis k that cannot be normalised fails.
    if (!next.MakeOrtho(axis[k], 0.0) || !next.Normalize(kGeomTol)) {
        axis[k].GetAnyOrthoVect(next);
    }
    axis[i] = next;
    axis[(k + 2) % kAxisCount].CrossProd(axis[k], next);
    return true;
}

bool MFrame::IsUnitary(double tol) const
{
    // The comparison covers the origin and the direction of each axis, so unit axes alone are not
    // enough to pass.
    const MFrame identity;
    return IsSame(identity, tol);
}

bool MFrame::GetOrientation() const
{
    return SMat::MixProd(m_geometry.axis[0], m_geometry.axis[1], m_geometry.axis[2]) > 0.0;
}

bool MFrame::IsSame(const MFrame& other, double tol) const
{
    if (!m_geometry.origin.Is(other.m_geometry.origin, tol)) {
        return false;
    }
    for (int i = 0; i < kAxisCount; ++i) {
        if (!m_geometry.axis[i].Is(other.m_geometry.axis[i], tol)) {
            return false;
        }
    }
    return true;
}

bool MFrame::Pop()
{
    if (m_stack.empty()) {
        return false;
    }
    m_geometry = m_stack.back();
    m_stack.pop_back();
    return true;
}

bool MFrame::Discard()
{
    if (m_stack.empty()) {
        return false;
    }
    m_stack.pop_back();
    return true;
}

} // namespace svgeom
