/*
 * Checks placed items: how location and depth values are normalised, what their interfaces answer,
 * what they store, and how an angle annotation derives its frame from points. The archive test
 * drives the global uGeomCurSchema2 and sets it back to 0, since later tests in the same process
 * would see it. Many items live on the stack, so references taken on them have to be given back
 * before their scope ends.
 */
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sections/items/scene_item_angle_annotation.h"
#include "svgeom/sections/items/scene_item_loc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace svgeom {
namespace {

constexpr double kHalfPi = 1.5707963267948966;

TEST(SceneItemLoc, TypesAreNormalisedThroughTheInterface)
{
    SceneItemLoc item;
    ComPtr<ILocationEx> location = Query<ILocationEx>(&item);
    ASSERT_TRUE(location);
    // Values out of range do not fail but fall back: 5 becomes eZOrderNormal, while 2 is taken as
    // eZOrderBack. Below, 7 ends up as eViewFrame.
    location->SetDepthOrder(5);
    EXPECT_EQ(item.GetZOrderType(), eZOrderNormal);
    location->SetDepthOrder(2);
    EXPECT_EQ(item.GetZOrderType(), eZOrderBack);
    location->SetLocType(7);
    EXPECT_EQ(item.GetLocationType(), eViewFrame);
    EXPECT_EQ(location->GetLocType(nullptr), status::kBadArgument);
}

TEST(SceneItemLoc, OnlyANormalDepthOrderCountsForDimensions)
{
    SceneItemLoc item;
    item.SetLocation(1.0, 2.0, 3.0);
    EXPECT_TRUE(item.IsModifiedPersist());
    Box box;
    item.SetZOrderType(eZOrderFront);
    // An item that does not count must leave the box untouched, so the box is still invalid
    // afterwards.
    EXPECT_FALSE(item.IncludeDimensions(box));
    EXPECT_FALSE(box.IsValid(false));
    item.SetZOrderType(eZOrderNormal);
    EXPECT_TRUE(item.IncludeDimensions(box));
    EXPECT_TRUE(box.IsValid(false));
}

TEST(SceneItemLoc, UnknownAnswersForLocatedAndOrientedItems)
{
    SceneItemLoc located;
    void* out = &located;
    EXPECT_EQ(located.QueryInterface(IUnknown::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);

    SceneItemOriented oriented;
    EXPECT_EQ(oriented.QueryInterface(IUnknown::kIid, &out), status::kOk);
    // An oriented item answers IUnknown with its frame interface, whereas the plain located item
    // above has no answer and clears the pointer.
    EXPECT_EQ(out, static_cast<IFrameEx*>(&oriented.m_xFrameEx));
    // The successful query took a reference, and giving it back returns the count to 1.
    static_cast<IUnknown*>(out)->Release();
    EXPECT_EQ(oriented.GetRefCount(), 1u);
}

TEST(SceneItemLoc, StageSixteenIsReadFromVersionSixteen)
{
    SceneItemLoc written;
    written.SetLocationType(eViewFrame);
    written.SetZOrderType(eZOrderBack);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        PC pc(23, eSchema2AllItems);
        written.Serialize(pc, ar);
        // The archive is closed and its scope left before the file gives up its bytes, so that
        // nothing remains in the archive's buffer.
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    ASSERT_EQ(bytes.size(), 2u);
    // The same two bytes are offered to both versions. At 15 the reader ignores them and the
    // defaults stay; at 16 both values arrive.
    for (const UINT version : {15u, 16u}) {
        SCOPED_TRACE(version);
        uGeomCurSchema2 = version;
        CMemFile in(bytes.data(), bytes.size());
        CArchive ar(&in, CArchive::load);
        PC pc(version, eSchema2AllItems);
        SceneItemLoc read;
        read.Serialize(pc, ar);
        EXPECT_EQ(read.GetLocationType(), version >= 16 ? eViewFrame : eModelFrame);
        EXPECT_EQ(read.GetZOrderType(), version >= 16 ? eZOrderBack : eZOrderNormal);
    }
    uGeomCurSchema2 = 0;
}

TEST(SceneItemOriented, FrameConversionsRunInPlace)
{
    SceneItemOriented item;
    item.GetFrame().SetOrigin(1.0, 2.0, 3.0);
    ComPtr<IFrameEx> frame = Query<IFrameEx>(&item);
    double p[3] = {1.0, 2.0, 4.0};
    // With the origin at z = 3, a global z of 4 becomes 1 locally, and the way back gives 4 again.
    EXPECT_EQ(frame->ToLocal(p), status::kOk);
    EXPECT_DOUBLE_EQ(p[2], 1.0);
    EXPECT_EQ(frame->ToGlobal(p), status::kOk);
    EXPECT_DOUBLE_EQ(p[2], 4.0);
    double v[3] = {0.0, 0.0, 1.0};
    EXPECT_EQ(frame->ToLocalVector(v), status::kOk);
    EXPECT_DOUBLE_EQ(v[2], 1.0) << "a direction ignores the origin";
    EXPECT_EQ(frame->ToGlobal(nullptr), status::kBadArgument);
}

TEST(SceneItemAngleAnnotation, FourPoints)
{
    struct Case
    {
        const char* name;
        SMat b, c, d;
        bool ok;
    };
    const SMat vertex(1.0, 1.0, 0.0);
    // The refused cases are degenerate: b in line with the vertex and c spans no plane, d at the
    // vertex gives a zero radius, and c at the vertex leaves its arm without a direction.
    const Case cases[] = {
        {"quarter turn", SMat(1.0, 3.0, 0.0), SMat(4.0, 1.0, 0.0), SMat(1.5, 1.5, 0.0), true},
        {"b on the first arm", SMat(3.0, 1.0, 0.0), SMat(4.0, 1.0, 0.0), SMat(1.5, 1.5, 0.0), false},
        {"d at the vertex", SMat(1.0, 3.0, 0.0), SMat(4.0, 1.0, 0.0), vertex, false},
        {"c at the vertex", SMat(1.0, 3.0, 0.0), vertex, SMat(1.5, 1.5, 0.0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneItemAngleAnnotation angle;
        EXPECT_EQ(angle.DefineFourPoints(vertex, c.b, c.c, c.d), c.ok);
        if (c.ok) {
            EXPECT_NEAR(angle.GetAngle(), kHalfPi, 1e-12);
            // The radius is the distance from the vertex to d, the root of 0.5² + 0.5². The arm
            // length 2 matches the distance to b, not the 3 to c.
            EXPECT_NEAR(angle.GetRadius(), std::sqrt(0.5), 1e-12);
            EXPECT_DOUBLE_EQ(angle.GetArmLength(), 2.0);
            EXPECT_TRUE(angle.GetFrame().GetAxis(2).Is(SMat(0.0, 0.0, 1.0), 1e-12));
            EXPECT_TRUE(angle.GetFrame().GetAxis(1).Is(SMat(0.0, 1.0, 0.0), 1e-12));
        }
    }
}

TEST(SceneItemAngleAnnotation, FivePointsPutTheVertexWhereTheArmsMeet)
{
    // The arms meet at the origin, which is an end of the first but lies inside the second. The
    // second runs from 1 before that point to 3 past it, matching the expected offset and arm
    // length.
    const Segment arms[2] = {Segment(SMat(4.0, 0.0, 0.0), SMat(0.0, 0.0, 0.0)),
                             Segment(SMat(0.0, -1.0, 0.0), SMat(0.0, 3.0, 0.0))};
    SceneItemAngleAnnotation angle;
    ASSERT_TRUE(angle.DefineFivePoints(SMat(0.5, 0.5, 0.0), arms));
    EXPECT_TRUE(angle.GetFrame().GetOrigin().Is(SMat(0.0, 0.0, 0.0), 1e-12));
    EXPECT_NEAR(angle.GetAngle(), kHalfPi, 1e-12);
    EXPECT_DOUBLE_EQ(angle.GetOffset(), 1.0);
    EXPECT_DOUBLE_EQ(angle.GetArmLength(), 3.0);
}

} // namespace
} // namespace svgeom
