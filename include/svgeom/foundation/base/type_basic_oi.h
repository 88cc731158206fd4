#pragma once
/// Type information of an object handed to a host: its type id and the names of item types.
/// `TypeBasicOI` is the stand-alone wrapper that objects hand out for `ITypeBasic_SV`, made for
/// their type id.

#include "ref_obj.h"
#include "svgeom/foundation/platform/bstr.h"

namespace svgeom {

struct ITypeBasic_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("43F27117-E934-49DF-A920-2F778FB1C83E");
    /// The object's type id (`EObjectType`); a null pointer is ignored with status 0.
    virtual HRESULT GetTypeID(int* id) = 0;
    /// A new string with the class name of an item type; an id that names no item type gives
    /// `status::kBadArgument` and writes nothing.
    virtual HRESULT GetTypeName(int id, BSTR* name) = 0;
    /// Not implemented: `status::kNotImplemented`.
    virtual HRESULT Reserved() = 0;

protected:
    ~ITypeBasic_SV() = default;
};

class TypeBasicOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(TypeBasicOI)
public:
    /// A wrapper for objects of type `typeID`; its count starts at 0, as the first query takes it over.
    explicit TypeBasicOI(int typeID);
    ~TypeBasicOI() override = default;

    int GetTypeID() const { return m_nTypeID; }
    /// The class name of an item type, or null for an id that names none.
    static const char* GetItemTypeName(int id);

    /// Answers `ITypeBasic_SV` and `IUnknown` with its part, adding a reference.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XTypeBasic_SV : public InterfacePart<TypeBasicOI, ITypeBasic_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetTypeID(int* id) override;
        HRESULT GetTypeName(int id, BSTR* name) override;
        HRESULT Reserved() override;
    };
    friend class InterfacePart<TypeBasicOI, ITypeBasic_SV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    int m_nTypeID;
    XTypeBasic_SV m_xTypeBasic;
};

} // namespace svgeom
