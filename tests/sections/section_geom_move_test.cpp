/*
 * Moves a family of sections and checks that the move happens for all of them or for none. One
 * child is made to refuse by locking its translations, and the origins and frame stacks of its
 * relatives are then compared with their state before the move. A family without a lock takes the
 * same shift as the counterpart.
 */
#include "svgeom/foundation/math/movement.h"
#include "svgeom/sections/items/constraint.h"
#include "svgeom/sections/items/constraint_interface.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// Locks the translations of `section` through its constraint interface.
void LockTranslations(Section& section)
{
    // The request adds a reference, which the release at the end gives back.
    IConstraint* constraint = nullptr;
    ASSERT_EQ(section.QueryInterface(IConstraint::kIid, reinterpret_cast<void**>(&constraint)), status::kOk);
    EXPECT_EQ(constraint->SetKind(Constraint::kMotionTranslation, Constraint::kTransLocked), status::kOk);
    constraint->Release();
}

TEST(SectionMove, AChildThatRefusesLeavesTheWholeFamilyWhereItWas)
{
    Section head;
    auto* first = new Section;
    auto* second = new Section;
    auto* grandchild = new Section;
    first->GetFrame().SetOrigin(SMat(2, 0, 0));
    grandchild->GetFrame().SetOrigin(SMat(2, 3, 0));
    second->GetFrame().SetOrigin(SMat(0, 5, 0));
    ASSERT_TRUE(head.AddChild(first));
    ASSERT_TRUE(first->AddChild(grandchild));
    // The refusing child is added last, so a move that visits children in order has already
    // reached `first` and `grandchild` and must take them back.
    ASSERT_TRUE(head.AddChild(second));
    LockTranslations(*second);

    Movement shift = Movement::Translation(SMat(0, 0, 1));
    EXPECT_EQ(head.Move(shift), eModsRejected);
    EXPECT_TRUE(head.GetFrame().GetOrigin().Is(SMat(0, 0, 0), 0.0));
    EXPECT_TRUE(first->GetFrame().GetOrigin().Is(SMat(2, 0, 0), 0.0));
    EXPECT_TRUE(grandchild->GetFrame().GetOrigin().Is(SMat(2, 3, 0), 0.0));
    EXPECT_TRUE(second->GetFrame().GetOrigin().Is(SMat(0, 5, 0), 0.0));
    // A depth of 0 shows that no saved frame is left behind on the stack, whether the move is
    // rejected or done.
    EXPECT_EQ(head.GetFrame().GetStackDepth(), 0);
    EXPECT_EQ(grandchild->GetFrame().GetStackDepth(), 0);

    Section free;
    auto* child = new Section;
    ASSERT_TRUE(free.AddChild(child));
    EXPECT_EQ(free.Move(shift), eModsChanged);
    EXPECT_TRUE(child->GetFrame().GetOrigin().Is(SMat(0, 0, 1), 1e-12));
    EXPECT_EQ(child->GetFrame().GetStackDepth(), 0);
}

} // namespace
} // namespace svgeom
