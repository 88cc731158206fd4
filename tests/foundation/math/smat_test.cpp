/*
 * Checks the vector type from element access and products up to the oriented angles. Tolerances
 * matter throughout: operations that need a direction return false for vectors too short or too
 * parallel to give one. The angle functions resolve much smaller turns than the sign tests, which
 * treat a small band around zero as degenerate. One table runs the same vectors through the angle
 * functions and the sign tests so that their differing conventions stand side by side.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/smat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

const SMat kX(1.0, 0.0, 0.0);
const SMat kY(0.0, 1.0, 0.0);
const SMat kZ(0.0, 0.0, 1.0);
constexpr double kTiny = 1e-11;

TEST(SMat, DefaultsToZeroAndCountsFromZeroAndOne)
{
    SMat v;
    EXPECT_TRUE(v.IsZero(0.0));
    // Brackets count from zero, while parentheses and Mat count from one, so v[0] and v(1) are the
    // same element.
    v[0] = 1.0;
    v(2) = 2.0;
    v.Mat(3) = 3.0;
    EXPECT_EQ(v, SMat(1.0, 2.0, 3.0));
    EXPECT_EQ(v(1), 1.0);
    EXPECT_EQ(v[2], 3.0);
}

TEST(SMat, ProductsAndCombination)
{
    SMat c;
    c.CrossProd(kX, kY);
    EXPECT_EQ(c, kZ);
    c.CrossProd(c, kX); // aliasing the result with an operand
    EXPECT_EQ(c, kY);
    EXPECT_DOUBLE_EQ(SMat::MixProd(kX, kY, kZ), 1.0);
    const SMat a(1.0, 1.0, 0.0);
    // The calling vector serves as the origin of both arguments: (1, 0, 0) * (0, 2, 0) = 0 here,
    // and (2, 0, 0) * (3, 0, 0) = 6 below.
    EXPECT_DOUBLE_EQ(a.ProdScalar(SMat(2.0, 1.0, 0.0), SMat(1.0, 3.0, 0.0)), 0.0);
    EXPECT_DOUBLE_EQ(a.ProdScalar(SMat(3.0, 1.0, 0.0), SMat(4.0, 1.0, 0.0)), 6.0);
    // Combine interpolates between its arguments, a quarter of the way from the first to the
    // second.
    EXPECT_EQ(SMat().Combine(SMat(0.0, 0.0, 0.0), SMat(4.0, 8.0, -2.0), 0.25), SMat(1.0, 2.0, -0.5));
    EXPECT_FALSE(c.CrossProdNormalized(kX, kX * 3.0));
    EXPECT_TRUE(c.CrossProdNormalized(kX * 3.0, kY * 2.0));
    EXPECT_EQ(c, kZ);
}

TEST(SMat, NormalisesOnlyWhatIsLongerThanTheTolerance)
{
    SMat v(3.0, 4.0, 0.0);
    EXPECT_TRUE(v.Normalize(1e-10));
    EXPECT_DOUBLE_EQ(v.Norm(), 1.0);
    SMat shortOne(1e-10, 0.0, 0.0);
    // A length equal to the tolerance is still too short, and the refused vector keeps its value.
    // IsZero includes the same limit.
    EXPECT_FALSE(shortOne.Normalize(1e-10));
    EXPECT_EQ(shortOne, SMat(1e-10, 0.0, 0.0));
    EXPECT_TRUE(SMat(0.0, 1e-10, 0.0).IsZero(1e-10));
    EXPECT_FALSE(SMat(0.0, 2e-10, 0.0).IsZero(1e-10));
}

TEST(SMat, CollinearityOrthogonalityAndProjection)
{
    double ratio = 0.0;
    EXPECT_TRUE(kX.IsCollinear(kX * -2.5, 1e-10, &ratio));
    // The ratio carries the sign, so collinear covers both directions, while IsOpposite accepts
    // only the reversed one.
    EXPECT_DOUBLE_EQ(ratio, -2.5);
    EXPECT_TRUE(kX.IsOpposite(kX * -2.5));
    EXPECT_FALSE(kX.IsOpposite(kX * 2.5));
    EXPECT_FALSE(kX.IsCollinear(SMat(1.0, 1e-6, 0.0)));
    EXPECT_TRUE(kX.IsOrtho(SMat(1e-12, 5.0, 0.0)));
    SMat v(2.0, 3.0, 4.0);
    // Only the direction of the normal counts, not its length of 7.
    EXPECT_TRUE(v.ProjectToPlane(kZ * 7.0));
    EXPECT_EQ(v, SMat(2.0, 3.0, 0.0));
    EXPECT_FALSE(v.MakeOrtho(SMat()));
    for (const SMat& d : {kX, kY, kZ, SMat(1.0, 2.0, 3.0), SMat(-0.3, 0.0, 1e-9)}) {
        SMat o;
        d.GetAnyOrthoVect(o);
        // Many orthogonal vectors would do, so only unit length and orthogonality are checked.
        EXPECT_NEAR(o.Norm(), 1.0, 1e-15);
        EXPECT_TRUE(d.IsOrtho(o, 1e-15));
    }
}

TEST(SMat, RotatesRightHandedAboutAnAxis)
{
    SMat v = kX;
    EXPECT_TRUE(v.Rotate(kZ * 2.0, kHalfPi));
    EXPECT_NEAR(v.Dist(kY), 0.0, 1e-15);
    EXPECT_FALSE(v.Rotate(SMat(), 1.0));
}

TEST(SMat, PlainAngleResolvesTinyAnglesAtBothEnds)
{
    EXPECT_DOUBLE_EQ(kX.Angle(kY), kHalfPi);
    // The cosine of 1e-11 rounds to 1 in double precision, so an arccosine alone would return 0
    // here.
    EXPECT_NEAR(kX.Angle(SMat(1.0, kTiny, 0.0)), kTiny, 1e-20);
    EXPECT_NEAR(kX.Angle(SMat(-1.0, kTiny, 0.0)), kPi - kTiny, 1e-15);
    EXPECT_EQ(kX.Angle(SMat()), kNoValue);
    // At a point, between the directions to two others.
    EXPECT_DOUBLE_EQ(SMat(1.0, 1.0, 0.0).Angle(SMat(2.0, 1.0, 0.0), SMat(1.0, 5.0, 0.0)), kHalfPi);
}

// One pair of vectors with a normal and the expected answers. The sign tests use different codes:
// left, right and degenerate are 1, -1, 0 for GetOrientation but 1, 0, -1 for GetOrient, so a 0
// means different things.
struct OrientCase
{
    const char* name;
    SMat d0, d1, n;
    double angleOrient;   // GetAngleOrient
    double angleOriented; // GetAngleOriented
    int orientation;      // d0.GetOrientation(d1, n)
    int orient;           // GetOrient(d0, d1, n)
};

// Turns to the right are negative, and a pair pointing straight back gives +pi, even with a
// negative zero in it. Without a usable turn GetAngleOrient returns kNoValue and GetAngleOriented
// returns 0. In the last row GetAngleOrient keeps the full angle in space, while GetAngleOriented
// measures in the plane across the normal, where (1, 0) to (0, 1) is a right angle.
const OrientCase kOrientCases[] = {
    {"left turn", kX, kY, kZ, kHalfPi, kHalfPi, 1, 1},
    {"right turn", kX, kY, -kZ, -kHalfPi, -kHalfPi, -1, 0},
    {"parallel", kX, kX * 2.0, kZ, 0.0, 0.0, 0, -1},
    {"antiparallel", kX, -kX, kZ, kPi, kPi, 0, -1},
    {"antiparallel with negative zero", kX, SMat(-1.0, -0.0, 0.0), kZ, kPi, kPi, 0, -1},
    // The angles resolve a turn that the sign tests' dead band of 1e-10 still calls degenerate.
    {"tiny left turn", kX, SMat(1.0, kTiny, 0.0), kZ, kTiny, kTiny, 0, -1},
    {"nearly back, turning right", kX, SMat(-1.0, -kTiny, 0.0), kZ, -(kPi - kTiny), -(kPi - kTiny), 0, -1},
    {"small left turn", kX, SMat(1.0, 1e-9, 0.0), kZ, 1e-9, 1e-9, 1, 1},
    {"turn axis across the normal", kX, kY, kX, kNoValue, 0.0, 0, -1},
    {"zero vector", SMat(), kY, kZ, kNoValue, 0.0, 0, -1},
    {"out of the plane", SMat(1.0, 0.0, 5.0), SMat(0.0, 1.0, -3.0), kZ, SMat(1.0, 0.0, 5.0).Angle(SMat(0.0, 1.0, -3.0)),
     kHalfPi, 1, 1},
};

TEST(SMat, OrientedAnglesFollowTheConventions)
{
    for (const OrientCase& c : kOrientCases) {
        SCOPED_TRACE(c.name);
        const double orient = c.d0.GetAngleOrient(c.d1, c.n);
        if (c.angleOrient == kNoValue) {
            EXPECT_EQ(orient, kNoValue);
        } else {
            EXPECT_NEAR(orient, c.angleOrient, 1e-15);
        }
        EXPECT_NEAR(SMat::GetAngleOriented(c.d0, c.d1, c.n), c.angleOriented, 1e-15);
        EXPECT_EQ(c.d0.GetOrientation(c.d1, c.n), c.orientation);
        EXPECT_EQ(SMat::GetOrient(c.d0, c.d1, c.n), c.orient);
    }
}

TEST(SMat, OrientedAngleAboutAZeroNormalIsThePlainOne)
{
    // About +z this would be a right turn of -pi/2; without a normal there is no sign to give.
    EXPECT_DOUBLE_EQ(SMat::GetAngleOriented(kX, -kY, SMat()), kHalfPi);
    EXPECT_EQ(SMat::GetAngleOriented(SMat(), kY, SMat()), 0.0);
}

TEST(SMat, OrientationDeadBandIsRelativeToTheLengths)
{
    // A short vector still has a sign; only a small angle falls into the band.
    EXPECT_EQ(kX.GetOrientation(kY, kZ * 1e-12), 1);
    // This normal is almost at right angles to the turn axis kZ, so the sign rests on a share of
    // 1e-12 and is dropped.
    EXPECT_EQ(kX.GetOrientation(kY, SMat(1.0, 0.0, 1e-12)), 0);
}

TEST(SMat, ComparisonsUseTheirTolerance)
{
    const SMat a(1.0, 2.0, 3.0);
    EXPECT_TRUE(a.Is(SMat(1.0 + 1e-11, 2.0, 3.0 - 1e-11)));
    EXPECT_FALSE(a.Is(SMat(1.0, 2.0 + 1e-9, 3.0)));
    // The differences are 1, 0.5 and 2, and the largest one counts.
    EXPECT_DOUBLE_EQ(a.DistMax(SMat(0.0, 2.5, 5.0)), 2.0);
    // With the last argument true the tolerance scales with size: 1e-5 against 1e6 is 1e-11,
    // within 1e-10.
    EXPECT_TRUE(SMat(1e6, 0.0, 0.0).IsSame(SMat(1e6 + 1e-5, 0.0, 0.0), 1e-10, true));
    EXPECT_FALSE(SMat(1e6, 0.0, 0.0).IsSame(SMat(1e6 + 1e-5, 0.0, 0.0), 1e-10, false));
}

} // namespace
} // namespace svgeom
