// The revolution strip's mirror lists through building and edits, and its internal interfaces.

#include "revolution_fixture.h"
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sections/appearance/texture_base.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

using test::AddProfile;

/// The element and connector counts, and the strip's own validity check.
void ExpectShape(const SORStrip& strip, int elements, int connectors)
{
    EXPECT_EQ(strip.GetCount(), elements);
    // An open strip has one connector more than it has elements, a closed one has as many: three
    // lines give 4 or 3.
    EXPECT_EQ(strip.GetConnectorCount(), connectors);
    EXPECT_TRUE(strip.IsValid());
}

TEST(SORStripEdit, BuildingPairsEveryLineAndPointAndSmoothsTheOpenEnds)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {1, 1}, {2, 2}, {3, 2}});
    strip.Init(false);
    ExpectShape(strip, 3, 4);
    const MLineStrip& profile = strip.GetMLineStrip();
    // The links are checked in both directions: from the profile's line or point to its mirror
    // object, and from that object back to the same line or point.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(StackSOR::GetStack(profile.GetElement(i)), strip.GetElement(i));
        EXPECT_EQ(strip.GetElement(i)->GetLine(), profile.GetElement(i));
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(StackSOR::GetStack(profile.GetConnector(i)), strip.GetConnector(i));
        EXPECT_EQ(strip.GetConnector(i)->GetPoint(), profile.GetConnector(i));
    }
    EXPECT_FALSE(strip.GetConnector(0)->IsCrease());
    // The lines meet here at 135 degrees, or 0.75π, which is sharp enough for a crease.
    EXPECT_TRUE(strip.GetConnector(1)->IsCrease());
    EXPECT_FALSE(strip.GetConnector(3)->IsCrease());
    EXPECT_EQ(StackSOR::GetStack(nullptr), nullptr);

    SORStrip circle;
    // A single point has no line, so the strip has a connector but no element.
    AddProfile(circle, {{1, 2}});
    circle.Init(false);
    ExpectShape(circle, 0, 1);
}

TEST(SORStripEdit, ConnectorNormalsAverageAtSmoothJointsAndSplitAtCreases)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {1, 1}, {2, 2}});
    strip.Init(false);
    CApex2D* joint = strip.GetConnector(1);
    // The right-hand normals: (0, −1) along +z, (1, −1)/√2 along the slope.
    const double h = std::sqrt(0.5);
    // UpdateApex reads the crease flag, so the flag is set first. As a crease the joint keeps two
    // normals: the end side takes that of the line arriving, (0, −1), and the start side that of
    // the line leaving, (h, −h).
    joint->SetCrease(true);
    strip.UpdateApex(strip.GetMLineStrip().FindIndex(1));
    EXPECT_NEAR(joint->GetNormal(CApex2D::kSideEnd)[1], -1.0, 1e-15);
    EXPECT_NEAR(joint->GetNormal(CApex2D::kSideStart)[0], h, 1e-15);
    joint->SetCrease(false);
    strip.UpdateApex(strip.GetMLineStrip().FindIndex(1));
    const auto& shared = joint->GetNormal(CApex2D::kSideStart);
    EXPECT_NEAR(std::hypot(shared[0], shared[1]), 1.0, 1e-15);
    // The sum of both normals is (h, −(1 + h)). Scaling it to length 1 keeps the ratio of its
    // parts, about −2.414, so the ratio checks the direction apart from the length.
    EXPECT_NEAR(shared[1] / shared[0], -(1.0 + h) / h, 1e-12);
    // A null position is accepted too. The last connector has only the line that ends there, so
    // its end side holds the slope's normal unaveraged.
    strip.UpdateApex(nullptr);
    EXPECT_NEAR(strip.GetConnector(2)->GetNormal(CApex2D::kSideEnd)[0], h, 1e-15);

    // A right angle is sharper than 0.86π: a crease; a straight joint is smooth.
    SORStrip corner;
    AddProfile(corner, {{0, 1}, {1, 1}, {1, 2}, {1, 3}});
    corner.Init(false);
    // The result is not the crease flag: it is false here although the joint is a crease, so the
    // flag is read separately.
    EXPECT_FALSE(corner.UpdateSingularity(corner.GetConnector(1)));
    EXPECT_TRUE(corner.GetConnector(1)->IsCrease());
    corner.UpdateSingularity(corner.GetConnector(2));
    EXPECT_FALSE(corner.GetConnector(2)->IsCrease());
}

