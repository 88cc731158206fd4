/*
 * Tests a coordinate frame, an origin with three orthonormal axes. The random tests check the
 * algebra against point transforms: composing, dividing and mirroring frames must act on a point
 * just as the single steps do. The fixed cases pin down axis order, signs, handedness, refused
 * input and the stack of saved states with numbers that can be followed by hand.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/plane.h"

#include <gtest/gtest.h>

#include <random>

namespace svgeom {
namespace {

constexpr double kClose = 1e-12;

class RandomFrames : public ::testing::Test
{
protected:
    SMat Vector(double scale)
    {
        // C++ leaves the order in which the three arguments are evaluated open, so no test may
        // rely on particular vectors.
        std::uniform_real_distribution<double> coordinate(-scale, scale);
        return SMat(coordinate(m_random), coordinate(m_random), coordinate(m_random));
    }

    MFrame Frame()
    {
        MFrame frame;
        // SetAxes refuses directions that are parallel, so new pairs are drawn until one is
        // accepted.
        while (!frame.SetAxes(0, Vector(1.0), 1, Vector(1.0))) {
        }
        frame.SetOrigin(Vector(10.0));
        return frame;
    }

    // The fixed seed repeats the same sequence on each run, and each test starts it anew because
    // the fixture is built per test.
    std::mt19937 m_random{20261228};
};

void ExpectNear(const SMat& a, const SMat& b, double tol = kClose)
{
    EXPECT_LE(a.Dist(b), tol) << "(" << a[0] << ", " << a[1] << ", " << a[2] << ") vs (" << b[0] << ", " << b[1] << ", "
                              << b[2] << ")";
}

void ExpectOrthonormal(const MFrame& f)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(f.GetAxis(i).Norm(), 1.0, kClose);
        // The step (i + 1) % 3 covers all three pairs of axes. A left-handed frame passes as well,
        // so handedness is checked separately.
        EXPECT_NEAR(f.GetAxis(i).Prod(f.GetAxis((i + 1) % 3)), 0.0, kClose);
    }
}

TEST_F(RandomFrames, LocalAndGlobalAreInverse)
{
    for (int trial = 0; trial < 200; ++trial) {
        const MFrame f = Frame();
        ExpectOrthonormal(f);
        EXPECT_TRUE(f.GetOrientation());
        const SMat p = Vector(20.0);
        SMat q = p;
        f.ToGlobal(q);
        f.ToLocal(q);
        ExpectNear(q, p);
        SMat v = p;
        f.ToLocalVector(v);
        // Vectors are only turned, never shifted by the origin, so their length is kept.
        EXPECT_NEAR(v.Norm(), p.Norm(), kClose);
        f.ToGlobalVector(v);
        ExpectNear(v, p);
    }
}

TEST_F(RandomFrames, CompositionPlacesOneFrameInAnother)
{
    for (int trial = 0; trial < 200; ++trial) {
        const MFrame a = Frame();
        const MFrame b = Frame();
        const SMat p = Vector(20.0);

        MFrame ab = a;
        // The right-hand frame acts first: a point goes through b and then through a.
        ab *= b;
        SMat viaBoth = p;
        b.ToGlobal(viaBoth);
        a.ToGlobal(viaBoth);
        SMat composed = p;
        ab.ToGlobal(composed);
        // The bound is wider than kClose because rounding from several transforms adds up.
        ExpectNear(composed, viaBoth, 1e-11);
        ExpectOrthonormal(ab);

        // A / B = B⁻¹ ∘ A: A's coordinates expressed in B's.
        MFrame relative = a;
        relative /= b;
        SMat inB = p;
        relative.ToGlobal(inB);
        SMat expected = p;
        a.ToGlobal(expected);
        b.ToLocal(expected);
        ExpectNear(inB, expected, 1e-11);

        MFrame back = b; // B ∘ (B⁻¹ ∘ A) = A
        back *= relative;
        EXPECT_TRUE(back.IsSame(a, 1e-11));
        MFrame inverse;
        // A default frame is the identity, so dividing it by a leaves the inverse of a.
        inverse /= a; // A⁻¹
        inverse *= a;
        EXPECT_TRUE(inverse.IsUnitary(1e-11));
    }
}

TEST_F(RandomFrames, MirrorReflectsEverythingAndTransformsKeepHandedness)
{
    for (int trial = 0; trial < 100; ++trial) {
        const MFrame f = Frame();
        SMat normal;
        // The normal starts as zero, which cannot be normalized, so at least one vector is drawn.
        while (!normal.Normalize()) {
            normal = Vector(1.0);
        }
        const Plane plane(Vector(5.0), normal);
        MFrame mirrored = f;
        mirrored.Mirror(plane);
        EXPECT_FALSE(mirrored.GetOrientation());
        ExpectOrthonormal(mirrored);

        const SMat p = Vector(20.0);
        SMat image = p;
        mirrored.ToGlobal(image);
        SMat expected = p;
        f.ToGlobal(expected);
        plane.Mirror(expected);
        ExpectNear(image, expected, 1e-11);

        // ToGlobal and ToLocal keep a left-handed frame left-handed; *= rebuilds a right-handed one.
        const MFrame g = Frame();
        MFrame placed = mirrored;
        g.ToGlobal(placed);
        EXPECT_FALSE(placed.GetOrientation());
        g.ToLocal(placed);
        EXPECT_TRUE(placed.IsSame(mirrored, 1e-11));
        MFrame composed = g;
        composed *= mirrored;
        EXPECT_TRUE(composed.GetOrientation());

        MFrame twice = mirrored;
        twice.Mirror(plane);
        EXPECT_TRUE(twice.IsSame(f, 1e-11));
        MFrame kept = f;
        // With true the result is right-handed again, so it cannot be the exact mirror image that
        // the plain call gives.
        kept.Mirror(plane, true);
        EXPECT_TRUE(kept.GetOrientation());
    }
}

TEST(MFrame, DefaultsToIdentityAndInitRebuildsAnAxis)
{
    MFrame f;
    EXPECT_TRUE(f.IsUnitary());
    EXPECT_TRUE(f.GetOrientation());
    f.SetOrigin(1e-9, 0.0, 0.0);
    EXPECT_FALSE(f.IsUnitary()); // the origin counts

    MFrame g;
    g.SetAxis(0, SMat(0.0, 2.0, 0.0));
    g.SetAxis(1, SMat(0.0, 0.0, 3.0));
    // The axis is the product of the other two after scaling: y × z = x. With false it is negated,
    // and the frame becomes left-handed.
    ASSERT_TRUE(g.Init(2, true));
    ExpectNear(g.GetAxis(2), SMat(1.0, 0.0, 0.0));
    ASSERT_TRUE(g.Init(2, false));
    ExpectNear(g.GetAxis(2), SMat(-1.0, 0.0, 0.0));
    EXPECT_FALSE(g.GetOrientation());

    // From the first and the third axis, the first kept exactly.
    MFrame h;
    h.SetAxis(0, SMat(1.0, 0.0, 0.0));
    h.SetAxis(2, SMat(0.5, 0.0, 1.0));
    // The third axis gives up its part along the first, so (0.5, 0, 1) becomes z, and the missing
    // axis is z × x = y.
    ASSERT_TRUE(h.Init(0, 2, true));
    ExpectNear(h.GetAxis(0), SMat(1.0, 0.0, 0.0));
    ExpectNear(h.GetAxis(2), SMat(0.0, 0.0, 1.0));
    ExpectNear(h.GetAxis(1), SMat(0.0, 1.0, 0.0));

    MFrame collinear;
    collinear.SetAxis(1, SMat(2.0, 0.0, 0.0));
    // Axis 0 is still the default x, parallel to the new axis 1, so no product can give the third.
    EXPECT_FALSE(collinear.Init(2, true));
    MFrame unchanged;
    EXPECT_FALSE(unchanged.SetAxes(0, SMat(1.0, 1.0, 0.0), 1, SMat(2.0, 2.0, 0.0)));
    // The same index twice is refused too, and a refusal leaves the frame as it was.
    EXPECT_FALSE(unchanged.SetAxes(1, SMat(1.0, 1.0, 0.0), 1, SMat(2.0, 0.0, 0.0)));
    EXPECT_TRUE(unchanged.IsUnitary());
}

TEST(MFrame, TranslatesAndRotatesAboutItsOwnAxes)
{
    MFrame f;
    f.SetAxes(0, SMat(0.0, 1.0, 0.0), 1, SMat(-1.0, 0.0, 0.0)); // turned a quarter about z
    f.Translate(1.0, 0.0, 0.0);
    ExpectNear(f.GetOrigin(), SMat(0.0, 1.0, 0.0));
    f.TranslateGlob(SMat(1.0, 0.0, 0.0));
    ExpectNear(f.GetOrigin(), SMat(1.0, 1.0, 0.0));

    // The new y is the old z, and the new z is the old y negated. The origin lies on the axis and
    // stays.
    f.Rotate(kHalfPi, 0); // about its own x, which is global y
    ExpectNear(f.GetAxis(0), SMat(0.0, 1.0, 0.0));
    ExpectNear(f.GetAxis(1), SMat(0.0, 0.0, 1.0));
    ExpectNear(f.GetAxis(2), SMat(1.0, 0.0, 0.0));
    ExpectNear(f.GetOrigin(), SMat(1.0, 1.0, 0.0));

    f.Translate(2.0, 2); // along its own z, now global x
    ExpectNear(f.GetOrigin(), SMat(3.0, 1.0, 0.0));
    // About its own diagonal of x and z (global y and x) by a half turn: y flips, x and z swap.
    MFrame turned = f;
    // The axis is given in local coordinates and need not have unit length.
    turned.RotateLoc(kPi, SMat(3.0, 0.0, 3.0));
    ExpectNear(turned.GetAxis(0), f.GetAxis(2));
    ExpectNear(turned.GetAxis(1), -f.GetAxis(1));
    ExpectNear(turned.GetAxis(2), f.GetAxis(0));

    MFrame g;
    g.SetOrigin(2.0, 0.0, 0.0);
    // Turning about a line moves the origin as well: it is 1 away from the line in x, and a
    // quarter turn takes that offset to y, giving (1, 1, 0).
    g.Rotate(Lineal(SMat(1.0, 0.0, 0.0), SMat(0.0, 0.0, 1.0)), kHalfPi);
    ExpectNear(g.GetOrigin(), SMat(1.0, 1.0, 0.0));
    ExpectNear(g.GetAxis(0), SMat(0.0, 1.0, 0.0));

    Lineal axis;
    g.GetAxis(1, axis);
    ExpectNear(axis.GetOrigin(), g.GetOrigin());
    ExpectNear(axis.GetDirection(), g.GetAxis(1));
}

TEST(MFrame, LooksAtATargetWithYTowardsUp)
{
    MFrame eye;
    eye.SetOrigin(0.0, 0.0, 10.0);
    ASSERT_TRUE(eye.LookAt(SMat(10.0, 0.0, 10.0), SMat(0.0, 0.0, 1.0)));
    ExpectNear(eye.GetOrigin(), SMat(0.0, 0.0, 10.0));
    // The frame looks along its negative z, so with the target in +x its z axis points to -x. The
    // target, 10 away, then has the local z of -10.
    ExpectNear(eye.GetAxis(2), SMat(-1.0, 0.0, 0.0));
    ExpectNear(eye.GetAxis(1), SMat(0.0, 0.0, 1.0));
    EXPECT_TRUE(eye.GetOrientation());
    SMat target(10.0, 0.0, 10.0);
    eye.ToLocal(target);
    ExpectNear(target, SMat(0.0, 0.0, -10.0));
    // A target at the eye gives no direction. In the next call the view is parallel to up, which
    // leaves y undetermined.
    EXPECT_FALSE(eye.LookAt(SMat(0.0, 0.0, 10.0), SMat(0.0, 0.0, 1.0)));
    EXPECT_FALSE(eye.LookAt(SMat(0.0, 0.0, 0.0), SMat(0.0, 0.0, 1.0)));
}

TEST(MFrame, StateStackBelongsToTheFrame)
{
    MFrame f;
    f.SetOrigin(1.0, 2.0, 3.0);
    f.Push();
    f.TranslateGlob(SMat(1.0, 0.0, 0.0));
    MFrame other;
    other.Push();
    other.Push();
    other = f; // copies the geometry only
    // The assignment keeps the two states the target had and does not take over the one of f; a
    // copy starts with none.
    EXPECT_EQ(other.GetStackDepth(), 2);
    EXPECT_EQ(MFrame(f).GetStackDepth(), 0);
    EXPECT_TRUE(other.IsSame(f));

    ASSERT_TRUE(f.Pop());
    ExpectNear(f.GetOrigin(), SMat(1.0, 2.0, 3.0));
    // Only one state was pushed, so a second Pop finds the stack empty and reports it, as does
    // Discard.
    EXPECT_FALSE(f.Pop());
    EXPECT_FALSE(f.Discard());
}

} // namespace
} // namespace svgeom
