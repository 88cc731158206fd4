/*
 * Sends objects through a CArchive into memory and back, then checks what survives. Store turns an
 * object into bytes and Load rebuilds an owned object from them, so a test can also damage the
 * bytes in between and expect a CArchiveException.
 */
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

std::vector<BYTE> Store(const CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&object);
        // The archive must be closed before Detach takes the bytes, or data it still buffers could
        // be left out.
        ar.Close();
    }
    return file.Detach();
}

template <typename T>
std::unique_ptr<T> Load(const std::vector<BYTE>& bytes)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    return std::unique_ptr<T>(ar.ReadOwnedObjectOf<T>());
}

TEST(Geo2dArchive, PointsAndArcsComeBackTheSame)
{
    C2DPoint point(3, -4);
    // Polar form is chosen so that the test can see the representation itself survive, not just
    // the position.
    point.ToPolar();
    point.SetSelected(true);
    point.SetFlag(3, true);
    point.SetData(99);
    point.Init();
    point.Push();
    const auto loadedPoint = Load<C2DPoint>(Store(point));
    ASSERT_NE(loadedPoint, nullptr);
    EXPECT_EQ(*loadedPoint, point);
    EXPECT_FALSE(loadedPoint->IsCartesian());
    EXPECT_TRUE(loadedPoint->IsSelected());
    EXPECT_TRUE(loadedPoint->GetFlag(3));
    EXPECT_EQ(loadedPoint->GetData(), 0U); // the data word is never stored
    EXPECT_FALSE(loadedPoint->IsInit());
    EXPECT_EQ(loadedPoint->GetStackCount(), 0);

    CMArc arc(C2DPoint(0, 2), C2DPoint(10, 2), -0.1);
    const auto loadedArc = Load<CMArc>(Store(arc));
    ASSERT_NE(loadedArc, nullptr);
    ASSERT_TRUE(loadedArc->OwnsEnds());
    EXPECT_EQ(*loadedArc->GetQ(), C2DPoint(10, 2));
    EXPECT_EQ(loadedArc->GetCurv(), -0.1);
    // A tolerance of 0 demands exactly the same value, so no rounding may occur on the way.
    EXPECT_NEAR(loadedArc->GetValAt(5), arc.GetValAt(5), 0);
}

TEST(Geo2dArchive, ImpossibleEndCountIsAnArchiveError)
{
    CMLine line(eLineCreateNoEnds);
    std::vector<BYTE> bytes = Store(line);
    bytes.back() = 7; // the count of stored ends
    EXPECT_THROW(Load<CMLine>(bytes), CArchiveException);
    // Without its last byte the record ends early, which must raise the same exception as a bad
    // count.
    bytes.pop_back();
    EXPECT_THROW(Load<CMLine>(bytes), CArchiveException);
}

} // namespace
} // namespace svgeom
