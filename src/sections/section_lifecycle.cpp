/*
 * Initialises, resets and updates a section tree, and copies a section's sampling settings into
 * the global state that geometry code reads. Most methods do their own part and then walk the
 * children. Because the sampling state is global, code that sets it for one section has to save it
 * first and restore it afterwards.
 */
#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// Restores the global sampling state that a subtree's initialisation saved, on every way out.
class StatePushGuard
{
public:
    StatePushGuard() { theState.Push(); }
    ~StatePushGuard() { theState.PopState(); }
    // A copy would pop the state a second time for a single push.
    StatePushGuard(const StatePushGuard&) = delete;
    StatePushGuard& operator=(const StatePushGuard&) = delete;
};

} // namespace

bool Section::Init(bool /*build*/)
{
    Reset();
    for (int i = 0; i < m_arrChildren.GetValidCount(); ++i) {
        if (Section* child = m_arrChildren.GetAt(i)) {
            child->AddQueryClient(&m_xQueryClient);
        }
    }
    UpdateGeomResolution();
    return true;
}

void Section::InitEx()
{
    // Does nothing once either flag is set; Reset clears both and so allows a new initialisation.
    if (!m_bInitDone && !m_bInitExDone) {
        Init(false);
    }
}

void Section::InitEx(bool build)
{
    // Each level saves the state before setting its own. When a child returns, its settings are
    // popped, so the next sibling starts from this section's state and not from the last child's.
    StatePushGuard saved;
    Init(build);
    UpdateGlobalState(true);
    InitEx();
    ForEachChild([build](Section* child) { child->InitEx(build); });
}

void Section::Init(MMC& record)
{
    // Other passes and attribute sets are ignored. GetItem covers child sections as well as listed
    // items, so both receive the same record.
    if (record.m_nPass != kMmcPassInit || record.m_eAttrSet != eAttrSetGeneral) {
        return;
    }
    for (int i = 0; i < GetItemCount(); ++i) {
        if (SceneItem* item = GetItem(i)) {
            item->Init(record);
        }
    }
}

void Section::Reset()
{
    m_bInitExDone = false;
    m_bInitDone = false;
    m_boxStored.SetEmpty();
}

void Section::Reset(MMC* record)
{
    if (!record) {
        return;
    }
    if (m_pMaterial) {
        m_pMaterial->Reset(record->m_eAttrSet);
    }
    // The same record goes down, so the subtree flag holds at each level and the reset reaches the
    // deepest section.
    if (record->m_nArg == kMmcResetSubtree) {
        ForEachChild([record](Section* child) { child->Reset(record); });
    }
}

bool Section::Update()
{
    for (int i = 0; i < m_arrChildren.GetSize(); ++i) {
        Section* child = m_arrChildren.GetAt(i);
        // The first child that fails ends the walk, and the siblings after it are not updated. A
        // section without children succeeds.
        if (child && !child->Update()) {
            return false;
        }
    }
    return true;
}

void Section::UpdateTimeModified()
{
    for (const ClipPlane& plane : m_clipPlanes) {
        // Clip planes have no entry of their own in the walk, so their change times are folded
        // into this section's presentation time.
        UpdateModified(eModsPresentation, plane.GetModifiedTime());
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            item->UpdateTimeModified();
        }
    }
    ForEachChild([](Section* child) { child->UpdateTimeModified(); });
}

// ---- Current section and global sampling state ---------------------------------------------------------

void Section::SetCurrent(bool on)
{
    // Switching off leaves the globals alone. In the walk of the other overload, the sections that
    // are not current thus cannot overwrite the values set by the one that is.
    if (on) {
        nglSiplexPerDim = m_nResolution;
        oglMaxSimplexSize = m_dMaxSimplexSize;
    }
    m_colors.SetCurrent(on ? GLColorSet::eColorCurrent : GLColorSet::eColorMaterial);
    if (SetSelected(on)) {
        SetModifiedForPresentation(eModsContent, false);
    }
}

void Section::SetCurrent(Section* current)
{
    // At most the one matching section is switched on; a null argument switches the whole tree
    // off.
    SetCurrent(current == this);
    ForEachChild([current](Section* child) { child->SetCurrent(current); });
}

void Section::UpdateGlobalState(bool on)
{
    if (!on) {
        return;
    }
    theState.m_nSimplPerDim = m_nResolution;
    theState.m_dMaxSimplexSize = m_dMaxSimplexSize;
    theState.m_dSamplingAux = m_dDetailSize;
    // Activated only after the three fields are filled, so that the new values are the ones that
    // take effect.
    theState.Activate();
    oglEdgeToler = oglEdgeTolerRatio * m_dMaxSimplexSize;
}

void Section::SetCurrentPush()
{
    // The push comes first, so that it saves the previous state. Nothing here pops it: the caller
    // must do so when finished.
    theState.Push();
    UpdateGlobalState(true);
}

void Section::SetGlobalCurrent(bool on, bool push)
{
    // With push set and on false, the state is saved but not changed. The matching pop is again up
    // to the caller.
    if (push) {
        theState.Push();
    }
    UpdateGlobalState(on);
}

} // namespace svgeom
