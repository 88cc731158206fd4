// Tests of the cell base: loop structure, validity and turning, corner angles and normals
// averaged around a vertex, neighbours, reset, chord sampling, side records and cell sets.

#include "surface/cell_grid_fixture.h"
#include "svgeom/core/cell_set.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/surface/cells/cell_corner.h"
#include "svgeom/surface/cells/loop_inf.h"
#include "svgeom/surface/meshers/except_meshing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace svgeom {
namespace {

using test::CellGrid;

const SMat kUp(0.0, 0.0, 1.0);

/// A closed loop through the points, each side a fresh edge in loop order.
class Loop
{
public:
    explicit Loop(const std::vector<SMat>& points) : m_cell(static_cast<int>(points.size()))
    {
        const int n = static_cast<int>(points.size());
        for (int i = 0; i < n; ++i) {
            m_cell.SetVertexNoRef(i, new Vertex(points[i]));
            m_cell.SetCornerNormalIndex(i, 0);
        }
        for (int i = 0; i < n - 1; ++i) {
            AddSide(i);
        }
    }
    /// The last side; the loop is closed after it.
    void Close() { AddSide(m_cell.GetCornCount() - 1); }
    Cell& Get() { return m_cell; }

private:
    void AddSide(int i)
    {
        auto* e = new Cell1D;
        e->SetEndVertex(0, m_cell.GetVertex(i));
        e->SetEndVertex(1, m_cell.GetVertex(m_cell.Wrap(i + 1)));
        e->GetLengthLinear(true);
        e->JoinCell(&m_cell);
        m_cell.SetSide(i, e, false);
    }

    Cell m_cell;
};

std::vector<SMat> Square()
{
    return {SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0), SMat(0, 1, 0)};
}

TEST(CellBase, CountsSidesOfOpenAndClosedLoops)
{
    Cell empty;
    EXPECT_TRUE(empty.IsValid(eValidLevelMove));
    Cell open(5);
    open.SetSideCount(3);
    EXPECT_EQ(open.m_nSides, 4);
    EXPECT_EQ(open.GetSideCount(), 3);
    Cell closed(4);
    EXPECT_EQ(closed.GetSideCount(), 4);
}

