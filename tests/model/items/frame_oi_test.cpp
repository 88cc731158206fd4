// The stand-alone frame object: which part answers an id, how it moves its frame, and the frame
// objects that sections and view points hand out over their own frames.

#include "svgeom/foundation/math/frame_oi.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <functional>

namespace svgeom {
namespace {

// Absolute allowance for rounding in the turns, applied to origins and axis directions alike.
constexpr double kTolerance = 1e-12;

/// A frame at (5, 0, 0) with the identity's axes.
MFrame FrameAtFive()
{
    MFrame frame;
    frame.SetOrigin(5.0, 0.0, 0.0);
    return frame;
}

ComPtr<IFrame> NewFrameObject(const MFrame& frame)
{
    ComPtr<IFrame> out;
    // EXPECT is used because a fatal assertion cannot leave a function that returns a value; on
    // failure the caller gets whatever the pointer holds and checks it where needed. On success
    // the returned pointer holds the object's only reference.
    EXPECT_EQ(HandOutNew(new FrameOI(frame), IFrame::kIid, out.Put()), status::kOk);
    return out;
}

SMat OriginOf(IFrame& frame)
{
    SMat origin;
    EXPECT_EQ(frame.GetOrigin(&origin[0], &origin[1], &origin[2]), status::kOk);
    return origin;
}

SMat AxisOf(IFrame& frame, int axis)
{
    SMat direction;
    EXPECT_EQ(frame.GetAxis(axis, &direction[0], &direction[1], &direction[2]), status::kOk);
    return direction;
}

TEST(FrameOI, EveryFrameIdIsAnsweredByTheOneObject)
{
    ComPtr<IFrame> frame = NewFrameObject(MFrame());
    ASSERT_TRUE(frame);
    // The lookup gives a plain pointer without a reference of its own, which is why the count is
    // still 1 afterwards.
    FrameOI* object = ObjectFromInterfaceAs<FrameOI>(frame.Get());
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->IsShared());
    EXPECT_EQ(object->GetRefCount(), 1U);

    ComPtr<IFrame> own;
    EXPECT_EQ(frame->QueryInterface(kIidFrameWrapper, own.PutVoid()), status::kOk);
    EXPECT_EQ(own.Get(), frame.Get());
    ComPtr<I3DObject> object3d = Query<I3DObject>(frame.Get());
    ComPtr<IFrame2> frame2 = Query<IFrame2>(frame.Get());
    ASSERT_TRUE(object3d && frame2);
    EXPECT_EQ(ObjectFromInterfaceAs<FrameOI>(frame2.Get()), object);
    // One reference each for frame, own, object3d and frame2, all counted on the same object.
    EXPECT_EQ(object->GetRefCount(), 4U);

