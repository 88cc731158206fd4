#pragma once
/// The interfaces of scene items: `IItem` and its legacy twin `IItem_OG`, the located item's
/// `ILocationEx` (beside `ILocation`), the oriented item's `IFrameEx`, and `IQueryClient`, through which
/// an owner hears that an item it listed is finally released. Booleans travel as −1 and 0.

#include "location_interface.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"

namespace svgeom {

class SceneItem;

struct IItem : IUnknown
{
    static constexpr GUID kIid = MakeGuid("0194F64C-EFEB-4970-925E-20E8FEABFB61");
    virtual HRESULT GetVisibleFlag(short* visible) = 0;
    virtual HRESULT SetVisible(short visible) = 0;
    /// A new string with the item's name.
    virtual HRESULT GetName(BSTR* name) = 0;
    /// Renames the item without marking it modified for saving.
    virtual HRESULT SetName(const char* name) = 0;
    /// The parent section's `IItem`; null and 0 without a parent.
    virtual HRESULT GetParent(IItem** parent) = 0;
    virtual HRESULT IsSelected(short* selected) = 0;
    /// Marks the item's content changed and modified for saving.
    virtual HRESULT SetModified() = 0;

protected:
    ~IItem() = default;
};

/// The legacy form of `IItem`. It has no id of its own and is not handed out by `QueryInterface`.
struct IItem_OG : IUnknown
{
    virtual HRESULT IsVisible(short* visible) = 0;
    virtual HRESULT SetVisible(short visible) = 0;
    virtual HRESULT GetName(BSTR* name) = 0;
    virtual HRESULT SetName(const char* name) = 0;
    /// −1 when the item is a section; a null pointer is ignored.
    virtual HRESULT IsEntity(short* entity) = 0;

protected:
    ~IItem_OG() = default;
};

struct ILocationEx : IUnknown
{
    static constexpr GUID kIid = MakeGuid("2D434EF2-D518-4D3C-AA7B-67E1117D06BD");
    /// The frame the location is given in: 0 the model frame, 1 the view frame.
    virtual HRESULT GetLocType(int* type) = 0;
    /// Any value but 0 selects the view frame.
    virtual HRESULT SetLocType(int type) = 0;
    virtual HRESULT GetDepthOrder(int* order) = 0;
    /// 1 and 2 are kept; any other value becomes 0.
    virtual HRESULT SetDepthOrder(int order) = 0;

protected:
    ~ILocationEx() = default;
};

/// Conversions between global coordinates and an oriented item's frame, in place on three doubles.
/// Each method runs under the library-wide lock (5023 when it cannot be taken).
struct IFrameEx : IUnknown
{
    static constexpr GUID kIid = MakeGuid("4D1F2EA2-897D-4C9C-8375-DD9046D300E4");
    virtual HRESULT ToLocal(double* point) = 0;
    virtual HRESULT ToGlobal(double* point) = 0;
    virtual HRESULT ToLocalVector(double* vector) = 0;
    virtual HRESULT ToGlobalVector(double* vector) = 0;

protected:
    ~IFrameEx() = default;
};

/// An owner that listed an item and must hear of its final release.
struct IQueryClient : IUnknown
{
    static constexpr GUID kIid = MakeGuid("BF42682B-5339-4252-B88B-A4D1334F936D");
    /// Called after an interface request for `iid` failed with `status`; a client may answer it
    /// in `out` instead. The answer is the status the asker gets.
    virtual HRESULT OnAfterQuery(REFIID iid, void** out, HRESULT status) = 0;
    /// `object` is being destroyed; `sender` is the client on whose behalf it is released, if any.
    virtual HRESULT OnDelete(SceneItem* object, IQueryClient* sender) = 0;

protected:
    ~IQueryClient() = default;
};

} // namespace svgeom
