// Tests of the shared cell edge: point numbering in both directions, chord sampling, the density
// and validity rules, links to the cells on either side and the reference count.

#include "surface/patch_fixture.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

using test::SamplingScope;

/// An edge from a to b that owns its ends.
std::unique_ptr<Cell1D> MakeEdge(const SMat& a, const SMat& b)
{
    auto e = std::make_unique<Cell1D>(eLineCreateOwnedEnds);
    e->GetEnd(0)->SetPoint(a);
    e->GetEnd(1)->SetPoint(b);
    return e;
}

TEST(Cell1D, NumbersAllPointsFromTheFirstEndAndInReverse)
{
    auto e = MakeEdge(SMat(), SMat(1.0, 0.0, 0.0));
    EXPECT_EQ(e->GetVertexAll(1), e->GetEnd(1)); // no interior points yet
    e->Create(3);
    EXPECT_EQ(e->GetVertexAll(0), e->GetEnd(0));
    EXPECT_EQ(e->GetVertexAll(4), e->GetEnd(1));
    EXPECT_EQ(e->GetVertexAll(9), e->GetEnd(1));
    EXPECT_EQ(e->GetVertexAll(1, true), e->GetVertex(2));
    EXPECT_EQ(e->GetVertex(0, true), e->GetVertex(2));
    EXPECT_EQ(e->GetVertexAll(0, true), e->GetEnd(1));
}

TEST(Cell1D, SamplesTheChordEvenly)
{
    auto e = MakeEdge(SMat(), SMat(1.0, 0.0, 0.0));
    e->Sample(0.3);
    ASSERT_EQ(e->GetSize(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR((*e->GetVertex(k))[0], (k + 1) / 4.0, 1e-15);
        EXPECT_TRUE(e->GetVertex(k)->IsArrayMember());
    }
    EXPECT_DOUBLE_EQ(e->GetStoredLength(), 1.0);

    auto whole = MakeEdge(SMat(), SMat(0.0, 1.0, 0.0));
    whole->Sample(1.0);
    EXPECT_EQ(whole->GetSize(), 0);
    EXPECT_DOUBLE_EQ(whole->GetStoredLength(), 1.0);
}

TEST(Cell1D, TangentsPointIntoTheEdgeAndFailWithoutLength)
{
    auto e = MakeEdge(SMat(), SMat(2.0, 0.0, 0.0));
    SMat t;
    ASSERT_TRUE(e->GetTangent(true, t));
    EXPECT_NEAR(t.Dist(SMat(1.0, 0.0, 0.0)), 0.0, 1e-15);
    ASSERT_TRUE(e->GetTangent(true, true, t)); // the start of the reversed edge is its second end
    EXPECT_NEAR(t.Dist(SMat(-1.0, 0.0, 0.0)), 0.0, 1e-15);
    auto point = MakeEdge(SMat(1.0, 1.0, 1.0), SMat(1.0, 1.0, 1.0));
    EXPECT_FALSE(point->GetTangent(true, t));
}

TEST(Cell1D, DensityNeedsOnePointPerSimplexBeyondTheSlack)
{
    SamplingScope sampling(1.25);
    struct Case
    {
        double length;
        int needed;
    };
    for (const Case c : {Case{3.75, 2}, Case{1.2 * 1.25, 1}, Case{1.15 * 1.25, 0}}) {
        Cell1D e;
        e.SetLength(c.length);
        if (c.needed > 0) {
            e.Create(c.needed - 1);
            EXPECT_FALSE(e.IsValidEx(eValidLevelNone)) << c.length;
        }
        e.Create(c.needed);
        EXPECT_TRUE(e.IsValidEx(eValidLevelNone)) << c.length;
    }
}

TEST(Cell1D, ValidityRejectsSharedCellsLongStepsAndRepeatedVertices)
{
    SamplingScope sampling(1.0);
    auto e = MakeEdge(SMat(), SMat(2.0, 0.0, 0.0));
    e->Sample(1.0);
    ASSERT_EQ(e->GetSize(), 1);
    EXPECT_TRUE(e->IsValid(eValidLevelMove));

    CellBase* cell = reinterpret_cast<CellBase*>(e.get()); // a link is only compared, never followed
    e->JoinCell(cell, false);
    e->JoinCell(cell, true);
    EXPECT_FALSE(e->IsValid(eValidLevelMove));
    EXPECT_TRUE(e->IsValid(eValidLevelEdit)); // lower levels test only the ends
    e->DetachCells();

    e->GetVertex(0)->SetPoint(SMat(0.5, 0.0, 0.0)); // a step of 1.5 is longer than K1
    EXPECT_FALSE(e->IsValid(eValidLevelMove));
    e->GetVertex(0)->SetPoint(SMat(1.0, 0.0, 0.0));

    Cell1D loop(eLineCreateOwnedEnds);
    loop.CloseLoop(); // both ends are one vertex
    loop.SetLength(0.0);
    EXPECT_FALSE(loop.IsValid(eValidLevelMove));
}

TEST(Cell1D, ReleaseDeletesAtTheLastHold)
{
    auto* e = new Cell1D;
    e->AddRef(); // held by two side records
    e->Release();
    EXPECT_EQ(e->GetRefCount(), 1);
    e->Release(); // deletes it; the sanitizer run sees a leak or a double free otherwise
}

TEST(Cell1D, JoinsAtMostTwoDistinctCells)
{
    Cell1D e;
    auto* first = reinterpret_cast<CellBase*>(&e);
    auto* second = reinterpret_cast<CellBase*>(&first);
    EXPECT_TRUE(e.JoinCell(first));
    EXPECT_FALSE(e.JoinCell(first));
    EXPECT_EQ(e.GetAdjointCell(1), nullptr);
    EXPECT_TRUE(e.JoinCell(second));
    EXPECT_FALSE(e.JoinCell(second));
    EXPECT_EQ(e.GetOppositeCell(first), second);
    EXPECT_EQ(e.Get2DCellIndex(second), 1);
    e.DetachOpositeCell(second); // the second cell alone stays, never named twice
    EXPECT_EQ(e.GetAdjointCell(0), second);
    EXPECT_EQ(e.GetAdjointCell(1), nullptr);
}

TEST(Cell1D, ReversesItsInteriorPoints)
{
    for (const int n : {4, 5}) {
        Cell1D e(n);
        for (int i = 0; i < n; ++i) {
            e.GetVertex(i)->Set(i, 0.0, 0.0);
        }
        e.ReverseVtxArr();
        for (int i = 0; i < n; ++i) {
            EXPECT_DOUBLE_EQ((*e.GetVertex(i))[0], n - 1 - i) << n;
        }
    }
}

TEST(Cell1D, ResetDropsThePointsAndSamplingIsReusedOnlyWhenClean)
{
    auto e = MakeEdge(SMat(), SMat(1.0, 0.0, 0.0));
    e->Sample(0.3);
    EXPECT_TRUE(e->IsSamplingOK()); // modified, but sampled since
    e->SetModifiedFlag(true);
    EXPECT_FALSE(e->IsSamplingOK());
    e->SetModifiedFlag(false);
    EXPECT_TRUE(e->IsSamplingOK());
    e->Reset(eValidLevelEdit);
    EXPECT_EQ(e->GetSize(), 0);
    EXPECT_TRUE(e->IsEmpty());
    EXPECT_FALSE(e->IsSamplingOK()); // no length: it must be sampled again
    EXPECT_TRUE(e->IsModified());
}

} // namespace
} // namespace svgeom
