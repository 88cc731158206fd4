#pragma once
/// A map of pointers handed to a host as an interface: the position map of a mesh split, which
/// takes each position of a part to the position of its source in the whole mesh. The host reads it
/// through the object behind the interface.

#include "ref_obj.h"
#include "svgeom/foundation/platform/maps.h"

#include <memory>

namespace svgeom {

struct IPositionMap : IUnknown
{
    static constexpr GUID kIid = MakeGuid("C765B1FC-CB56-4C37-BADB-C8A9A90A05B9");

protected:
    ~IPositionMap() = default;
};

class MapOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(MapOI)
public:
    /// With `ownMap` the wrapper makes an empty map of its own; without, it has none until one is
    /// attached. The count starts at 0, as the first query takes the wrapper over.
    explicit MapOI(bool ownMap);
    ~MapOI() override;

    /// The map, or null when none is attached.
    CMapPtrToPtr* GetMap() const { return m_pMap; }
    /// Attaches a caller's map, which the wrapper does not own; the map it owned is destroyed.
    void AttachMap(CMapPtrToPtr* map);

    /// Answers `IPositionMap` and `IUnknown` with its part, adding a reference.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XPositionMap : public InterfacePart<MapOI, IPositionMap>
    {
    public:
        using InterfacePart::InterfacePart;
    };
    friend class InterfacePart<MapOI, IPositionMap>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    std::unique_ptr<CMapPtrToPtr> m_ownMap;
    CMapPtrToPtr* m_pMap = nullptr;
    XPositionMap m_xPositionMap;
};

} // namespace svgeom