TEST(SORStripEdit, ClosingTwoElementsMakesAThirdWithCreasesAtBothEnds)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {1, 1}, {1, 2}});
    strip.Init(false);
    // The new line runs from (1, 2) back to (0, 1). Both points exist already, so the elements
    // grow from 2 to 3 while the connectors stay at 3.
    ASSERT_TRUE(strip.CloseLoop(/*reverse=*/false));
    ExpectShape(strip, 3, 3);
    EXPECT_TRUE(strip.IsClosed());
    const StackSOR* closing = strip.GetTail();
    EXPECT_TRUE(closing->GetP()->IsCrease());
    EXPECT_TRUE(closing->GetQ()->IsCrease());
    // The closing element ends in the very connector object that the head starts from, not in a
    // copy of it.
    EXPECT_EQ(closing->GetQ(), strip.GetHead()->GetP());
    EXPECT_FALSE(strip.CloseLoop(false)) << "a closed strip does not close again";
}

TEST(SORStripEdit, BreakingAddsAnElementAndAConnectorThatShareTheTexture)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {2, 1}, {2, 3}});
    strip.Init(false);
    auto* texture = new TextureBase;
    strip.GetHead()->AttachTexture(texture);
    // The middle of the first line, which runs from (0, 1) to (2, 1).
    C2DPoint at(1.0, 1.0);
    ASSERT_TRUE(strip.Break(strip.GetHead()->GetLine(), at));
    ExpectShape(strip, 3, 4);
    EXPECT_EQ(strip.GetElement(1)->GetTexture(false), texture);
    // One reference belongs to this test from creating the texture, and one to each half of the
    // broken line.
    EXPECT_EQ(texture->GetRefCount(), 3U);
    EXPECT_DOUBLE_EQ(strip.GetConnector(1)->GetPoint()->X(), 1.0);
    // After the first break, index 2 is the vertical line from (2, 1) to (2, 3).
    EXPECT_TRUE(strip.BreakSegm(2, 0.5));
    ExpectShape(strip, 4, 5);
    EXPECT_FALSE(strip.BreakSegm(7, 0.5));
    EXPECT_FALSE(strip.BreakSegm(0, 1.5)) << "a ratio outside the line breaks nothing";
    ExpectShape(strip, 4, 5);
    // Gives up only the test's own reference; the two elements still hold theirs.
    texture->Release();
}

TEST(SORStripEdit, CuttingAnOpenStripMovesTheRestIntoTheOtherStrip)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    strip.Init(false);
    // Slicing comes before the cut so that there is a slice count and an angle table for the piece
    // to take over.
    strip.UpdateSlices();
    SORStrip other;
    // The strip keeps the points up to (2, 1) and the other gets (2, 1) and (3, 1). The cut point
    // is doubled, so 4 connectors become 3 and 2.
    EXPECT_EQ(strip.Cut(strip.GetConnector(2), other), SORStrip::kCutMadePiece);
    ExpectShape(strip, 2, 3);
    ExpectShape(other, 1, 2);
    EXPECT_EQ(other.GetConnector(0)->GetPoint(), other.GetMLineStrip().GetConnector(0));
    EXPECT_NE(other.GetConnector(0)->GetPoint(), strip.GetMLineStrip().GetConnector(2)) << "each keeps a point";
    // The piece is built and sliced already: building again keeps its elements and creases.
    EXPECT_TRUE(other.GetConnector(0)->IsCrease());
    // Comparing the address, not just the counts, shows that Init did not replace the element with
    // an equal new one.
    const StackSOR* piece = other.GetHead();
    other.Init(false);
    EXPECT_EQ(other.GetHead(), piece);
    EXPECT_EQ(other.GetSliceCount(), strip.GetSliceCount());
    EXPECT_EQ(other.GetTable().GetRows(), strip.GetTable().GetRows());
    EXPECT_EQ(strip.Cut(nullptr, other), SORStrip::kCutFailed);
}

