/*
 * Checks polyline edges built by hand, from plain distance queries up to fitting one edge's pieces
 * onto another. A VertexPool holds the corner vertices, BuildPolyline strings lines between them,
 * and the assertions compare points whose coordinates can be worked out on paper. Two fixtures lay
 * straight edges along x: one for searching segments from a starting position, the other as the
 * target that pieces of separate edges are fitted to. Fitting links a piece to its target edge, so
 * later tests destroy, reassign and serialize to see when that link and the line references go
 * away.
 */
#include "edge_fixture.h"

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/sectiontypes/edged/edge_cursor.h"
#include "svgeom/surface/cells/cell_side.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace svgeom {
namespace {

using test::BuildPolyline;
using test::Square;
using test::VertexPool;

// Reads the positions out of a list of untyped elements. The cast goes to CObject first and then
// down to Vertex, so the list must hold nothing but vertices; GetNext hands back the element and
// advances `pos`, which turns null after the last one.
std::vector<SMat> PointsOf(const CObList& list)
{
    std::vector<SMat> points;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        points.push_back(static_cast<Vertex*>(static_cast<CObject*>(list.GetNext(pos)))->GetPoint());
    }
    return points;
}

// Frees vertices that GetVertices copied for the caller. An element leaves the list before it is
// deleted, so the list does not hold a dangling pointer in between.
void DeleteAll(CObList& list)
{
    while (!list.IsEmpty()) {
        delete static_cast<CObject*>(list.RemoveHead());
    }
}

TEST(CEdge, AnEmptyEdgeMeasuresNothingAndIsOpen)
{
    CEdge edge;
    EXPECT_FALSE(edge.IsClosed());
    EXPECT_EQ(edge.DistanceToPoint(SMat(1.0, 2.0, 3.0)), CEdge::kNoDistance);
    EXPECT_EQ(edge.DistanceToEdge(edge), CEdge::kNoDistance);
    EXPECT_EQ(edge.GetFirstCell1D(), nullptr);
}

TEST(CEdge, AClosedSquareEndsOnItsFirstVertexAndMeasuresItsSides)
{
    VertexPool pool;
    CEdge square;
    BuildPolyline(square, pool, Square(10.0, 0.0), 1, /*closed=*/true);
    EXPECT_TRUE(square.IsClosed());
    EXPECT_EQ(square.GetCount(), 4);
    // The closing side from (0, 10) to the origin is measured too.
    EXPECT_NEAR(square.DistanceToPoint(SMat(-2.0, 5.0, 0.0)), 2.0, 1e-12);
    // The centre lies 5 from the sides in the plane and 3 above it, which gives sqrt(25 + 9).
    EXPECT_NEAR(square.DistanceToPoint(SMat(5.0, 5.0, 3.0)), std::sqrt(25.0 + 9.0), 1e-12);

    CEdge open;
    BuildPolyline(open, pool, {SMat(0.0, 0.0, 0.0), SMat(10.0, 0.0, 0.0), SMat(10.0, 10.0, 0.0)}, 1, false);
    EXPECT_FALSE(open.IsClosed());
    // An open edge ends at its last vertex: no chord back to the start.
    EXPECT_NEAR(open.DistanceToPoint(SMat(10.0, 12.0, 0.0)), 2.0, 1e-12);
    // This point lies on the straight line from the last corner (10, 10) back to the origin. A
    // closing chord would make the distance 0; without one, both real sides are 5 away.
    EXPECT_NEAR(open.DistanceToPoint(SMat(5.0, 5.0, 0.0)), 5.0, 1e-12);
    // The distance between edges runs from this edge's vertices, its last one included.
    EXPECT_NEAR(open.DistanceToEdge(square), 0.0, 1e-12);
}

