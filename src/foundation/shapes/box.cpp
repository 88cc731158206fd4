/*
 * Keeps an axis-aligned box as three ranges, one for each axis, and answers questions about its
 * limits, corners and size. Most methods work axis by axis on m_range. A box is empty as soon as
 * one range is, so methods that combine or measure whole boxes test IsEmpty first, while
 * GetCenter, GetDimensions and GetCorner do not and leave that test to the caller.
 */
#include "svgeom/foundation/shapes/box.h"

#include "svgeom/foundation/math/range2d.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/shapes/sv_box.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

constexpr int kAxisCount = 3;
constexpr int kCornerCount = 8;

} // namespace

Box::Box(const SMat& lower, const SMat& upper)
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        m_range[axis].Set(lower[axis], upper[axis]);
    }
}

void Box::SetAll(double min, double max)
{
    for (RangeR1& range : m_range) {
        range.Set(min, max);
    }
}

// Replaces the ranges of axes a and b only; the remaining axis keeps its range.
void Box::Set2D(int a, int b, const Range2D& rectangle)
{
    m_range[a] = rectangle.GetRange(0);
    m_range[b] = rectangle.GetRange(1);
}

void Box::Copy(const SVBox& record)
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        m_range[axis].Set(record.dMin[axis], record.dMax[axis]);
    }
}

void Box::CopyTo(SVBox& record) const
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        record.dMin[axis] = GetLimit(axis, true);
        record.dMax[axis] = GetLimit(axis, false);
    }
}

void Box::SetEmpty()
{
    for (RangeR1& range : m_range) {
        range.SetEmpty();
    }
}

bool Box::IsEmpty() const
{
    return std::any_of(std::begin(m_range), std::end(m_range), [](const RangeR1& r) { return r.IsEmpty(); });
}

// Demands finite limits on a box that is not empty. With bNotPoint one side longer than zero is
// enough, so a flat box with sides 0, 0 and 2 still passes.
bool Box::IsValid(bool bNotPoint) const
{
    if (IsEmpty()) {
        return false;
    }
    for (const RangeR1& range : m_range) {
        if (!std::isfinite(range.GetMin()) || !std::isfinite(range.GetMax())) {
            return false;
        }
    }
    return !bNotPoint || GetMaxDimension() > 0.0;
}

void Box::Include(const SMat& p)
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        m_range[axis].Include(p[axis]);
    }
}

void Box::Include(const Box& other)
{
    // A box can be empty on one axis and still hold limits on the others, which must not widen
    // this one.
    if (other.IsEmpty()) {
        return;
    }
    for (int axis = 0; axis < kAxisCount; ++axis) {
        m_range[axis].Include(other.m_range[axis]);
    }
}

void Box::Include(const Segment& segment)
{
    Include(segment.GetP());
    Include(segment.GetQ());
}

double Box::GetLimit(int axis, bool bLower) const
{
    return bLower ? m_range[axis].GetMin() : m_range[axis].GetMax();
}

SMat Box::GetLower() const
{
    return SMat(m_range[0].GetMin(), m_range[1].GetMin(), m_range[2].GetMin());
}

SMat Box::GetUpper() const
{
    return SMat(m_range[0].GetMax(), m_range[1].GetMax(), m_range[2].GetMax());
}

void Box::GetCenter(SMat& out) const
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        out[axis] = 0.5 * (m_range[axis].GetMin() + m_range[axis].GetMax());
    }
}

SMat Box::GetCenter() const
{
    SMat centre;
    GetCenter(centre);
    return centre;
}

void Box::GetDimensions(SMat& out) const
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        out[axis] = GetDim(axis);
    }
}

double Box::GetMaxDimension() const
{
    if (IsEmpty()) {
        return kBoxEmptyDimension;
    }
    return std::max({GetDim(0), GetDim(1), GetDim(2)});
}

double Box::GetMinDimension() const
{
    if (IsEmpty()) {
        return kBoxEmptyDimension;
    }
    return std::min({GetDim(0), GetDim(1), GetDim(2)});
}

double Box::GetSize() const
{
    // Answers 0 for an empty box, unlike GetMaxDimension and GetMinDimension, which answer
    // kBoxEmptyDimension.
    if (IsEmpty()) {
        return 0.0;
    }
    SMat sides;
    GetDimensions(sides);
    return sides.Norm();
}

void Box::GetCorner(int i, SMat& out) const
{
    // Wraps any index into 0 to 7, negative ones included: -1 % 8 is -1, and (-1 + 8) % 8 gives 7.
    const int face = ((i % kCornerCount) + kCornerCount) % kCornerCount;
    // Round the lower face: (x0, y0), (x1, y0), (x1, y1), (x0, y1).
    const int round = face % 4;
    const bool upperX = round == 1 || round == 2;
    const bool upperY = round >= 2;
    // Faces 4 to 7 repeat the same round on the upper face. Index 5 has round 1 and gives (x1, y0,
    // z1); index 7 has round 3 and gives (x0, y1, z1).
    const bool upperZ = face >= 4;
    out.Set(GetLimit(0, !upperX), GetLimit(1, !upperY), GetLimit(2, !upperZ));
}

SMat Box::GetCorner(int i) const
{
    SMat corner;
    GetCorner(i, corner);
    return corner;
}

// Stops at the first axis on which the point lies outside the range by the test with tol.
bool Box::IsIn(const SMat& p, double tol) const
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        if (!m_range[axis].In(p[axis], tol)) {
            return false;
        }
    }
    return true;
}

bool Box::Intersect(const Box& other)
{
    bool meets = !IsEmpty() && !other.IsEmpty();
    for (int axis = 0; meets && axis < kAxisCount; ++axis) {
        meets = m_range[axis].Intersect(other.m_range[axis]);
    }
    // The loop stops at the first axis without overlap, when earlier axes are already cut down.
    // Emptying the whole box keeps such a half-cut state from remaining.
    if (!meets) {
        SetEmpty();
    }
    return meets;
}

bool operator==(const Box& a, const Box& b)
{
    return std::equal(std::begin(a.m_range), std::end(a.m_range), std::begin(b.m_range));
}

} // namespace svgeom
