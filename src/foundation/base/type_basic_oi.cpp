/*
 * Offers an object's type ID and the names of item types through a COM-style interface. The
 * interface is a member object that points back to its owner; QueryInterface hands out that member
 * and leaves other requests to RefObj.
 */
#include "svgeom/foundation/base/type_basic_oi.h"

#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/foundation/platform/status.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(TypeBasicOI, RefObj)

namespace {

struct ItemTypeName
{
    EObjectType type;
    const char* name;
};

constexpr ItemTypeName kItemTypeNames[] = {
    {eObjTypeLabel3D, "Label3D"},
    {eObjTypeViewPoint, "ViewPoint"},
    {eObjTypeMeasurement, "SceneItemMeasurement"},
    {eObjTypeAngleAnnotation, "SceneItemAngleAnnotation"},
    {eObjTypeSmartLabel, "SmartLabel"},
};

} // namespace

TypeBasicOI::TypeBasicOI(int typeID) : m_nTypeID(typeID), m_xTypeBasic(this) {}

// Returns null for an id that is not in the table, which GetTypeName turns into kBadArgument.
const char* TypeBasicOI::GetItemTypeName(int id)
{
    for (const ItemTypeName& entry : kItemTypeNames) {
        if (entry.type == id) {
            return entry.name;
        }
    }
    return nullptr;
}

HRESULT TypeBasicOI::QueryInterface(REFIID iid, void** out)
{
    if (out && (iid == ITypeBasic_SV::kIid || iid == IUnknown::kIid)) {
        *out = static_cast<ITypeBasic_SV*>(&m_xTypeBasic);
        // The reference is counted on the owner, which contains the interface member, so the
        // caller must release it.
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

HRESULT TypeBasicOI::XTypeBasic_SV::GetTypeID(int* id)
{
    // A null `id` is skipped and still reports kOk.
    if (id) {
        *id = m_pOwner->m_nTypeID;
    }
    return status::kOk;
}

HRESULT TypeBasicOI::XTypeBasic_SV::GetTypeName(int id, BSTR* name)
{
    // Looks up the id passed in, not the owner's own type.
    const char* text = GetItemTypeName(id);
    // A null `name` is the string conversion's to refuse.
    return text ? TWString::CStringToBSTR(text, name) : status::kBadArgument;
}

HRESULT TypeBasicOI::XTypeBasic_SV::Reserved()
{
    return status::kNotImplemented;
}

} // namespace svgeom
