/*
 * Checks a run of indices on a ring, which goes forward from its first index to its last and may
 * pass the end of the ring.
 */
#include "svgeom/foundation/base/cycl_segment.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

// Lists the indices in running order, so the comparisons check the wrap as well as the members.
std::vector<int> Indices(const CyclSegment& s)
{
    std::vector<int> out;
    for (int step = 0; step < s.GetCount(); ++step) {
        out.push_back(s.GetAt(step));
    }
    return out;
}

TEST(CyclSegment, RunsForwardAndWrapsRoundItsRank)
{
    CyclSegment s;
    EXPECT_TRUE(s.IsEmpty());
    s.Set(1, 2);
    EXPECT_TRUE(s.IsEmpty()) << "nothing to run over at rank 0";

    s.SetRank(4);
    EXPECT_TRUE(s.IsEmpty());
    s.Set(3, 0);
    EXPECT_EQ(Indices(s), (std::vector<int>{3, 0}));
    EXPECT_TRUE(s.Contains(0) && s.Contains(3));
    EXPECT_FALSE(s.Contains(1) || s.Contains(2) || s.Contains(4) || s.Contains(-1));

    s.Set(1, 1);
    EXPECT_EQ(Indices(s), (std::vector<int>{1}));
    // Ends outside the ring are taken modulo the rank: with 4, -1 becomes 3 and 5 becomes 1.
    s.Set(-1, 5);
    EXPECT_EQ(Indices(s), (std::vector<int>{3, 0, 1}));

    s.SetFull(2);
    EXPECT_TRUE(s.IsFull());
    EXPECT_EQ(Indices(s), (std::vector<int>{2, 3, 0, 1}));
    s.Reset();
    EXPECT_EQ(s.GetCount(), 0);
    EXPECT_FALSE(s.Contains(2));
}

} // namespace
} // namespace svgeom
