/*
 * Tests profile points, which are two functions over the knots of a bundle, read as x and y or as
 * radius and angle. The fixture builds points at a constant place; the tests evaluate them through
 * CrossAt, edit and undo them, convert between the coordinate types and send them through archive
 * and XML. A point also keeps a strip of swept connectors that refer to the very points of its two
 * profiles, so whatever replaces those points has to renew the connectors. The bundle belongs to
 * the fixture and outlives the points made on it.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/functions/axi_point3d.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/surface/lines/ln_point_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace svgeom {
namespace {

constexpr double kPi = 3.14159265358979323846;

/// A bundle over knots 0, 5 and 10.
class PointFixture : public ::testing::Test
{
protected:
    void SetUp() override { m_bundle.Init(0.0, 10.0, 2); }

    /// An initialised point on the bundle with the given pieces, at the constant (a, b).
    std::unique_ptr<CPrPoint> MakePoint(double a, double b, ECoordType ct, ELineElemType kind = eLineElemLine)
    {
        auto point = std::make_unique<CPrPoint>(ct, kind, &m_bundle);
        // Init comes before Set because the bundle's knots have to be taken over before they can
        // be given values.
        point->Init(false);
        point->Set(a, b);
        // The starting place must not count as an edit: tests read IsModified and undo from here.
        point->SetModifiedFlag(false);
        return point;
    }

    // With native set, the result holds the point's own coordinates, radius in X and angle in Y
    // for a polar point; otherwise it is converted to the plane.
    static C2DPoint CrossAt(const CPrPoint& point, double t, bool native = false)
    {
        C2DPoint pt;
        point.GetCrossection(t, pt, native, false);
        return pt;
    }

    CBundle m_bundle;
};

TEST_F(PointFixture, ConstantsGivenBeforeTheBundleWaitForIt)
{
    CPrPoint cartesian(3.0, 4.0, eCoordCartesian);
    CPrPoint polar(2.0, 0.5 * kPi, eCoordPolar);
    for (CPrPoint* point : {&cartesian, &polar}) {
        // The constants were given without knots, so Init can spread them only after the bundle is
        // attached.
        point->AttachBundle(&m_bundle);
        ASSERT_TRUE(point->Init(false));
        EXPECT_TRUE(point->IsSmooth());
    }
    EXPECT_NEAR(CrossAt(cartesian, 7.5).X(), 3.0, 1e-12);
    EXPECT_NEAR(CrossAt(cartesian, 7.5).Y(), 4.0, 1e-12);
    // Radius 2 at a quarter turn lies at (0, 2) in the plane, while the native reading further
    // down still gives the angle.
    EXPECT_NEAR(CrossAt(polar, 2.5).X(), 0.0, 1e-12);
    EXPECT_NEAR(CrossAt(polar, 2.5).Y(), 2.0, 1e-12);
    EXPECT_NEAR(CrossAt(polar, 2.5, true).Y(), 0.5 * kPi, 1e-12);
    EXPECT_EQ(polar.GetCoordType(), eCoordPolar);
    // A point built on a bundle starts out not smooth, unlike the two built from constants.
    EXPECT_FALSE(MakePoint(0, 0, eCoordCartesian)->IsSmooth());
}

TEST_F(PointFixture, ANegativeRadiusIsZeroWithinTheToleranceAndThrowsBeyondIt)
{
    auto point = MakePoint(1.0, 0.0, eCoordPolar);
    // Written straight to the profile, because SetComp has a tighter limit and would refuse these
    // radii itself. Evaluation rounds -5e-9 up to 0 and throws at -2e-8, so its tolerance lies
    // between the two.
    point->GetProfile(0).SetVal(-5e-9);
    EXPECT_EQ(CrossAt(*point, 5.0, true).X(), 0.0);
    point->GetProfile(0).SetVal(-2e-8);
    try {
        CrossAt(*point, 5.0);
        FAIL() << "a negative radius gave a cross-section";
    } catch (const GeometryException& e) {
        EXPECT_EQ(e.GetMessage(), "Invalid line");
        EXPECT_FALSE(e.GetReason().empty()) << "the host reads no reason";
    }
}

TEST_F(PointFixture, ComponentChecksDependOnTheCoordinateType)
{
    struct Case
    {
        ECoordType ct;
        int component;
        double value;
        EModsResult expected;
    };
    // A polar radius may dip below zero by 5e-11 but not by 2e-10, while a cartesian coordinate
    // has no such limit. Component 2 does not exist, infinity is refused, and writing the 0 that
    // is already there is reported as no change.
    const Case cases[] = {
        {eCoordPolar, 0, -5e-11, eModsChanged},
        {eCoordPolar, 0, -2e-10, eModsRejected},
        {eCoordCartesian, 0, -2e-10, eModsChanged},
        {eCoordPolar, 2, 1.0, eModsRejected},
        {eCoordPolar, 1, std::numeric_limits<double>::infinity(), eModsRejected},
        {eCoordCartesian, 1, 0.0, eModsNone},
    };
    for (const Case& c : cases) {
        // A new point for each case, so that an accepted edit cannot colour the next one.
        auto point = MakePoint(1.0, 0.0, c.ct);
        EXPECT_EQ(point->SetComp(c.component, c.value), c.expected) << c.ct << " " << c.component << " " << c.value;
        EXPECT_EQ(point->IsModified(), c.expected == eModsChanged);
    }
}

TEST_F(PointFixture, ARefusedSecondCoordinateLeavesTheFirstAsItWas)
{
    auto point = MakePoint(0.0, 0.0, eCoordCartesian, eLineElemArc);
    point->SetCrossAtKnot(0, 0.0, 0.0);
    // No arc over a chord of 5 bulges by 10: the second coordinate refuses.
    EXPECT_EQ(point->SetCrossectionAt(2.5, C2DPoint(1.0, 10.0)), eModsRejected);
    EXPECT_NEAR(CrossAt(*point, 2.5).X(), 0.0, 1e-12);
    EXPECT_NEAR(CrossAt(*point, 2.5).Y(), 0.0, 1e-12);
    EXPECT_EQ(point->SetCrossectionAt(2.5, C2DPoint(1.0, 1.0)), eModsChanged);
    EXPECT_NEAR(CrossAt(*point, 2.5).X(), 1.0, 1e-9);
    // One undo takes back the whole edit; the caller does not undo the coordinates separately.
    point->PopModified();
    EXPECT_NEAR(CrossAt(*point, 2.5).X(), 0.0, 1e-12);

    // A refusal takes back only its own first coordinate: an accepted edit still pending keeps
    // its saved state, and undoing it gives the point it came from.
    EXPECT_EQ(point->SetCrossectionAt(2.5, C2DPoint(1.0, 1.0)), eModsChanged);
    // Here x would go from 1 to 1.5 before y refuses. Restoring it must end at 1, the pending
    // edit, and not at the 0 from before that edit.
    EXPECT_EQ(point->SetCrossectionAt(2.5, C2DPoint(1.5, 10.0)), eModsRejected);
    EXPECT_NEAR(CrossAt(*point, 2.5).X(), 1.0, 1e-9);
    EXPECT_NEAR(CrossAt(*point, 2.5).Y(), 1.0, 1e-9);
    EXPECT_TRUE(point->IsModified());
    point->PopModified();
    EXPECT_NEAR(CrossAt(*point, 2.5).X(), 0.0, 1e-12);
    EXPECT_NEAR(CrossAt(*point, 2.5).Y(), 0.0, 1e-12);
}

TEST_F(PointFixture, APolarPointTranslatesInThePlane)
{
    auto point = MakePoint(1.0, 0.0, eCoordPolar);
    // A shift this short is taken as no movement.
    EXPECT_FALSE(point->Translate(1e-6, 0.0));
    // The shift is meant in the plane, not in radius and angle: (1, 0) moves to (1, 1), which is
    // radius √2 at an eighth of a turn. The point stays polar.
    ASSERT_TRUE(point->Translate(0.0, 1.0));
    EXPECT_FALSE(point->IsCartesian());
    for (double t : {0.0, 5.0, 10.0}) {
        EXPECT_NEAR(CrossAt(*point, t, true).X(), std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(CrossAt(*point, t, true).Y(), 0.25 * kPi, 1e-12);
    }
}

TEST_F(PointFixture, KnotsAtTheOriginBorrowTheirNeighboursAngles)
{
    struct Case
    {
        C2DPoint knots[3];
        double angles[3];
    };
    // A knot at the origin has no angle of its own. In the first case both ends take the middle's;
    // in the second the middle takes that of the next knot and in the third that of the previous
    // one, each time the larger of the two.
    const Case cases[] = {
        {{{0, 0}, {1, 1}, {0, 0}}, {0.25 * kPi, 0.25 * kPi, 0.25 * kPi}},
        {{{1, 0}, {0, 0}, {0, 1}}, {0.0, 0.5 * kPi, 0.5 * kPi}},
        {{{-1, 1}, {0, 0}, {0, 1}}, {0.75 * kPi, 0.75 * kPi, 0.5 * kPi}},
    };
    for (const Case& c : cases) {
        auto point = MakePoint(0.0, 0.0, eCoordCartesian);
        for (int k = 0; k < 3; ++k) {
            point->SetCrossAtKnot(k, c.knots[k].X(), c.knots[k].Y());
        }
        EXPECT_TRUE(point->ToPolar());
        ASSERT_FALSE(point->IsCartesian());
        for (int k = 0; k < 3; ++k) {
            // Borrowing an angle leaves the radius alone, so these knots keep radius 0.
            EXPECT_NEAR(point->GetProfile(0).GetValAtKnot(k), c.knots[k].Norm(), 1e-12) << k;
            EXPECT_NEAR(point->GetProfile(1).GetValAtKnot(k), c.angles[k], 1e-12) << k;
        }
    }
}

TEST_F(PointFixture, ConversionsKeepKnotsAndTheMiddleOfArcIntervals)
{
    auto point = MakePoint(0.0, 0.0, eCoordPolar, eLineElemArc);
    point->SetCrossAtKnot(0, 2.0, 0.1);
    point->SetCrossAtKnot(1, 3.0, 0.6);
    point->SetCrossAtKnot(2, 2.5, 1.2);
    // Taken before the conversion, as the polar functions are gone afterwards. An arc in radius
    // and angle is not an arc in x and y, so the shape in between may shift; the knots and the
    // middle of each interval have to stay.
    const C2DPoint middles[] = {CrossAt(*point, 2.5), CrossAt(*point, 7.5)};
    const C2DPoint knots[] = {CrossAt(*point, 0.0), CrossAt(*point, 5.0), CrossAt(*point, 10.0)};
    EXPECT_TRUE(point->ToCartesian());
    ASSERT_TRUE(point->IsCartesian());
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(CrossAt(*point, 5.0 * k).Dist(knots[k]), 0.0, 1e-12) << k;
    }
    EXPECT_NEAR(CrossAt(*point, 2.5).Dist(middles[0]), 0.0, 1e-9);
    EXPECT_NEAR(CrossAt(*point, 7.5).Dist(middles[1]), 0.0, 1e-9);
    // Cleared first, so that the last check shows that switching the value type does not itself
    // mark the point as modified.
    point->SetModifiedFlag(false);
    point->SetValueType(eScalarS1);
    EXPECT_FALSE(point->IsCartesian());
    EXPECT_FALSE(point->IsModified());
}

TEST_F(PointFixture, InsertingAKnotKeepsTheShapeAndAddsARegularFlag)
{
    auto point = MakePoint(0.0, 0.0, eCoordCartesian);
    point->SetCrossAtKnot(1, 4.0, -2.0);
    // The point is told first, while the bundle still has its old knots 0, 5 and 10; the bundle
    // follows with the same index and position.
    point->InsertNewKnot(1, 2.0);
    m_bundle.InsertNewKnot(1, 2.0);
    EXPECT_EQ(point->GetLineCount(), 3);
    EXPECT_FALSE(point->IsKnotSingular(1));
    // The shape stays linear from 0 to (4, -2) at position 5: x at 2 is 4 · 2/5 = 1.6, and y at 4
    // is -2 · 4/5 = -1.6.
    EXPECT_NEAR(CrossAt(*point, 2.0).X(), 1.6, 1e-12);
    EXPECT_NEAR(CrossAt(*point, 4.0).Y(), -1.6, 1e-12);
    // Four knots now have indices 0 to 3, so 4 is out of range.
    EXPECT_THROW(point->IsKnotSingular(4), CInvalidArgException);
}

TEST_F(PointFixture, TheParameterInterfaceNamesTwoComponents)
{
    auto point = MakePoint(1.0, 2.0, eCoordCartesian);
    m_bundle.SetCurPosn(5.0);
    IElemStd* elem = nullptr;
    ASSERT_EQ(point->QueryInterface(kIidElem, reinterpret_cast<void**>(&elem)), status::kOk);
    int index = 7;
    EXPECT_EQ(elem->GetParamIndex("Component2", &index), status::kBadArgument);
    // A refused name leaves the caller's index untouched.
    EXPECT_EQ(index, 7);
    EXPECT_EQ(elem->GetParamIndex("Component1", &index), status::kOk);
    EXPECT_EQ(index, 1);
    double value = 0;
    EXPECT_EQ(elem->GetNamedParam("Component2", &value), status::kUnknownName);
    EXPECT_EQ(elem->GetNamedParam("Component1", &value), status::kOk);
    EXPECT_DOUBLE_EQ(value, 2.0);
    char name[kElementTextBufferSize] = {};
    // A negative index is not refused but answers as the first component, whereas an index past
    // the end is an error.
    EXPECT_EQ(elem->GetParamName(-1, name), status::kOk);
    EXPECT_STREQ(name, "Component0");
    EXPECT_EQ(elem->GetParamName(2, name), status::kBadIndex);
    int result = 5;
    EXPECT_EQ(elem->SetParam(0, 3.0, &result), status::kOk);
    EXPECT_EQ(result, 1);
    EXPECT_NEAR(CrossAt(*point, 5.0).X(), 3.0, 1e-12);
    elem->Release();

    IProfiles* profiles = nullptr;
    ASSERT_EQ(point->QueryInterface(IProfiles::kIid, reinterpret_cast<void**>(&profiles)), status::kOk);
    void* strip = nullptr;
    EXPECT_EQ(profiles->GetNamedProfile("Component2", &strip), status::kUnknownName);
    EXPECT_EQ(profiles->GetProfile(1, &strip), status::kOk);
    EXPECT_NE(strip, nullptr);
    // The profile comes with a reference that the caller must give back.
    static_cast<IUnknown*>(strip)->Release();
    profiles->Release();

    IElementStd* element = nullptr;
    ASSERT_EQ(point->QueryInterface(kIidElement, reinterpret_cast<void**>(&element)), status::kOk);
    // Component 0 is already 3 from the edit above, so setting it to the value it has counts as a
    // success.
    EXPECT_EQ(element->SetNamedParam("Component0", 3.0), status::kOk);
    // A setter whose result word stays negative is refused, whatever the reason inside.
    EXPECT_EQ(element->SetParam(5, 3.0), status::kNotComputable);
    EXPECT_EQ(element->SetNamedParam("Component2", 3.0), status::kNotComputable);
    element->Release();
    // The element, its profiles, the strip and the first interface are released by now, which
    // leaves the creator's reference.
    EXPECT_EQ(point->GetRefCount(), 1);
}

TEST_F(PointFixture, TheArchiveKeepsProfilesRegularityAndFlags)
{
    auto point = MakePoint(1.0, 0.3, eCoordPolar);
    point->SetCrossAtKnot(2, 2.0, 0.7);
    point->SetSmooth(true);
    // The knots differ and the point is marked smooth, so values and flag both depart from what a
    // new point would have.
    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) { ar.WriteObject(point.get()); });
    CPrPoint* loaded = nullptr;
    test::LoadArchive(bytes, [&](CArchive& ar) { ar >> loaded; });
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->IsInit());
    EXPECT_TRUE(loaded->IsSmooth());
    EXPECT_FALSE(loaded->IsCartesian());
    // A loaded point knows its functions but not its knots' bundle, so it has to be attached
    // before it is evaluated.
    loaded->AttachBundle(&m_bundle);
    // Smoothness is kept knot by knot, so a single knot can be asked as well as the whole point.
    EXPECT_FALSE(loaded->IsKnotSingular(2));
    // Position 3 lies between knots, which checks the interval and not just the stored values.
    for (double t : {0.0, 3.0, 10.0}) {
        EXPECT_NEAR(CrossAt(*loaded, t).Dist(CrossAt(*point, t)), 0.0, 1e-12) << t;
    }
    EXPECT_EQ(loaded->Release(), 0);
}

TEST_F(PointFixture, XmlKeepsBothProfilesAndTheRegularity)
{
    auto point = MakePoint(1.0, 0.3, eCoordPolar);
    point->SetCrossAtKnot(1, 2.0, 0.7);
    XmlDocument document;
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    {
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Profile");
        point->PersistXML(writing);
    }
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    ASSERT_TRUE(reading.Push(document.GetRoot()));
    CPrPoint loaded;
    // The bundle is attached before reading here, and the point can be evaluated straight
    // afterwards.
    loaded.AttachBundle(&m_bundle);
    loaded.PersistXML(reading);
    EXPECT_FALSE(loaded.IsSmooth());
    EXPECT_FALSE(loaded.IsCartesian());
    for (double t : {0.0, 5.0, 7.5}) {
        EXPECT_NEAR(CrossAt(loaded, t).Dist(CrossAt(*point, t)), 0.0, 1e-12) << t;
    }
}

TEST_F(PointFixture, SplittingHandsTheTailAndItsFlagsOver)
{
    // Three intervals with knots at 0, 5, 10 and 15, one more than the fixture's bundle, so that
    // the two sides of the split differ in length.
    CBundle bundle;
    bundle.Init(0.0, 15.0, 3);
    auto point = std::make_unique<CPrPoint>(eCoordCartesian, eLineElemLine, &bundle);
    point->Init(false);
    point->SetCrossAtKnot(2, 5.0, 5.0);
    CPrPoint tail;
    // Cuts at knot 1. The point keeps the interval from 0 to 5, and the tail gets two intervals
    // with three knots, the cut knot being part of both.
    point->Split(5.0, 1, tail);
    EXPECT_EQ(point->GetLineCount(), 1);
    EXPECT_EQ(tail.GetLineCount(), 2);
    EXPECT_FALSE(tail.IsSmooth());
    EXPECT_EQ(tail.GetProfile(0).GetPointCount(), 3);
    // The knot index is checked, so one past the end throws.
    EXPECT_THROW(point->Split(5.0, 9, tail), CInvalidArgException);
}

TEST_F(PointFixture, SweptConnectorsFollowAChangeOfCoordinateType)
{
    auto point = MakePoint(2.0, 0.5, eCoordPolar);
    ASSERT_EQ(point->GetStrip()->GetSize(), 2);
    // The polar point turns cartesian and then polar again, so both conversions are covered.
    for (EScalarType type : {eScalarR1, eScalarS1}) {
        point->SetValueType(type);
        for (int k = 0; k < 3; ++k) {
            const AxiPoint3D* connector = point->GetStrip()->GetConnector(k);
            ASSERT_NE(connector, nullptr);
            // Compares addresses, not values: a connector left on a replaced profile point would
            // keep following an object that the profile no longer uses.
            EXPECT_EQ(connector->GetFirst(), point->GetProfile(0).GetPoint(k)) << k;
            EXPECT_EQ(connector->GetSecond(), point->GetProfile(1).GetPoint(k)) << k;
        }
    }
}

// Copying into a built point may give its profiles new points: its swept connectors follow.
TEST_F(PointFixture, SweptConnectorsFollowACopyIntoABuiltPoint)
{
    const auto source = MakePoint(2.0, 0.5, eCoordPolar);
    using Copier = void (*)(CPrPoint & to, const CPrPoint& from);
    // The three ways to copy a point: by reference, through the general element pointer, and
    // pushed from the source. Each has to renew the connectors itself or through a shared step.
    const Copier copiers[] = {
        [](CPrPoint& to, const CPrPoint& from) { to.Copy(from); },
        [](CPrPoint& to, const CPrPoint& from) { to.Copy(static_cast<const Elemt*>(&from)); },
        [](CPrPoint& to, const CPrPoint& from) { from.CopyTo(&to); },
    };
    for (std::size_t c = 0; c < std::size(copiers); ++c) {
        SCOPED_TRACE(c);
        // The target is built as cartesian and the source is polar, so the copy changes the
        // coordinate type as well as the values.
        auto point = MakePoint(1.0, 1.0, eCoordCartesian);
        copiers[c](*point, *source);
        ASSERT_EQ(point->GetStrip()->GetSize(), 2);
        for (int k = 0; k < 3; ++k) {
            const AxiPoint3D* connector = point->GetStrip()->GetConnector(k);
            ASSERT_NE(connector, nullptr);
            EXPECT_EQ(connector->GetFirst(), point->GetProfile(0).GetPoint(k)) << k;
            EXPECT_EQ(connector->GetSecond(), point->GetProfile(1).GetPoint(k)) << k;
        }
    }
}

TEST_F(PointFixture, AStripTooShortForThePointIsRefusedUntouched)
{
    const auto point = MakePoint(1.0, 2.0, eCoordCartesian);
    LnPointStrip strip;
    // One line is too few for the point's two intervals.
    strip.Create(1);
    EXPECT_THROW(point->ToStrip(strip), CInvalidArgException);
    // The length is checked before anything is written, so the refused strip still has no line in
    // its first place.
    EXPECT_EQ(strip.GetAt(0)->GetLine(0), nullptr);
    strip.Create(2);
    point->ToStrip(strip);
    // Two intervals have connectors 0 to 2, so this one proves that the strip was filled to its
    // end.
    EXPECT_EQ(strip.GetConnector(2)->GetFirst(), point->GetProfile(0).GetPoint(2));
}

} // namespace
} // namespace svgeom
