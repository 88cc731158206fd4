// Sharing a stand-alone global plane. Each sharer holds one reference on its shared plane; the
// last one to let go takes it off the model's list, and the plane destroys itself.

#include "svgeom/sections/clipping/clip_plane.h"

namespace svgeom {

ClipPlane* ClipPlane::Share()
{
    if (m_bGlobal) {
        return this;
    }
    return m_pShared ? m_pShared : MakeShared();
}

// The new plane starts without a number, so that its first activation enters it into the context.
ClipPlane* ClipPlane::MakeShared()
{
    auto* shared = new ClipPlane(true);
    shared->Copy(*this);
    shared->m_nID = kNoID;
    m_pShared = shared;
    if (m_pOwner) {
        shared->ToGlobal(GetOwnerFrame());
        ListInModel(shared);
    }
    shared->SetModified(kLevelContent);
    SetModified(kLevelContent);
    return shared;
}

void ClipPlane::StopSharing()
{
    if (!m_pShared) {
        return;
    }
    ClipPlane* shared = m_pShared;
    Copy(*shared);
    shared->m_bShown = false;
    m_pShared = nullptr;
    if (m_pOwner) {
        ToLocal(GetOwnerFrame());
    }
    ReleaseShared(shared);
    if (!m_bPositiveSide) {
        SwapDirection();
    }
    UpdateID();
    SetModified(kLevelContent);
}

void ClipPlane::AttachShared(ClipPlane* shared)
{
    if (shared == this) {
        return;
    }
    SetModified(kLevelContent);
    if (!shared) {
        // Detaching keeps this plane's own data and lets go of the shared plane.
        if (ClipPlane* former = std::exchange(m_pShared, nullptr)) {
            ReleaseShared(former);
        }
        return;
    }
    if (shared == m_pShared) {
        return;
    }
    StopSharing();
    shared->AddRef();
    m_pShared = shared;
}

} // namespace svgeom
