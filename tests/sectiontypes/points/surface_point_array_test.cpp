// Arrays of surface points, their wrapper as a sampled line, and lines given by samples.

#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/surface/lines/line_ex_sampled.h"
#include "svgeom/surface/points/model_point.h"
#include "svgeom/surface/points/surface_point_array.h"
#include "svgeom/surface/points/surface_point_array_oi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace svgeom::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

/// An array that deletes its points when it goes.
struct OwningArray : SurfacePointArray
{
    OwningArray() { SetByVal(true, /*holdReference=*/true); }
    // Delegating to the default constructor sets the array up before the first copy is added.
    OwningArray(std::initializer_list<SMat> points) : OwningArray()
    {
        for (const SMat& p : points) {
            AddCopy(p);
        }
    }
    // Runs while the entries are still there. An array held as a plain SurfacePointArray lacks
    // this step, so the tests call ClearArr on it by hand.
    ~OwningArray() override { ClearArr(); }
};

TEST(SurfacePointArray, TurnAnglesAndPositionsAlongThePolyline)
{
    OwningArray path{SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0), SMat(2, 1, 0)};
    // The first point has no incoming segment, so its turn is 0. At point 2 the path changes from
    // +x to +y, a quarter turn.
    EXPECT_EQ(path.GetTurnAngle(0), 0.0);
    EXPECT_NEAR(path.GetTurnAngle(1), 0.0, 1e-12);
    EXPECT_NEAR(path.GetTurnAngle(2), kPi / 2, 1e-12);
    // An end of -1 means up to the last point: three segments of length 1 give 3, while the chord
    // from (0, 0, 0) to (2, 1, 0) is the square root of 5.
    EXPECT_DOUBLE_EQ(path.GetLength(0, -1), 3.0);
    EXPECT_DOUBLE_EQ(path.GetLength(1, 2), 1.0);
    EXPECT_DOUBLE_EQ(path.GetChordLength(), std::sqrt(5.0));

    SMat v;
    // 1.25 lies a quarter of the way into the second segment; 3.0 is the very end and must still
    // give the last point.
    path.GetAtPosn(1.25, v);
    EXPECT_TRUE(v.Is(SMat(1.25, 0, 0)));
    path.GetAtPosn(3.0, v);
    EXPECT_TRUE(v.Is(SMat(2, 1, 0)));

    Segment s;
    EXPECT_TRUE(path.GetSegment(2, s));
    EXPECT_TRUE(s.GetP().Is(SMat(2, 0, 0)));
    EXPECT_TRUE(s.GetQ().Is(SMat(2, 1, 0)));
    EXPECT_FALSE(path.GetSegment(4, s));
}

TEST(SurfacePointArray, DuplicatesAndSpacing)
{
    OwningArray path;
    EXPECT_NE(path.AddCopyCheckDuplicate(SurfacePoint(SMat(0, 0, 0)), 1e-6), nullptr);
    // At 1e-7 from the first point this one is within the 1e-6 limit, so null comes back and
    // nothing is added.
    EXPECT_EQ(path.AddCopyCheckDuplicate(SurfacePoint(SMat(1e-7, 0, 0)), 1e-6), nullptr);
    EXPECT_EQ(path.GetSize(), 1);
    EXPECT_TRUE(path.IsValid());
    // AddCopy makes no such check, so two points 5e-9 apart get in, and IsValid is what reports
    // them.
    path.AddCopy(SMat(5e-9, 0, 0));
    EXPECT_FALSE(path.IsValid());
}

TEST(SurfacePointArray, DataWordsTagAndFind)
{
    OwningArray path{SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0), SMat(3, 0, 0), SMat(4, 0, 0)};
    // The last point is left out: of five points only 0 to 3 receive the 7.
    path.SetDataAll(0, 1, 7);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(path.GetAt(i)->GetData(), i < 4 ? 7u : 0u) << i;
    }
    EXPECT_EQ(path.FindData(7), 0);
    EXPECT_EQ(path.FindData(8), -1);

    // SetPoint marks a point that stayed within the tolerance.
    path.SetPoint(1, SurfacePoint(SMat(1.05, 0, 0)), 0.1);
    EXPECT_EQ(path.GetAt(1)->GetData(), SurfacePointArray::kWithinTolerance);
    // A move of 0.5 exceeds the tolerance of 0.1, and the earlier tag 7 is replaced by 0.
    path.SetPoint(2, SurfacePoint(SMat(2.5, 0, 0)), 0.1);
    EXPECT_EQ(path.GetAt(2)->GetData(), 0u);
    // An index past the end appends one point, giving a size of 6; it doesn't fill up to index 9.
    path.SetPoint(9, SurfacePoint(SMat(9, 0, 0)), 0.1);
    EXPECT_EQ(path.GetSize(), 6);
}

