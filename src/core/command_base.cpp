#include "svgeom/core/command_base.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(CommandBase, CObject)

bool CommandBase::glOnMouseMove(unsigned int /*flags*/, CPoint /*point*/)
{
    return true;
}

bool CommandBase::End()
{
    return true;
}

bool CommandBase::StoreState(void* /*state*/)
{
    m_bStateStored = true;
    return false;
}

bool CommandBase::Execute()
{
    m_bExecuted = !m_bExecuted;
    return false;
}

EEditAction CommandBase::CommandToAction(ECommand command)
{
    switch (command) {
    case eCommandBoolUnion:
        return eEditActionBoolUnion;
    case eCommandBoolIntersection:
        return eEditActionBoolIntersection;
    case eCommandBoolDifference:
        return eEditActionBoolDifference;
    default:
        return eEditActionNone;
    }
}

EGeomOperation CommandBase::CommandToGeomOperation(ECommand command)
{
    switch (command) {
    case eCommandBoolUnion:
        return eGeomOperationUnion;
    case eCommandBoolIntersection:
        return eGeomOperationIntersection;
    case eCommandBoolDifference:
        return eGeomOperationDifference;
    default:
        return eGeomOperationNone;
    }
}

bool CommandBase::IsBooolOpCommand(ECommand command)
{
    return command == eCommandBoolUnion || command == eCommandBoolIntersection || command == eCommandBoolDifference;
}

bool CommandBase::IsBooolOpCommand(unsigned long command)
{
    return command == eCommandBoolUnion || command == eCommandBoolIntersection || command == eCommandBoolDifference;
}

ETri CommandBase::IsNeedToChangeCurSection() const
{
    return IsBooolOpCommand() ? eTriFalse : eTriUndef;
}

} // namespace svgeom
