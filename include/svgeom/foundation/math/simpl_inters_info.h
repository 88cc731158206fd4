#pragma once
/// The record of where a segment or a line meets a triangle.

#include "segment.h"
#include "simpl_point.h"
#include "triangle3d.h"

namespace svgeom {

class SimplIntersInfo
{
public:
    /// The three options, numbered from 1.
    enum EOption
    {
        /// A segment lying in the triangle's plane reports where it enters and leaves (two hits);
        /// without it such a segment does not meet the triangle.
        optionCoplanar = 1,
        /// Hits within tolerance of a corner or a side are moved onto it.
        optionSnap = 2,
        /// An end of the segment lying on the triangle counts as a hit; without it only crossings
        /// strictly between the ends count.
        optionEnds = 3
    };
    static constexpr int kOptionCount = 3;
    static constexpr int kMaxHits = 2;

    SimplIntersInfo();
    virtual ~SimplIntersInfo() = default;
    SimplIntersInfo(const SimplIntersInfo&) = default;
    SimplIntersInfo& operator=(const SimplIntersInfo&) = default;

    void SetOption(EOption option, bool bOn) { m_bOption[option - 1] = bOn; }
    bool GetOption(EOption option) const { return m_bOption[option - 1]; }
    /// Clears the hits, keeping triangle and options.
    void ResetHits();
    /// The angle at corner i of the record's triangle, in [0, π]; −3π outside 0..2.
    double GetCornerAngle(int i) const;
    /// Takes a new triangle and recomputes the corner angles.
    void SetTriangle(const Triangle3D& tri);
    /// Gives the triangle the normal n and recomputes the corner angles; false for a zero normal.
    bool Update(const SMat& n);
    /// How thin a piece splitting the triangle at hit 0 would be: joining the hit to the corners
    /// cuts three triangles, one on each side, and the answer is the smallest angle among them (0
    /// for a hit on a corner), with the side of the piece that holds it in `side`. The `weight`, in
    /// [0, 1], says how far the estimate can be trusted: the triangle's own smallest angle over
    /// π/3, so that a triangle that is a sliver already gives little. Without a hit the answer is
    /// 0, the side `kNoSide` and the weight 0.
    double GetMinAngleSideEstim(int& side, double& weight) const;

    /// The side of `GetMinAngleSideEstim` when there is no hit.
    static constexpr int kNoSide = 4;

    SimplPoint m_hit[kMaxHits];
    SegmentPoint m_segPt[kMaxHits];
    Triangle3D m_tri;
    double m_dCornerAngle[3] = {0.0, 0.0, 0.0};
    int m_nCount = 0;

private:
    void UpdateCornerAngles();

    bool m_bOption[kOptionCount] = {false, false, true};
};

} // namespace svgeom