TEST(CEdge, TheFrameTakesPointsToGlobalCoordinates)
{
    VertexPool pool;
    CEdge edge;
    BuildPolyline(edge, pool, {SMat(0.0, 0.0, 0.0), SMat(1.0, 0.0, 0.0)}, 0, false);
    // Moves the frame but not the stored vertices, which keep z = 0. The query at z = 5 is
    // therefore taken back to local z = 0, where (0.5, 0, 0) lies on the line.
    edge.GetFrame().TranslateGlob(SMat(0.0, 0.0, 5.0));
    EXPECT_NEAR(edge.DistanceToPoint(SMat(0.5, 0.0, 5.0)), 0.0, 1e-12);

    SMat global(0.25, 0.0, 5.0);
    edge.GetHead()->SetStartPoint(0, global);
    EXPECT_TRUE(edge.GetHead()->GetVertex(0)->GetPoint().Is(SMat(0.25, 0.0, 0.0))) << "stored in local coordinates";
}

TEST(CEdge, VerticesComeOnceEachAndReversedInExactlyTheOppositeOrder)
{
    VertexPool pool;
    CEdge edge;
    // Two pieces of length 4 with three inner points put a vertex at each integer x from 0 to 8.
    // The joint at x = 4 belongs to both pieces but must be listed once, and the frame shift shows
    // up as y = 1 in the copies.
    BuildPolyline(edge, pool, {SMat(0.0, 0.0, 0.0), SMat(4.0, 0.0, 0.0), SMat(8.0, 0.0, 0.0)}, 3, false);
    edge.GetFrame().TranslateGlob(SMat(0.0, 1.0, 0.0));
    CObList forward;
    edge.GetVertices(forward, /*copyAll=*/true);
    const std::vector<SMat> points = PointsOf(forward);
    ASSERT_EQ(points.size(), 9u) << "4 + 5 vertices";
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(points[i].Is(SMat(static_cast<double>(i), 1.0, 0.0))) << i;
    }

    edge.SetReversed(true);
    CObList backward;
    edge.GetVertices(backward, /*copyAll=*/true);
    const std::vector<SMat> reversed = PointsOf(backward);
    ASSERT_EQ(reversed.size(), 9u);
    // Mirrors the index: entry 0 is compared with entry 8 of the forward list and entry 8 with
    // entry 0.
    for (std::size_t i = 0; i < reversed.size(); ++i) {
        EXPECT_TRUE(reversed[i].Is(points[points.size() - 1 - i])) << i;
    }
    // The list still holds nine vertices from the call above, so a fill that appended would give
    // 18.
    edge.GetVertices(backward, /*copyAll=*/false);
    EXPECT_EQ(backward.GetCount(), 9) << "the list is emptied before it is filled";
    DeleteAll(forward);
    DeleteAll(backward);
}

TEST(CEdge, OnlyTheSlotsOfAnEdgeNameItsSections)
{
    CEdge edge;
    Section2D a;
    Section2D b;
    Section2D stranger;
    edge.SetSection(0, &a);
    edge.SetSection(1, &b);
    EXPECT_EQ(edge.GetOtherSection(&a), &b);
    EXPECT_EQ(edge.GetOtherSection(&b), &a);
    EXPECT_EQ(edge.GetOtherSection(&stranger), nullptr);
    EXPECT_EQ(edge.GetSectionSide(&stranger), CEdge::kNoSide);
    // Clearing empties the section slots along with the pieces, so a section that was just on the
    // edge has no opposite any more.
    edge.Clear();
    EXPECT_EQ(edge.GetOtherSection(&a), nullptr);
}

// An open line along x with corners at 0, 1, 2 and 3. Its three pieces have no inner points, so a
// position with vertex 0 names the corner a piece starts at; the corner at x = 3 starts no piece
// and has no such position.
class SegmentSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pieces of one segment each: corner k is vertex 0 of piece k.
        BuildPolyline(m_edge, m_pool,
                      {SMat(0.0, 0.0, 0.0), SMat(1.0, 0.0, 0.0), SMat(2.0, 0.0, 0.0), SMat(3.0, 0.0, 0.0)}, 0, false);
    }
    /// Vertex 0 of piece k; the end position past the last piece.
    EdgePosn Piece(int k) const
    {
        // FindIndex gives null for an index past the last piece, so Piece(3) becomes the default
        // position that stands for the end.
        const POSITION pos = m_edge.FindIndex(k);
        return pos ? EdgePosn(pos, 0) : EdgePosn();
    }

    // Declared before the edge so that it is destroyed after it, since the edge's lines point at
    // these vertices.
    VertexPool m_pool;
    CEdge m_edge;
};