TEST(CellBase, ClosedSquareIsValidAndTurnsOnceAboutItsNormal)
{
    Loop square(Square());
    square.Close();
    Cell& cell = square.Get();
    EXPECT_TRUE(cell.IsValid(eValidLevelReinit));
    EXPECT_TRUE(cell.IsValidGeometry(kUp));
    EXPECT_FALSE(cell.IsValidGeometry(-kUp)); // seen from below it turns -2 PI
    EXPECT_NEAR(cell.GetAngle(1), 0.5 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(cell.GetPerimeter(), 4.0, 1e-12);
    EXPECT_NEAR(cell.GetSize(), std::sqrt(2.0), 1e-12);
}

TEST(CellBase, SideQueriesPickByLengthAndPointCount)
{
    // Sides of length 2, 0, 1 and sqrt(5): side 1 has collapsed.
    Loop loop({SMat(0, 0, 0), SMat(2, 0, 0), SMat(2, 0, 0), SMat(2, 1, 0)});
    loop.Close();
    Cell& cell = loop.Get();
    cell.GetSideCell(2)->Sample(0.3); // three interior points on the side of length 1
    cell.GetSideCell(0)->Sample(0.9); // two on the side of length 2
    double len = 0.0;
    EXPECT_EQ(cell.GetLongestSide(true, &len), 3);
    EXPECT_NEAR(len, std::sqrt(5.0), 1e-12);
    EXPECT_EQ(cell.GetLongestSide(false, &len), 1);
    EXPECT_EQ(len, 0.0);
    EXPECT_EQ(cell.GetMaxSide(), 2);
    int count = 0;
    EXPECT_EQ(cell.GetMaxSizeSide(&count), 2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(cell.GetTotalSize(), 5);
    EXPECT_FALSE(cell.IsMinimal());
    EXPECT_EQ(cell.GetFirstNonZeroSide(1), 2);
    EXPECT_EQ(cell.GetFirstNonZeroSide(4), -1);
    cell.SetSideCount(2); // open: only sides 0 and 1
    EXPECT_EQ(cell.GetFirstNonZeroSide(1), -1);
}

TEST(CellBase, LoopThatDoublesBackIsInvalid)
{
    // Side 1 runs back along side 0.
    Loop loop({SMat(0, 0, 0), SMat(2, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0)});
    loop.Close();
    EXPECT_FALSE(loop.Get().IsValidGeometry(kUp));

    Loop collapsed({SMat(1, 1, 0), SMat(1, 1, 0), SMat(1, 1, 0)});
    collapsed.Close();
    EXPECT_TRUE(collapsed.Get().IsValidGeometry(kUp)); // no side has any length
}

TEST(CellBase, CloseLoopChecksTheLoop)
{
    Loop square(Square());
    Cell& cell = square.Get();
    auto* e = new Cell1D;
    e->SetEndVertex(0, cell.GetVertex(3));
    e->SetEndVertex(1, cell.GetVertex(1)); // ends at the wrong corner
    try {
        cell.CloseLoop(e, false);
        FAIL() << "no exception";
    } catch (const GeometryException& failure) {
        EXPECT_EQ(failure.GetMessage(), "Invalid Geometry");
    }
    EXPECT_EQ(cell.GetSideCell(3), e); // the last side keeps the new edge
    e->SetEndVertex(1, cell.GetVertex(0));
    e->GetLengthLinear(true);
    cell.CloseLoop(e, false); // the same edge again: the old hold is let go
    EXPECT_EQ(e->GetRefCount(), 2);
    e->Release(); // the record holds the other reference
}

TEST(CellBase, CornerNormalFollowsTheLoopAndAFoldedCornerThrows)
{
    Loop square(Square());
    square.Close();
    SMat n;
    ASSERT_TRUE(square.Get().CalcCornerNormal(2, n));
    EXPECT_NEAR(n.Dist(kUp), 0.0, 1e-12);

    // Corner 1 is straight, so no normal can be formed there.
    Loop straight({SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0), SMat(1, 1, 0)});
    straight.Close();
    try {
        straight.Get().CalcApexNormal(1);
        FAIL() << "no exception";
    } catch (const ExceptMeshing& failure) {
        EXPECT_EQ(failure.GetMessage(), "Folded surface");
        EXPECT_EQ(failure.GetCause(), ExceptMeshing::eCauseFolded);
        EXPECT_EQ(failure.GetCorner(), 1);
    }
}

TEST(CellBase, ApexNormalIsAveragedOnceAroundAVertex)
{
    CellGrid grid(2, 2);
    // The centre vertex (1, 1) is corner 2 of cell (0, 0); its ring of four closes.
    Cell& cell = grid.At(0, 0);
    cell.CalcApexNormal(2);
    EXPECT_TRUE(cell.IsCornerNormalAveraged(2));
    EXPECT_TRUE(grid.At(1, 1).IsCornerNormalAveraged(0)); // the same vertex and index
    SMat n;
    grid.At(1, 0).GetCornerNormal(3, n);
    EXPECT_NEAR(n.Dist(kUp), 0.0, 1e-12);
    // A border vertex walks both ways.
    grid.At(1, 0).CalcApexNormal(0);
    grid.At(0, 0).GetCornerNormal(1, n);
    EXPECT_NEAR(n.Dist(kUp), 0.0, 1e-12);
}

TEST(CellBase, RankCountsTheSmoothFansAroundAVertex)
{
    CellGrid grid(2, 2);
    // The centre vertex (1, 1): corner 2 of (0, 0), 3 of (1, 0), 0 of (1, 1), 1 of (0, 1).
    EXPECT_EQ(grid.At(0, 0).CalcCornerRank(2), 1);
    EXPECT_EQ(grid.At(0, 0).CalcCornerRank(0), 1); // a border corner of one cell
    grid.At(0, 0).GetSideCell(1)->SetSingular(true);
    EXPECT_EQ(grid.At(0, 0).CalcCornerRank(2), 1); // one slit leaves one fan
    grid.At(0, 1).GetSideCell(1)->SetSingular(true);
    EXPECT_EQ(grid.At(0, 0).CalcCornerRank(2), 2);
    EXPECT_EQ(grid.At(1, 1).UpdateCornerRank(0), 2);
    EXPECT_EQ(grid.At(1, 1).GetVertex(0)->GetRank(), 2);

    // Each fan takes a normal of its own: the first unused one, or the one its fan uses.
    const std::pair<int, int> around[4] = {{0, 2}, {1, 3}, {2, 0}, {3, 1}};
    Cell* cells[4] = {&grid.At(0, 0), &grid.At(1, 0), &grid.At(1, 1), &grid.At(0, 1)};
    for (const auto& [k, c] : around) {
        cells[k]->SetCornerNormalIndex(c, CSide::kNoNormal);
    }
    EXPECT_EQ(grid.At(0, 0).FindNormalIndex(2), 0);
    grid.At(0, 0).SetCornerNormalIndex(2, 0);
    EXPECT_EQ(grid.At(0, 1).FindNormalIndex(1), 0); // the same fan
    EXPECT_EQ(grid.At(1, 0).FindNormalIndex(3), 1); // across the singular sides
}

TEST(CellBase, NeighboursAreFoundThroughSharedEdgesAndVertices)
{
    CellGrid grid(2, 2);
    int j = -1;
    EXPECT_EQ(grid.At(0, 0).GetNeighbourCell(1, &j), &grid.At(1, 0));
    EXPECT_EQ(j, 3);
    EXPECT_EQ(grid.At(0, 0).GetNeighbourCell(0, &j), nullptr);
    EXPECT_EQ(j, -1);
    int c = 2;
    EXPECT_EQ(grid.At(0, 0).GetCornerNeighbourCell(c), &grid.At(1, 0));
    EXPECT_EQ(c, 3);
}

TEST(CellBase, JoinGivesAnEmptyNeighbourCornerTheSharedVertex)
{
    CellGrid grid(2, 2);
    Vertex* centre = grid.At(0, 0).GetVertex(2);
    grid.At(1, 0).DetachCorner(3);
    EXPECT_EQ(grid.At(1, 0).GetVertex(3), nullptr);
    grid.At(0, 0).JoinNeighbours();
    EXPECT_EQ(grid.At(1, 0).GetVertex(3), centre);
    EXPECT_EQ(centre->GetRefCount(), 4); // one hold for each cell around it
}

TEST(CellBase, ExpandAddsTheNeighboursAfterTheCells)
{
    CellGrid grid(3, 3);
    CellSet set;
    set.AddTail(&grid.At(1, 1));
    set.Expand();
    ASSERT_EQ(set.GetCount(), 5);
    EXPECT_EQ(set.GetHead(), &grid.At(1, 1));
    std::vector<CellBase*> expected = {&grid.At(1, 0), &grid.At(2, 1), &grid.At(1, 2), &grid.At(0, 1)};
    POSITION pos = set.GetHeadPosition();
    set.GetNext(pos);
    for (CellBase* cell : expected) {
        EXPECT_EQ(set.GetNext(pos), cell);
    }
}

TEST(CellBase, OrientedAngleBridgesACollapsedSide)
{
    // Corners 1 and 2 coincide: the angle at 2 is taken between sides 0 and 2.
    Loop loop({SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0)});
    loop.Close();
    Cell& cell = loop.Get();
    EXPECT_NEAR(cell.GetAngleOriented(2, kUp), 0.75 * std::numbers::pi, 1e-12);
    // A corner whose tangents fail but whose previous side has length has no angle.
    Loop spike({SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0)});
    spike.Close();
    EXPECT_EQ(spike.Get().GetAngleOriented(1, kUp), CellBase::kNoAngle);
}