TEST(SurfacePointArray, ReplicateCopiesRangesAndLeavesNoEmptyEntry)
{
    const OwningArray src{SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0), SMat(3, 0, 0), SMat(4, 0, 0)};
    OwningArray whole{SMat(9, 9, 9)};
    // With -1 for both ends the whole source replaces what was there. The entries are copies at
    // new addresses, so each array can delete its own.
    whole.Replicate(src, -1, -1);
    ASSERT_EQ(whole.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(whole.Pt(i).Is(src.Pt(i)));
        EXPECT_NE(whole.GetAt(i), src.GetAt(i));
    }

    OwningArray grown{SMat(7, 0, 0), SMat(8, 0, 0)};
    // Points keep their source indices: 2 and 3 land at 2 and 3, behind the two already present.
    grown.Replicate(src, 2, 3);
    ASSERT_EQ(grown.GetSize(), 4);
    EXPECT_TRUE(grown.Pt(1).Is(SMat(8, 0, 0)));
    EXPECT_TRUE(grown.Pt(2).Is(SMat(2, 0, 0)));
    EXPECT_TRUE(grown.Pt(3).Is(SMat(3, 0, 0)));

    OwningArray gap{SMat(7, 0, 0)};
    // The target has one point and the range starts at 3, so slots 1 and 2 must be filled as well,
    // or later reads would meet a null entry.
    gap.Replicate(src, 3, 4);
    ASSERT_EQ(gap.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(gap.GetAt(i), nullptr) << i;
    }
    EXPECT_TRUE(gap.Pt(4).Is(SMat(4, 0, 0)));

    // A range past src's end is refused with every point of the target in place.
    OwningArray kept{SMat(7, 0, 0), SMat(8, 0, 0), SMat(9, 0, 0)};
    EXPECT_THROW(kept.Replicate(src, 1, 7), CInvalidArgException);
    ASSERT_EQ(kept.GetSize(), 3);
    EXPECT_TRUE(kept.Pt(1).Is(SMat(8, 0, 0)));
    EXPECT_TRUE(kept.Pt(2).Is(SMat(9, 0, 0)));
}

TEST(SurfacePointArray, BackupsAndPushes)
{
    OwningArray path{SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0)};
    // Asking for four of three points gives null, while starting at 2 and running past the end
    // throws, as checked below.
    EXPECT_EQ(path.Createbackup(0, 4), nullptr);
    // The returned array holds the former points 1 and 2. The unique_ptr frees the array, but its
    // points have to be cleared before that.
    std::unique_ptr<SurfacePointArray> backup(path.SetPointPush(1, SurfacePoint(SMat(5, 5, 5)), 2));
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(backup->Pt(0).Is(SMat(1, 0, 0)));
    EXPECT_TRUE(backup->Pt(1).Is(SMat(2, 0, 0)));
    EXPECT_TRUE(path.Pt(2).Is(SMat(5, 5, 5)));
    backup->ClearArr();
    // A range past the end is refused before a point changes.
    EXPECT_THROW(path.SetPointPush(2, SurfacePoint(SMat(6, 6, 6)), 2), CInvalidArgException);
    EXPECT_TRUE(path.Pt(2).Is(SMat(5, 5, 5)));
    EXPECT_THROW(path.Createbackup(2, 2), CInvalidArgException);

    EXPECT_FALSE(path.ModifyPoint(3, SMat()));
    EXPECT_TRUE(path.ModifyPoint(0, SMat(0, 1, 0)));
    path.ClearRange(1, 2);
    path.RemoveAllAt(1);
    EXPECT_EQ(path.GetSize(), 1);
}

TEST(SurfacePointArray, ConversionsToPointListsAndSampledLines)
{
    OwningArray path{SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0)};
    CArray<SMat> list{SMat(9, 9, 9)};
    // A start past the end returns false and leaves the list alone. In the next call -1 and 7 are
    // accepted as the whole array, and the old entry is replaced.
    EXPECT_FALSE(path.CopyTo(list, 5, 2));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(path.CopyTo(list, -1, 7));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[2].Is(SMat(1, 1, 0)));

    SampledLine line;
    line.SetByVal(true, /*holdReference=*/true);
    path.CopyTo(0.5, &line);
    ASSERT_EQ(line.GetPointCount(), 3);
    // Points off any surface take no offset.
    EXPECT_TRUE(line.GetTablePoint(1).Is(SMat(1, 0, 0)));

    OwningArray copied;
    copied.Copy(list);
    EXPECT_EQ(copied.Dist(path), 0.0);
    EXPECT_EQ(path.Dist(copied), 0.0);
}

