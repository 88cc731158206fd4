/*
 * Tests the binary form of a frame: an origin and two axes, from which loading rebuilds the third.
 * The helpers store to and load from memory, so the tests can compare bytes, feed in axes that are
 * not orthonormal, and check that hopeless data ends in an exception.
 */
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace svgeom {
namespace {

std::vector<BYTE> StoreFrame(MFrame& frame)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    frame.Serialize(ar);
    // The archive is closed before the file gives up its bytes, so that nothing is left in a
    // buffer.
    ar.Close();
    return file.Detach();
}

MFrame LoadFrame(const std::vector<BYTE>& bytes)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    MFrame frame;
    frame.Serialize(ar);
    return frame;
}

// SetAxis takes the vectors as they are, which allows frames to be stored that no valid frame
// would give.
std::vector<BYTE> NineDoubles(const SMat& origin, const SMat& axis0, const SMat& axis1)
{
    MFrame frame;
    frame.SetOrigin(origin);
    frame.SetAxis(0, axis0);
    frame.SetAxis(1, axis1);
    return StoreFrame(frame);
}

TEST(MFrameArchive, StoresOriginAndTwoAxesAndRebuildsTheThird)
{
    MFrame frame;
    frame.SetOrigin(1.5, -2, 3);
    frame.Rotate(0.7, 2);
    frame.Rotate(-1.1, 0);
    const std::vector<BYTE> bytes = StoreFrame(frame);
    // Nine doubles of eight bytes each.
    ASSERT_EQ(bytes.size(), 72u);
    double first = 0;
    std::memcpy(&first, bytes.data(), sizeof first);
    EXPECT_EQ(first, 1.5); // the origin comes first

    MFrame loaded = LoadFrame(bytes);
    EXPECT_TRUE(loaded.IsSame(frame, 1e-12));
    EXPECT_TRUE(loaded.GetOrientation());
    // Storing again must give identical bytes, so loading may not disturb axes that are already
    // good.
    EXPECT_EQ(StoreFrame(loaded), bytes);
}

TEST(MFrameArchive, AxesThatAreNotOrthonormalAreMadeSo)
{
    const MFrame loaded = LoadFrame(NineDoubles(SMat(), SMat(2, 0, 0), SMat(1, 3, 0)));
    // IsUnitary tests for the identity: (2, 0, 0) is scaled to x, and (1, 3, 0) loses its x part
    // and becomes y.
    EXPECT_TRUE(loaded.IsUnitary(1e-12));
}

TEST(MFrameArchive, AFrameThatCannotBeRebuiltIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<BYTE> kBad[] = {
        NineDoubles(SMat(), SMat(1, 0, 0), SMat(2, 0, 0)), // collinear axes
        NineDoubles(SMat(), SMat(0, 0, 0), SMat(0, 1, 0)), // a zero axis
        NineDoubles(SMat(nan, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0)),
    };
    for (const auto& bytes : kBad) {
        EXPECT_THROW(LoadFrame(bytes), CArchiveException);
    }
    // The data ends after five of the nine doubles.
    const std::vector<BYTE> cut(40);
    EXPECT_THROW(LoadFrame(cut), CArchiveException);
}

} // namespace
} // namespace svgeom
