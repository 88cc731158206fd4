/*
 * Checks the byte layout and the round trip of points, axes and frames. `Store` runs a callback
 * that writes into a memory file and returns the bytes; `Load` runs one that reads such bytes
 * back. The same `Serialize` functions serve both directions, and the archive's mode decides which
 * one applies. What the stream holds of a frame is compared bit for bit, the rebuilt frame as a
 * whole within a tolerance.
 */
#include "svgeom/core/model_writer.h"

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace svgeom {
namespace {

std::vector<BYTE> Store(const std::function<void(ModelWriter&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ModelWriter writer(ar);
    write(writer);
    // Closed before the bytes are taken, since an archive may still hold buffered output that has
    // not reached the file.
    ar.Close();
    return file.Detach();
}

// Exceptions from the archive pass straight through to the caller, which the test with the cut
// frame relies on.
void Load(const std::vector<BYTE>& bytes, const std::function<void(ModelWriter&)>& read)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    ModelWriter writer(ar);
    read(writer);
}

std::vector<double> AsDoubles(const std::vector<BYTE>& bytes)
{
    // Only whole doubles are taken: 72 bytes give 9 values, and a remainder would be dropped.
    // Copying the bytes avoids reading them through a wrongly typed or misaligned pointer.
    std::vector<double> values(bytes.size() / sizeof(double));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(double));
    return values;
}

void ExpectBitwiseEqual(const SMat& a, const SMat& b)
{
    for (int i = 0; i < 3; ++i) {
        const double x = a[i];
        const double y = b[i];
        // Compares the bytes because `==` is looser: it treats 0.0 and -0.0 as equal.
        EXPECT_EQ(std::memcmp(&x, &y, sizeof(double)), 0) << "coordinate " << i;
    }
}

/// A frame moved off the origin and turned about all three axes, so that no axis is a coordinate axis.
MFrame TurnedFrame(double turnAboutX)
{
    MFrame frame;
    frame.SetOrigin(0.1, -7.25, 1e-3);
    frame.Rotate(0.3, 2);
    frame.Rotate(-0.45, 1);
    // The turn about x comes last, so it leaves axis 0 in place and moves only the other two. The
    // round-trip test needs this to recover the angle.
    frame.Rotate(turnAboutX, 0);
    return frame;
}

TEST(ModelWriter, AFrameIsItsOriginAxisZeroAndAxisOneIn72Bytes)
{
    MFrame frame = TurnedFrame(1.2);
    const std::vector<BYTE> bytes = Store([&](ModelWriter& w) { w.SerializeFrame(frame); });
    ASSERT_EQ(bytes.size(), ModelWriter::kFrameSize);
    ASSERT_EQ(bytes.size(), 72u);

    const std::vector<double> values = AsDoubles(bytes);
    // Three vectors of three doubles make the 72 bytes; axis 2 is not among them. Part 1, which is
    // axis 0, takes values 3 to 5.
    const SMat* parts[] = {&frame.GetOrigin(), &frame.GetAxis(0), &frame.GetAxis(1)};
    for (int part = 0; part < 3; ++part) {
        ExpectBitwiseEqual(SMat(values[3 * part], values[3 * part + 1], values[3 * part + 2]), *parts[part]);
    }
}

TEST(ModelWriter, AFrameComesBackBitForBitWithItsTurnAboutX)
{
    // Two of the angles lie beyond a quarter turn, and all lie between -pi and pi, the range of
    // `atan2`, so the recovered angle can be compared directly.
    for (const double turn : {0.0, 1.2, -2.9, 3.0}) {
        SCOPED_TRACE(turn);
        MFrame frame = TurnedFrame(turn);
        const std::vector<BYTE> bytes = Store([&](ModelWriter& w) { w.SerializeFrame(frame); });

        MFrame loaded;
        Load(bytes, [&](ModelWriter& w) { w.SerializeFrame(loaded); });
        ExpectBitwiseEqual(loaded.GetOrigin(), frame.GetOrigin());
        ExpectBitwiseEqual(loaded.GetAxis(0), frame.GetAxis(0));
        ExpectBitwiseEqual(loaded.GetAxis(1), frame.GetAxis(1));
        // Axis 2 has to be rebuilt on loading, hence a tolerance here where the stored parts must
        // match exactly.
        EXPECT_TRUE(loaded.IsSame(frame, 1e-15));
        EXPECT_TRUE(loaded.GetOrientation());

        // The turn about x shows in where axis 1 points within the plane normal to axis 0.
        MFrame unturned = TurnedFrame(0.0);
        const SMat& y = loaded.GetAxis(1);
        // After a turn t, axis 1 is cos t times the unturned axis 1 plus sin t times the unturned
        // axis 2. The two products are therefore sin t and cos t, and `atan2` gives t back with
        // its sign and quadrant, -2.9 included.
        const double recovered = std::atan2(y.Prod(unturned.GetAxis(2)), y.Prod(unturned.GetAxis(1)));
        EXPECT_NEAR(recovered, turn, 1e-12);

        // Saving the loaded frame yields the same bytes, so repeated loading and saving does not
        // drift.
        EXPECT_EQ(Store([&](ModelWriter& w) { w.SerializeFrame(loaded); }), bytes);
    }
}

TEST(ModelWriter, PointsAxesAndFramesFollowEachOtherInOneStream)
{
    SMat point(1.0 / 3.0, -2.5, 1e300);
    Lineal axis(SMat(4, 5, 6), SMat(0, 0.6, 0.8));
    Lineal invalid;
    // A zero direction makes the line invalid. It must still take its full 48 bytes and come back
    // invalid, or the frame after it would be read from the wrong place.
    invalid.SetDirection(SMat());
    MFrame frame = TurnedFrame(0.5);
    const std::vector<BYTE> bytes = Store([&](ModelWriter& w) {
        w.SerializePoint(point);
        w.SerializeAxis(axis);
        w.SerializeAxis(invalid);
        w.SerializeFrame(frame);
    });
    // 24 + 2 * 48 + 72 = 192 bytes, which leaves no room for tags or lengths between the items.
    ASSERT_EQ(bytes.size(), ModelWriter::kPointSize + 2 * ModelWriter::kAxisSize + ModelWriter::kFrameSize);
    EXPECT_EQ(ModelWriter::kPointSize, 24u);
    EXPECT_EQ(ModelWriter::kAxisSize, 48u);
    EXPECT_EQ(AsDoubles(bytes)[3], 4.0); // the line's point comes before its direction

    SMat pointRead;
    Lineal axisRead;
    Lineal invalidRead;
    MFrame frameRead;
    // Nothing in the stream marks where an item starts, so reading has to follow the order of
    // writing exactly.
    Load(bytes, [&](ModelWriter& w) {
        w.SerializePoint(pointRead);
        w.SerializeAxis(axisRead);
        w.SerializeAxis(invalidRead);
        w.SerializeFrame(frameRead);
    });
    ExpectBitwiseEqual(pointRead, point);
    EXPECT_TRUE(axisRead.IsSame(axis, 1e-15));
    EXPECT_TRUE(axisRead.IsValid());
    EXPECT_FALSE(invalidRead.IsValid());
    EXPECT_TRUE(frameRead.IsSame(frame, 1e-15));
}

TEST(ModelWriter, ACutFrameThrowsTheArchiveException)
{
    std::vector<BYTE> bytes = Store([](ModelWriter& w) {
        MFrame frame;
        w.SerializeFrame(frame);
    });
    // 71 bytes hold eight whole doubles and seven bytes of the ninth, so the end is hit inside the
    // last coordinate of axis 1.
    bytes.resize(bytes.size() - 1);
    MFrame loaded;
    EXPECT_THROW(Load(bytes, [&](ModelWriter& w) { w.SerializeFrame(loaded); }), CArchiveException);
}

} // namespace
} // namespace svgeom
