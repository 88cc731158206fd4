// Activation in an export: an enabled plane takes the context's current slot under the id
// 0x3000 + slot and is entered there in global coordinates. A shared plane is entered once, by
// the first of its sharers, and leaves with the last.

#include "svgeom/foundation/math/mframe.h"
#include "svgeom/sections/clipping/clip_plane.h"
#include "svgeom/sections/export/export_context.h"

namespace svgeom {

void ClipPlane::Activate(bool on, MFrame* sectionFrame, ExportContext* context)
{
    if (!IsEnabled()) {
        return;
    }
    if (m_pShared) {
        on ? ActivateShared(sectionFrame, context) : DeactivateShared(context);
    } else if (on) {
        Activate(true, context);
    } else {
        Deactivate(m_nID, context);
    }
}

// The shared plane is taken into the section's coordinates (and turned for a negative side) only
// for the moment of its activation, then given its own data back.
void ClipPlane::ActivateShared(MFrame* sectionFrame, ExportContext* context)
{
    ++m_pShared->m_nActiveCount;
    if (m_pShared->IsActive()) {
        return;
    }
    const ClipPlane saved(*m_pShared);
    m_pShared->ToLocal(sectionFrame);
    if (!m_bPositiveSide) {
        m_pShared->SwapDirection();
    }
    m_pShared->Activate(true, context);
    m_nID = m_pShared->m_nID;
    m_pShared->Copy(saved);
}

void ClipPlane::DeactivateShared(ExportContext* context)
{
    if (m_pShared->m_nActiveCount == 0) {
        return;
    }
    if (--m_pShared->m_nActiveCount == 0) {
        // The id under which the shared plane entered the context, whichever sharer entered it.
        Deactivate(m_pShared->m_nID, context);
        m_pShared->m_nID = kNoID;
    }
}

void ClipPlane::Activate(bool on, ExportContext* context)
{
    if (!m_bEnabled) {
        return;
    }
    if (!on) {
        Deactivate(m_nID, context);
        return;
    }
    if (!context) {
        return;
    }
    m_nID = kFirstClipID + static_cast<UINT>(context->m_nClipSlot);
    ClipPlane global(*this);
    global.ToGlobal(&context->m_frame);
    context->Enable(m_nID, &global);
}

void ClipPlane::Deactivate(UINT id, ExportContext* context)
{
    if (context) {
        context->DisableClipPlane(id);
    }
    m_nID = kNoID;
}

} // namespace svgeom
