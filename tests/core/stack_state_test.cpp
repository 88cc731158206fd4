/*
 * Tests two stacks: StateStack, which saves copies of an owner and restores them into it, and
 * PushStack, which holds plain values. StateStack lives inside its owner, so copying the owner
 * must not copy the stack. Both allocate on the first push and double when full.
 */
#include "svgeom/core/state/state_stack.h"
#include "svgeom/core/state/state_stack_push.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// An owner with one value and the stack protocol.
class Owner
{
public:
    Owner() = default;
    explicit Owner(std::int16_t initialSize) { m_stack.SetInitialStackSize(initialSize); }
    // Only the value takes part in equality, on which PopDifferent and Discard base their
    // decision.
    bool operator==(const Owner& other) const { return value == other.value; }
    void AttachStack(int size) { m_stack.AttachStack(this, size); }
    void Push() { m_stack.Push(*this); }

    int value = 0;
    StateStack<Owner> m_stack;
};

TEST(StateStack, GrowsByDoublingFromTheInitialSize)
{
    const struct
    {
        std::int16_t initialSize;
        // An initial size of 0 grows like 1. Three slots hold all three pushes, so that case does
        // not grow.
        int capacities[3];
    } kCases[] = {{1, {1, 2, 4}}, {0, {1, 2, 4}}, {3, {3, 3, 3}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.initialSize);
        Owner owner(c.initialSize);
        // A size of -1 means that no slots have been allocated yet.
        EXPECT_EQ(owner.m_stack.GetStackSize(), -1);
        for (int i = 0; i < 3; ++i) {
            owner.value = i + 1;
            owner.Push();
            EXPECT_EQ(owner.m_stack.GetStackSize(), c.capacities[i]);
        }
        EXPECT_EQ(owner.m_stack.GetStackCount(), 3);
        // Growing kept the saved copies in their order.
        for (int i = 0; i < 3; ++i) {
            // State 0 is the newest copy: after saving 1, 2 and 3, it holds 3 and state 2 holds 1.
            EXPECT_EQ(owner.m_stack.GetState(i)->value, 3 - i);
        }
    }
}

TEST(StateStack, PopRestoresAndPopDifferentOnlyOnChange)
{
    Owner owner;
    owner.value = 5;
    owner.Push();
    // The owner equals its saved copy, so nothing is restored and the copy stays on the stack.
    EXPECT_FALSE(owner.m_stack.PopDifferent());
    EXPECT_EQ(owner.m_stack.GetStackCount(), 1);

    owner.value = 6;
    EXPECT_TRUE(owner.m_stack.PopDifferent());
    EXPECT_EQ(owner.value, 5);
    EXPECT_EQ(owner.m_stack.GetStackCount(), 0);

    owner.m_stack.Pop(); // empty: harmless
    EXPECT_EQ(owner.value, 5);
    EXPECT_FALSE(owner.m_stack.PopDifferent());
    EXPECT_FALSE(owner.m_stack.Discard());
}

TEST(StateStack, DiscardKeepsTheChange)
{
    Owner owner;
    owner.Push();
    owner.value = 4;
    // The saved 0 is dropped without being restored, so the owner keeps 4.
    EXPECT_TRUE(owner.m_stack.Discard());
    EXPECT_EQ(owner.value, 4);
    EXPECT_EQ(owner.m_stack.GetStackCount(), 0);
    owner.Push();
    EXPECT_FALSE(owner.m_stack.Discard()); // unchanged
}

TEST(StateStack, StatesCountFromTheTopAndResetKeepsTheSlots)
{
    Owner owner;
    owner.value = 1;
    owner.Push();
    owner.value = 2;
    owner.Push();
    EXPECT_EQ(owner.m_stack.GetState(0)->value, 2);
    EXPECT_EQ(owner.m_stack.GetState(1)->value, 1);
    // With two copies saved, valid indices are 0 and 1, and others give null.
    EXPECT_EQ(owner.m_stack.GetState(2), nullptr);
    EXPECT_EQ(owner.m_stack.GetState(-1), nullptr);

    // Only the count goes back to zero. The two slots remain for reuse, and the old copies in them
    // can no longer be popped.
    owner.m_stack.ResetStack();
    EXPECT_EQ(owner.m_stack.GetStackCount(), 0);
    EXPECT_EQ(owner.m_stack.GetStackSize(), 2);
    owner.value = 9;
    owner.m_stack.Pop();
    EXPECT_EQ(owner.value, 9);
}

TEST(StateStack, CopyingAnOwnerLeavesItsStackAlone)
{
    Owner owner;
    owner.Push();
    Owner copy = owner;
    EXPECT_EQ(copy.m_stack.GetStackSize(), -1);
    copy = owner;
    EXPECT_EQ(copy.m_stack.GetStackCount(), 0);
    EXPECT_EQ(owner.m_stack.GetStackCount(), 1);
}

// Attaching a stack again keeps its saved copies, in as many slots as they need at least.
TEST(StateStack, AttachingAgainKeepsTheSavedCopies)
{
    Owner owner;
    for (int i = 1; i <= 3; ++i) {
        owner.value = i;
        owner.Push();
    }
    // The requested size 0 is less than the three saved copies, so their number sets the lower
    // limit.
    owner.AttachStack(0);
    EXPECT_EQ(owner.m_stack.GetStackCount(), 3);
    EXPECT_GE(owner.m_stack.GetStackSize(), 3);
    owner.m_stack.Pop();
    EXPECT_EQ(owner.value, 3);
    // After the pop, 1 and 2 are still saved. Two pushes of 3 give 1, 2, 3, 3, so state 3 is the
    // oldest copy.
    owner.Push();
    owner.Push();
    EXPECT_EQ(owner.m_stack.GetStackCount(), 4);
    EXPECT_EQ(owner.m_stack.GetState(3)->value, 1);
    owner.AttachStack(8);
    EXPECT_EQ(owner.m_stack.GetStackSize(), 8);
    EXPECT_EQ(owner.m_stack.GetState(0)->value, 3);
}

TEST(PushStack, PushesAndPopsByCopy)
{
    PushStack<int> stack;
    EXPECT_EQ(stack.GetCapacity(), 0);
    EXPECT_EQ(stack.Pop(), 0); // empty: a default value
    // The fourth push still fits into 4 slots, and the fifth doubles them to 8.
    const int kCapacities[] = {1, 2, 4, 4, 8};
    for (int i = 0; i < 5; ++i) {
        stack.Push(10 + i);
        EXPECT_EQ(stack.GetCapacity(), kCapacities[i]);
    }
    // The copy has its own elements, so the pops and the reset below leave its five values intact.
    PushStack<int> copy = stack;
    EXPECT_EQ(stack.GetAt(0), 10);
    EXPECT_EQ(stack.Pop(), 14);
    EXPECT_EQ(stack.Pop(), 13);
    EXPECT_EQ(stack.GetCount(), 3);
    stack.Reset();
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.GetCapacity(), 8);
    EXPECT_EQ(copy.GetCount(), 5);
    EXPECT_EQ(copy.Pop(), 14);
}

} // namespace
} // namespace svgeom