TEST_F(SegmentSearch, AFarPointFindsNothingAndLeavesThePosition)
{
    // The point is 1 off the line, and a failed search must leave the caller's position usable for
    // the next attempt.
    EdgePosn pos = Piece(0);
    EXPECT_FALSE(m_edge.FindSegment(SMat(1.5, 1.0, 0.0), pos));
    EXPECT_EQ(pos, Piece(0));
}

TEST_F(SegmentSearch, APointOnASegmentsEndIsMatchedToTheNextSegment)
{
    // The point x = 1 ends piece 0 and starts piece 1; the search started at piece 0 must settle
    // on piece 1. The segment found runs from x = 1 to x = 2, and as no piece starts at x = 3, the
    // position after it is the end.
    EdgePosn pos = Piece(0);
    Segment segment;
    EdgePosn after;
    ASSERT_TRUE(m_edge.FindSegment(SMat(1.0, 0.0, 0.0), pos, &segment, &after));
    EXPECT_EQ(pos, Piece(1));
    EXPECT_TRUE(segment.GetP().Is(SMat(1.0, 0.0, 0.0)));
    EXPECT_TRUE(segment.GetQ().Is(SMat(2.0, 0.0, 0.0)));
    EXPECT_EQ(after, Piece(3)) << "after the second vertex, the last one, the edge ends";

    // The point lies on piece 0, behind the starting piece 2, so the search fails instead of
    // wrapping round.
    pos = Piece(2);
    EXPECT_FALSE(m_edge.FindSegment(SMat(0.5, 0.0, 0.0), pos)) << "an open edge is searched ahead only";
    EXPECT_EQ(pos, Piece(2));
}

TEST(EdgeCursor, ClosedWalksEndAfterOneTurnAndCountSteps)
{
    VertexPool pool;
    CEdge square;
    BuildPolyline(square, pool, Square(1.0, 0.0), 1, true);
    EdgeCursor walk(square);
    int visited = 0;
    // The limit of 100 turns a walk that fails to stop into a failed count rather than a hang.
    while (walk.IsValid() && visited < 100) {
        walk.Next();
        ++visited;
    }
    EXPECT_EQ(visited, 8) << "four corners and four inner points";

    EdgeCursor from(square);
    // A piece contributes its start corner and one inner point, so the start of piece 2 is 2 * 2 =
    // 4 steps from the head. The other half of the square, from there round to the head, is 4
    // steps again.
    const EdgePosn third(square.FindIndex(2), 0);
    EXPECT_EQ(from.CountStepsTo(third), 4);
    from.StartAt(third);
    EXPECT_EQ(from.CountStepsTo(EdgePosn(square.GetHeadPosition(), 0)), 4) << "cyclically";

    // The second argument is the position where the walk stops, set apart from where it starts.
    // Going back from piece 3 to piece 1 crosses two pieces of two vertices, hence 4 steps.
    EdgeCursor back(square, EdgePosn(square.FindIndex(1), 0));
    back.StartAt(EdgePosn(square.FindIndex(3), 0));
    int steps = 0;
    while (back.IsValid() && steps < 100) {
        back.Prev();
        ++steps;
    }
    EXPECT_EQ(steps, 4) << "back from piece 3 to the stop at piece 1, which is not visited";
}

