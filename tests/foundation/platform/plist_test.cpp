/*
 * Tests a pooled linked list whose positions must stay valid while elements are moved, reversed or
 * spliced in from another list. A random test applies each operation both to the list and to a
 * plain vector of integers, then compares the two after every step. A separate test checks that
 * unused nodes of a block are not taken for positions of the list.
 */
#include "svgeom/foundation/platform/plist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace svgeom {
namespace {

/// A list of the integers 0..n−1 (as pointers into `values`) and, per value, the node that holds it.
struct Fixture
{
    explicit Fixture(int n)
    {
        // The list stores pointers into this vector, so it must never reallocate. The random test
        // stays far below the limit, with at most 59 + 4 = 63 values.
        values.reserve(kMaxValues);
        for (int i = 0; i < n; ++i) {
            nodes.push_back(list.AddTail(NewValue()));
            order.push_back(i);
        }
    }
    int* NewValue()
    {
        // Each value equals its own index, so it can also be used to look up its node.
        values.push_back(static_cast<int>(values.size()));
        return &values.back();
    }
    /// Splices a list of `count` new values behind the tail.
    void AppendNewList(int count)
    {
        // The small block size makes a list of 4 values span more than one block.
        CPtrList other(3);
        for (int i = 0; i < count; ++i) {
            order.push_back(static_cast<int>(values.size()));
            nodes.push_back(other.AddTail(NewValue()));
        }
        // The nodes change owner without being copied, so the positions saved above must outlive
        // the other list, which ends with this function.
        list.AppendStorage(other);
        EXPECT_TRUE(other.IsEmpty());
        EXPECT_EQ(other.GetFirstBlock(), nullptr);
    }
    int ValueAt(POSITION p) const { return *static_cast<const int*>(list.GetAt(p)); }
    // Goes from a place in the list to the value there, and from the value to its node.
    POSITION NodeAt(std::size_t index) const { return nodes[static_cast<std::size_t>(order[index])]; }

    // Walks the list once along pNext and checks at each node the back link, the value and that
    // the node is the one saved for it.
    void ExpectAgrees() const
    {
        ASSERT_EQ(list.GetCount(), static_cast<int>(order.size()));
        POSITION p = list.GetHeadPosition();
        POSITION previous = nullptr;
        for (const int value : order) {
            // Fatal, because the lines below follow the pointer.
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(list.OwnsPosition(p));
            EXPECT_EQ(p->pPrev, previous);
            EXPECT_EQ(p, nodes[static_cast<std::size_t>(value)]) << "a saved position lost its element";
            EXPECT_EQ(ValueAt(p), value);
            previous = p;
            p = p->pNext;
        }
        EXPECT_EQ(p, nullptr);
        EXPECT_EQ(list.GetTailPosition(), previous);
    }

    static constexpr std::size_t kMaxValues = 4096;
    std::vector<int> values;
    CPtrList list;
    // Indexed by value and not by place, so moves and reversals must leave it unchanged.
    std::vector<POSITION> nodes;
    std::vector<int> order;
};

TEST(PtrList, RandomSplicesMovesAndReversalsAgreeWithAVectorAndKeepPositions)
{
    // A fixed seed repeats the same steps on every run, so a failure can be reproduced.
    std::mt19937 random(20261228);
    for (int round = 0; round < 50; ++round) {
        Fixture f(1 + static_cast<int>(random() % 40));
        for (int step = 0; step < 200; ++step) {
            const std::size_t n = f.order.size();
            std::size_t first = random() % n;
            // Picks a run within first..n-1. The list is never empty between steps, which the
            // remainders here rely on.
            std::size_t last = first + random() % (n - first);
            switch (random() % 4) {
            case 0: {
                f.list.Reverse();
                std::reverse(f.order.begin(), f.order.end());
                break;
            }
            case 1: {
                // Move the run before a node outside it, or to the tail.
                const std::size_t outside = n - (last - first + 1);
                const std::size_t pick = outside ? random() % (outside + 1) : 0;
                // Skips over the run. With n = 10 and a run from 3 to 5, there are 7 nodes
                // outside: pick 2 stays 2, pick 3 becomes 6, and pick 7 becomes 10, which means
                // the tail and is passed as a null node.
                const std::size_t target = pick < first ? pick : pick + (last - first + 1);
                POSITION targetNode = target < n ? f.NodeAt(target) : nullptr;
                f.list.MoveRangeBefore(f.NodeAt(first), f.NodeAt(last), targetNode);
                std::vector<int> run(f.order.begin() + static_cast<long>(first),
                                     f.order.begin() + static_cast<long>(last) + 1);
                std::vector<int> rest;
                // Rebuilds the expected order: everything outside the run is copied, and the run
                // goes in when the target is reached. The target is an index in the old order and
                // never lies inside the run.
                for (std::size_t i = 0; i < n; ++i) {
                    if (i == target) {
                        rest.insert(rest.end(), run.begin(), run.end());
                    }
                    if (i < first || i > last) {
                        rest.push_back(f.order[i]);
                    }
                }
                if (target >= n) {
                    rest.insert(rest.end(), run.begin(), run.end());
                }
                f.order = rest;
                break;
            }
            case 2: {
                // Keeps the list short, so each full comparison stays cheap.
                if (n < 60) {
                    f.AppendNewList(static_cast<int>(random() % 5));
                }
                break;
            }
            default: {
                // Take one node out and put its element back elsewhere, in a new node.
                const int value = f.order[first];
                const POSITION removed = f.NodeAt(first);
                f.list.RemoveAt(removed);
                // The block may remain allocated, yet its freed node must no longer count as a
                // position.
                EXPECT_FALSE(f.list.OwnsPosition(removed));
                f.order.erase(f.order.begin() + static_cast<long>(first));
                // With a single element nothing is left to insert before, so it goes back at the
                // tail. The break leaves the switch, and the comparison below still runs.
                if (f.order.empty()) {
                    f.nodes[static_cast<std::size_t>(value)] =
                        f.list.AddTail(&f.values[static_cast<std::size_t>(value)]);
                    f.order.push_back(value);
                    break;
                }
                const std::size_t target = random() % f.order.size();
                // The element may get a different node, so the saved position is replaced; all
                // others must stay as they were.
                f.nodes[static_cast<std::size_t>(value)] =
                    f.list.InsertBefore(f.NodeAt(target), &f.values[static_cast<std::size_t>(value)]);
                f.order.insert(f.order.begin() + static_cast<long>(target), value);
                break;
            }
            }
            // A fatal failure inside a helper only leaves the helper, so this stops the test at
            // the first step that disagrees.
            ASSERT_NO_FATAL_FAILURE(f.ExpectAgrees());
        }
    }
}

TEST(PtrList, TheFreeNodesOfABlockAreNotPositionsOfTheList)
{
    int value = 0;
    CPtrList list;
    const POSITION first = list.AddTail(&value);
    // Every other node of the block, wherever the first one handed out lies in it, is free.
    for (int k = 1 - PooledPtrList::kDefaultBlockSize; k < PooledPtrList::kDefaultBlockSize; ++k) {
        if (k != 0) {
            EXPECT_FALSE(list.OwnsPosition(first + k)) << k;
        }
    }
    std::vector<POSITION> listed{first};
    // Together with the first node this makes two full blocks and one more, so positions in a
    // third block are checked too.
    for (int i = 1; i < 2 * PooledPtrList::kDefaultBlockSize + 1; ++i) {
        listed.push_back(list.AddTail(&value));
    }
    for (const POSITION p : listed) {
        EXPECT_TRUE(list.OwnsPosition(p));
    }
}

} // namespace
} // namespace svgeom
