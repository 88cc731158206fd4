#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/shapes/box.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

constexpr int kAxisCount = 3;
constexpr int kCornerCount = 8;
/// A side no longer than this is degenerate and widened by `Inflate`.
constexpr double kDegenerateSide = 1e-10;
/// What a degenerate side grows to, as a share of the longest side.
constexpr double kInflateRatio = 0.1;
/// What every side of a point box grows to.
constexpr double kInflatePointSide = 1.0;
/// The most cells `Setup` gives an axis, so that a tiny cell size cannot overflow the count.
constexpr double kMaxCellsPerAxis = 1e9;

} // namespace

void Box::Inflate()
{
    if (IsEmpty()) {
        return;
    }
    const double longest = GetMaxDimension();
    const double side = longest > kDegenerateSide ? kInflateRatio * longest : kInflatePointSide;
    for (RangeR1& range : m_range) {
        if (range.GetLength() <= kDegenerateSide) {
            const double middle = 0.5 * (range.GetMin() + range.GetMax());
            range.Set(middle - 0.5 * side, middle + 0.5 * side);
        }
    }
}

void Box::ToGlobal(const MFrame& frame)
{
    if (IsEmpty()) {
        return;
    }
    Box bound;
    for (int i = 0; i < kCornerCount; ++i) {
        SMat corner = GetCorner(i);
        frame.ToGlobal(corner);
        bound.Include(corner);
    }
    *this = bound;
}

void Box::Setup(double cellSize, N3& counts, SMat* pCellSides) const
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        const double length = GetDim(axis);
        const double cells = cellSize > 0.0 ? std::ceil(length / cellSize) : 1.0;
        counts[axis] = std::max(1, static_cast<int>(std::min(cells, kMaxCellsPerAxis)));
        if (pCellSides) {
            (*pCellSides)[axis] = length / counts[axis];
        }
    }
}

void Box::GetWrappingPoint(const SMat& p, C2DPoint& out) const
{
    const SMat centre = GetCenter();
    int face = 0;
    double nearest = -1.0;
    for (int axis = 0; axis < kAxisCount; ++axis) {
        const double half = 0.5 * GetDim(axis);
        const double offset = half > 0.0 ? std::abs(p[axis] - centre[axis]) / half : kNoValue;
        if (offset > nearest) {
            nearest = offset;
            face = axis;
        }
    }
    out.Set(m_range[(face + 1) % kAxisCount].GetRatio(p[(face + 1) % kAxisCount]),
            m_range[(face + 2) % kAxisCount].GetRatio(p[(face + 2) % kAxisCount]));
}

} // namespace svgeom
