/*
 * Checks ClipPlane by itself: its geometry through the axis and location interfaces, its sharing,
 * its entry into an export context, its colour and its two stored forms. A shared plane is a
 * separate, counted object that its sharers point to; geometry set through a sharer's GetPlane
 * lands there, and a sharer that stops takes the data back. Activate puts an enabled plane into
 * the context slot given by m_nClipSlot, and the matching call with false clears it. What a load
 * reads depends on the global schema number, which some tests change for a while.
 */
#include "sections/archive_bytes.h"
#include "support/interface_answer.h"

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/geo2d/color/color_oi.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/sections/clipping/clip_plane.h"
#include "svgeom/sections/export/export_context.h"

#include <gtest/gtest.h>

#include <random>

namespace svgeom {
namespace {

void ExpectSame(const SMat& a, const SMat& b, double tol = 1e-12)
{
    EXPECT_NEAR(a[0], b[0], tol);
    EXPECT_NEAR(a[1], b[1], tol);
    EXPECT_NEAR(a[2], b[2], tol);
}

// Sets the global schema number for a scope and puts the old one back at its end, also when a
// failed ASSERT leaves the test early. Two in one scope unwind in reverse order, so the first
// number is the one left.
struct SchemaVersion
{
    explicit SchemaVersion(UINT version) : saved(uGeomCurSchema2) { uGeomCurSchema2 = version; }
    ~SchemaVersion() { uGeomCurSchema2 = saved; }
    UINT saved;
};

TEST(ClipPlane, ANewPlaneIsADisabledYellowSubtreePlaneWithoutANumber)
{
    ClipPlane plane;
    EXPECT_FALSE(plane.IsEnabled());
    EXPECT_FALSE(plane.IsShown());
    EXPECT_TRUE(plane.GetClipChildren());
    EXPECT_TRUE(plane.PositiveSide());
    EXPECT_FALSE(plane.IsActive());
    GLColor color;
    plane.GetColor(color);
    EXPECT_EQ(color, GLColor(1.0F, 1.0F, 0.0F, 0.2F));
    // Neither global nor owned: nothing is counted and nothing destroyed.
    EXPECT_EQ(plane.AddRef(), 2U);
    // The returned numbers are fixed, 2 for AddRef and 1 for Release, so a second Release does not
    // reach 0.
    EXPECT_EQ(plane.Release(), 1U);
    EXPECT_EQ(plane.Release(), 1U);
}

TEST(ClipPlane, TheClipPlaneIdIsTheFirstClearSimulationFlag)
{
    // The flags are static and so shared by all planes; they are put back at the end to keep other
    // tests unaffected.
    const BYTE saved = ClipPlane::m_btEnabledSimulationFlags;
    // The number is 0x3000 plus the position of the lowest clear bit: 0x07 has bits 0 to 2 set,
    // which gives 0x3003. With 0xFF no bit is clear and the answer falls back to 0x3000.
    for (const auto& [flags, id] : {std::pair<BYTE, UINT>{0x00, 0x3000}, {0x07, 0x3003}, {0xFF, 0x3000}}) {
        ClipPlane::m_btEnabledSimulationFlags = flags;
        EXPECT_EQ(ClipPlane::GetClipPlaneID(), id) << int(flags);
    }
    ClipPlane::m_btEnabledSimulationFlags = saved;
}

TEST(ClipPlane, AxisSettersNormaliseAndRefuseAZeroNormal)
{
    // The four numbers are the equation 0x + 0y + 1z - 2 = 0, the plane z = 2, hence the origin
    // (0, 0, 2) read at the end.
    ClipPlane plane(0, 0, 1, -2);
    IAxis* axis = plane.GetAxisInterface();
    EXPECT_EQ(axis->SetDirection(0, 0, 0), status::kBadArgument);
    ExpectSame(plane.GetNormal(), SMat(0, 0, 1));
    const UINT64 stamp = plane.GetModifiedTime();
    // (0, 0, 3) normalises to the direction the plane already has, so its time stamp stays. (0, 3,
    // 4) has length 5, becomes (0, 0.6, 0.8) and advances it.
    EXPECT_EQ(axis->SetDirection(0, 0, 3), status::kOk);
    EXPECT_EQ(plane.GetModifiedTime(), stamp);
    EXPECT_EQ(axis->SetDirection(0, 3, 4), status::kOk);
    EXPECT_GT(plane.GetModifiedTime(), stamp);
    ExpectSame(plane.GetNormal(), SMat(0, 0.6, 0.8));
    double x = 0;
    double y = 0;
    double z = 0;
    // One missing output is enough to refuse the whole call.
    EXPECT_EQ(axis->GetLocation(&x, &y, nullptr), status::kBadArgument);
    EXPECT_EQ(axis->GetLocation(&x, &y, &z), status::kOk);
    ExpectSame(SMat(x, y, z), SMat(0, 0, 2));
}

TEST(ClipPlane, TheAxisAndLocationPartsAnswerThemselvesAndPassOtherIdsToThePlane)
{
    ClipPlane plane(0, 0, 1, -2);
    IAxis* axis = plane.GetAxisInterface();
    const auto location = Query<ILocation>(axis);
    ASSERT_TRUE(location);
    struct Part
    {
        const char* name;
        IUnknown* part;
        GUID iid;
    };
    const Part parts[] = {{"axis", axis, IAxis::kIid}, {"location", location.Get(), ILocation::kIid}};
    for (const Part& p : parts) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(test::AnswerFor(p.part, p.iid).Get(), p.part);
        // Each part answers IUnknown with itself and not with the plane, so comparing IUnknown
        // pointers does not tell whether two parts belong to the same plane.
        EXPECT_EQ(test::AnswerFor(p.part, IUnknown::kIid).Get(), p.part);
        EXPECT_EQ(test::AnswerFor(p.part, IClipPlane::kIid).Get(),
                  static_cast<IUnknown*>(plane.GetClipPlaneInterface()));
        EXPECT_EQ(p.part->QueryInterface(p.iid, nullptr), status::kBadArgument);
    }
}

TEST(ClipPlane, ASharedPlaneHasOneReferenceForEachSharer)
{
    ClipPlane a(1, 0, 0, -0.25);
    ClipPlane b;
    ClipPlane* shared = a.Share();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->IsGlobal());
    EXPECT_FALSE(shared->IsActive());
    // Sharing the shared plane itself, or sharing a again by either route, gives back the same
    // object and adds no reference: a is still its one sharer.
    EXPECT_EQ(shared->Share(), shared);
    EXPECT_EQ(a.Share(), shared);
    a.GetClipPlaneInterface()->Share(kVariantTrue);
    EXPECT_EQ(shared->GetRefCount(), 1U);

