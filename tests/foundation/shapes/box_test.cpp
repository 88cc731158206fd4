/*
 * Exercises the axis-aligned box: its states, growing, corners, turning, widening, intersecting,
 * clipping, rays, cell counts, the modified mark and storage. Most tests start from three
 * constants, a brick, a flat square and a single point, and compare with values worked out by
 * hand. The flat and point boxes matter because zero sides are valid and must not be taken for an
 * empty box.
 */
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/box_mod.h"
#include "svgeom/foundation/shapes/sv_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace svgeom {
namespace {

// [0, 4] x [0, 2] x [0, 1].
const Box kBrick(SMat(0.0, 0.0, 0.0), SMat(4.0, 2.0, 1.0));
// A square in the plane z = 1.
const Box kFlat(SMat(0.0, 0.0, 1.0), SMat(2.0, 2.0, 1.0));
// All three sides are zero. The box is valid, but not when IsValid is asked to rule out points.
const Box kPoint(SMat(1.0, 2.0, 3.0), SMat(1.0, 2.0, 3.0));

TEST(Box, StatesAndMeasuresFollowTheBoxRules)
{
    struct Case
    {
        const char* name;
        Box box;
        bool empty;
        bool valid;
        bool validNotPoint;
        double maxDimension;
        double size;
    };
    // The size is the diagonal: 16 + 4 + 1 = 21 for the brick and 4 + 4 = 8 for the flat square.
    // In the reversed box x alone runs backwards, from 1 to 0, and that makes the whole box empty.
    const Case cases[] = {
        {"default", Box(), true, false, false, kBoxEmptyDimension, 0.0},
        {"brick", kBrick, false, true, true, 4.0, std::sqrt(21.0)},
        {"flat", kFlat, false, true, true, 2.0, std::sqrt(8.0)},
        {"point", kPoint, false, true, false, 0.0, 0.0},
        {"reversed", Box(SMat(1.0, 0.0, 0.0), SMat(0.0, 1.0, 1.0)), true, false, false, kBoxEmptyDimension, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.box.IsEmpty(), c.empty);
        EXPECT_EQ(c.box.IsValid(false), c.valid);
        EXPECT_EQ(c.box.IsValid(true), c.validNotPoint);
        EXPECT_DOUBLE_EQ(c.box.GetMaxDimension(), c.maxDimension);
        EXPECT_DOUBLE_EQ(c.box.GetSize(), c.size);
    }
    // A negative dimension for an empty box keeps it apart from a point, whose largest dimension
    // is 0.
    EXPECT_LT(Box().GetMaxDimension(), 0.0);
    EXPECT_FALSE(Box(SMat(0.0, 0.0, 0.0), SMat(INFINITY, 1.0, 1.0)).IsValid(false));
    EXPECT_FALSE(Box(SMat(NAN, 0.0, 0.0), SMat(1.0, 1.0, 1.0)).IsValid(false));
}

TEST(Box, IncludesPointsBoxesAndSegments)
{
    Box box;
    // The first point replaces the empty state and does not join it, so the box becomes that point
    // and no more.
    box.Include(SMat(1.0, 2.0, 3.0));
    EXPECT_TRUE(box.IsValid());
    EXPECT_EQ(box.GetMaxDimension(), 0.0);
    box.Include(Segment(SMat(-1.0, 0.0, 3.0), SMat(2.0, 2.0, 5.0)));
    // Including an empty box must change nothing. Its limits are no real coordinates and must not
    // enter the minimum and maximum.
    box.Include(Box());
    EXPECT_EQ(box, Box(SMat(-1.0, 0.0, 3.0), SMat(2.0, 2.0, 5.0)));
    box.Include(kBrick);
    EXPECT_EQ(box, Box(SMat(-1.0, 0.0, 0.0), SMat(4.0, 2.0, 5.0)));
    // The flag picks the lower limit when true and the upper one when false.
    EXPECT_EQ(box.GetLimit(2, true), 0.0);
    EXPECT_EQ(box.GetLimit(2, false), 5.0);
}

TEST(Box, CornersGoRoundTheLowerFaceAndLieUnderTheirOpposites)
{
    const SMat expected[8] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}, {0, 0, 1}, {4, 0, 1}, {4, 2, 1}, {0, 2, 1}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kBrick.GetCorner(i), expected[i]);
    }
    for (int i = 0; i < 4; ++i) {
        const SMat step = kBrick.GetCorner(i + 4) - kBrick.GetCorner(i);
        EXPECT_EQ(step, SMat(0.0, 0.0, 1.0));
        // Consecutive corners of the face share a side.
        const SMat side = kBrick.GetCorner((i + 1) % 4) - kBrick.GetCorner(i);
        // Two zero components mean the step runs along a single axis, so it is a side and not a
        // diagonal. The remainder by 4 joins corner 3 back to corner 0.
        EXPECT_EQ((side[0] == 0.0) + (side[1] == 0.0) + (side[2] == 0.0), 2);
    }
}