    // Starts out non-null, so the check below proves that a refused query clears the output.
    void* none = &none;
    EXPECT_EQ(frame->QueryInterface(IUnknown::kIid, nullptr), status::kBadArgument);
    EXPECT_EQ(frame->QueryInterface(IMaterial::kIid, &none), status::kNoInterface);
    EXPECT_EQ(none, nullptr);
}

TEST(FrameOI, MovesAndTurnsItsFrameInGlobalAndInLocalAxes)
{
    ComPtr<IFrame> frame = NewFrameObject(FrameAtFive());
    // Both interfaces move the same frame, but IFrame works in global axes and IFrame2 in the
    // frame's own, as the two Translate calls below show.
    ComPtr<IFrame2> local = Query<IFrame2>(frame.Get());
    ASSERT_TRUE(frame && local);

    // A quarter turn about the frame's z axis through the global origin carries the origin along.
    EXPECT_EQ(frame->RotateLocalAxis(90.0, 2), status::kOk);
    EXPECT_TRUE(OriginOf(*frame.Get()).Is(SMat(0.0, 5.0, 0.0), kTolerance));
    EXPECT_TRUE(AxisOf(*frame.Get(), 0).Is(SMat(0.0, 1.0, 0.0), kTolerance));

    EXPECT_EQ(frame->Translate(1.0, 0.0, 0.0), status::kOk);
    EXPECT_TRUE(OriginOf(*frame.Get()).Is(SMat(1.0, 5.0, 0.0), kTolerance));
    EXPECT_EQ(local->Translate(1.0, 0.0, 0.0), status::kOk) << "along the turned x axis, global +y";
    EXPECT_TRUE(OriginOf(*frame.Get()).Is(SMat(1.0, 6.0, 0.0), kTolerance));

    // The turn is about the frame's own origin, so only the axes change: x goes from (0, 1, 0) to
    // (-1, 0, 0). Angles are in degrees.
    EXPECT_EQ(local->Rotate(90.0, 0.0, 0.0, 5.0), status::kOk) << "the direction is normalised";
    EXPECT_TRUE(OriginOf(*frame.Get()).Is(SMat(1.0, 6.0, 0.0), kTolerance));
    EXPECT_TRUE(AxisOf(*frame.Get(), 0).Is(SMat(-1.0, 0.0, 0.0), kTolerance));
    // The axis passes through a point given in local coordinates. With the origin at (1, 6, 0) and
    // y along (0, -1, 0), the half turn about (1, 5, 0) takes the origin to (1, 4, 0).
    EXPECT_EQ(local->RotateLocal(180.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0), status::kOk);
    EXPECT_TRUE(OriginOf(*frame.Get()).Is(SMat(1.0, 4.0, 0.0), kTolerance)) << "the point (0, 1, 0) is (1, 5, 0)";

    // Puts the axes back but leaves the origin, unlike Reset further down, which restores both.
    EXPECT_EQ(frame->ResetOrientation(), status::kOk);
    EXPECT_TRUE(OriginOf(*frame.Get()).Is(SMat(1.0, 4.0, 0.0), kTolerance));
    EXPECT_TRUE(AxisOf(*frame.Get(), 1).Is(SMat(0.0, 1.0, 0.0), kTolerance));
    const double z[3] = {0.0, 0.0, 1.0};
    const double x[3] = {0.0, 2.0, 0.0};
    // Axis 2 goes along z and axis 0 along global y, whose length of 2 does not matter. The
    // remaining axis follows as z cross x, (0, 0, 1) x (0, 1, 0) = (-1, 0, 0).
    EXPECT_EQ(frame->SetAxes(2, z, 0, x, 0), status::kOk);
    EXPECT_TRUE(AxisOf(*frame.Get(), 1).Is(SMat(-1.0, 0.0, 0.0), kTolerance)) << "right-handed";
    EXPECT_EQ(frame->Reset(), status::kOk);
    EXPECT_TRUE(ObjectFromInterfaceAs<FrameOI>(frame.Get())->GetFrame().IsSame(MFrame()));
}

TEST(FrameOI, RefusalsLeaveTheFrameAsItWas)
{
    ComPtr<IFrame> frame = NewFrameObject(FrameAtFive());
    ComPtr<IFrame2> local = Query<IFrame2>(frame.Get());
    ASSERT_TRUE(frame && local);
    const double x[3] = {1.0, 0.0, 0.0};
    // Parallel to x but three times as long, so a plain test for equal vectors would not catch it.
    const double alongX[3] = {3.0, 0.0, 0.0};
    double out = 0.0;
    // The calls run only in the loop below and use the locals by reference. Naming one axis twice
    // is an index error, while two parallel directions are an argument error.
    const struct
    {
        const char* name;
        std::function<HRESULT()> call;
        HRESULT status;
    } kRefusals[] = {
        {"local axis 3", [&] { return frame->RotateLocalAxis(90.0, 3); }, status::kBadIndex},
        {"one axis twice", [&] { return frame->SetAxes(0, x, 0, x, 0); }, status::kBadIndex},
        {"parallel axes", [&] { return frame->SetAxes(0, x, 1, alongX, 0); }, status::kBadArgument},
        {"missing direction", [&] { return frame->SetAxes(0, x, 1, nullptr, 0); }, status::kBadArgument},
        {"axis 3", [&] { return frame->GetAxis(3, &out, &out, &out); }, status::kBadArgument},
        {"missing output", [&] { return frame->GetOrigin(&out, nullptr, &out); }, status::kBadArgument},
        {"zero direction", [&] { return frame->Rotate(90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0); }, status::kBadArgument},
        {"no source", [&] { return local->Copy(nullptr); }, status::kBadArgument},
        {"sharing", [&] { return local->ShareFrame(1, 2, 3); }, status::kNotImplemented},
    };
    for (const auto& [name, call, expected] : kRefusals) {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(), expected);
        // Checked after every call, so a refusal that had already changed part of the frame would
        // show up under its own name.
        EXPECT_TRUE(ObjectFromInterfaceAs<FrameOI>(frame.Get())->GetFrame().IsSame(FrameAtFive()));
    }
}

