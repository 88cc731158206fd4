#pragma once
/// `PropertyArray2OI`, the stand-alone property-array wrapper that objects hand out for
/// `kIidPropertyArrayWrapper`: it answers with an `IPropertyArrayStd` of its own whose calls go to
/// the object's Std part, and keeps that part's object alive while it lives. Like every stand-alone
/// wrapper it starts uncounted and the first query takes it over.

#include "property_array_interfaces.h"
#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

class PropertyArray2OI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(PropertyArray2OI)
public:
    /// A wrapper over `inner`, which must not be null; it holds a reference to it.
    explicit PropertyArray2OI(IPropertyArrayStd* inner);
    PropertyArray2OI(const PropertyArray2OI&) = delete;
    PropertyArray2OI& operator=(const PropertyArray2OI&) = delete;
    ~PropertyArray2OI() override;

    /// A new wrapper over `inner` into `out`, as `kIidPropertyArrayWrapper`. A null `out` or
    /// `inner` gives `status::kBadArgument` (and a null `*out` where there is one).
    static HRESULT Create(IPropertyArrayStd* inner, void** out);

    IPropertyArrayStd* GetInner() const { return m_pInner; }

    /// Answers `kIidPropertyArrayWrapper`, `kIidPropertyArray` and `IUnknown` with its part, adding
    /// a reference; the object-pointer id gives the wrapper itself.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XPropertyArray : public InterfacePart<PropertyArray2OI, IPropertyArrayStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetProperty(const char* name, IUnknown** value) override;
        HRESULT GetName(LONG index, char* name) override;
        HRESULT SetProperty(const char* name, IUnknown* value) override;
    };
    friend class InterfacePart<PropertyArray2OI, IPropertyArrayStd>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    IPropertyArrayStd* m_pInner;
    XPropertyArray m_xPropertyArray{this};
};

} // namespace svgeom
