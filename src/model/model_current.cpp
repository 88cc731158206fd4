// The current section, the view points with the default one, and the list of shared clip planes.

#include "svgeom/model/model.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// The word of a shared-plane collection that asks for the planes that sharers stand for.
constexpr LONG_PTR kCollectSharedPlanes = 1;

} // namespace

// Searches the top-level slots alone. For a current section that stands below another, the index
// of its root is not given instead.
int Model::GetCurSectInd() const
{
    return m_pCurSect ? m_arrSections.Find(m_pCurSect) : -1;
}

// Whether the marks are clean must be judged before the change. ReplaceInSlot therefore asks at
// its start and calls MarkCurrent directly, because its own changes would alter the stamp.
void Model::SetCurSection(Section* section)
{
    MarkCurrent(section, AreCurrentMarksClean());
}

// Moves the current mark with as few tree walks as the caller's `marksClean` permits. If the
// current section changes from a child of A to B, the trees of A and B are told and C is skipped.
// Passing true while a third tree holds a stale mark would leave two sections marked.
void Model::MarkCurrent(Section* section, bool marksClean)
{
    Section* previous = m_pCurSect;
    m_pCurSect = section;
    if (marksClean) {
        // Every other tree holds no current mark: only the trees of the former and the new
        // current section change.
        Section* previousRoot = ListedRoot(previous);
        Section* newRoot = ListedRoot(section);
        if (previousRoot) {
            previousRoot->SetCurrent(section);
        }
        // When both sections share a root, one call has already dealt with the old and the new
        // mark.
        if (newRoot && newRoot != previousRoot) {
            newRoot->SetCurrent(section);
        }
    } else {
        for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
            if (Section* top = m_arrSections.GetAt(i)) {
                top->SetCurrent(section);
            }
        }
    }
    // Must follow the SetCurrent calls: changes of sections stamp the model, and a stamp taken
    // earlier would make the marks look outdated at once.
    KeepCurrentMarks();
    if (!section) {
        theState.ResetActiv();
    }
}

bool Model::AreCurrentMarksClean() const
{
    // Any change of a section stamps its model, and so does every structural notice; a section that
    // another model lists too may be changed by it unseen.
    return !m_bSharesSections && m_bCurrentMarksKnown && GetTimeModified(0) == m_nCurrentMarksStamp;
}

// Records the model's time stamp as the moment when the marks were right. Any later stamp differs
// from it and sends SetCurSection back to the full walk.
void Model::KeepCurrentMarks()
{
    m_bCurrentMarksKnown = true;
    m_nCurrentMarksStamp = GetTimeModified(0);
}

// Null when the root holds no slot, as for a section already taken out. The pointer is followed
// upwards, so the current section must still be alive when MarkCurrent passes it here.
Section* Model::ListedRoot(Section* section) const
{
    if (!section) {
        return nullptr;
    }
    while (section->GetParent()) {
        section = section->GetParent();
    }
    return IsTopLevel(section) ? section : nullptr;
}

// Takes whatever GetSection gives: a null result leaves the model without a current section.
void Model::SetCurrentSection(int index)
{
    SetCurSection(GetSection(index));
}

// Unlike the overload by index, an unknown path changes nothing, and a found section also becomes
// the persistent one that UpdatePropertyCurSect returns to.
bool Model::SetCurrentSection(const CArray<int>& path)
{
    Section* section = GetSection(path);
    if (!section) {
        return false;
    }
    SetCurSection(section);
    m_pCurSectPersistent = section;
    return true;
}

// True when a persistent section was there to go back to. Otherwise the first section takes both
// roles and the answer is false.
bool Model::UpdatePropertyCurSect()
{
    if (m_pCurSectPersistent) {
        SetCurSection(m_pCurSectPersistent);
        return true;
    }
    Section* first = GetSection(0);
    m_pCurSectPersistent = first;
    SetCurSection(first);
    return false;
}

// The selected view point is the default one; no separate index is stored. The first selected one
// wins, and -1 means there is none.
int Model::GetDefaultViewPoint() const
{
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        const ViewPoint* viewPoint = m_arrViewPoints.GetAt(i);
        if (viewPoint && viewPoint->IsSelected()) {
            return i;
        }
    }
    return -1;
}

ViewPoint* Model::GetDefaultViewPoint2() const
{
    const int index = GetDefaultViewPoint();
    return index < 0 ? nullptr : m_arrViewPoints.GetAt(index);
}

bool Model::GetDefaultViewPoint(BoxEx& box) const
{
    const ViewPoint* viewPoint = GetDefaultViewPoint2();
    if (!viewPoint) {
        return false;
    }
    viewPoint->CopyTo(box);
    return true;
}

// An index that matches no position, such as -1, deselects all and leaves no default.
void Model::SetDefaultViewPoint(int index)
{
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        if (ViewPoint* viewPoint = m_arrViewPoints.GetAt(i)) {
            viewPoint->SetSelected(i == index);
        }
    }
}

// Switching one on switches all others off, so one default remains. Switching one off selects no
// substitute.
void Model::SetSelected(ViewPoint* viewPoint, bool on)
{
    if (!viewPoint) {
        return;
    }
    viewPoint->SetSelected(on);
    if (!on) {
        return;
    }
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        ViewPoint* other = m_arrViewPoints.GetAt(i);
        if (other && other != viewPoint) {
            other->SetSelected(false);
        }
    }
}

void Model::ListClipPlane(ClipPlane* plane)
{
    if (!m_listSharedClipPlanes.Find(plane)) {
        m_listSharedClipPlanes.AddTail(plane);
    }
}

void Model::DetachClipPlane(ClipPlane* plane)
{
    if (POSITION p = m_listSharedClipPlanes.Find(plane)) {
        m_listSharedClipPlanes.RemoveAt(p);
    }
}

// The reference leads to the model's own list, which a later UpdateState may empty and refill, so
// positions taken from it should not be kept.
CTypedPtrList<CPtrList, ClipPlane*>& Model::GetSharedClipPlanes()
{
    UpdateState();
    return m_listSharedClipPlanes;
}

// Rebuilds the plane list when m_bStateValid has been cleared, and otherwise costs one test.
void Model::UpdateState()
{
    if (m_bStateValid) {
        return;
    }
    m_listSharedClipPlanes.RemoveAll();
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            ObjectContext collect(ObjectContext::eParamCollectSharedClipPlanes);
            // The address of the list travels as an integer in the result field, so that the
            // sections can add their planes straight to it.
            collect.m_nResult = reinterpret_cast<LONG_PTR>(&m_listSharedClipPlanes);
            collect.m_nParam = kCollectSharedPlanes;
            top->GetContext(collect);
        }
    }
    m_bStateValid = true;
}

void Model::UpdateStateMin()
{
    // A load leaves no empty slot behind: walks of the array read every slot.
    for (int i = m_arrSections.GetSize() - 1; i >= 0; --i) {
        // Going from the end down, a removal shifts only slots that have been looked at already.
        if (!m_arrSections.GetAt(i)) {
            m_arrSections.RemoveAt(i, 1);
        }
    }
    // The removals above bypassed the slot functions, so the index is rebuilt before it is used
    // again.
    RebuildSlotIndex();
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            top->AttachModel(this);
        }
    }
}

} // namespace svgeom
