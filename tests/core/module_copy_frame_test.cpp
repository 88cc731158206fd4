/*
 * Checks `geomCopyFrame` in both directions between an `MFrame` value and an object that is
 * reached through an interface. `FakeFrameObject` plays the host's object: it stores the origin
 * and axes it is given, hands them out again, and counts the calls that set axes. Reading takes
 * the origin and two axes and rebuilds the third; writing passes the origin and two axes on. A
 * null object makes either direction return false.
 */
#include "svgeom/core/geom_copy_frame.h"
#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/foundation/math/mframe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

/// An object's frame as a host sees it through `IFrame`: it keeps what it is told, axes as given.
class FakeFrameObject : public IFrame
{
public:
    // Offers no other interface and clears the output, so a copy that succeeds cannot have
    // depended on a query.
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return status::kNoInterface;
    }
    // The count is fixed, because the tests keep this object on the stack and it must never delete
    // itself.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    HRESULT GetOrigin(double* x, double* y, double* z) override
    {
        *x = m_origin[0], *y = m_origin[1], *z = m_origin[2];
        return status::kOk;
    }
    HRESULT SetOrigin(double x, double y, double z) override
    {
        m_origin = SMat(x, y, z);
        return status::kOk;
    }
    HRESULT GetAxis(int axis, double* x, double* y, double* z) override
    {
        *x = m_axis[axis][0], *y = m_axis[axis][1], *z = m_axis[axis][2];
        return status::kOk;
    }
    // The operations that a copy should not need refuse to work, so a copy relying on them would
    // not reach the expected frame.
    HRESULT Translate(double, double, double) override { return status::kNotImplemented; }
    HRESULT Rotate(double, double, double, double, double, double, double) override { return status::kNotImplemented; }
    HRESULT RotateLocalAxis(double, int) override { return status::kNotImplemented; }
    // Stores both directions without normalising them and leaves the remaining axis as it was, so
    // a test sees exactly what was passed.
    HRESULT SetAxes(int a, const double* da, int b, const double* db, LONG) override
    {
        m_axis[a] = SMat(da);
        m_axis[b] = SMat(db);
        ++m_nSetAxes;
        return status::kOk;
    }
    HRESULT Reset() override { return status::kNotImplemented; }
    HRESULT ResetOrientation() override { return status::kNotImplemented; }

    SMat m_origin;
    SMat m_axis[3] = {SMat(1, 0, 0), SMat(0, 1, 0), SMat(0, 0, 1)};
    int m_nSetAxes = 0;
};

void ExpectNear(const SMat& actual, const SMat& expected)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "coordinate " << i;
    }
}

TEST(CopyFrame, ObjectFrameBecomesAValueWithItsThirdAxisRebuilt)
{
    // With h * h = 0.5, the two axes below have length 1 and are perpendicular: the coordinate
    // axes turned 45 degrees about z.
    const double h = std::sqrt(0.5);
    FakeFrameObject object;
    object.m_origin = SMat(1, 2, 3);
    object.m_axis[0] = SMat(h, h, 0);
    object.m_axis[1] = SMat(-h, h, 0);
    object.m_axis[2] = SMat(5, 5, 5); // never read

    MFrame frame;
    ASSERT_TRUE(geomCopyFrame(frame, &object));
    ExpectNear(frame.GetOrigin(), SMat(1, 2, 3));
    ExpectNear(frame.GetAxis(0), SMat(h, h, 0));
    ExpectNear(frame.GetAxis(1), SMat(-h, h, 0));
    // The cross product of axes 0 and 1: its z is h * h + h * h = 1. A copy that read the object's
    // third axis would show (5, 5, 5).
    ExpectNear(frame.GetAxis(2), SMat(0, 0, 1));
}

TEST(CopyFrame, ValueFrameIsSetOnTheObject)
{
    MFrame frame;
    frame.SetOrigin(-4, 0.5, 7);
    // Differs from the object's starting axes, so a copy that set nothing would fail.
    frame.SetAxes(0, SMat(0, 0, 1), 1, SMat(1, 0, 0));
    FakeFrameObject object;
    ASSERT_TRUE(geomCopyFrame(&object, frame));
    // Both axes arrive in one call, so the object never holds a new axis beside an old one.
    EXPECT_EQ(object.m_nSetAxes, 1);
    ExpectNear(object.m_origin, SMat(-4, 0.5, 7));
    ExpectNear(object.m_axis[0], SMat(0, 0, 1));
    ExpectNear(object.m_axis[1], SMat(1, 0, 0));
}

TEST(CopyFrame, NullObjectChangesNothing)
{
    MFrame frame;
    frame.SetOrigin(1, 1, 1);
    // The cast gives the null a pointer type to choose the overload by. The frame is moved off the
    // origin beforehand so that an accidental reset would show.
    EXPECT_FALSE(geomCopyFrame(frame, static_cast<I3DObject*>(nullptr)));
    EXPECT_FALSE(geomCopyFrame(static_cast<IFrame*>(nullptr), frame));
    ExpectNear(frame.GetOrigin(), SMat(1, 1, 1));
    ExpectNear(frame.GetAxis(2), SMat(0, 0, 1));
}

} // namespace
} // namespace svgeom