// Supplies the target edge and builds pieces that run against its direction. The pieces belong to
// an edge owned by the test, so that edge has to live as long as the returned cell is used.
class Fitting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The target runs along x from 0 to 4 with a vertex at each integer.
        BuildPolyline(
            m_target, m_pool,
            {SMat(0.0, 0.0, 0.0), SMat(1.0, 0.0, 0.0), SMat(2.0, 0.0, 0.0), SMat(3.0, 0.0, 0.0), SMat(4.0, 0.0, 0.0)},
            0, false);
    }
    /// A piece of another section that runs against the target, from `start` back to `end`.
    EdgeCell* Piece(CEdge& owner, const SMat& start, const SMat& end, int inner)
    {
        // The owner is expected to be empty; its tail is then the one piece just added.
        BuildPolyline(owner, m_pool, {start, end}, inner, false);
        return owner.GetTail();
    }
    static SMat Point(const EdgeCell& cell, int i)
    {
        SMat p;
        cell.GetPoint(i, p);
        return p;
    }

    VertexPool m_pool;
    CEdge m_target;
};

TEST_F(Fitting, AShortPieceStaysUnblended)
{
    CEdge owner;
    // The piece is half a tolerance long, too short to fit. A refusal must leave no trace: no
    // partner, no partner indices, and a target that is not marked as shared.
    EdgeCell* cell = Piece(owner, SMat(2.0, 0.0, 0.0), SMat(2.0 + 0.5 * oglEdgeToler, 0.0, 0.0), 0);
    EXPECT_FALSE(m_target.FitCell(cell, EdgePosn(m_target.GetHeadPosition(), 0)));
    EXPECT_EQ(cell->GetPartnerEdge(), nullptr);
    EXPECT_EQ(cell->GetPartnerCell(), EdgeCell::kNoPartnerIndex);
    EXPECT_EQ(cell->GetPartnerVertex(), EdgeCell::kNoPartnerIndex);
    EXPECT_FALSE(m_target.IsShared());
}

TEST_F(Fitting, EndsInOneSegmentMoveOnlyTheEnds)
{
    CEdge owner;
    // Both ends project into the target's segment from x = 2 to x = 3, so no target vertex lies
    // between them and the inner points need no replacing. They sit 0.2 apart, at 2.7, 2.5 and
    // 2.3; the partner cell is 2 because piece 2 starts at x = 2.
    EdgeCell* cell = Piece(owner, SMat(2.9, 0.05, 0.0), SMat(2.1, 0.05, 0.0), 3);
    ASSERT_TRUE(m_target.FitCell(cell, EdgePosn(m_target.GetHeadPosition(), 0)));
    EXPECT_EQ(cell->GetInnerCount(), 3);
    EXPECT_TRUE(Point(*cell, 0).Is(SMat(2.9, 0.0, 0.0)));
    EXPECT_TRUE(Point(*cell, 4).Is(SMat(2.1, 0.0, 0.0)));
    EXPECT_TRUE(Point(*cell, 1).Is(SMat(2.7, 0.05, 0.0))) << "inner points stay";
    EXPECT_EQ(cell->GetPartnerEdge(), &m_target);
    EXPECT_EQ(cell->GetPartnerCell(), 2);
    EXPECT_EQ(cell->GetPartnerVertex(), 0);
    EXPECT_TRUE(cell->IsModified());
    EXPECT_TRUE(cell->GetSide()->m_bModified) << "the edge has taken the side over";
    EXPECT_TRUE(m_target.IsShared());
    Cell1D* line = cell->GetCell1D();
    // Cleared first so that the answer below does not depend on the line still being marked as
    // modified.
    line->SetModifiedFlag(false);
    EXPECT_TRUE(line->IsSamplingOK()) << "a fitted side is not sampled again";
    // The ends dropped to y = 0 while the inner points stayed at 0.05. That leaves two level spans
    // of 0.2 in the middle and a slanted one of hypot(0.2, 0.05) at either end.
    EXPECT_NEAR(line->GetStoredLength(), 0.4 + 2.0 * std::hypot(0.2, 0.05), 1e-12) << "the fitted polyline";
}