TEST(Box, ToGlobalBoundsTheTurnedCorners)
{
    MFrame frame;
    frame.SetOrigin(10.0, 0.0, 0.0);
    frame.Rotate(std::numbers::pi / 4.0, 2);
    Box box(SMat(0.0, 0.0, 0.0), SMat(1.0, 1.0, 1.0));
    box.ToGlobal(frame);
    // Half a diagonal of the unit square. After the turn the corners lie at x = 10, 10 + h, 10 and
    // 10 - h, with y = 0, h, 2h and h.
    const double h = std::sqrt(0.5);
    EXPECT_NEAR(box.GetLimit(0, true), 10.0 - h, 1e-12);
    EXPECT_NEAR(box.GetLimit(0, false), 10.0 + h, 1e-12);
    EXPECT_NEAR(box.GetLimit(1, true), 0.0, 1e-12);
    EXPECT_NEAR(box.GetLimit(1, false), 2.0 * h, 1e-12);
    EXPECT_NEAR(box.GetDim(2), 1.0, 1e-12);
    Box empty;
    // An empty box has no corners to turn and must stay empty instead of gaining limits from the
    // frame.
    empty.ToGlobal(frame);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(Box, InflateWidensOnlyDegenerateSides)
{
    Box flat = kFlat;
    flat.Inflate();
    EXPECT_EQ(flat.GetRange(0), kFlat.GetRange(0));
    EXPECT_EQ(flat.GetRange(1), kFlat.GetRange(1));
    // The zero side grows evenly, by 0.1 each way, so the centre stays at z = 1.
    EXPECT_DOUBLE_EQ(flat.GetDim(2), 0.2);
    EXPECT_DOUBLE_EQ(flat.GetCenter()[2], 1.0);

    Box point = kPoint;
    point.Inflate();
    // A point has no other side to take a scale from, yet it must still gain some extent around
    // its centre.
    EXPECT_GT(point.GetMaxDimension(), 0.0);
    EXPECT_TRUE(point.IsIn(kPoint.GetCenter(), 0.0));

    Box brick = kBrick;
    brick.Inflate();
    EXPECT_EQ(brick, kBrick);
    Box empty;
    empty.Inflate();
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(Box, IntersectKeepsTheCommonPart)
{
    Box box = kBrick;
    EXPECT_TRUE(box.Intersect(Box(SMat(3.0, 1.0, -1.0), SMat(5.0, 5.0, 0.5))));
    // Axis by axis: x keeps 3 to 4, y keeps 1 to 2 and z keeps 0 to 0.5.
    EXPECT_EQ(box, Box(SMat(3.0, 1.0, 0.0), SMat(4.0, 2.0, 0.5)));
    box = kBrick;
    // A gap along x alone is enough: the brick ends at 4 and the other begins at 5. The failed
    // call empties the box, which is why it is set to the brick again before the next one.
    EXPECT_FALSE(box.Intersect(Box(SMat(5.0, 0.0, 0.0), SMat(6.0, 1.0, 1.0))));
    EXPECT_TRUE(box.IsEmpty());
    box = kBrick;
    EXPECT_FALSE(box.Intersect(Box()));
}

TEST(Box, ClipsSegments)
{
    struct Case
    {
        const char* name;
        Segment segment;
        Box::EClip clip;
        SMat p0;
        SMat p1;
    };
    // The clipped ends keep the segment's direction, so the reversed case returns them swapped.
    // The corner case passes (4, 0, 0) halfway and yields a point, with both ends equal. In the
    // last case the line would hit the brick, but the segment stops at x = -1.
    const Case cases[] = {
        {"through", Segment(SMat(-1, 1, 0.5), SMat(5, 1, 0.5)), Box::clipPiece, SMat(0, 1, 0.5), SMat(4, 1, 0.5)},
        {"reversed", Segment(SMat(5, 1, 0.5), SMat(-1, 1, 0.5)), Box::clipPiece, SMat(4, 1, 0.5), SMat(0, 1, 0.5)},
        {"inside", Segment(SMat(1, 1, 0.5), SMat(2, 1, 0.5)), Box::clipPiece, SMat(1, 1, 0.5), SMat(2, 1, 0.5)},
        {"touching a corner", Segment(SMat(3, -1, 0), SMat(5, 1, 0)), Box::clipPoint, SMat(4, 0, 0), SMat(4, 0, 0)},
        {"beside", Segment(SMat(-1, 3, 0), SMat(5, 3, 0)), Box::clipNone, SMat(), SMat()},
        {"short of it", Segment(SMat(-3, 1, 0.5), SMat(-1, 1, 0.5)), Box::clipNone, SMat(), SMat()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SMat p0;
        SMat p1;
        ASSERT_EQ(kBrick.IntersectSegment(c.segment, p0, p1), c.clip);
        // The end points are compared only when there is a hit; for clipNone the table holds mere
        // fillers.
        if (c.clip != Box::clipNone) {
            EXPECT_TRUE(p0.Is(c.p0, 1e-12));
            EXPECT_TRUE(p1.Is(c.p1, 1e-12));
        }
    }
    // A flat box clips too.
    SMat p0;
    SMat p1;
    // The segment crosses the plane z = 1 once, so a box without thickness gives a point and not a
    // piece.
    EXPECT_EQ(kFlat.IntersectSegment(Segment(SMat(1, 1, 0), SMat(1, 1, 2)), p0, p1), Box::clipPoint);
    EXPECT_TRUE(p0.Is(SMat(1, 1, 1), 1e-12));
}

TEST(Box, RayFromTheCentreWrapsOntoAFace)
{
    Lineal ray(kBrick.GetCenter(), SMat(1.0, 0.0, 0.0));
    SMat hit;
    // The start (2, 1, 0.5) is inside, so the face ahead is the one where the ray leaves, at x =
    // 4.
    ASSERT_TRUE(kBrick.GetRayInters(ray, hit));
    EXPECT_TRUE(hit.Is(SMat(4.0, 1.0, 0.5), 1e-12));
    C2DPoint uv;
    // The two results are fractions along the axes that span the face. On the face x = 4 they are
    // 1 of 2 along y and 0.5 of 1 along z.
    kBrick.GetWrappingPoint(hit, uv);
    EXPECT_DOUBLE_EQ(uv.X(), 0.5); // along y
    EXPECT_DOUBLE_EQ(uv.Y(), 0.5); // along z

    // From outside the first face ahead is the entry; behind the ray there is nothing.
    Lineal outside(SMat(-2.0, 1.0, 0.5), SMat(1.0, 0.0, 0.0));
    ASSERT_TRUE(kBrick.GetRayInters(outside, hit));
    EXPECT_TRUE(hit.Is(SMat(0.0, 1.0, 0.5), 1e-12));
    Lineal away(SMat(-2.0, 1.0, 0.5), SMat(-1.0, 0.0, 0.0));
    EXPECT_FALSE(kBrick.GetRayInters(away, hit));

    // The point lies on z = 1 and no other face, so the choice is clear: 1 of 4 along x and 0.5 of
    // 2 along y.
    kBrick.GetWrappingPoint(SMat(1.0, 0.5, 1.0), uv); // on the top face
    EXPECT_DOUBLE_EQ(uv.X(), 0.25);                   // along x
    EXPECT_DOUBLE_EQ(uv.Y(), 0.25);                   // along y
}

TEST(Box, SetupCountsCellsOfAGivenSize)
{
    N3 counts;
    SMat sides;
    // Counts are rounded up so that no cell exceeds 0.75: 4 / 0.75 = 5.33 gives 6, 2.67 gives 3
    // and 1.33 gives 2. The cell side is then the brick's side divided by its count.
    kBrick.Setup(0.75, counts, &sides);
    EXPECT_EQ(counts, N3(6, 3, 2));
    EXPECT_DOUBLE_EQ(sides[0], 4.0 / 6.0);
    // The side of zero length still gets one cell, so the product of the counts is not zero. The
    // cell sides may be left out.
    kFlat.Setup(0.5, counts, nullptr);
    EXPECT_EQ(counts, N3(4, 4, 1));
}

TEST(BoxMod, EditsSetTheModifiedMark)
{
    BoxMod box;
    EXPECT_TRUE(box.IsModified());
    EXPECT_TRUE(box.IsEmpty());
    // The mark stays set until it is cleared by hand. It is cleared before each edit, or the check
    // would pass on the strength of an earlier one.
    box.SetModified(false);
    box.SetEmpty();
    EXPECT_TRUE(box.IsModified());

    // Assigning a plain Box counts as an edit as well, not just the setters.
    box = kBrick;
    EXPECT_TRUE(box.IsModified());
    box.SetModified(false);
    box.SetLimit(2, true, 0.25);
    EXPECT_TRUE(box.IsModified());
    EXPECT_EQ(box.GetLimit(2, true), 0.25);
    EXPECT_EQ(box.GetLimit(2, false), 1.0);
    box.SetModified(false);
    box.SetRange(0, -1.0, 1.0);
    EXPECT_TRUE(box.IsModified());
    EXPECT_EQ(box.GetDim(0), 2.0);
}

TEST(Box, InterfaceRecordRoundTrip)
{
    SVBox record;
    kBrick.CopyTo(record);
    EXPECT_EQ(record.dMax[0], 4.0);
    EXPECT_EQ(record.dMin[2], 0.0);
    Box box;
    box.Copy(record);
    EXPECT_EQ(box, kBrick);
    Box().CopyTo(record);
    // The box still holds the brick from above, so the copy must actively make it empty.
    box.Copy(record);
    EXPECT_TRUE(box.IsEmpty()) << "an empty box stays empty through the record";
}

TEST(Box, ArchiveRoundTrip)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Serialize serves loading too and so cannot be called on the constant, which is why a
        // temporary copy is stored.
        Box(kBrick).Serialize(ar);
        Box().Serialize(ar);
        // The archive is closed before the bytes are detached from the file, so that nothing
        // remains in its buffer.
        ar.Close();
    }
    CMemFile input(file.Detach());
    CArchive ar(&input, CArchive::load);
    Box brick;
    // Starts as the brick, so a load that left the object untouched would be noticed. The boxes
    // are read in the order they were stored.
    Box empty = kBrick;
    brick.Serialize(ar);
    empty.Serialize(ar);
    EXPECT_EQ(brick, kBrick);
    EXPECT_TRUE(empty.IsEmpty());
}

} // namespace
} // namespace svgeom