    // The handle is the address of the shared plane as an integer. UseShared refuses the address
    // of a plane that is not global, such as a, or of something that is no plane, and b then keeps
    // the plane it had.
    UINT_PTR handle = 0;
    ASSERT_EQ(a.GetClipPlaneInterface()->GetLinkedPlane(&handle), status::kOk);
    EXPECT_EQ(handle, reinterpret_cast<UINT_PTR>(shared));
    EXPECT_EQ(b.GetClipPlaneInterface()->UseShared(handle), status::kOk);
    EXPECT_EQ(shared->GetRefCount(), 2U);
    EXPECT_EQ(b.GetClipPlaneInterface()->UseShared(reinterpret_cast<UINT_PTR>(&a)), status::kBadArgument);
    int notAPlane = 0;
    EXPECT_EQ(b.GetClipPlaneInterface()->UseShared(reinterpret_cast<UINT_PTR>(&notAPlane)), status::kBadArgument);
    EXPECT_EQ(b.GetShared(), shared);

    // Geometry reaches the shared plane; ILocation stays with the sharer.
    IAxis* axis = nullptr;
    ASSERT_EQ(b.GetClipPlaneInterface()->GetPlane(&axis), status::kOk);
    EXPECT_EQ(axis, shared->GetAxisInterface());
    // GetPlane adds a reference to the shared plane, to be given back through the axis; a and b
    // hold the other two.
    EXPECT_EQ(shared->GetRefCount(), 3U);
    EXPECT_EQ(axis->SetLocation(0.5, 0, 0), status::kOk);
    axis->Release();
    // The move made through b's axis is one for all sharers, since they have the same plane behind
    // them.
    ExpectSame(shared->GetOrigin(), SMat(0.5, 0, 0));
    // A handle of 0 ends the sharing, which leaves a's reference.
    EXPECT_EQ(b.GetClipPlaneInterface()->UseShared(0), status::kOk);
    EXPECT_FALSE(b.IsShared());
    EXPECT_EQ(shared->GetRefCount(), 1U);
}

