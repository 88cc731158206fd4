#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/meshers/mesh_edge_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <random>
#include <utility>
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
    /// Three corners of the unit square, sorted under one angle in the order added.
    std::array<POSITION, 3> AddThreeSortedAlike()
    {
        const std::array<POSITION, 3> added = {Add(0, 0), Add(1, 0), Add(1, 1)};
        for (POSITION pos : added) {
            m_front.InsertInSortedList(1.0, pos, true);
        }
        return added;
    }
    /// Takes the points out of the front head by head, deleting them: the order they advance in.
    std::vector<POSITION> TakeInOrder()
    {
        std::vector<POSITION> order;
        for (POSITION head = m_front.GetSortedHead(); head != nullptr; head = m_front.GetSortedHead()) {
            order.push_back(head);
            MeshEdgePoint* point = m_front.GetAt(head);
            m_front.RemoveAt(head);
            delete point;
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
    EXPECT_EQ(point.GetSortPosition(), FrontQueue::kNoSlot);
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
    const FrontQueue::Slot slot = m_front.InsertInSortedList(0.5, d, true);
    EXPECT_EQ(slot, m_front.GetSortPosition(d));
    EXPECT_NE(slot, FrontQueue::kNoSlot);
    EXPECT_EQ(m_front.GetSortedHead(), d);
    EXPECT_EQ(m_front.GetSortedCount(), 4U);
    for (POSITION pos : {a, b, c, d}) {
        EXPECT_TRUE(m_front.IsValid(pos));
    }

    // A priority moves a point back when it is re-sorted, behind the equal keys sorted before.
    m_front.GetAt(d)->SetPriority(2.0);
    m_front.UpdateSortPosn(d, 1);
    EXPECT_EQ(m_front.GetSortedCount(), 4U);
    EXPECT_EQ(TakeInOrder(), (std::vector<POSITION>{b, a, c, d}));
    EXPECT_TRUE(m_front.IsEmpty());
}

TEST_F(FrontTest, RemovedPointLeavesTheSortedListAndNoOtherEntryMoves)
{
    const auto [a, b, c] = AddThreeSortedAlike();
    MeshEdgePoint* removed = m_front.GetAt(a);
    m_front.RemoveAt(a);
    EXPECT_EQ(removed->GetSortPosition(), FrontQueue::kNoSlot);
    delete removed;
    EXPECT_TRUE(m_front.IsValid(b));
    EXPECT_TRUE(m_front.IsValid(c));
    EXPECT_EQ(TakeInOrder(), (std::vector<POSITION>{b, c}));
}

TEST_F(FrontTest, UpdateSortPosnWrapsRoundTheFront)
{
    const auto [a, b, c] = AddThreeSortedAlike();
    m_front.GetAt(c)->SetAngle(0.1);
    m_front.GetAt(a)->SetAngle(0.2);
    m_front.UpdateSortPosn(c, 2);
    EXPECT_EQ(TakeInOrder(), (std::vector<POSITION>{c, a, b}));
}

// Keys the mesher can meet: zeros of both signs count as one key, so they keep their order; a
// key that is not a number comes after every number, infinities included.
TEST_F(FrontTest, KeysSortAsNumbersWithNaNLast)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> keys = {nan, 0.0, -0.0, inf, -inf, -1e-300, 1e-300, -2.5, 7.0, nan, -0.0, 0.0, 7.0};
    std::vector<POSITION> positions;
    for (double key : keys) {
        positions.push_back(Add(0, 0));
        m_front.InsertInSortedList(key, positions.back(), true);
    }
    // The expected order: a stable sort by number, the NaNs at the end in their order.
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return !std::isnan(keys[i]) && (std::isnan(keys[j]) || keys[i] < keys[j]);
    });
    std::vector<POSITION> expected;
    for (std::size_t i : order) {
        expected.push_back(positions[i]);
    }
    EXPECT_EQ(TakeInOrder(), expected);
}

// Random sorting, re-sorting and removal, each time checked against an ordered reference: the
// head is always the least key, the earliest sorted among equals, and every entry refers back.
TEST_F(FrontTest, HeadIsTheLeastKeyThroughRandomChanges)
{
    constexpr int kPoints = 200;
    constexpr int kRounds = 5000;
    std::vector<POSITION> positions;
    for (int i = 0; i < kPoints; ++i) {
        positions.push_back(Add(i, 0));
    }
    std::map<std::pair<double, int>, POSITION> reference;
    std::map<POSITION, std::pair<double, int>> keyOf;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, kPoints - 1);
    // Few distinct keys, so that equal keys are common.
    std::uniform_int_distribution<int> keyPick(0, 15);
    for (int round = 0; round < kRounds; ++round) {
        const POSITION pos = positions[static_cast<std::size_t>(pick(random))];
        if (const auto held = keyOf.find(pos); held != keyOf.end()) {
            reference.erase(held->second);
            keyOf.erase(held);
        }
        if (random() % 4 != 0) {
            const double key = 0.25 * keyPick(random);
            m_front.GetAt(pos)->SetAngle(key);
            m_front.UpdateSortPosn(pos, 1);
            keyOf[pos] = {key, round};
            reference[{key, round}] = pos;
        } else {
            // Out of the front and back in at its end, without an entry.
            MeshEdgePoint* point = m_front.GetAt(pos);
            m_front.RemoveAt(pos);
            std::replace(positions.begin(), positions.end(), pos, m_front.AddTail(point));
        }
        ASSERT_EQ(m_front.GetSortedCount(), reference.size());
        ASSERT_EQ(m_front.GetSortedHead(), reference.empty() ? nullptr : reference.begin()->second);
    }
    for (const auto& [key, pos] : reference) {
        EXPECT_TRUE(m_front.IsValid(pos));
    }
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
