#pragma once
/// What the item arrays of models and sections (`IArray2` over scene items) do alike with the
/// values that hosts hand them.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/sections/items/scene_item.h"

namespace svgeom {

/// `IArray2::Find` over `items`: `*index` becomes the position of the item that `value` names, or
/// −1 when it is not listed. `status::kBadArgument`, writing nothing, for a null `index` or a value
/// that is no interface; `status::kUnexpected` for an interface to no object of this library.
template <typename Index>
HRESULT FindItemOfValue(const CTypedPtrArray<CObArray, SceneItem*>& items, const VARIANT* value, Index* index)
{
    if (!value || value->vt != VT_UNKNOWN || !value->punkVal || !index) {
        return status::kBadArgument;
    }
    *index = -1;
    CObject* object = ObjectFromInterface(value->punkVal);
    if (!object) {
        return status::kUnexpected;
    }
    for (int i = 0; i < items.GetSize(); ++i) {
        if (items.GetAt(i) == object) {
            *index = static_cast<Index>(i);
            break;
        }
    }
    return status::kOk;
}

} // namespace svgeom