TEST(ClipPlane, StoppingTakesTheSharedDataBackOnTheChosenSide)
{
    ClipPlane plane(1, 0, 0, 0);
    plane.SetEnabledFlag(true);
    ClipPlane* shared = plane.Share();
    // The shared plane is turned while plane's own normal is still (1, 0, 0). Stopping takes over
    // the shared (0, 1, 0) and, as the negative side is chosen, reverses it to (0, -1, 0).
    shared->Lineal::SetDirection(SMat(0, 1, 0));
    plane.SelectSide(false);
    plane.StopSharing();
    EXPECT_FALSE(plane.IsShared());
    ExpectSame(plane.GetNormal(), SMat(0, -1, 0));
    EXPECT_TRUE(plane.IsEnabled());
}

TEST(ClipPlane, ASharedPlaneEntersTheContextOnceAndLeavesWithItsLastSharer)
{
    ClipPlane outer(1, 0, 0, -0.25);
    outer.SetEnabledFlag(true);
    outer.Share();
    ClipPlane inner;
    inner.AttachShared(outer.GetShared());
    ClipPlane* shared = outer.GetShared();

    ExportContext context;
    context.m_nClipSlot = 2;
    MFrame identity;
    outer.Activate(true, &identity, &context);
    // The number comes from the context's slot at the time of activation, here 2.
    EXPECT_EQ(outer.GetID(), ClipPlane::kFirstClipID + 2);
    ASSERT_TRUE(context.m_clipSlots[2].IsValid());
    ExpectSame(context.m_clipSlots[2].GetNormal(), SMat(1, 0, 0));
    // The shared plane is already in slot 2, so activating it through inner raises its count to 2
    // and leaves slot 3 empty.
    context.m_nClipSlot = 3;
    inner.Activate(true, &identity, &context);
    EXPECT_EQ(shared->GetActiveCount(), 2);
    EXPECT_FALSE(context.m_clipSlots[3].IsValid());

    // The count falls back to 1 and slot 2 stays filled; it is cleared when outer, the last active
    // sharer, leaves.
    inner.Activate(false, &identity, &context);
    EXPECT_TRUE(context.m_clipSlots[2].IsValid());
    outer.Activate(false, &identity, &context);
    EXPECT_FALSE(context.m_clipSlots[2].IsValid());
    EXPECT_FALSE(shared->IsActive());
}

TEST(ClipPlane, APlaneEntersTheContextInGlobalCoordinatesOnItsSide)
{
    ClipPlane plane(1, 0, 0, 0);
    plane.SetEnabledFlag(true);
    ExportContext context;
    // The frame lies 2 along x, so the plane through the local origin enters the slot with its
    // origin at (2, 0, 0).
    context.m_frame.SetOrigin(SMat(2, 0, 0));
    plane.Activate(true, &context.m_frame, &context);
    ASSERT_TRUE(context.m_clipSlots[0].IsValid());
    ExpectSame(context.m_clipSlots[0].GetOrigin(), SMat(2, 0, 0));

    ClipPlane disabled;
    context.m_nClipSlot = 1;
    // A disabled plane takes no slot and does not become active, though the call asks for it.
    disabled.Activate(true, &context.m_frame, &context);
    EXPECT_FALSE(context.m_clipSlots[1].IsValid());
    EXPECT_FALSE(disabled.IsActive());
}

TEST(ClipPlane, TheColourWrapperIsNewEachTimeAndTellsThePlane)
{
    ClipPlane plane;
    IColorSV* first = nullptr;
    IColorSV* second = nullptr;
    // Each query makes a wrapper of its own with its own reference, so both have to be released at
    // the end.
    ASSERT_EQ(plane.QueryInterface(IColorSV::kIid, reinterpret_cast<void**>(&first)), status::kOk);
    ASSERT_EQ(plane.QueryInterface(IColorSV::kIid, reinterpret_cast<void**>(&second)), status::kOk);
    EXPECT_NE(first, second);
    const UINT64 stamp = plane.GetModifiedTime();
    EXPECT_EQ(first->SetColor(0.0F, 0.5F, 1.0F, 1.0F), status::kOk);
    // The component 2.0 is out of range; the plane must keep the colour of the call before, as the
    // comparison below shows.
    EXPECT_EQ(first->SetColor(2.0F, 0.5F, 1.0F, 1.0F), status::kBadArgument);
    EXPECT_GT(plane.GetModifiedTime(), stamp);
    GLColor color;
    plane.GetColor(color);
    EXPECT_EQ(color, GLColor(0.0F, 0.5F, 1.0F, 1.0F));
    first->Release();
    second->Release();
}

