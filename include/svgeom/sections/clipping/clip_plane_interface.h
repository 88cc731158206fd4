#pragma once
/// The interface through which a host edits a clip plane: enabling, sharing a global plane, the
/// side that is kept, clipping the subtree and showing the plane.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/sections/symmetry/axis_interface.h"

namespace svgeom {

struct IClipPlane : IUnknown
{
    static constexpr GUID kIid = MakeGuid("8A5A58FD-1247-4138-A2AD-5966E2AD8072");
    virtual HRESULT IsEnabled(VARIANT_BOOL* enabled) = 0;
    virtual HRESULT Enable(VARIANT_BOOL enable) = 0;
    /// The geometry of the plane in effect (the shared plane's, when sharing), with a reference.
    virtual HRESULT GetPlane(IAxis** plane) = 0;
    /// Set: shares a global plane (made on first use); clear: takes the shared data back.
    virtual HRESULT Share(VARIANT_BOOL share) = 0;
    /// The shared plane as an opaque handle, null when sharing none; no reference is added.
    virtual HRESULT GetLinkedPlane(UINT_PTR* handle) = 0;
    /// Shares the global plane that `handle` (from `GetLinkedPlane`) denotes; null detaches.
    virtual HRESULT UseShared(UINT_PTR handle) = 0;
    virtual HRESULT SelectSide(VARIANT_BOOL positive) = 0;
    virtual HRESULT SetClipChildren(VARIANT_BOOL clipChildren) = 0;
    virtual HRESULT GetClipChildren(VARIANT_BOOL* clipChildren) = 0;
    virtual HRESULT Show(VARIANT_BOOL show) = 0;
    virtual HRESULT GetShown(VARIANT_BOOL* shown) = 0;

protected:
    ~IClipPlane() = default;
};

} // namespace svgeom