TEST_F(Fitting, APieceAcrossVerticesTakesTheTargetsVerticesBetweenItsEnds)
{
    CEdge owner;
    // The single inner point gives way to the target vertices passed on the way from 3.5 down to
    // 0.5, namely 3, 2 and 1. The ends start on opposite sides of the target and both land on y =
    // 0.
    EdgeCell* cell = Piece(owner, SMat(3.5, 0.05, 0.0), SMat(0.5, -0.05, 0.0), 1);
    ASSERT_TRUE(m_target.FitCell(cell, EdgePosn(m_target.GetHeadPosition(), 0)));
    ASSERT_EQ(cell->GetInnerCount(), 3);
    const double expected[] = {3.5, 3.0, 2.0, 1.0, 0.5};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(Point(*cell, i).Is(SMat(expected[i], 0.0, 0.0))) << i;
    }

    CEdge onVertex;
    // The start coincides with the target vertex at x = 3, so 2 and 1 are inserted but 3 is not
    // repeated.
    EdgeCell* exact = Piece(onVertex, SMat(3.0, 0.0, 0.0), SMat(0.5, 0.0, 0.0), 0);
    ASSERT_TRUE(m_target.FitCell(exact, EdgePosn(m_target.GetHeadPosition(), 0)));
    ASSERT_EQ(exact->GetInnerCount(), 2) << "a start on a vertex does not repeat it";
    EXPECT_TRUE(Point(*exact, 1).Is(SMat(2.0, 0.0, 0.0)));
    EXPECT_TRUE(Point(*exact, 2).Is(SMat(1.0, 0.0, 0.0)));
}

TEST_F(Fitting, APartnerThatGoesOrMovesIsForgottenAndReferencesComeBack)
{
    CEdge owner;
    EdgeCell* cell = Piece(owner, SMat(3.5, 0.0, 0.0), SMat(0.5, 0.0, 0.0), 0);
    Cell1D* line = cell->GetCell1D();
    const auto before = line->GetRefCount();
    {
        // A heap copy lets the partner be destroyed while the piece fitted to it lives on.
        auto target = std::make_unique<CEdge>(m_target);
        ASSERT_TRUE(target->FitCell(cell, EdgePosn(target->GetHeadPosition(), 0)));
        EXPECT_EQ(line->GetRefCount(), before + 1) << "fitting holds the line";
        // Refitting while the partner still exists must keep the link, so its loss after the block
        // comes from the destruction.
        cell->Refit();
        EXPECT_EQ(cell->GetPartnerEdge(), target.get());
    }
    EXPECT_EQ(cell->GetPartnerEdge(), nullptr) << "the destroyed partner is forgotten";

    ASSERT_TRUE(m_target.FitCell(cell, EdgePosn(m_target.GetHeadPosition(), 0)));
    CEdge moved(m_target);
    m_target = moved;
    EXPECT_EQ(cell->GetPartnerEdge(), nullptr) << "a reassigned partner is a new edge";

    CEdge sharing;
    BuildPolyline(sharing, m_pool, {SMat(0.0, 0.0, 0.0), SMat(1.0, 0.0, 0.0)}, 0, false);
    Cell1D* shared = sharing.GetFirstCell1D();
    // The extra reference keeps the line alive for the count after Clear. The 3 are the edge's
    // own, this one and the one ShareCells takes; Clear gives back the edge's two.
    shared->AddRef();
    sharing.ShareCells();
    EXPECT_EQ(shared->GetRefCount(), 3);
    sharing.Clear();
    EXPECT_EQ(shared->GetRefCount(), 1) << "sharing's reference goes with the edge";
    shared->Release();
}

TEST(EdgeCellArchive, PiecesStoreTheirPartnerIndicesAndLoadUnblended)
{
    EdgeCell written;
    written.SetPartner(nullptr, 4, 2);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        written.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    EXPECT_EQ(bytes.size(), 12u) << "two indices and a token";
    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    EdgeCell read;
    // Set beforehand so that loading has a flag to reset; a fresh cell might pass the last check
    // without it.
    read.SetModifiedFlag(true);
    read.Serialize(ar);
    EXPECT_EQ(read.GetPartnerCell(), 4);
    EXPECT_EQ(read.GetPartnerVertex(), 2);
    EXPECT_EQ(read.GetPartnerEdge(), nullptr);
    EXPECT_FALSE(read.IsModified());
}

} // namespace
} // namespace svgeom
