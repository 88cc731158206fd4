/*
 * Checks a profile, a function made of line and arc pieces over the knots of an axial base, from
 * evaluation through editing to storage. The free tests build small profiles whose values can be
 * worked out by hand. Those on EditedProfile start from one line, arc, line profile, sample it
 * into m_before, edit it, and often call PopModified to see the old shape return exactly. A
 * profile points at its base without owning it, so each base is declared before the profiles that
 * use it. The last tests cover the archive, XML and the strip interfaces.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace svgeom {
namespace {

using test::FillBase;

/// A built profile over `base` from its knot values, piece kinds and arc curvatures.
void Build(CProfile& profile, CAxiBase& base, const CArray<double>& values, const CArray<int>& kinds,
           const CArray<double>& curvatures)
{
    profile.SetBase(&base);
    ASSERT_TRUE(profile.Init(values, kinds, curvatures));
}

/// The text that `profile` stores under a root "D".
std::string StoreXml(CProfile& profile)
{
    XmlDocument document;
    PC stage;
    stage.m_eDirection = PC::eDirectionWriting;
    PCEx pc(&stage, &document, nullptr);
    pc.PushElement("D");
    EXPECT_TRUE(profile.PersistXML(pc));
    pc.PopElement();
    return document.Save();
}

/// Reads `profile` from a text that `StoreXml` wrote; answers what `PersistXML` answered.
bool LoadXml(CProfile& profile, std::string_view text)
{
    XmlDocument document;
    EXPECT_TRUE(document.Load(text));
    PC stage;
    stage.m_eDirection = PC::eDirectionReading;
    PCEx pc(&stage, &document, nullptr);
    // Reading starts with the root on the element stack, the same place where PushElement("D")
    // left the writer.
    pc.Push(document.GetRoot());
    return profile.PersistXML(pc);
}

/// The profile's values at `count` + 1 evenly spaced positions of its base.
std::vector<double> Sample(const CProfile& profile, int count)
{
    std::vector<double> values;
    const double a = profile.GetBase()->GetMin();
    const double b = profile.GetBase()->GetMax();
    for (int i = 0; i <= count; ++i) {
        // The last position is a + (b - a), the end of the base. With 40 steps over 0 to 8 the
        // spacing is 0.2, so the knots 2 and 5 are sampled too, at i = 10 and i = 25.
        values.push_back(profile.GetValAt(a + (b - a) * i / count, false));
    }
    return values;
}

// With a tolerance of 0 EXPECT_NEAR accepts equal values only, which is how the undo tests ask for
// an exact return.
void ExpectSameShape(const std::vector<double>& expected, const std::vector<double>& actual, double tolerance)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i], actual[i], tolerance) << "sample " << i;
    }
}

TEST(Profile, AnArcProfileHasItsValueAndScalesOnce)
{
    CAxiBase base;
    FillBase(base, {0.0, 10.0});
    CProfile profile;
    Build(profile, base, {2.0, 2.0}, {eLineElemArc}, {-0.1});
    // Curvature -0.1 is a radius of 10 over a chord of 10, so the arc rises 10 - sqrt(100 - 25) =
    // 1.339746 above the value 2. A negative curvature bulges upwards.
    EXPECT_NEAR(profile.GetValAt(5.0, false), 3.339746, 1e-6);

    profile *= 2.0;
    EXPECT_NEAR(profile.GetValAtKnot(0), 4.0, 1e-12);
    EXPECT_NEAR(profile.GetValAtKnot(1), 4.0, 1e-12);
    // Twice 3.339746: the inside of the arc scales by the same factor as its knots, and by it only
    // once.
    EXPECT_NEAR(profile.GetValAt(5.0, false), 6.679492, 1e-6);
    EXPECT_TRUE(profile.m_bModified);

    profile.SetModifiedFlag(false);
    // A factor this close to 1 counts as no change and must leave the flag down.
    profile *= 1.0 + 1e-11;
    EXPECT_FALSE(profile.m_bModified);
}

TEST(Profile, AnAngleProfileTakesTheShortWayAcrossTheCut)
{
    CAxiBase base;
    FillBase(base, {0.0, 10.0});
    CProfile profile(eScalarS1);
    // From 3 up through pi to -3 is 2 pi - 6 = 0.283185, far shorter than going down by 6. Over a
    // length of 10 that gives the slope 0.0283185.
    Build(profile, base, {3.0, -3.0}, {eLineElemLine}, {});
    // The middle falls on the cut, where pi and -pi are the same angle, so only the size is
    // compared.
    EXPECT_NEAR(std::abs(profile.GetValAt(5.0, false)), kRulePi, 1e-9);
    EXPECT_NEAR(profile.GetDerivativeAt(5.0), 0.0283185, 1e-7);
}

TEST(Profile, ComparisonsLookAtTheKnotValues)
{
    CAxiBase base;
    FillBase(base, {0.0, 1.0});
    CProfile profile;
    Build(profile, base, {2.0, 2.0 + 1e-11}, {eLineElemLine}, {});
    // Equality allows a small tolerance and accepts a knot that is off by 1e-11, while the
    // ordering operators below are strict: >= fails for a bound only 2e-11 above the first knot.
    EXPECT_TRUE(profile == 2.0);
    // The second knot equals the bound, and a single knot that is not below it makes the whole
    // comparison false.
    EXPECT_FALSE(profile < 2.0 + 1e-11);
    EXPECT_TRUE(profile <= 2.0 + 1e-11);
    EXPECT_TRUE(profile > 1.0);
    EXPECT_FALSE(profile >= 2.0 + 2e-11);
    double rect[4];
    profile.GetRect(rect);
    EXPECT_EQ(rect[1], 1.0);
    EXPECT_EQ(rect[3], 2.0 + 1e-11);
}

TEST(Profile, DerivativesComeFromTheChords)
{
    CAxiBase base;
    FillBase(base, {0.0, 1.0, 2.0});
    CProfile profile;
    Build(profile, base, {0.0, 1.0, 3.0}, {eLineElemLine, eLineElemArc}, {0.5});
    const struct
    {
        double x;
        double slope;
    } cases[] = {{0.0, 1.0}, {0.5, 1.0}, {1.0, 1.5}, {2.0, 2.0}, {3.0, CProfile::kNoDerivative}};
    // The chords have slopes 1 and 2. The inner knot at 1 gets their mean, 1.5, an end knot the
    // slope of its one piece, and a position past the base the marker kNoDerivative. The arc's
    // bend of 0.5 has no effect.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(profile.GetDerivativeAt(c.x), c.slope);
    }
    LineVal chord;
    profile.GetLineAt(1, chord);
    EXPECT_EQ(chord.m_y0, 1.0);
    EXPECT_EQ(chord.m_y1, 3.0);
}

TEST(Profile, EvaluatesAgainstItsOwnBaseWhateverIsCurrent)
{
    CAxiBase base;
    FillBase(base, {0.0, 10.0});
    CAxiBase other;
    FillBase(other, {100.0, 200.0, 300.0});
    CProfile profile;
    Build(profile, base, {0.0, 10.0}, {eLineElemLine}, {});
    // The current base is made a foreign one whose knots start at 100, so a lookup that used it
    // would find no piece at 2.5.
    AxiBaseScope otherCurrent(&other);
    EXPECT_DOUBLE_EQ(profile.GetValAt(2.5, false), 2.5);
    EXPECT_EQ(profile.SetValAt(5.0, 7.0, true), eModsChanged);
    EXPECT_DOUBLE_EQ(profile.GetValAt(5.0, false), 7.0);
    EXPECT_EQ(theState.m_pBase, &other);
    EXPECT_THROW(profile.GetValAt(10.5, false), CInvalidArgException);
    // Beyond the last knot the extrapolating call holds the end value instead of throwing.
    EXPECT_DOUBLE_EQ(profile.GetValAtExtrap(10.5), profile.GetValAtKnot(1));
    // Checked again because the call that threw must also have put the current base back.
    EXPECT_EQ(theState.m_pBase, &other);
}

TEST(Profile, APositionOutsideTheKnotsSaysSo)
{
    CAxiBase base;
    FillBase(base, {0.0, 10.0});
    CProfile profile;
    Build(profile, base, {0.0, 10.0}, {eLineElemLine}, {});
    AxiBaseScope current(&base);
    for (const double x : {-1.0, 10.5}) {
        SCOPED_TRACE(x);
        // The wrappers pick the overloads that take a position, so both lookups run through the
        // same check of type and message.
        for (const auto& find : {std::function<void()>([&] { profile.GetLineAt(x); }),
                                 std::function<void()>([&] { profile.GetElementAt(x); })}) {
            try {
                find();
                // Reached only if the lookup returned; without it a missing exception would pass
                // unnoticed.
                ADD_FAILURE() << "no failure";
            } catch (const CInvalidArgException& failure) {
                EXPECT_STREQ(failure.what(), "A position along the section's axis lies outside its knots");
            }
        }
    }
}

TEST(Profile, EvaluationAllocatesNothing)
{
    CAxiBase base;
    FillBase(base, {0.0, 4.0, 10.0});
    CProfile profile;
    Build(profile, base, {1.0, 2.0, 1.5}, {eLineElemArc, eLineElemLine}, {-0.05});
    // One evaluation runs before the count is taken, so that anything set up on first use is not
    // charged to the loop.
    double sum = profile.GetValAt(1.0, false);
    const std::size_t before = test::AllocationCount();
    for (int i = 0; i <= 100; ++i) {
        sum += profile.GetValAt(0.1 * i, false) + profile.GetDerivativeAt(0.1 * i);
    }
    EXPECT_EQ(test::AllocationCount(), before);
    // Using the sum keeps the evaluations from being dropped as unused work.
    EXPECT_TRUE(std::isfinite(sum));
}

/// Line, arc, line over knots 0, 2, 5, 8.
class EditedProfile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillBase(m_base, {0.0, 2.0, 5.0, 8.0});
        // The arc has radius 5 over a chord of 3, so it peaks at 3.5 with 2 + 5 - sqrt(25 - 2.25),
        // about 2.2303.
        Build(m_profile, m_base, {1.0, 2.0, 2.0, 1.0}, {eLineElemLine, eLineElemArc, eLineElemLine}, {-0.2});
        m_before = Sample(m_profile, 40);
    }

    /// The edit answered `expected`, and `PopModified` takes the profile back exactly.
    void ExpectUndone(EModsResult result, EModsResult expected)
    {
        EXPECT_EQ(result, expected);
        m_profile.PopModified();
        ExpectSameShape(m_before, Sample(m_profile, 40), 0.0);
        EXPECT_DOUBLE_EQ(m_profile.GetCurvature(1), -0.2);
    }

    CAxiBase m_base;
    CProfile m_profile;
    std::vector<double> m_before;
};

TEST_F(EditedProfile, AFreshBuildHasNothingToUndo)
{
    // The flag is raised by hand, so a lowered flag cannot be the reason why nothing is taken
    // back.
    m_profile.m_bModified = true;
    m_profile.PopModified();
    ExpectSameShape(m_before, Sample(m_profile, 40), 0.0);
}

TEST_F(EditedProfile, EditsThatPushAreUndoneExactly)
{
    ExpectUndone(m_profile.SetCrossectionAt(3.5, 2.6), eModsChanged);
    // The position 2.01 lies just beside the knot at 2, whereas 3.5 above is the middle of the
    // arc.
    ExpectUndone(m_profile.SetCrossectionAt(2.01, 3.0), eModsChanged);
    ExpectUndone(m_profile.SetCurvature(1, -0.3, true), eModsChanged);
    ExpectUndone(m_profile.SetValAt(1.0, 4.0, true), eModsChanged);
}

TEST_F(EditedProfile, MovingAKnotBetweenTwoArcsKeepsBothArcsAndUndoes)
{
    ASSERT_TRUE(m_profile.ChangeClass(RUNTIME_CLASS(CAxiArc), 2));
    m_profile.SetCurvature(2, 0.1, false);
    // The second arc belongs to the new starting state, so the samples are taken again; the undo
    // below must return here, not to the shape from SetUp.
    m_before = Sample(m_profile, 40);
    const double curvature = m_profile.GetCurvature(2);
    // The knot at 5 is the end of piece 1 and the start of piece 2, so both arcs have to be fitted
    // to its new value.
    EXPECT_EQ(m_profile.SetValAt(5.0, 2.5, true), eModsChanged);
    EXPECT_DOUBLE_EQ(m_profile.GetValAtKnot(2), 2.5);
    EXPECT_TRUE(m_profile.IsValid(false));
    m_profile.PopModified();
    ExpectSameShape(m_before, Sample(m_profile, 40), 0.0);
    EXPECT_DOUBLE_EQ(m_profile.GetCurvature(2), curvature);
}

TEST_F(EditedProfile, APointNextToAnArcMayMoveOnlyWithinTheArcsReach)
{
    // Knots 1 and 2 are the ends of the arc. A circle of radius 5 has no chord longer than 10, and
    // the ends are 3 apart along the base, so their values can differ by at most sqrt(91), about
    // 9.54. Knot 0 touches a line alone and has no such limit.
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        RangeR1 range;
        m_profile.GetAxiPtRange(k, range);
        EXPECT_TRUE(range.In(m_profile.GetValAtKnot(k)));
        EXPECT_LT(range.GetMax(), kAxialUnbounded);
    }
    RangeR1 free;
    m_profile.GetAxiPtRange(0, free);
    EXPECT_EQ(free.GetMax(), kAxialUnbounded);
}

TEST_F(EditedProfile, InvertingTakesReciprocalsUnlessAPieceCrossesZero)
{
    const double middle = m_profile.GetValAt(3.5, false);
    EXPECT_EQ(m_profile.Invert(), eModsChanged);
    EXPECT_DOUBLE_EQ(m_profile.GetValAtKnot(1), 0.5);
    EXPECT_DOUBLE_EQ(m_profile.GetValAtKnot(0), 1.0);
    EXPECT_NEAR(m_profile.GetValAt(3.5, false), 1.0 / middle, 1e-9);

    // The last piece now runs from 0.5 down to -1 and passes through zero, where no reciprocal
    // exists. The refusal must come before any other piece is inverted.
    m_profile.SetValAtKnot(3, -1.0);
    const std::vector<double> crossing = Sample(m_profile, 40);
    EXPECT_EQ(m_profile.Invert(), eModsRejected);
    ExpectSameShape(crossing, Sample(m_profile, 40), 0.0);
}

TEST_F(EditedProfile, ChangingTheValueTypeRebindsThePieces)
{
    EXPECT_TRUE(m_profile.SetValueType(eScalarS1));
    EXPECT_TRUE(m_profile.IsValid(false));
    EXPECT_EQ(m_profile.GetPoint(2)->GetValueType(), eScalarS1);
    // The piece must refer to the point that the profile holds now, not to one from before the
    // change.
    EXPECT_EQ(m_profile.GetAt(1)->GetEndPoint(), m_profile.GetPoint(2));
    // Setting the type it already has reports that nothing changed.
    EXPECT_FALSE(m_profile.SetValueType(eScalarS1));
}

TEST_F(EditedProfile, AValueNearAKnotMovesTheKnot)
{
    // The position 2.02 is taken as the knot at 2, so the knot itself moves. At 2.5 further down
    // the knots stay and the arc is bent to pass through the value.
    EXPECT_EQ(m_profile.SetValAt(2.02, 3.0, false), eModsChanged);
    EXPECT_DOUBLE_EQ(m_profile.GetValAtKnot(1), 3.0);
    m_profile.PopModified();
    ExpectSameShape(m_before, Sample(m_profile, 40), 0.0);

    EXPECT_EQ(m_profile.SetValAt(2.5, 2.3, true), eModsChanged);
    EXPECT_DOUBLE_EQ(m_profile.GetValAtKnot(1), 2.0);
    EXPECT_NEAR(m_profile.GetValAt(2.5, false), 2.3, 1e-9);
}

// CopyAttrib shares the pieces and points of the source, so a view that deleted them on its way
// out would leave m_profile with dangling pointers. The checks at the end run after both views are
// gone.
TEST_F(EditedProfile, AViewDestroysNothing)
{
    {
        CProfile view;
        view.CopyAttrib(m_profile);
        EXPECT_EQ(view.GetPoint(2), m_profile.GetPoint(2));
    }
    // Cleared and built again, a view lets go of the borrowed pieces and owns its new ones.
    {
        CProfile view;
        view.CopyAttrib(m_profile);
        view.ClearAll();
        EXPECT_EQ(view.GetPieceCount(), 0);
        view.Init(&m_base);
        EXPECT_TRUE(view.IsValid(false));
        EXPECT_NE(view.GetPoint(2), m_profile.GetPoint(2));
    }
    EXPECT_TRUE(m_profile.IsValid(false));
    ExpectSameShape(m_before, Sample(m_profile, 40), 0.0);
}

TEST_F(EditedProfile, ARefusedMakeArcChangesNothing)
{
    // The last knot is set from a circle about the origin, so the radius must reach the end of the
    // base at 8. For 6 the root of 36 - 64 does not exist; for 9 the value is sqrt(81 - 64), about
    // 4.123.
    EXPECT_FALSE(m_profile.MakeArc(6.0));
    ExpectSameShape(m_before, Sample(m_profile, 40), 0.0);
    EXPECT_TRUE(m_profile.MakeArc(9.0));
    EXPECT_NEAR(m_profile.GetValAtKnot(3), std::sqrt(81.0 - 64.0), 1e-12);
}

TEST_F(EditedProfile, BreakingAtANewKnotKeepsTheShape)
{
    // The profile is broken while the base still has its old knots, and the base gets the new knot
    // at the same index afterwards. Between the two calls they disagree, so nothing is evaluated
    // there.
    m_profile.BreakAtPoint(2, 3.0);
    m_base.InsertNewKnot(2, 3.0);
    ASSERT_EQ(m_profile.GetPieceCount(), 4);
    EXPECT_TRUE(m_profile.IsValid(false));
    ExpectSameShape(m_before, Sample(m_profile, 40), 1e-9);
    m_profile.m_bModified = true;
    // An undo must not bring back the three pieces from before the break, which would no longer
    // fit the five knots.
    m_profile.PopModified();
    ExpectSameShape(m_before, Sample(m_profile, 40), 1e-9);
}

TEST_F(EditedProfile, SplittingMovesTheTail)
{
    CAxiBase tail;
    CProfile other;
    // Again the profile goes first and the base second. The tail gets knots 5 and 8 with values 2
    // and 1, and needs its own base before it can be checked or evaluated.
    m_profile.Split(5.0, 2, other);
    m_base.Split(5.0, tail);
    other.SetBase(&tail);
    EXPECT_EQ(m_profile.GetPieceCount(), 2);
    EXPECT_EQ(other.GetPieceCount(), 1);
    EXPECT_TRUE(m_profile.IsValid(false));
    EXPECT_TRUE(other.IsValid(false));
    EXPECT_DOUBLE_EQ(other.GetValAtKnot(0), 2.0);
    EXPECT_DOUBLE_EQ(other.GetValAtKnot(1), 1.0);
}

TEST_F(EditedProfile, TheArchiveKeepsKindsValuesAndCurvaturesWithNothingToUndo)
{
    // This edit leaves something to undo in the source, which must not come along into the loaded
    // profile.
    m_profile.SetCurvature(1, -0.25, true);
    m_before = Sample(m_profile, 40);
    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&m_profile); });
    CProfile* read = nullptr;
    test::LoadArchive(bytes, [&](CArchive& ar) { ar >> read; });
    ASSERT_NE(read, nullptr);
    // Reading by pointer creates the object, and the test has to delete it.
    std::unique_ptr<CProfile> owned(read);
    CProfile& loaded = *owned;
    // The base is attached by hand after loading, before the profile is evaluated.
    loaded.SetBase(&m_base);
    loaded.m_bModified = true;
    loaded.PopModified();
    EXPECT_TRUE(loaded.IsInitOK());
    EXPECT_TRUE(loaded.IsValid(false));
    ExpectSameShape(m_before, Sample(loaded, 40), 0.0);
    EXPECT_EQ(loaded.GetElemType(1), eLineElemArc);
}

TEST_F(EditedProfile, XmlKeepsTheShapeAndRefusesArraysThatDisagreeWithTheBase)
{
    m_profile.SetName("Scale");
    const std::string text = StoreXml(m_profile);
    EXPECT_NE(text.find("Cs"), std::string::npos);
    CProfile loaded;
    loaded.SetBase(&m_base);
    ASSERT_TRUE(LoadXml(loaded, text));
    EXPECT_EQ(loaded.GetName(), "Scale");
    EXPECT_TRUE(loaded.IsValid(false));
    ExpectSameShape(m_before, Sample(loaded, 40), 0.0);

    CAxiBase longer;
    FillBase(longer, {0.0, 2.0, 5.0, 8.0, 9.0});
    CProfile refused;
    refused.SetBase(&longer);
    // The text holds arrays for four knots and this base has five, so loading answers false and
    // the profile stays uninitialised.
    EXPECT_FALSE(LoadXml(refused, text));
    EXPECT_FALSE(refused.IsInitOK());

    CProfile straight;
    Build(straight, m_base, {1.0, 2.0, 2.0, 1.0}, {0, 0, 0}, {});
    // The curvature array is written only when there is an arc, so a straight profile has no "Cs".
    EXPECT_EQ(StoreXml(straight).find("Cs"), std::string::npos);
}

TEST_F(EditedProfile, LoadingRefusesAProfileWhosePiecesDisagree)
{
    CAxiLine* last = m_profile.GetAt(2);
    // RemoveAt takes the piece out without deleting it. The archive then holds four points with
    // two pieces, and the piece goes back in so that the fixture's profile is whole again.
    m_profile.RemoveAt(2);
    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) { m_profile.Serialize(ar); });
    m_profile.Add(last);
    CProfile loaded;
    EXPECT_THROW(test::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(loaded.GetPieceCount(), 0);
}

TEST_F(EditedProfile, TheStripInterfacesAnswerTheirStatuses)
{
    IStripTopol* topol = nullptr;
    ASSERT_EQ(m_profile.QueryInterface(IStripTopol::kIid, reinterpret_cast<void**>(&topol)), status::kOk);
    EXPECT_EQ(topol->SetType(1, CMLine::eSegmentArc), status::kOk);
    // Piece 0 exists, so it is the type that is refused here; the next call has a valid type and
    // an index past the three pieces.
    EXPECT_EQ(topol->SetType(0, 5), status::kBadArgument);
    EXPECT_EQ(topol->SetType(3, CMLine::eSegmentArc), status::kBadIndex);
    EXPECT_EQ(topol->SetType(0, CMLine::eSegmentArc), status::kOk);
    EXPECT_EQ(m_profile.GetElemType(0), eLineElemArc);
    EXPECT_TRUE(m_profile.IsValid(false));
    EXPECT_EQ(topol->Break(0), kStripNotImplemented);
    topol->Release();

    IStrip* strip = nullptr;
    ASSERT_EQ(m_profile.QueryInterface(IStrip::kIid, reinterpret_cast<void**>(&strip)), status::kOk);
    IUnknown* element = nullptr;
    // The flag selects what the index counts: with kStripTrue the pieces 0 to 2, so 3 is out of
    // range, and with kStripFalse the knots 0 to 3.
    EXPECT_EQ(strip->GetElement(3, kStripTrue, &element), status::kBadIndex);
    ASSERT_EQ(strip->GetElement(3, kStripFalse, &element), status::kOk);
    element->Release();
    int count = 0;
    EXPECT_EQ(strip->GetKnotCount(&count), status::kOk);
    EXPECT_EQ(count, 4);
    strip->Release();
    // Each interface and element taken above has been released, which leaves the one reference the
    // profile started with.
    EXPECT_EQ(m_profile.m_nRef, 1);
}

} // namespace
} // namespace svgeom
