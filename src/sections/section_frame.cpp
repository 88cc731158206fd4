/*
 * Places sections that form a family tree, with frames held in global coordinates. An edit of one
 * frame makes the frames below it local, changes the frame, then makes them global again, so the
 * subtree follows rigidly; the two walks must bracket the edit. Move instead applies the movement
 * to each section in turn and keeps saved frames to fall back on.
 */
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/movement.h"
#include "svgeom/sections/items/constraint.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// The argument travels as a bare address. SetOrigin and Translate pass a local variable, so a
// receiver can read it only while the call lasts.
void Section::NotifyFrameChanged(EValidLevel level, void* argument)
{
    MMC record(eAttrSetFrame, level, eModelElemSelf);
    record.m_nArg = reinterpret_cast<LONG_PTR>(argument);
    OnModified(&record);
}

void Section::SaveChildrenFrames()
{
    // Deepest first: a child's own children are measured while the child's frame is still global.
    // Converting the child earlier would give them a wrong base.
    ForEachChild([this](Section* child) {
        child->SaveChildrenFrames();
        m_frame.ToLocal(child->m_frame);
    });
}

void Section::UpdateChildrenFrames()
{
    ForEachChild([this](Section* child) {
        m_frame.ToGlobal(child->m_frame);
        child->UpdateChildrenFrames();
    });
}

void Section::SetFrame(const MFrame& frame)
{
    SetFrameCore(frame);
}

void Section::SetFrameCore(const MFrame& frame)
{
    Section* head = GetFamilyHead();
    if (head != this) {
        // The head moves so that this section ends up at `frame`; the family stays rigid.
        MFrame headFrame(head->m_frame);
        // With this section at x = 5, the head at x = 2 and a target of x = 10, the head is at -3
        // seen from here, so it goes to 7 and carries this section to 10.
        m_frame.ToLocal(headFrame);
        frame.ToGlobal(headFrame);
        head->SetFrame(headFrame);
        return;
    }
    SaveChildrenFrames();
    m_frame.Copy(frame);
    UpdateChildrenFrames();
    NotifyFrameChanged(eValidLevelEdit);
}

void Section::SetCurrentFrame(MFrame& frame)
{
    if (!m_pParent) {
        frame.Copy(m_frame);
        return;
    }
    MFrame relative(m_frame);
    relative /= m_pParent->m_frame;
    frame *= relative;
}

EModsResult Section::Move(Movement& movement)
{
    if (movement.IsTrivial()) {
        return eModsNone;
    }
    // The constraint may alter the movement, so it gets a copy. A refusal here comes before any
    // frame is saved, so there is nothing to restore.
    Movement adjusted(movement);
    if (m_pConstraint && m_pConstraint->IsEnabled() && m_pConstraint->Filter(adjusted) < 0) {
        return eModsRejected;
    }
    // A child that refuses restores the whole family, not only this section's own frame.
    PushFamilyFrames();
    adjusted.Move(m_frame);
    for (int i = 0; i < m_arrChildren.GetSize(); ++i) {
        Section* child = m_arrChildren.GetAt(i);
        if (child && child->Move(adjusted) < eModsNone) {
            PopFamilyFrames();
            return eModsRejected;
        }
    }
    // Drops only the level that this call saved. A section further down also holds the levels
    // saved by the calls above it, which they still need if a later sibling refuses.
    DiscardFamilyFrames();
    NotifyFrameChanged(eValidLevelMove);
    return eModsChanged;
}

void Section::DiscardFamilyFrames()
{
    m_frame.Discard();
    ForEachChild([](Section* child) { child->DiscardFamilyFrames(); });
}

void Section::MoveFrame(Movement& movement)
{
    GetFamilyHead()->Move(movement);
}

void Section::Rotate(const Lineal& axis, double angle, bool family, bool children, bool notify)
{
    if (m_pParent && family) {
        m_pParent->Rotate(axis, angle, family, children, notify);
        return;
    }
    if (children) {
        SaveChildrenFrames();
    }
    m_frame.Rotate(axis, angle);
    if (children) {
        UpdateChildrenFrames();
    }
    if (notify) {
        NotifyFrameChanged(eValidLevelEdit);
    }
}

void Section::MakeFamilyFramesLocal(bool local)
{
    Section* head = GetFamilyHead();
    head->ConvertFamilyFrames(*this, local);
}

void Section::ConvertFamilyFrames(const Section& reference, bool local)
{
    // The reference frame stays global throughout, since each other frame is measured against it
    // and the way back needs it unchanged.
    if (this != &reference) {
        if (local) {
            reference.m_frame.ToLocal(m_frame);
        } else {
            reference.m_frame.ToGlobal(m_frame);
        }
    }
    ForEachChild([&reference, local](Section* child) { child->ConvertFamilyFrames(reference, local); });
}

void Section::SetFrameFlag(bool on, bool self, bool children)
{
    if (self) {
        SceneItemOriented::SetFrameFlag(on);
    }
    if (children) {
        ForEachChild([on](Section* child) { child->SetFrameFlag(on, /*self=*/true, /*children=*/true); });
    }
}

void Section::SetFrameFlag(bool on, bool skip)
{
    // With on and skip both true, the section's own flag is left alone and its whole subtree is
    // switched on.
    SetFrameFlag(on, /*self=*/!skip, /*children=*/true);
}

} // namespace svgeom