TEST(ClipPlane, TheObjectBodyKeepsGeometryAndEnabledOnly)
{
    ClipPlane plane(0, 1, 0, -3);
    plane.SetEnabledFlag(true);
    // Shown is set on the source to prove that it is not stored: the loaded plane comes back
    // hidden.
    plane.Show(true);
    plane.SetID(4);
    const auto bytes = test::StoreBytes([&](CArchive& ar) { plane.Serialize(ar); });
    // The storage size is an upper bound, so fewer bytes are allowed.
    EXPECT_LE(bytes.size(), ClipPlane::GetStorageSize());
    ClipPlane loaded;
    loaded.SetID(2);
    test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(loaded.IsEnabled());
    EXPECT_FALSE(loaded.IsShown());
    EXPECT_FALSE(loaded.IsActive());
    ExpectSame(loaded.GetNormal(), SMat(0, 1, 0));
    ExpectSame(loaded.GetOrigin(), SMat(0, 3, 0));
}

/// Two planes of a section's slots, both sharing one global plane, through the staged pass.
std::vector<BYTE> StoreTwoSharers(ClipPlane& a, ClipPlane& b)
{
    // Both planes go through one stage and one archive, a before b, and a reader has to take them
    // in the same order.
    PC stage(23, eSchema2ClipPlanes);
    return test::StoreBytes([&](CArchive& ar) {
        a.Serialize(stage, ar);
        b.Serialize(stage, ar);
    });
}

TEST(ClipPlane, SavingALoadedPlaneGivesBackItsBytes)
{
    // Rebuilding a plane from an equation and taking the equation again drifts in the last bits;
    // a loaded plane that nobody moved saves the equation it was read from.
    std::mt19937_64 random(20261229);
    // The generator's seed is fixed, so a failing plane number comes up again on the next run with
    // the same library.
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    int drifting = 0;
    for (int i = 0; i < 200; ++i) {
        ClipPlane source(coordinate(random), coordinate(random), coordinate(random), coordinate(random));
        const auto written = test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
        ClipPlane loaded;
        test::LoadBytes(written, [&](CArchive& ar) { loaded.Serialize(ar); });
        ClipPlane rebuilt;
        // Takes the road that loading avoids: the equation is formed again from the normal and the
        // origin, its last term being minus their dot product.
        rebuilt.PlaneFromEquation(loaded.GetNormal()[0], loaded.GetNormal()[1], loaded.GetNormal()[2],
                                  -loaded.GetNormal().Prod(loaded.GetOrigin()));
        // The comparison adds 1 for each plane whose bytes differ. At least one must, or the
        // equality checked below would prove nothing about keeping the loaded equation.
        drifting += test::StoreBytes([&](CArchive& ar) { rebuilt.Serialize(ar); }) != written;
        EXPECT_EQ(test::StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), written) << "plane " << i;
    }
    EXPECT_GT(drifting, 0) << "the random planes show the drift that the loaded equation avoids";

    ClipPlane moved;
    test::LoadBytes(test::StoreBytes([&](CArchive& ar) { ClipPlane(0, 0, 1, -2).Serialize(ar); }),
                    [&](CArchive& ar) { moved.Serialize(ar); });
    // The plane z = 2 moved by 1 is z = 3, so the equation kept from loading must give way to (0,
    // 0, 1, -3).
    moved.Translate(SMat(0, 0, 1));
    ClipPlane expected(0, 0, 1, -3);
    EXPECT_EQ(test::StoreBytes([&](CArchive& ar) { moved.Serialize(ar); }),
              test::StoreBytes([&](CArchive& ar) { expected.Serialize(ar); }))
        << "a moved plane saves its new equation";
}

