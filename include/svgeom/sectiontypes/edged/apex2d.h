#pragma once
/// `CApex2D`: the connector of a revolution strip between two consecutive profile elements. It
/// stands for one profile point and carries the profile normals (nz, nr) that the elements on
/// either side use there.
///
/// A crease keeps two normals: side 0 is the end of the element that ends here, side 1 the start
/// of the element that starts here. A smooth connector keeps one, normal 0, for both sides. The
/// crease flag is the element base's flag byte (the byte of its modified flag); the connector's
/// own modified query therefore answers false, and the strip template cannot clear a crease
/// through `SetModifiedFlag`.

#include "svgeom/foundation/geo2d/elemt.h"

#include <array>

namespace svgeom {

class C2DPoint;
class RangeMulti;

class CApex2D : public Elemt
{
    SVGEOM_DECLARE_DYNAMIC(CApex2D)

public:
    /// The sides whose normals the connector keeps.
    static constexpr int kSideEnd = 0;   ///< the end of the element that ends here
    static constexpr int kSideStart = 1; ///< the start of the element that starts here

    /// A crease with zero normals, standing for `point` (not owned).
    explicit CApex2D(C2DPoint* point = nullptr);
    CApex2D(const CApex2D& other);
    CApex2D& operator=(const CApex2D& other);
    ~CApex2D() override = default;

    C2DPoint* GetPoint() const { return m_pPoint; }
    void SetPoint(C2DPoint* point) { m_pPoint = point; }

    bool IsCrease() const { return Elemt::IsModified(); }
    void SetCrease(bool crease) { Elemt::SetModifiedFlag(crease); }

    /// The normal of side `side`; side 1 of a smooth connector is normal 0.
    const std::array<double, 2>& GetNormal(int side) const { return m_normal[NormalIndex(side)]; }
    void SetNormal(int side, double nz, double nr) { m_normal[NormalIndex(side)] = {nz, nr}; }

    /// Takes the crease flag, both normals and the point of `src`.
    void Copy(const CApex2D& src);
    /// `Copy`; true.
    bool Copy(const CApex2D& src, bool /*all*/)
    {
        Copy(src);
        return true;
    }
    using Elemt::Copy;
    /// Equal points (both none, or equal in value) and all four normal coordinates equal within
    /// the zero tolerance.
    bool operator==(const CApex2D& other) const;
    /// A connector bounds nothing of its own.
    void GetRange(RangeMulti& /*range*/) const {}

    /// The strip deletes its connectors; dropping its claim leaves nothing to count.
    void Release() {}

    bool IsModified() const override { return false; }
    void SetModifiedFlag(bool /*modified*/) override {}
    const char* GetName() const override { return "Revolution connector"; }

private:
    int NormalIndex(int side) const { return side == kSideStart && IsCrease() ? kSideStart : kSideEnd; }

    C2DPoint* m_pPoint = nullptr;
    std::array<std::array<double, 2>, 2> m_normal{};
};

} // namespace svgeom
