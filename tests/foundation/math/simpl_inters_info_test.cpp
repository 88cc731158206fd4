/*
 * Places hits by hand in an intersection record and checks how GetMinAngleSideEstim judges
 * splitting the triangle at the hit. It returns the smallest angle the split would create, the
 * side where that angle arises, and a weight that falls with the triangle's own smallest angle.
 * The last test checks the choice of the nearest side for a single point.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/simpl_inters_info.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

constexpr double kTolerance = 1e-12;

/// An equilateral triangle of side 1 in the xy plane, counter-clockwise about +z.
Triangle3D Equilateral()
{
    return Triangle3D(SMat(0.0, 0.0, 0.0), SMat(1.0, 0.0, 0.0), SMat(0.5, std::sqrt(3.0) / 2.0, 0.0));
}

// Builds a record as if an intersection had been computed; the count is set along with the hit,
// because a record without hits gives no estimate.
SimplIntersInfo RecordWithHit(const Triangle3D& tri, const SMat& hit)
{
    SimplIntersInfo record;
    record.SetTriangle(tri);
    record.m_hit[0] = SimplPoint(hit);
    record.m_nCount = 1;
    return record;
}

TEST(SimplIntersInfo, TheThinnestPieceOfASplitAtTheHit)
{
    const double h = std::sqrt(3.0) / 2.0;
    // Near side 1 the hit is the side's middle (0.75, h/2) moved inward by 0.01 along the unit
    // normal (h, 0.5). A height of 0.01 over half a side gives atan(0.01 / 0.5) = atan(0.02). At
    // the centre all sides tie and side 0 is reported; corner 2 belongs to sides 1 and 2 and gives
    // 1.
    const struct
    {
        const char* name;
        SMat hit;
        double angle;
        int side;
    } kCases[] = {
        // Joined to the corners, the centre cuts three triangles of 30, 30 and 120 degrees.
        {"centre", SMat(0.5, h / 3.0, 0.0), kPi / 6.0, 0},
        // 0.01 above the middle of side 0: the piece on that side has atan(0.02) at both ends.
        {"near side 0", SMat(0.5, 0.01, 0.0), std::atan(0.02), 0},
        {"near side 1", SMat(0.75 - 0.01 * h, h / 2.0 - 0.005, 0.0), std::atan(0.02), 1},
        {"on corner 2", SMat(0.5, h, 0.0), 0.0, 1},
    };
    for (const auto& [name, hit, angle, side] : kCases) {
        SCOPED_TRACE(name);
        int estimatedSide = -1;
        double weight = -1.0;
        EXPECT_NEAR(RecordWithHit(Equilateral(), hit).GetMinAngleSideEstim(estimatedSide, weight), angle, 1e-9);
        EXPECT_EQ(estimatedSide, side);
        EXPECT_NEAR(weight, 1.0, kTolerance) << "an equilateral triangle is trusted fully";
    }
}

TEST(SimplIntersInfo, ASliverIsLittleTrustedAndNoHitNotAtAll)
{
    // The base angles are atan(0.05 / 0.5) = atan(0.1), and the weight is that angle divided by
    // the 60 degrees of an equilateral triangle.
    const Triangle3D sliver(SMat(0.0, 0.0, 0.0), SMat(1.0, 0.0, 0.0), SMat(0.5, 0.05, 0.0));
    int side = -1;
    double weight = -1.0;
    RecordWithHit(sliver, SMat(0.5, 0.02, 0.0)).GetMinAngleSideEstim(side, weight);
    EXPECT_NEAR(weight, std::atan(0.1) / (kPi / 3.0), 1e-12);

    SimplIntersInfo empty;
    empty.SetTriangle(Equilateral());
    // Both outputs still hold the sliver's values here, so the call must overwrite them even
    // without a hit.
    EXPECT_EQ(empty.GetMinAngleSideEstim(side, weight), 0.0);
    EXPECT_EQ(side, SimplIntersInfo::kNoSide);
    EXPECT_EQ(weight, 0.0);
}

TEST(SimplPoint, TheNearestSideOfAPoint)
{
    const Triangle3D tri = Equilateral();
    EXPECT_EQ(SimplPoint(SMat(0.5, 0.1, 0.0)).CalcNearestSide(tri), 0);
    EXPECT_EQ(SimplPoint(SMat(0.7, 0.4, 0.0)).CalcNearestSide(tri), 1);
    EXPECT_EQ(SimplPoint(SMat(0.2, 0.3, 0.0)).CalcNearestSide(tri), 2);
    EXPECT_EQ(SimplPoint(SMat(0.0, 0.0, 0.0)).CalcNearestSide(tri), 0) << "a tie keeps the lower side";
}

} // namespace
} // namespace svgeom
