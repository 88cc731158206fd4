#pragma once
/// A plane triangle on three shared `C2DPoint` corners, which it does not own. Corners run
/// counter-clockwise for a positive orientation; side i joins corners i and i + 1.

#include "c2d_point.h"
#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/plist.h"

#include <array>
#include <memory>

namespace svgeom {

class Triangle2D
{
public:
    static constexpr int kCorners = 3;

    Triangle2D() = default;
    Triangle2D(C2DPoint* a, C2DPoint* b, C2DPoint* c) : m_pCorners{a, b, c} {}
    virtual ~Triangle2D() = default;
    Triangle2D(const Triangle2D&) = default;
    Triangle2D& operator=(const Triangle2D&) = default;

    /// Corner i (taken modulo 3).
    C2DPoint* GetCorner(int i) const { return m_pCorners[static_cast<std::size_t>(Wrap(i))]; }
    void SetCorner(int i, C2DPoint* corner) { m_pCorners[static_cast<std::size_t>(Wrap(i))] = corner; }
    bool HasCorners() const { return m_pCorners[0] && m_pCorners[1] && m_pCorners[2]; }

    /// Half the cross product of the sides from corner 0; 0 without all corners.
    double GetSignedArea() const;
    /// True for a counter-clockwise (positive) triangle.
    bool GetOrientation() const { return GetSignedArea() > 0; }
    /// Reverses the orientation by exchanging corners 1 and 2.
    void SwapOrientation();
    /// Appends each corner that `map` (when given) or else `list` does not hold yet.
    void ListVertices(CTypedPtrList<CObList, C2DPoint*>& list, CMapPtrToWord* map) const;
    /// Places the corners as the triangle with side 0 of length `side0` along +x from the
    /// origin and the inner angles `angle0` and `angle1` at corners 0 and 1, counter-clockwise;
    /// false (nothing moved) without corners or for angles that make no triangle.
    bool SolveSideAngles(double side0, double angle0, double angle1);
    /// Divides side k at the ratio t from corner k into two triangles. The division point is `at`
    /// when given, else a new point that the caller takes over. With `first` this triangle keeps
    /// the part at corner k (its corner k + 1 becomes the division point) and the new triangle,
    /// answered, has it as corner k; otherwise this triangle keeps the other part with the point as
    /// corner k. Null without corners.
    std::unique_ptr<Triangle2D> DivideSide(int k, double t, bool first, C2DPoint* at);

private:
    static int Wrap(int i) { return ((i % kCorners) + kCorners) % kCorners; }

    std::array<C2DPoint*, kCorners> m_pCorners{};
};

} // namespace svgeom