TEST(ClipPlane, AStagedSharedPlaneIsOnePlaneAgainAfterLoading)
{
    ClipPlane a(1, 0, 0, -0.25);
    a.SetEnabledFlag(true);
    a.SetClipChildren(false);
    a.Share();
    ClipPlane b;
    b.AttachShared(a.GetShared());
    const auto bytes = StoreTwoSharers(a, b);

    CPtrList listed;
    PC reading(23, eSchema2ClipPlanes);
    // The reading stage carries the list in which loaded shared planes are entered; two sharers of
    // one plane must give one entry.
    reading.m_pSharedClipPlanes = &listed;
    {
        // The loaded planes have a scope of their own, so that the source pair can be checked once
        // they are gone: its shared plane still counts a and b.
        ClipPlane la;
        ClipPlane lb;
        // Loading goes by the global number and not by the one in the stage, so it is set to match
        // the stored bytes.
        SchemaVersion schema(23);
        test::LoadBytes(bytes, [&](CArchive& ar) {
            la.Serialize(reading, ar);
            lb.Serialize(reading, ar);
        });
        ASSERT_TRUE(la.IsShared());
        EXPECT_EQ(la.GetShared(), lb.GetShared());
        EXPECT_EQ(la.GetShared()->GetRefCount(), 2U);
        EXPECT_EQ(listed.GetCount(), 1);
        EXPECT_TRUE(la.IsEnabled());
        EXPECT_FALSE(la.GetClipChildren());
        ExpectSame(la.GetShared()->GetOrigin(), SMat(0.25, 0, 0));

        ExportContext context;
        MFrame identity;
        la.Activate(true, &identity, &context);
        EXPECT_TRUE(context.m_clipSlots[0].IsValid());
        // The plane is taken out of the context again before either of them goes out of scope.
        la.Activate(false, &identity, &context);
    }
    EXPECT_EQ(a.GetShared()->GetRefCount(), 2U);
}

TEST(ClipPlane, OldFilesKeepTheDefaultsOfLaterBlocks)
{
    ClipPlane plane(1, 0, 0, -5);
    plane.SetClipChildren(false);
    PC stage(23, eSchema2ClipPlanes);
    const auto bytes = test::StoreBytes([&](CArchive& ar) { plane.Serialize(stage, ar); });

    // The bytes stay those stored at 23, and a lower global number makes the reader stop at an
    // earlier block. At 3 the stored clip-children flag is not reached, so the new plane keeps its
    // default of true.
    SchemaVersion v3(3);
    ClipPlane three;
    test::LoadBytes(bytes, [&](CArchive& ar) { three.Serialize(stage, ar); });
    EXPECT_TRUE(three.GetClipChildren());
    ExpectSame(three.GetOrigin(), SMat(5, 0, 0));
    ExpectSame(three.GetNormal(), SMat(1, 0, 0));

    // A version-1 block holds only the point, as the first of the line's two vectors.
    SchemaVersion v1(1);
    // This plane starts with a normal other than the stored one, to show that a version-1 load
    // changes the origin to (5, 0, 0) and leaves the normal.
    ClipPlane one(0, 0, 1, 0);
    test::LoadBytes(bytes, [&](CArchive& ar) { one.Serialize(stage, ar); });
    ExpectSame(one.GetOrigin(), SMat(5, 0, 0));
    ExpectSame(one.GetNormal(), SMat(0, 0, 1));
}

TEST(ClipPlane, ContextSlotsCopyPlaneByPlane)
{
    ExportContext context;
    ClipPlane plane(0, 0, 1, -1);
    plane.SetEnabledFlag(true);
    context.Enable(ClipPlane::kFirstClipID + 5, &plane);
    // This number and the one below the first belong to no slot and are ignored, as is disabling
    // kNoID, so slot 5 is the one filled.
    context.Enable(ClipPlane::kFirstClipID + 6, &plane);
    context.Enable(ClipPlane::kFirstClipID - 1, &plane);
    context.DisableClipPlane(ClipPlane::kNoID);
    ClipPlaneArray copy(context.m_clipSlots);
    for (int i = 0; i < ClipPlane::kSlotCount; ++i) {
        EXPECT_EQ(copy[i].IsValid(), i == 5) << i;
    }
    // The enabled flag and the geometry come along with the copy.
    EXPECT_TRUE(copy[5].IsEnabled());
    ExpectSame(copy[5].GetOrigin(), SMat(0, 0, 1));
}

} // namespace
} // namespace svgeom
