/*
 * Checks the command base class on its own: its starting values, what its virtuals answer when
 * nothing overrides them, how command codes map to edit actions and geometry operations, and who
 * owns selected objects. Each test builds its own command, so no state passes between them. The
 * mapping is asked both of the static functions that take a code and of an instance given the same
 * code through `SetCommand`.
 */
#include "svgeom/core/command_base.h"
#include "svgeom/foundation/geo2d/elemt.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(CommandBase, ANewCommandHasItsDefaults)
{
    CommandBase command;
    EXPECT_EQ(command.GetCommand(), eCommandNone);
    EXPECT_EQ(command.GetRequiredState(), eEditorState2Default);
    EXPECT_EQ(command.GetSectType(), eSectType3D);
    EXPECT_FALSE(command.IsBooolOpCommand());
    EXPECT_EQ(command.IsNeedToChangeCurSection(), eTriUndef);
    EXPECT_TRUE(command.GetSelection().IsEmpty());
    EXPECT_STREQ(command.GetRuntimeClass()->m_lpszClassName, "CommandBase");
    EXPECT_EQ(CommandBase::GetThisClass(), command.GetRuntimeClass());
    // The class can be identified at run time but not created through its class record:
    // `CreateObject` answers null.
    EXPECT_EQ(CommandBase::GetThisClass()->CreateObject(), nullptr);
}

TEST(CommandBase, BaseBehaviourOfTheVirtuals)
{
    CommandBase command;
    EXPECT_TRUE(command.glOnMouseMove(0, CPoint{3, 4}));
    EXPECT_TRUE(command.End());
    EXPECT_FALSE(command.StoreState(nullptr));
    EXPECT_TRUE(command.IsStateStored());
    EXPECT_FALSE(command.Execute());
    // `Execute` returns false both times, yet the executed state flips: set after the first call,
    // cleared after the second. The checks depend on this order.
    EXPECT_TRUE(command.IsExecuted());
    EXPECT_FALSE(command.Execute());
    EXPECT_FALSE(command.IsExecuted());
}

TEST(CommandBase, BooleanCommandsMapToTheirOperations)
{
    // Codes 12 and 16 lie just outside the Boolean range 13 to 15, so a bound that is off by one
    // on either side fails here.
    const struct
    {
        int command;
        EEditAction action;
        EGeomOperation operation;
        bool boolean;
    } kCases[] = {
        {0, eEditActionNone, eGeomOperationNone, false},
        {12, eEditActionNone, eGeomOperationNone, false},
        {13, eEditActionBoolUnion, eGeomOperationUnion, true},
        {14, eEditActionBoolIntersection, eGeomOperationIntersection, true},
        {15, eEditActionBoolDifference, eGeomOperationDifference, true},
        {16, eEditActionNone, eGeomOperationNone, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.command);
        const auto code = static_cast<ECommand>(c.command);
        EXPECT_EQ(CommandBase::CommandToAction(code), c.action);
        EXPECT_EQ(CommandBase::CommandToGeomOperation(code), c.operation);
        EXPECT_EQ(CommandBase::IsBooolOpCommand(code), c.boolean);
        EXPECT_EQ(CommandBase::IsBooolOpCommand(static_cast<unsigned long>(c.command)), c.boolean);
        CommandBase command;
        command.SetCommand(code);
        EXPECT_EQ(command.GetCommand(), code);
        EXPECT_EQ(command.IsBooolOpCommand(), c.boolean);
        // The answer has three states: a Boolean command says a definite no, any other code in the
        // table leaves the matter undefined.
        EXPECT_EQ(command.IsNeedToChangeCurSection(), c.boolean ? eTriFalse : eTriUndef);
    }
    // The value is 2^32 + 13. Cut to 32 bits it would read as 13, the union code, so the
    // comparison has to use the full width.
    EXPECT_FALSE(CommandBase::IsBooolOpCommand(13ul + (1ul << 32)));
}

TEST(CommandBase, TheSelectionDoesNotOwnItsObjects)
{
    // Declared outside the inner block so that they outlive the command that points to them.
    Elemt first, second;
    {
        CommandBase command;
        command.AddTailSel(&first);
        command.AddTailSel(&second);
        ASSERT_EQ(command.GetSelection().GetCount(), 2);
        EXPECT_EQ(command.GetSelection().GetHead(), &first);
        EXPECT_EQ(command.GetSelection().GetTail(), &second);
        command.RemoveAllSel();
        EXPECT_TRUE(command.GetSelection().IsEmpty());
        // Filled again so that the destructor runs with an entry in the list; an empty selection
        // would prove nothing about ownership.
        command.AddTailSel(&first);
    }
    // Destroying the command deleted neither object (the sanitizers would see a stack object freed).
    EXPECT_EQ(first.GetRuntimeClass(), RUNTIME_CLASS(Elemt));
}

} // namespace
} // namespace svgeom
