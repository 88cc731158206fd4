#pragma once
/// The base of interactive editing commands: a host creates one when the user starts a command,
/// hands it the selected objects and the mouse moves, and executes, repeats or ends it.

#include "svgeom/core/registry/class_registry_kinds.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class Elemt;

/// A point in window coordinates.
struct CPoint
{
    LONG x = 0;
    LONG y = 0;
};

/// Command codes, shared with the section and model commands.
enum ECommand : std::int32_t
{
    eCommandNone = 0,
    eCommandBoolUnion = 13, ///< the three boolean operations
    eCommandBoolIntersection = 14,
    eCommandBoolDifference = 15,
};

/// The edit actions that commands stand for.
enum EEditAction : std::int32_t
{
    eEditActionNone = 0,
    eEditActionBoolUnion = 31,
    eEditActionBoolIntersection = 32,
    eEditActionBoolDifference = 33,
};

/// The geometric operations that commands stand for.
enum EGeomOperation : std::int32_t
{
    eGeomOperationNone = 0,
    eGeomOperationUnion = 1,
    eGeomOperationIntersection = 2,
    eGeomOperationDifference = 3,
};

/// The editor states that a command may require; derived commands outside the library give them
/// their meaning.
enum EEditorState2 : std::int32_t
{
    eEditorState2Default = 1,
};

class CommandBase : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(CommandBase)
public:
    CommandBase() = default;
    /// Destroys the selection list, not the selected objects.
    ~CommandBase() override = default;

    virtual void AssertValid() const {}
    virtual void Dump() const {}
    /// True: the base takes every move.
    virtual bool glOnMouseMove(unsigned int flags, CPoint point);
    /// True: the base ends at once.
    virtual bool End();
    /// Notes that a state was stored; the base stores nothing and answers false.
    virtual bool StoreState(void* state);
    virtual void Init() {}
    virtual void Repeat() {}
    /// Toggles the executed flag; the base carries out nothing and answers false.
    virtual bool Execute();

    /// Appends an object to the selection; the list does not own it.
    void AddTailSel(Elemt* object) { m_listSel.AddTail(object); }
    void RemoveAllSel() { m_listSel.RemoveAll(); }
    const CTypedPtrList<CPtrList, Elemt*>& GetSelection() const { return m_listSel; }

    ECommand GetCommand() const { return m_eCommand; }
    void SetCommand(ECommand command) { m_eCommand = command; }
    EEditorState2 GetRequiredState() const { return m_eRequiredState; }
    ESectType GetSectType() const { return m_eSectType; }
    bool IsExecuted() const { return m_bExecuted; }
    bool IsStateStored() const { return m_bStateStored; }

    static EEditAction CommandToAction(ECommand command);
    static EGeomOperation CommandToGeomOperation(ECommand command);
    /// True for the three boolean-operation commands.
    static bool IsBooolOpCommand(ECommand command);
    static bool IsBooolOpCommand(unsigned long command);
    bool IsBooolOpCommand() const { return IsBooolOpCommand(m_eCommand); }
    /// 0 for a boolean-operation command, −1 (undetermined) for every other.
    ETri IsNeedToChangeCurSection() const;

protected:
    bool m_bExecuted = false;
    bool m_bStateStored = false;
    bool m_bReserved = false; ///< for derived commands
    CTypedPtrList<CPtrList, Elemt*> m_listSel;
    EEditorState2 m_eRequiredState = eEditorState2Default;
    ESectType m_eSectType = eSectType3D;
    ECommand m_eCommand = eCommandNone;
};

} // namespace svgeom