TEST(CellBase, FindsVerticesWithinTheGeometricTolerance)
{
    Loop square(Square());
    Vertex near(0.9e-5, 0.0, 0.0);
    Vertex far(1.1e-5, 0.0, 0.0);
    EXPECT_EQ(square.Get().FindVertexGeom(&near), 0);
    EXPECT_EQ(square.Get().FindVertexGeom(&far), -1);
}

TEST(CellBase, ChordSamplingPlacesPointsWithBlendedNormals)
{
    Loop square(Square());
    Cell& cell = square.Get();
    cell.SetCornerNormal(0, SMat(0, 0, 1));
    cell.SetCornerNormal(1, SMat(1, 0, 0));
    cell.SampleSide(0, 0.3);
    ASSERT_EQ(cell.GetSideCell(0)->GetSize(), 3);
    SMat n;
    cell.GetSideVertex(0, 1)->GetNormal(0, n);
    EXPECT_NEAR(n.Dist(SMat(std::sqrt(0.5), 0, std::sqrt(0.5))), 0.0, 1e-12);
    EXPECT_NEAR((*cell.GetSideVertex(0, 2))[0], 0.75, 1e-15);
    cell.SampleSide(1, 1.0);
    EXPECT_EQ(cell.GetSideCell(1)->GetSize(), 0);
}

