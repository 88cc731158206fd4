/*
 * Exposes a pointer map through an embedded interface object. The map is either owned or attached
 * from outside, and an attached one has to outlive its use here.
 */
#include "svgeom/foundation/base/map_oi.h"

#include "svgeom/foundation/platform/status.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(MapOI, RefObj)

MapOI::MapOI(bool ownMap) : m_xPositionMap(this)
{
    if (ownMap) {
        m_ownMap = std::make_unique<CMapPtrToPtr>();
        m_pMap = m_ownMap.get();
    }
}

MapOI::~MapOI() = default;

void MapOI::AttachMap(CMapPtrToPtr* map)
{
    // An owned map is destroyed here, so pointers to it taken earlier no longer hold.
    m_ownMap.reset();
    m_pMap = map;
}

HRESULT MapOI::QueryInterface(REFIID iid, void** out)
{
    if (out && (iid == IPositionMap::kIid || iid == IUnknown::kIid)) {
        *out = static_cast<IPositionMap*>(&m_xPositionMap);
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

} // namespace svgeom
