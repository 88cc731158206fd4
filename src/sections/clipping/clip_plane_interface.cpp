// The IClipPlane part of a clip plane.

#include "svgeom/sections/clipping/clip_plane.h"

namespace svgeom {

// Answers for IClipPlane and IUnknown itself. Other interfaces are left to the owner plane, which
// passes them on to its shared plane while it is sharing.
HRESULT ClipPlane::XClipPlane::QueryInterface(REFIID iid, void** out)
{
    if (iid == IClipPlane::kIid || iid == IUnknown::kIid) {
        if (!out) {
            return status::kBadArgument;
        }
        *out = static_cast<IClipPlane*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

// Reads the flag of this plane, not of the shared one. Enable goes through SetEnabledFlag, which
// writes both.
HRESULT ClipPlane::XClipPlane::IsEnabled(VARIANT_BOOL* enabled)
{
    if (!enabled) {
        return status::kBadArgument;
    }
    *enabled = ToVariantBool(m_pOwner->m_bEnabled);
    return status::kOk;
}

HRESULT ClipPlane::XClipPlane::Enable(VARIANT_BOOL enable)
{
    // A VARIANT_BOOL is compared with 0 because VARIANT_TRUE is -1, not 1; any nonzero value
    // counts as true.
    m_pOwner->SetEnabledFlag(enable != 0);
    return status::kOk;
}

HRESULT ClipPlane::XClipPlane::GetPlane(IAxis** plane)
{
    if (!plane) {
        return status::kBadArgument;
    }
    // While the plane is sharing, this query yields the axis of the shared plane, so a caller that
    // moves it moves the plane for all its sharers.
    return m_pOwner->QueryInterface(IAxis::kIid, reinterpret_cast<void**>(plane));
}

HRESULT ClipPlane::XClipPlane::Share(VARIANT_BOOL share)
{
    if (share != 0) {
        // The plane returned is dropped here; callers fetch it with GetLinkedPlane. Sharing again
        // keeps the shared plane already in place.
        m_pOwner->Share();
    } else {
        m_pOwner->StopSharing();
    }
    return status::kOk;
}

// The handle is the address of the shared plane, or 0 when there is none. No reference is added
// for the caller.
HRESULT ClipPlane::XClipPlane::GetLinkedPlane(UINT_PTR* handle)
{
    if (!handle) {
        return status::kBadArgument;
    }
    *handle = reinterpret_cast<UINT_PTR>(m_pOwner->m_pShared);
    return status::kOk;
}

// A handle is trusted only when it denotes a global plane that is still alive.
HRESULT ClipPlane::XClipPlane::UseShared(UINT_PTR handle)
{
    auto* shared = reinterpret_cast<ClipPlane*>(handle);
    // Handle 0 skips the check and detaches. Unlike Share with false, this does not copy the
    // shared plane's data back.
    if (shared && !IsLiveGlobalPlane(shared)) {
        return status::kBadArgument;
    }
    m_pOwner->AttachShared(shared);
    return status::kOk;
}

HRESULT ClipPlane::XClipPlane::SelectSide(VARIANT_BOOL positive)
{
    m_pOwner->SelectSide(positive != 0);
    return status::kOk;
}

HRESULT ClipPlane::XClipPlane::SetClipChildren(VARIANT_BOOL clipChildren)
{
    m_pOwner->SetClipChildren(clipChildren != 0);
    return status::kOk;
}

HRESULT ClipPlane::XClipPlane::GetClipChildren(VARIANT_BOOL* clipChildren)
{
    if (!clipChildren) {
        return status::kBadArgument;
    }
    *clipChildren = ToVariantBool(m_pOwner->m_bClipChildren);
    return status::kOk;
}

HRESULT ClipPlane::XClipPlane::Show(VARIANT_BOOL show)
{
    m_pOwner->Show(show != 0);
    return status::kOk;
}

HRESULT ClipPlane::XClipPlane::GetShown(VARIANT_BOOL* shown)
{
    if (!shown) {
        return status::kBadArgument;
    }
    *shown = ToVariantBool(m_pOwner->Val().m_bShown);
    return status::kOk;
}

} // namespace svgeom