// A step that gives no count of points is refused before any point is made; a side shorter than
// the tolerance gets none, however small the step.
TEST(CellBase, ChordSamplingRefusesAStepThatGivesNoCount)
{
    Loop square(Square());
    Cell& cell = square.Get();
    for (const double step : {0.0, -0.3, std::nan(""), 1e-300}) {
        SCOPED_TRACE(step);
        EXPECT_THROW(cell.SampleSide(0, step), GeometryException);
        EXPECT_EQ(cell.GetSideCell(0)->GetSize(), 0);
    }
    Loop collapsed({SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0)});
    collapsed.Get().SampleSide(1, 1e-12);
    EXPECT_EQ(collapsed.Get().GetSideCell(1)->GetSize(), 0);
}

// A record without an edge (the loop below is not closed yet) has no tangent, no points and no
// ends: the corner queries answer "no angle" and a failed normal, and sampling passes it over.
TEST(CellBase, ASideWithoutAnEdgeHasNoTangentAndNoPoints)
{
    Loop square(Square());
    Cell& cell = square.Get();
    ASSERT_EQ(cell.GetSideCell(3), nullptr);
    EXPECT_EQ(cell.GetAngle(0), CellBase::kNoAngle);
    EXPECT_EQ(cell.GetAngle(3), CellBase::kNoAngle);
    SMat n;
    EXPECT_FALSE(cell.CalcCornerNormal(0, n));
    EXPECT_TRUE(cell.CalcCornerNormal(1, n));
    SMat t;
    EXPECT_FALSE(cell.GetSide(3).GetTangent(true, t));
    EXPECT_EQ(cell.GetSide(3).GetAngleChange(kUp), 0.0);
    EXPECT_EQ(cell.GetSide(3).GetVertexAll(0), nullptr);
    EXPECT_EQ(cell.GetSide(3).GetEndVertex(), nullptr);
    cell.SampleSides(0.3);
    EXPECT_EQ(cell.GetSideCell(0)->GetSize(), 3);
}

// A cell that takes another's corners holds each vertex as the other does: either may go first.
TEST(CellBase, CopiedCornersHoldTheirVertices)
{
    Loop square(Square());
    square.Close();
    Vertex* v = square.Get().GetVertex(2);
    const int held = v->GetRefCount();
    {
        Cell copy(4);
        copy.CopyNoSides(square.Get());
        EXPECT_EQ(copy.GetVertex(2), v);
        EXPECT_EQ(v->GetRefCount(), held + 1);
        copy.CopyNoSides(square.Get());
        EXPECT_EQ(v->GetRefCount(), held + 1);
    }
    EXPECT_EQ(v->GetRefCount(), held);
    EXPECT_EQ((*v)[0], 1.0);
}

