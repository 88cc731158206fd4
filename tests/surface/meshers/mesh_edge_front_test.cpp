#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/meshers/mesh_edge_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace svgeom {
namespace {

constexpr double kPi = std::numbers::pi;

// A front laid directly into a mesh, without a cell.
class FrontTest : public ::testing::Test
{
protected:
    POSITION Add(double x, double y)
    {
        m_front.AddPoint(SMat(x, y, 0.0));
        return m_front.GetTailPosition();
    }
    std::vector<POSITION> SortedOrder() const
    {
        std::vector<POSITION> order;
        for (POSITION pos = m_front.GetSortedList().GetHeadPosition(); pos != nullptr;) {
            order.push_back(m_front.GetSortedList().GetNext(pos));
        }
        return order;
    }

    Mesh m_mesh;
    MeshEdgeBase m_front{&m_mesh};
};

TEST_F(FrontTest, PointsGoIntoTheMeshButNotTheFrontUntilAdded)
{
    MeshEdgeBase noMesh;
    EXPECT_EQ(noMesh.CreatePoint(1), nullptr);

    MeshEdgePoint* loose = m_front.CreatePoint(2);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetVertex()->GetRank(), 2);
    EXPECT_TRUE(m_front.IsEmpty());
    delete loose;

    const POSITION a = Add(0, 0);
    const POSITION b = Add(1, 0);
    EXPECT_EQ(m_front.GetCount(), 2);
    EXPECT_EQ(m_front.FindVert(m_front.GetAt(b)->GetVertex()), b);
    EXPECT_EQ(m_front.FindVert(nullptr), nullptr);
    EXPECT_EQ(m_front.NextPos(b), a);
    EXPECT_EQ(m_front.PrevPos(a), b);
}

TEST_F(FrontTest, FreshPointHasNoAngleAndAnAngleClearsThePriority)
{
    MeshEdgePoint point;
    EXPECT_EQ(point.GetAngle(), MeshEdgePoint::kUnset);
    EXPECT_EQ(point.GetPriority(), MeshEdgePoint::kUnset);
    EXPECT_EQ(point.GetSortPosition(), nullptr);
    EXPECT_EQ(point.GetApex(), nullptr);
    EXPECT_FALSE(point.IsBoundary());

    point.SetAngle(1.0);
    point.SetPriority(3.0);
    EXPECT_EQ(point.GetPriority(), 3.0);
    EXPECT_EQ(point.GetAngle(), 1.0);
    point.SetAngle(2.0);
    EXPECT_EQ(point.GetPriority(), 2.0);
}

TEST_F(FrontTest, SortedListIsAscendingAndStableForEqualKeys)
{
    const POSITION a = Add(0, 0);
    const POSITION b = Add(1, 0);
    const POSITION c = Add(1, 1);
    const POSITION d = Add(0, 1);
    m_front.InsertInSortedList(2.0, a, true);
    m_front.InsertInSortedList(1.0, b, true);
    m_front.InsertInSortedList(2.0, c, true);
    m_front.InsertInSortedList(0.5, d, true);
    EXPECT_EQ(SortedOrder(), (std::vector<POSITION>{d, b, a, c}));
    for (POSITION pos : {a, b, c, d}) {
        EXPECT_TRUE(m_front.IsValid(pos));
    }

    // A priority moves a point back when it is re-sorted.
    m_front.GetAt(d)->SetPriority(5.0);
    m_front.UpdateSortPosn(d, 1);
    EXPECT_EQ(SortedOrder(), (std::vector<POSITION>{b, a, c, d}));

    // The front lets go of a removed point; its owner deletes it.
    MeshEdgePoint* removed = m_front.GetAt(b);
    m_front.RemoveAt(b);
    delete removed;
    EXPECT_EQ(SortedOrder(), (std::vector<POSITION>{a, c, d}));
    EXPECT_EQ(m_front.GetCount(), 3);
}

TEST_F(FrontTest, UpdateSortPosnWrapsRoundTheFront)
{
    const POSITION a = Add(0, 0);
    const POSITION b = Add(1, 0);
    const POSITION c = Add(1, 1);
    for (POSITION pos : {a, b, c}) {
        m_front.InsertInSortedList(1.0, pos, true);
    }
    m_front.GetAt(c)->SetAngle(0.1);
    m_front.GetAt(a)->SetAngle(0.2);
    m_front.UpdateSortPosn(c, 2);
    EXPECT_EQ(SortedOrder(), (std::vector<POSITION>{c, a, b}));
}

TEST_F(FrontTest, PlainAngleBetweenNeighbours)
{
    Add(0, 0);
    const POSITION b = Add(2, 0);
    Add(2, 3);
    EXPECT_NEAR(m_front.UpdatePoint(b)->GetAngle(), kPi / 2, 1e-12);
    const POSITION a = m_front.GetHeadPosition();
    EXPECT_NEAR(m_front.UpdatePoint(a)->GetAngle(), std::atan2(3.0, 2.0), 1e-12);
}

} // namespace
} // namespace svgeom
