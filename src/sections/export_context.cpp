/*
 * Holds one clip plane per slot for an export, found by id. Every slot starts invalidated and
 * returns to that state when disabled; ids outside the table are ignored.
 */
#include "svgeom/sections/export_context.h"

namespace svgeom {

namespace {

void Invalidate(ClipPlane& plane)
{
    plane.SetDirection(SMat());
}

} // namespace

ExportContext::ExportContext()
{
    for (int i = 0; i < ClipPlane::kSlotCount; ++i) {
        Invalidate(m_clipSlots[i]);
    }
}

int ExportContext::SlotOf(UINT id)
{
    if (id == ClipPlane::kNoID || id < ClipPlane::kFirstClipID) {
        return -1;
    }
    // kFirstClipID itself gives slot 0; kFirstClipID + kSlotCount is the first id past the table
    // and gives −1.
    const UINT slot = id - ClipPlane::kFirstClipID;
    return slot < static_cast<UINT>(ClipPlane::kSlotCount) ? static_cast<int>(slot) : -1;
}

void ExportContext::Enable(UINT id, const ClipPlane* plane)
{
    const int slot = SlotOf(id);
    if (plane && slot >= 0) {
        m_clipSlots[slot].Copy(*plane);
    }
}

void ExportContext::DisableClipPlane(UINT id)
{
    const int slot = SlotOf(id);
    if (slot >= 0) {
        Invalidate(m_clipSlots[slot]);
    }
}

} // namespace svgeom