TEST(CellBase, ResetDropsModifiedEdgesUnlessASectionTookTheSide)
{
    for (const bool takenOver : {false, true}) {
        Loop square(Square());
        square.Close();
        Cell& cell = square.Get();
        cell.SetModifiedFlag(false);
        cell.GetSideCell(2)->Sample(0.3);
        cell.GetSideCell(2)->SetModifiedFlag(true);
        cell.GetVertex(2)->SetNormal(0, kUp);
        cell.GetSide(2).SetModifiedFlag(takenOver);
        EXPECT_EQ(cell.Reset(eValidLevelEdit, -1), !takenOver);
        EXPECT_EQ(cell.GetSideCell(2)->GetSize(), takenOver ? 3 : 0);
        EXPECT_EQ(cell.GetVertex(2)->GetRank(), takenOver ? 1 : 0); // reset below the move level
        EXPECT_EQ(cell.GetVertex(0)->GetRank(), 0);
    }
}

TEST(CellBase, RemoveCornerKeepsTheHoldsAndTheSideCount)
{
    Loop square(Square());
    square.Close();
    Cell& cell = square.Get();
    Cell1D* kept = cell.GetSideCell(2);
    cell.RemoveCorner(1);
    EXPECT_EQ(cell.GetCornCount(), 3);
    EXPECT_EQ(cell.GetSideCount(), 3);
    EXPECT_EQ(cell.GetSideCell(1), kept);
    EXPECT_EQ(kept->GetRefCount(), 1); // the sanitizer run sees leaks and double releases
}

TEST(Cell, TriangleOfThreeCornersGoesToTheMesh)
{
    Loop triangle({SMat(0, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0)});
    triangle.Close();
    Cell& cell = triangle.Get();
    cell.AddCellTriangle(nullptr); // without a mesh nothing happens
    Mesh mesh;
    cell.AttachMesh(&mesh);
    cell.SetCornerNormalIndex(1, 1);
    cell.AddCellTriangle(nullptr);
    ASSERT_EQ(mesh.GetCount(), 1);
    const Simplex* s = mesh.GetHead();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->GetVtx(i), cell.GetVertex(i));
    }
    EXPECT_EQ(s->GetNormalIndex(1), 1);
    mesh.ClearLists();
}

TEST(CSide, StoresItsConvexityAndLoadsWithoutLinks)
{
    Loop square(Square());
    square.Close();
    CSide& side = square.Get().GetSide(1);
    side.m_bConvex = false;
    side.m_bReverse = true;
    side.m_nNormInd = 2;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        side.Serialize(ar);
    }
    const std::span<const BYTE> bytes = file.GetBytes();
    EXPECT_EQ(bytes.size(), 2U + 2U + 4U + 4U + 1U);
    CMemFile in(const_cast<BYTE*>(bytes.data()), bytes.size());
    CArchive ar(&in, CArchive::load);
    CSide loaded;
    loaded.Serialize(ar);
    EXPECT_FALSE(loaded.m_bConvex);
    EXPECT_FALSE(loaded.m_bReverse);
    EXPECT_EQ(loaded.m_nNormInd, CSide::kNoNormal);
    EXPECT_EQ(loaded.m_pCell, nullptr); // a number from a file is no edge
    EXPECT_EQ(loaded.m_pVertex, nullptr);
    side.m_bReverse = false;
}

TEST(LoopInf, ReversesBothPairs)
{
    LoopInf loop(nullptr, 1, nullptr, 4);
    loop.m_nBeginValue = 7;
    loop.Reverse();
    EXPECT_EQ(loop.m_nBeginSide, 4);
    EXPECT_EQ(loop.m_nEndSide, 1);
    EXPECT_EQ(loop.m_nEndValue, 7);
    LoopInf copy(&loop);
    EXPECT_EQ(copy.m_nBeginSide, 4);
    LoopInf none(nullptr);
    EXPECT_EQ(none.m_nBeginSide, LoopInf::kNoSide);
}

} // namespace
} // namespace svgeom
