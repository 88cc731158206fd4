// The localisation grid: cells of parameter points, joined rows, and the collision of two runs of
// one cell that makes the mesher split a thin front.

#include "surface/mesh_edge_cell_fixture.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace svgeom {
namespace {

using test::FlatCell;

constexpr double kSampler = 1.25;

// A mesher in grid mode whose front the test lays down itself.
class GridMeshEdge : public MeshEdge
{
public:
    GridMeshEdge(double sampler, CellQuad* cell) : MeshEdge(sampler, cell) { m_btGridMode = 1; }

    POSITION AddAt(CellQuad& cell, double u, double v)
    {
        MeshEdgePoint* point = CreatePoint(1);
        cell.CalcVertexGlobal(C2DPoint(u, v), point->GetVertex());
        point->Par() = C2DPoint(u, v);
        return AddTail(point);
    }

    /// A new front point after pos, at pos's parameters.
    POSITION AddTwinAfter(CellQuad& cell, POSITION pos)
    {
        MeshEdgePoint* point = CreatePoint(1);
        const C2DPoint uv = GetParamAt(pos);
        cell.CalcVertexGlobal(uv, point->GetVertex());
        point->Par() = uv;
        return InsertAfter(pos, point);
    }
};

/// The runs of the element that name pos as their anchor.
int RunsAnchoredAt(const MeshEdgeLocal& element, POSITION pos)
{
    if (!element.IsOverflow()) {
        return element.m_posAnchor == pos ? 1 : 0;
    }
    int count = 0;
    for (const auto& run : element.m_pBox->m_runs) {
        count += run->m_posAnchor == pos ? 1 : 0;
    }
    return count;
}

TEST(MeshEdgeGrid, CellsOfParameterPoints)
{
    MeshEdgeLocGrid grid;
    grid.SetSize(4, 3);
    struct Case
    {
        double u, v;
        NPair cell;
    };
    for (const Case c :
         {Case{0.0, 0.0, {0, 0}}, Case{1.0, 1.0, {3, 2}}, Case{0.5, 0.5, {2, 1}}, Case{0.26, 0.99, {1, 2}}}) {
        NPair cell;
        grid.GetCellIndex(cell, C2DPoint(c.u, c.v));
        EXPECT_EQ(cell, c.cell) << c.u << " " << c.v;
    }
    // A joined start makes the first row one cell, a joined end the last.
    grid.SetJoinedEdgesFlags(true, true);
    NPair cell;
    grid.GetCellIndex(cell, C2DPoint(0.2, 0.9));
    EXPECT_EQ(cell, NPair(0, 0));
    grid.GetCellIndex(cell, C2DPoint(0.9, 0.9));
    EXPECT_EQ(cell, NPair(3, 0));
    bool inside = false;
    grid.CellDistance(C2DPoint(0.1, 0.95), NPair(0, 0), &inside, nullptr);
    EXPECT_TRUE(inside);
}

TEST(MeshEdgeGrid, CellsAreHalfOpenExceptAtTheEnd)
{
    MeshEdgeLocGrid grid;
    grid.SetSize(2, 2);
    bool inside = true;
    EXPECT_NEAR(grid.CellDistance(C2DPoint(0.5, 0.25), NPair(0, 0), &inside, nullptr), 0.0, 1e-15);
    EXPECT_FALSE(inside);
    grid.CellDistance(C2DPoint(1.0, 0.25), NPair(1, 0), &inside, nullptr);
    EXPECT_TRUE(inside);
    EXPECT_NEAR(grid.CellDistance(C2DPoint(0.8, 0.25), NPair(0, 0), nullptr, nullptr), 0.3, 1e-12);
}

TEST(MeshEdgeGrid, TooFewCellsSwitchGridModeOff)
{
    FlatCell cell(6.0, 2.0, kSampler);
    GridMeshEdge mesher(kSampler, &cell.Cell());
    mesher.InitLocalisationGrid();
    EXPECT_FALSE(mesher.IsGridMode());
}

// A thin strip 0.9 wide and 28 long inside a 24 × 40 cell: its two long sides pass through the
// same grid cells (column 2 of 9) as different runs, closer than s.
TEST(MeshEdgeGrid, ThinStripCollidesAndIsMeshedBySplitting)
{
    FlatCell cell(24.0, 40.0, kSampler);
    GridMeshEdge mesher(kSampler, &cell.Cell());
    const double vLow = 0.24;
    const double vHigh = vLow + 0.9 / 24.0;
    // Clockwise in (u, v): out along the upper side, back along the lower one.
    for (int k = 0; k <= 28; ++k) {
        mesher.AddAt(cell.Cell(), 0.15 + k * 0.025, vHigh);
    }
    for (int k = 28; k >= 0; --k) {
        mesher.AddAt(cell.Cell(), 0.15 + k * 0.025, vLow);
    }
    mesher.InitLocalisationGrid();
    ASSERT_TRUE(mesher.IsGridMode());
    ASSERT_TRUE(mesher.GetLocalGrid().HasCollision());
    const C2DPoint a = mesher.GetParamAt(mesher.GetLocalGrid().GetCollisionA());
    const C2DPoint b = mesher.GetParamAt(mesher.GetLocalGrid().GetCollisionB());
    EXPECT_NEAR(std::abs(a.Y() - b.Y()), vHigh - vLow, 1e-12);
    EXPECT_LT(mesher.GetDist(mesher.GetLocalGrid().GetCollisionA(), mesher.GetLocalGrid().GetCollisionB()), kSampler);

    mesher.GenerateMesh(true);
    EXPECT_TRUE(mesher.IsEmpty());
    const auto triangles = cell.Triangles();
    EXPECT_NEAR(test::Audit(triangles).area, 0.9 * 28.0, 1e-9);
    for (const auto& t : triangles) {
        const double ny = (t[1][2] - t[0][2]) * (t[2][0] - t[0][0]) - (t[1][0] - t[0][0]) * (t[2][2] - t[0][2]);
        EXPECT_LT(ny, 0.0);
    }
}

// Runs of one cell may overlap until the next merge. When a point leaves the front, no run may keep
// it as anchor: its list node is reused, and a later walk from the anchor left the front.
// Two points of one cell are one run when the front joins them through near points, walking
// from the first either way round the loop, and two runs when points far from the cell lie
// between them on both sides.
TEST(MeshEdgeGrid, PointsOfOneCellAreOneRunOnlyWhenTheFrontJoinsThem)
{
    const C2DPoint first(0.5, 0.52);
    const C2DPoint second(0.51, 0.52);
    const C2DPoint far1(0.9, 0.9);
    const C2DPoint far2(0.1, 0.9);
    struct Case
    {
        const char* name;
        std::vector<C2DPoint> front; ///< from the head; the loop closes from the last to the first
        bool oneRun;
    };
    for (const Case& c : {Case{"next after the first", {first, second, far1, far2}, true},
                          Case{"just before the first, round the loop", {first, far1, far2, second}, true},
                          Case{"far points on both sides", {first, far1, second, far2}, false}}) {
        SCOPED_TRACE(c.name);
        FlatCell cell(24.0, 40.0, kSampler);
        GridMeshEdge mesher(kSampler, &cell.Cell());
        std::vector<POSITION> front;
        for (const C2DPoint& uv : c.front) {
            front.push_back(mesher.AddAt(cell.Cell(), uv.X(), uv.Y()));
        }
        mesher.InitLocalisationGrid();
        ASSERT_TRUE(mesher.IsGridMode());
        MeshEdgeLocGrid& grid = mesher.GetLocalGrid();
        ASSERT_TRUE(grid.IsSameCell(front[0], first));
        ASSERT_TRUE(grid.IsSameCell(front[0], second));
        NPair at;
        const MeshEdgeLocal& element = grid.LocateCell(first, at);
        EXPECT_EQ(element.IsOverflow(), !c.oneRun);
        if (element.IsOverflow()) {
            EXPECT_EQ(element.m_pBox->m_runs.size(), 2U);
        } else {
            EXPECT_EQ(element.m_posAnchor, front[0]);
        }
    }
}

TEST(MeshEdgeGrid, APointThatLeavesTheFrontAnchorsNoRun)
{
    enum class Leave
    {
        eReplaced, ///< a corner step puts a new point in its place
        eRemoved,  ///< a closing step drops it
    };
    for (const Leave leave : {Leave::eReplaced, Leave::eRemoved}) {
        SCOPED_TRACE(leave == Leave::eReplaced ? "replaced" : "removed");
        FlatCell cell(24.0, 40.0, kSampler);
        GridMeshEdge mesher(kSampler, &cell.Cell());
        std::vector<POSITION> front;
        for (const C2DPoint& uv : {C2DPoint(0.3, 0.3), C2DPoint(0.301, 0.3), C2DPoint(0.302, 0.3), C2DPoint(0.7, 0.3),
                                   C2DPoint(0.7, 0.7), C2DPoint(0.3, 0.7)}) {
            front.push_back(mesher.AddAt(cell.Cell(), uv.X(), uv.Y()));
        }
        mesher.InitLocalisationGrid();
        ASSERT_TRUE(mesher.IsGridMode());
        MeshEdgeLocGrid& grid = mesher.GetLocalGrid();
        const POSITION pos = front[1];
        ASSERT_TRUE(grid.IsSameCell(front[0], pos));
        ASSERT_TRUE(grid.IsSameCell(front[2], pos));
        NPair at;
        MeshEdgeLocal& element = grid.LocateCell(mesher.GetParamAt(pos), at);
        // Two runs over the same points: the first anchored at a neighbour, the second at pos (a
        // second one too when the point is dropped).
        MeshEdgeLocalBox box(&mesher, true);
        box.Fill(element, at);
        element.m_pBox = new MeshEdgeLocalBoxEx(box);
        element.m_pOwner = nullptr;
        element.m_pBox->m_runs[0]->m_posAnchor = front[0];
        element.m_pBox->m_runs.push_back(std::make_unique<MeshEdgeLocalEx>(&mesher, at, pos));
        if (leave == Leave::eRemoved) {
            element.m_pBox->m_runs.push_back(std::make_unique<MeshEdgeLocalEx>(&mesher, at, pos));
        }
        // A run keeps a point of its own as anchor: a neighbour of pos or the point in its place.
        std::vector<POSITION> kept{front[0], front[2]};
        if (leave == Leave::eReplaced) {
            kept.push_back(mesher.AddTwinAfter(cell.Cell(), pos));
            grid.ReplacePoint(pos, kept.back());
            EXPECT_EQ(RunsAnchoredAt(element, kept.back()), 1);
        }
        const std::size_t runs = element.m_pBox->m_runs.size();
        grid.RemovePoint(pos);
        ASSERT_TRUE(element.IsOverflow());
        ASSERT_EQ(element.m_pBox->m_runs.size(), runs);
        for (const auto& run : element.m_pBox->m_runs) {
            EXPECT_EQ(std::count(kept.begin(), kept.end(), run->m_posAnchor), 1);
        }
    }
}

} // namespace
} // namespace svgeom
