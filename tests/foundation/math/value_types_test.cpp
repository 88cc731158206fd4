/*
 * Checks small geometry value types through their public calls, with expected values that can be
 * worked out by hand. The tests share no objects. Each builds its own, changes it step by step and
 * compares after each stage, so the order of statements inside a test matters. The dump test also
 * swaps a process-wide output handler and has to put the old one back.
 */
#include "foundation/base/xml_fixture.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/n3.h"
#include "svgeom/foundation/math/point_array.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/foundation/math/sv_scale.h"
#include "svgeom/foundation/platform/messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace svgeom {
namespace {

TEST(SVScale, ScalesAlongItsOrientation)
{
    SVScale scale;
    EXPECT_TRUE(scale.IsTrivial());
    scale.SetFactors(2.0, 1.0, 1.0);
    EXPECT_FALSE(scale.IsTrivial());
    EXPECT_EQ(scale.Norm(), 2.0);
    MFrame turned; // x along global y
    // Axis 0 points along global y and axis 1 along negative x, so the factor 2 on axis 0
    // stretches global y: (1, 3, 5) becomes (1, 6, 5).
    turned.SetAxes(0, SMat(0.0, 1.0, 0.0), 1, SMat(-1.0, 0.0, 0.0));
    scale.SetOrientation(turned);
    SMat p(1.0, 3.0, 5.0);
    scale.Scale3D(p);
    EXPECT_NEAR(p.Dist(SMat(1.0, 6.0, 5.0)), 0.0, 1e-15);
    // A plane x = y stretched along y becomes flatter: its normal turns towards x.
    SMat n(1.0, -1.0, 0.0);
    // Normals take the reciprocal factors and are then normalised: (1, -1, 0) becomes (1, -1/2,
    // 0), which has the direction (2, -1, 0) and the length √5 to divide by.
    scale.ScaleNormal(n);
    EXPECT_NEAR(n.Dist(SMat(2.0, -1.0, 0.0) / std::sqrt(5.0)), 0.0, 1e-15);
    SMat flattened(0.0, 0.0, 1.0);
    // A factor of zero has no reciprocal; the normal along the flattened axis must come back
    // unchanged.
    SVScale(1.0, 1.0, 0.0).ScaleNormal(flattened);
    EXPECT_EQ(flattened, SMat(0.0, 0.0, 1.0));

    // Push has to save both factors and orientation, since both are changed before Pop. The second
    // Pop finds nothing saved and returns false.
    scale.Push();
    scale.SetFactors(1.0, 1.0, 1.0);
    MFrame moved;
    moved.SetOrigin(0.0, 0.0, 10.0);
    scale.Transform(moved);
    EXPECT_EQ(scale.GetOrientation().GetOrigin(), SMat(0.0, 0.0, 10.0));
    ASSERT_TRUE(scale.Pop());
    EXPECT_EQ(scale.GetFactor(0), 2.0);
    EXPECT_TRUE(scale.GetOrientation().IsSame(turned));
    EXPECT_FALSE(scale.Pop());
}

TEST(PointArray, XmlKeepsThePointsAndRefusesARaggedList)
{
    // The values are compared exactly after the trip through text, so 0.1 needs all its digits and
    // the two extremes need their exponents.
    const PointArray points({SMat(1.0, 2.0, 3.0), SMat(0.1, -1e-300, 1e300)});
    test::XmlRoundTrip([&](PCExBase& pc) { EXPECT_TRUE(PointArray(points).PersistXML(pc)); },
                       [&](PCExBase& pc) {
                           PointArray read;
                           ASSERT_TRUE(read.PersistXML(pc));
                           EXPECT_EQ(read.GetPoints(), points.GetPoints());
                       });
    test::XmlRoundTrip(
        [&](PCExBase& pc) {
            // Four numbers make one point and one left over. The read must fail and leave the two
            // points already in the array alone.
            std::vector<double> ragged{1.0, 2.0, 3.0, 4.0};
            pc.PersistArrayDouble(PointArray::kXmlName, ragged);
        },
        [&](PCExBase& pc) {
            PointArray read = points;
            EXPECT_FALSE(read.PersistXML(pc));
            EXPECT_EQ(read.GetSize(), 2);
        });
}

TEST(Range2D, DiagonalAndUnitSquare)
{
    Range2D range;
    EXPECT_EQ(range.GetDiagLength(), 0.0);
    range.Include(1.0, 2.0);
    range.Include(4.0, 6.0);
    EXPECT_DOUBLE_EQ(range.GetDiagLength(), 5.0);
    double u = 2.5;
    double v = 8.0;
    // With true the result is clamped: u = (2.5 - 1) / 3 = 0.5, while v = (8 - 2) / 4 = 1.5 is cut
    // to 1. With false, further down, 1.5 and -1/3 stay outside the unit square.
    range.ToUniQuad(u, v, true);
    EXPECT_DOUBLE_EQ(u, 0.5);
    EXPECT_DOUBLE_EQ(v, 1.0);
    u = 0.0;
    v = 8.0;
    range.ToUniQuad(u, v, false);
    EXPECT_DOUBLE_EQ(u, -1.0 / 3.0);
    EXPECT_DOUBLE_EQ(v, 1.5);
    N3 index(1, 2, 3);
    index[1] = 5;
    EXPECT_EQ(index, N3(1, 5, 3));
}

TEST(MFrame, SetsAxesFromOneDirection)
{
    MFrame frame;
    ASSERT_TRUE(frame.SetAxisRand(2, SMat(0.0, 3.0, 0.0)));
    EXPECT_EQ(frame.GetAxis(2), SMat(0.0, 1.0, 0.0));
    EXPECT_TRUE(frame.GetOrientation());
    EXPECT_NEAR(frame.GetAxis(0).Prod(frame.GetAxis(2)), 0.0, 1e-15);
    ASSERT_TRUE(frame.SetAxisRand(2, SMat(0.0, 0.0, 1.0), 0)); // keeps axis 0 where it can
    EXPECT_FALSE(frame.SetAxisRand(1, SMat()));
}

TEST(SMat, DumpsToTheDebuggerOutputWithoutLocale)
{
    std::string seen;
    const DebugOutputHandler previous = SetDebugOutputHandler([&](std::string_view text) { seen += text; });
    SMat(1.5, -0.25, 2.0).Dump(true, true, "p", false);
    // The handler writes to a local string by reference, so it must be replaced before that string
    // goes out of scope.
    SetDebugOutputHandler(previous);
    EXPECT_EQ(seen, "p 1.5000000000, -0.2500000000, 2.0000000000\n");
}

} // namespace
} // namespace svgeom