TEST(FrameOI, CopyTakesTheOtherObjectsPlacement)
{
    MFrame placed;
    placed.SetOrigin(1.0, 2.0, 3.0);
    // Shifted and turned about two axes, so a copy that took only the origin or only part of the
    // orientation would not match.
    placed.Rotate(0.7, 0);
    placed.Rotate(-1.2, 2);
    ComPtr<IFrame> source = NewFrameObject(placed);
    ComPtr<IFrame> target = NewFrameObject(FrameAtFive());
    ComPtr<IFrame2> local = Query<IFrame2>(target.Get());
    ASSERT_TRUE(source && local);
    EXPECT_EQ(local->Copy(source.Get()), status::kOk);
    EXPECT_TRUE(ObjectFromInterfaceAs<FrameOI>(target.Get())->GetFrame().IsSame(placed, 1e-12));
}

TEST(FrameOI, ASectionsFrameObjectMovesTheSectionAndKeepsItAlive)
{
    auto* section = new Section;
    ComPtr<IFrame> frame;
    ASSERT_EQ(section->QueryInterface(kIidFrameWrapper, frame.PutVoid()), status::kOk);
    FrameOI* object = ObjectFromInterfaceAs<FrameOI>(frame.Get());
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsShared());
    // The addresses are compared, not the values: the object works on the section's own frame and
    // holds no copy.
    EXPECT_EQ(&object->GetFrame(), &section->GetFrame());
    // The third reference is the one this call adds, and the Release after it gives it back.
    EXPECT_EQ(section->AddRef(), 3U) << "the creator's reference and the frame object's";
    section->Release();

    EXPECT_EQ(frame->SetOrigin(1.0, 2.0, 3.0), status::kOk);
    EXPECT_TRUE(section->GetFrame().GetOrigin().Is(SMat(1.0, 2.0, 3.0), kTolerance));
    // Gives up the creator's reference; from here only the frame object keeps the section alive,
    // so the section is read through the frame alone.
    section->Release();
    EXPECT_TRUE(OriginOf(*frame.Get()).Is(SMat(1.0, 2.0, 3.0), kTolerance))
        << "the section outlives its creator's hold";
}

TEST(FrameOI, SectionsAndViewPointsPassSharingOnToTheirFrameObject)
{
    Section section;
    // On the heap, because its last Release destroys it. The section may live on the stack, since
    // sectionFrame is declared later and so lets go first.
    auto* view = new ViewPoint;
    ComPtr<IFrame2> sectionFrame = Query<IFrame2>(&section);
    ComPtr<IFrame2> viewFrame = Query<IFrame2>(view);
    ASSERT_TRUE(sectionFrame && viewFrame);
    EXPECT_EQ(sectionFrame->ShareFrame(0, 0, 0), status::kNotImplemented);
    EXPECT_EQ(viewFrame->ShareFrame(0, 0, 0), status::kNotImplemented);
    // Dropped by hand so that the creator's reference is the last one, and the Release below
    // returns 0.
    viewFrame.Reset();
    EXPECT_EQ(view->Release(), 0U) << "the frame object let go of the view point";
}

} // namespace
} // namespace svgeom