TEST(SORStripEdit, CuttingAClosedStripOpensItInPlace)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {1, 1}, {1, 2}});
    strip.Init(false);
    ASSERT_TRUE(strip.CloseLoop(false));
    // The strip itself is passed as the second strip, since opening a closed profile leaves no
    // piece to move. The three elements stay and the cut point is doubled, which takes the
    // connectors from 3 to 4.
    EXPECT_NE(strip.Cut(strip.GetConnector(1), strip), SORStrip::kCutFailed);
    EXPECT_FALSE(strip.IsClosed());
    ExpectShape(strip, 3, 4);
}

TEST(SORStripEdit, DeletingAndReplacingKeepTheListsInStep)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    strip.Init(false);
    EXPECT_TRUE(strip.Delete(strip.GetTail()->GetLine()));
    ExpectShape(strip, 2, 3);
    // Removing the inner point merges its two lines into one, so one element and one connector go.
    EXPECT_TRUE(strip.Delete(strip.GetMLineStrip().GetConnector(1)));
    ExpectShape(strip, 1, 2);
    // The cast picks the overload for lines; a bare nullptr would fit the one for points as well.
    EXPECT_FALSE(strip.Delete(static_cast<CMLine*>(nullptr)));
    EXPECT_FALSE(strip.DeleteApex(nullptr));
    EXPECT_FALSE(strip.DeleteStack(nullptr));

    CMLine* old = strip.GetHead()->GetLine();
    auto replacement = CMLine::Create(eLineCreateNoEnds, CMLine::eSegmentArc);
    // The arc is created without ends and takes over the old line's own point objects, so the
    // connectors paired with those points stay valid.
    replacement->SetP(old->GetP());
    replacement->SetQ(old->GetQ());
    // The smart pointer gives up the arc before Replace puts it into the profile. From then on the
    // old line is no longer used here.
    CMLine* arc = replacement.release();
    ASSERT_TRUE(strip.Replace(old, arc));
    EXPECT_EQ(strip.GetHead()->GetLine(), arc);
    EXPECT_EQ(StackSOR::GetStack(arc), strip.GetHead());
    ExpectShape(strip, 1, 2);
}

TEST(SORStripEdit, TheModifiedRunReachesBackOverModifiedLinesAndOnePastTheLastOne)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    strip.Init(false);
    MLineStrip& profile = strip.GetMLineStrip();
    // Flags are cleared on the profile and on its points, so that the runs found below come only
    // from what this test sets.
    profile.SetModifiedFlag(false);
    for (int i = 0; i < profile.GetConnectorCount(); ++i) {
        profile.GetConnector(i)->SetModifiedFlag(false);
    }
    POSITION first = nullptr;
    POSITION last = nullptr;
    strip.FindModifiedRange(profile.FindIndex(2), first, last);
    EXPECT_EQ(first, profile.FindIndex(2));
    EXPECT_EQ(last, profile.FindIndex(3)) << "an unmodified line alone";

    profile.GetElement(1)->SetModifiedFlag(true);
    strip.FindModifiedRange(profile.FindIndex(2), first, last);
    EXPECT_EQ(first, profile.FindIndex(1));
    EXPECT_EQ(last, profile.FindIndex(3));

    strip.FindModifiedRange(nullptr, first, last);
    EXPECT_EQ(first, profile.FindIndex(1));
    EXPECT_EQ(last, profile.FindIndex(3));
    POSITION from = profile.FindIndex(1);
    EXPECT_EQ(strip.GetFirstNonModified(from, /*forward=*/true), profile.FindIndex(2));
    EXPECT_EQ(from, profile.FindIndex(1));
}

