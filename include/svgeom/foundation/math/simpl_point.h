#pragma once
/// A point located on a triangle: inside it, on a side or at a corner, or outside.

#include "smat.h"

#include <cstdint>

namespace svgeom {

class Triangle3D;

class SimplPointBase
{
public:
    /// Where the point lies; the index names the side or the corner.
    enum ELocn : std::int32_t
    {
        locnInside = 0,
        locnSide = 1,
        locnCorner = 2,
        locnOutside = 7
    };

    SimplPointBase() = default;
    explicit SimplPointBase(const SMat& p) : m_pt(p) {}
    virtual ~SimplPointBase() = default;
    SimplPointBase(const SimplPointBase&) = default;
    SimplPointBase& operator=(const SimplPointBase&) = default;

    /// Back to no place: outside, no index.
    void Construct();
    void SetLocation(ELocn locn, int index);

    SMat m_pt;
    std::int32_t m_eLocn = locnOutside;
    std::int32_t m_nIndex = -1; ///< the side or corner, −1 when none
};

class SimplPoint : public SimplPointBase
{
public:
    SimplPoint() = default;
    explicit SimplPoint(const SMat& p, double tol = kGeomTol) : SimplPointBase(p), m_dTol(tol) {}

    /// On a side; unless bStrict, a corner counts as well.
    bool IsOnEdge(bool bStrict) const;
    /// The same place and index, at positions within the larger tolerance.
    bool IsSame2(const SimplPoint& other) const;
    /// The distance from the point to side s of the triangle.
    double CalcDistToSide(int s, const Triangle3D& tri) const;
    /// Of side k and its neighbour (the previous side with bPrev, else the next), the one nearer
    /// to the point; side k on a tie.
    int GetNearestSide(int k, const Triangle3D& tri, bool bPrev) const;
    /// The side of the triangle nearest to the point; the lower index on a tie.
    int CalcNearestSide(const Triangle3D& tri) const;
    /// Moves the point onto its nearest corner when it lies within the tolerance of it, or in
    /// any case when mode is kStickAlways; true when it moved.
    bool StickToCornerModify(const Triangle3D& tri, int mode);
    /// Moves the point onto side k when it lies within the tolerance of it; true when it moved.
    bool StickToSide(int k, const Triangle3D& tri);

    static constexpr int kStickInTolerance = 0;
    static constexpr int kStickAlways = 1;

    double m_dSideParam = 0.0;  ///< distance from corner k along side k
    double m_dSideLength = 0.0; ///< length of side k
    double m_bary[3] = {0.0, 0.0, 0.0};
    bool m_bBaryComputed = false;
    double m_dTol = kGeomTol; ///< how near a corner or side must be to hold the point
};

} // namespace svgeom
