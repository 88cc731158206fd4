// The lofted section's own editing entry points: knot moves, the edit permission, the current-base
// push, the modification flags and the axial range that an edit invalidates.

#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell_free.h"

#include <algorithm>

namespace svgeom {

namespace {

/// The command that splits the section at the bundle's current position.
constexpr ECommand kCommandSplitAtPosition = static_cast<ECommand>(7);
/// The axis of the local box along which the bundle runs.
constexpr int kAxisZ = 2;

} // namespace

// Moves one knot in the profile and in the bundle. The profile goes first, while the bundle still
// holds the old value. A result below eModsNone is a refusal and is returned at once, leaving the
// box alone; otherwise the stronger of the two results is reported.
EModsResult C3DSection::ModifyKnot(int knot, double value)
{
    const auto profile = static_cast<EModsResult>(m_strip.UpdateGeometry(knot, value));
    if (profile < eModsNone) {
        return profile;
    }
    const EModsResult bundle = m_bundle.SetKnotVal(knot, value);
    if (bundle < eModsNone) {
        return bundle;
    }
    WidenBoxAlongAxis(knot, value);
    return std::max(profile, bundle);
}

void C3DSection::WidenBoxAlongAxis(int knot, double value)
{
    if (knot == 0 && value > m_boxStored.GetLimit(kAxisZ, true)) {
        m_boxStored.SetLimit(kAxisZ, true, value);
    } else if (knot == m_bundle.GetValidCount() - 1 && m_boxStored.GetLimit(kAxisZ, false) > value) {
        // In the remaining cases a valid box grows to take in the value: a range of 0 to 10 with a
        // knot at 12 becomes 0 to 12. An invalid box stays as it is.
        m_boxStored.SetLimit(kAxisZ, false, value);
    } else if (m_boxStored.IsValid(false)) {
        RangeR1 range = m_boxStored.GetRange(kAxisZ);
        range.Include(value);
        m_boxStored.SetRange(kAxisZ, range);
    }
}

bool C3DSection::CanEdit(ECommand command)
{
    // At either end of the bundle there is nothing to split off, so only a position between the
    // ends permits the command.
    return command == kCommandSplitAtPosition && !m_bundle.IsEnd(m_bundle.GetCurPosn());
}

// The result tells the caller whether this call made the push, and so whether there is one to
// undo.
bool C3DSection::CheckBasePush()
{
    if (theState.m_pBase) {
        return false;
    }
    SetCurrentPush();
    return true;
}

void C3DSection::SetGeometryModifiedFlag(bool modified)
{
    m_strip.SetModifiedFlag(modified);
}

bool C3DSection::UpdateModifiedRange(MMC* record)
{
    if (m_bIsLine || m_cells.IsRangeOK()) {
        return true;
    }
    if (!record) {
        return true;
    }
    const bool atPosition = record->m_nScope == eMmcScopeAtPosition ||
                            (record->m_nScope == eMmcScopeDefault && record->m_eElemKind == eElemKindAxialPosition);
    if (!atPosition) {
        return true;
    }
    // The search runs with this bundle as the pushed base, and the state is popped before the
    // single return that follows, which keeps the stack balanced.
    theState.PushSetBase(&m_bundle);
    const bool found = m_cells.FindModifiedRangePosn(record->m_dValue, false);
    if (record->m_bResetRange) {
        m_cells.SetRangeOK(false);
    }
    theState.PopState();
    return found;
}

bool C3DSection::IsEdgeModified(int end)
{
    if (end != kStartEnd && end != kEndEnd) {
        return false;
    }
    CEdge* edge = GetEdge(end);
    return edge && edge->IsCellModified(this, 1 - end);
}

bool C3DSection::UpdateModifiedPersist()
{
    if (Section2D::UpdateModifiedPersist()) {
        return true;
    }
    bool modified = m_strip.IsModifiedPersist();
    // One modified cap is enough. The finding is then stored on the section itself.
    for (const auto& cap : m_pFreeCell) {
        modified = modified || (cap && cap->IsModifiedPersist());
    }
    if (modified) {
        SetModifiedPersist(true);
    }
    return modified;
}

void C3DSection::AttachView(SVObject* view)
{
    Section2D::AttachView(view);
    m_strip.AttachView(view);
}

} // namespace svgeom
