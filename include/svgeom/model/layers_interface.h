#pragma once
/// `ILayers`: shows, hides, counts, lists and collects a model's objects by layer name. Names are
/// compared exactly; the empty name is a layer of its own.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

struct ILayers : IUnknown
{
    static constexpr GUID kIid = MakeGuid("2964D02D-E459-4B32-8B13-29891058D666");
    virtual HRESULT SetAllVisible(char* layer, VARIANT_BOOL visible) = 0;
    /// Whether the layer's objects share one visibility, and whether any of them is visible.
    virtual HRESULT GetAllVisible(char* layer, VARIANT_BOOL* uniform, LONG* anyVisible) = 0;
    virtual HRESULT GetCount(char* layer, LONG* count) = 0;
    /// A one-field table of the distinct layer names.
    virtual HRESULT EnumLayers(IUnknown** table) = 0;
    /// The layer's objects as an `IArray`.
    virtual HRESULT GetItems(char* layer, IUnknown** array) = 0;

protected:
    ~ILayers() = default;
};

} // namespace svgeom