TEST(SORStripEdit, AnEditResamplesItsRunAndTheConnectorsAroundIt)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    // With a simplex size of 10, lines of length 1 need no interior samples, so any sample found
    // later comes from the edit.
    test::Prepare(strip, 10.0);
    MLineStrip& profile = strip.GetMLineStrip();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(strip.GetElement(i)->GetInteriorCount(), 0);
    }
    profile.SetModifiedFlag(false);
    for (int i = 0; i < profile.GetConnectorCount(); ++i) {
        profile.GetConnector(i)->SetModifiedFlag(false);
    }
    strip.GetConnector(3)->SetNormal(CApex2D::kSideEnd, 0.0, 0.0);
    profile.GetElement(1)->SetModifiedFlag(true);
    MMC rec;
    rec.m_pElem = profile.GetElement(1);
    // A length of 1 at size 0.25 makes four pieces, hence three interior samples.
    rec.m_dScale = 0.25;
    strip.UpdateMetricAttrib(&rec);
    // The edited line and the first unmodified one after it: three interior samples each.
    EXPECT_EQ(strip.GetElement(0)->GetInteriorCount(), 0);
    EXPECT_EQ(strip.GetElement(1)->GetInteriorCount(), 3);
    EXPECT_EQ(strip.GetElement(2)->GetInteriorCount(), 3);
    EXPECT_EQ(strip.GetElement(3)->GetInteriorCount(), 0);
    EXPECT_NEAR(strip.GetConnector(3)->GetNormal(CApex2D::kSideEnd)[1], -1.0, 1e-15)
        << "the connector at the end of the run has its normal again";
}

TEST(SORStripEdit, RegularityAndTheInternalInterfaceReachTheFlagBytes)
{
    SORStrip strip;
    AddProfile(strip, {{0, 1}, {1, 1}, {2, 2}});
    strip.Init(false);
    void* out = nullptr;
    ASSERT_EQ(strip.QueryInterface(IStripRender::kIid, &out), status::kOk);
    auto* render = static_cast<IStripRender*>(out);
    // Starts at a value that is not expected below, so a getter that wrote nothing would be
    // noticed.
    int regular = 1;
    EXPECT_EQ(render->SetRegularity(1, -1), status::kOk);
    EXPECT_EQ(render->GetKnotRegularity(1, &regular), status::kOk);
    EXPECT_EQ(regular, -1);
    EXPECT_EQ(render->SetRegularity(1, 0), status::kOk);
    EXPECT_EQ(render->GetKnotRegularity(1, &regular), status::kOk);
    EXPECT_EQ(regular, 0);
    // Three points give the connector indices 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(render->GetKnotRegularity(3, &regular), status::kBadIndex);
    EXPECT_EQ(render->SetRegularity(-1, 0), status::kBadIndex);
    EXPECT_EQ(render->GetKnotRegularity(0, nullptr), status::kBadArgument);

    void* again = nullptr;
    // The render interface does not hand out the internal one by its own id, and the out pointer
    // is null after the refusal.
    EXPECT_EQ(render->QueryInterface(IStripIntern::kIid, &again), status::kNoInterface);
    EXPECT_EQ(again, nullptr);
    ASSERT_EQ(render->QueryInterface(IUnknown::kIid, &again), status::kOk);
    // This cast relies on the strip answering a request for IUnknown with its IStripIntern
    // pointer.
    auto* intern = static_cast<IStripIntern*>(again);
    C2DPoint* middle = strip.GetMLineStrip().GetConnector(1);
    EXPECT_TRUE(intern->IsStackModified(middle));
    // The flag reached through the point is the connector's crease: clearing it here makes the
    // connector smooth, and the call returns that connector.
    EXPECT_EQ(intern->SetStackModified(middle, false), strip.GetConnector(1));
    EXPECT_FALSE(strip.GetConnector(1)->IsCrease());
    EXPECT_EQ(intern->SetStackModified(nullptr, true), nullptr);
    EXPECT_EQ(intern->FindElement(strip.GetTail()), strip.GetTailPosition());
    EXPECT_TRUE(intern->IsEnd(strip.GetMLineStrip().GetConnector(2)));
    EXPECT_FALSE(intern->IsEnd(middle));
    EXPECT_TRUE(intern->IsValid());
    // The point is moved in place, so the pointer taken before the call still shows the new
    // height, 1.5 instead of 1.
    EXPECT_EQ(intern->ModifyConnector(middle, C2DPoint(1.0, 1.5)), eModsChanged);
    EXPECT_DOUBLE_EQ(middle->Y(), 1.5);
    EXPECT_EQ(strip.QueryInterface(IStripRender::kIid, nullptr), status::kBadArgument);
    // Each of the two successful queries added a reference, so there are two releases; the refused
    // ones need none.
    intern->Release();
    render->Release();
}

} // namespace
} // namespace svgeom