TEST(SurfacePointArray, DistanceBetweenArraysIsTheLargerOneSidedValue)
{
    OwningArray a{SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0), SMat(3, 0, 0)};
    OwningArray b{SMat(0, 0.5, 0), SMat(1, 0.5, 0), SMat(2, 0.5, 0), SMat(3, 0.5, 0)};
    // Each point has its counterpart straight above it at 0.5, so both one-sided distances agree.
    EXPECT_NEAR(a.Dist(b), 0.5, 1e-12);
    OwningArray empty;
    // An empty array is reported in two ways: -1 from this call, but kNoDistance from DistProxy.
    // Callers have to test for the right one.
    EXPECT_EQ(a.DistMinMaxAssymetric(empty), -1.0);
    EXPECT_EQ(empty.DistProxy(0, SMat()), SurfacePointArray::kNoDistance);
}

/// An array of model points.
struct ModelPointArray : OwningArray
{
    // Decides the type of the entries. Points must be added after construction, since a virtual
    // call from the constructor of OwningArray would not reach this override.
    SurfacePoint* NewPoint() const override { return new ModelPoint(); }
};

TEST(SurfacePointArray, ModelOfAnArrayOfModelPoints)
{
    ModelPointArray path;
    EXPECT_EQ(path.GetModel(), nullptr);
    ModelPoint point;
    // Any non-null address will do as the model, because the test only compares it.
    point.m_pModel = reinterpret_cast<Model*>(&path);
    path.AddCopy(point);
    EXPECT_EQ(path.GetModel(), point.m_pModel);
    OwningArray plain{SMat()};
    EXPECT_EQ(plain.GetModel(), nullptr);
}

TEST(SurfacePointArrayOI, AnswersAsASampledLineOrRefusesWithoutAnArray)
{
    SurfacePointArrayOI none;
    none.SetByVal(true, /*holdReference=*/true);
    void* out = &none;
    EXPECT_EQ(none.QueryInterface(IUnknown::kIid, &out), status::kUnexpected);
    EXPECT_EQ(out, nullptr);
    // A null result pointer is reported as a bad argument even though the array is missing too.
    EXPECT_EQ(none.QueryInterface(IUnknown::kIid, nullptr), status::kBadArgument);

    auto* array = new SurfacePointArray;
    array->AddRef();
    array->AddCopy(SMat(0, 0, 0));
    array->AddCopy(SMat(3, 4, 0));
    {
        SurfacePointArrayOI wrapper(array);
        wrapper.SetByVal(true, /*holdReference=*/true);
        EXPECT_EQ(wrapper.QueryInterface(kIidObjectPointer, &out), status::kOk);
        // This id yields the C++ object itself as a CObject pointer. The cast matters, since a
        // base may lie at another address than the whole object.
        EXPECT_EQ(out, static_cast<CObject*>(&wrapper));
        ASSERT_NE(wrapper.GetLine(), nullptr);
        // The samples are (0, 0, 0) and (3, 4, 0), so the length is 5.
        EXPECT_DOUBLE_EQ(wrapper.GetLine()->GetLength(), 5.0);
        IUnknown* curve = nullptr;
        ASSERT_EQ(wrapper.QueryInterface(IUnknown::kIid, reinterpret_cast<void**>(&curve)), status::kOk);
        // A successful QueryInterface adds a reference, which is given back here.
        curve->Release();
        // Keeps the array alive past the wrapper's scope, because ClearArr and Release below still
        // use it.
        array->AddRef();
    }
    // The points go first, while the array still exists to reach them.
    array->ClearArr();
    array->Release();
}

TEST(LineExSampled, CopiesItsSamplesInOrder)
{
    LineExSampled line;
    line.AddCopy(SMat(1, 2, 3));
    SurfacePoint point(SurfacePoint::eTypeBRepPoint);
    point.pt() = SMat(4, 5, 6);
    // Surface points and plain coordinates go into the same line, and CopyTo returns just the
    // positions, in the order they were added.
    line.AddCopy(point);
    CArray<SMat> points;
    line.CopyTo(points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0].Is(SMat(1, 2, 3)));
    EXPECT_TRUE(points[1].Is(SMat(4, 5, 6)));
    line.DeleteAll();
}

} // namespace
} // namespace svgeom::test
