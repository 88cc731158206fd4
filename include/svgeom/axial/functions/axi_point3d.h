#pragma once
/// `AxiPoint3D`: one point of a lofted surface at one knot of the axial base, made of the two axial
/// points that hold a profile point's coordinates there (x and y, or the polar radius and angle).
/// The swept-line strip binds it and reads or moves the point through it, as a 2D profile point,
/// as a 3D point with the knot's axial position, or through the axial points' own undo stacks. It
/// owns neither axial point. Until both are bound it changes nothing: the copies and moves answer
/// no change, the readers leave their output alone, the undo operations do nothing, and the
/// position, knot and type answer 0.0, `kNoKnot` and Cartesian.

#include "svgeom/axial/profile/profile_types.h"
#include "svgeom/foundation/geo2d/elemt.h"

namespace svgeom {

class C2DPoint;
class CAxiPointBase;
class SMat;

class AxiPoint3D : public Elemt
{
    SVGEOM_DECLARE_DYNAMIC(AxiPoint3D)

public:
    AxiPoint3D() = default;
    AxiPoint3D(const AxiPoint3D&) = delete;
    /// `Copy(o, false)`.
    AxiPoint3D& operator=(const AxiPoint3D& o);
    ~AxiPoint3D() override = default;

    /// Binds the first axial point (x or radius; gives the axial position) and the second (y or
    /// angle; gives the knot and the coordinate type).
    void SetFirst(CAxiPointBase* first) { m_pFirst = first; }
    void SetSecond(CAxiPointBase* second) { m_pSecond = second; }
    CAxiPointBase* GetFirst() const { return m_pFirst; }
    CAxiPointBase* GetSecond() const { return m_pSecond; }

    /// True when both refer to the same two axial points.
    bool operator==(const AxiPoint3D& o) const { return m_pFirst == o.m_pFirst && m_pSecond == o.m_pSecond; }

    /// Each axial point copies its counterpart; true when either changed.
    bool Copy(const AxiPoint3D& o, bool push);
    using Elemt::Copy;
    /// Stores pt's components as they stand; true when either changed.
    bool Copy(const C2DPoint& pt);
    /// As `Copy(*pt)`, first saving both states with push.
    bool Copy(const C2DPoint* pt, bool push);

    /// The axial position of the first point's knot.
    double GetAxiPosn() const;
    /// The second point's knot; `kNoKnot` unbound.
    int GetKnotNumber() const;
    /// Both axial points are bound.
    bool IsBound() const { return m_pFirst != nullptr && m_pSecond != nullptr; }
    static constexpr int kNoKnot = -1;
    /// Polar when the second point holds angles.
    ECoordType GetCoordType() const;
    /// The two values; Cartesian unless `native` keeps a polar point polar.
    void To2DPoint(C2DPoint& pt, bool native) const;
    /// The two stored values and the axial position.
    void ToSMat(SMat& v) const;
    /// Stores pt, converted to polar form first for a polar point when `toPolar`; 1 changed, 0 not.
    int Modify(const C2DPoint& pt, bool toPolar);
    /// Stores o's values as o holds them.
    int Modify(const AxiPoint3D& o, bool toPolar);

    void DiscardModified() override;
    void PopModified() override;
    using Elemt::PopModified;
    void Pop() override;

private:
    CAxiPointBase* m_pFirst = nullptr;
    CAxiPointBase* m_pSecond = nullptr;
};

} // namespace svgeom
