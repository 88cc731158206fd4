#pragma once
/// The property arrays through which objects name their properties, each an interface: the "Std"
/// flavour with narrow names in the caller's buffer and the "Net" flavour with `BSTR` names share
/// one id, and the library-wide Net mode decides which an object answers.

#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"

namespace svgeom {

/// The id shared by `IPropertyArrayStd` and `IPropertyArrayNet`.
constexpr GUID kIidPropertyArray = MakeGuid("CB17987A-02DA-4DA5-A4DF-181EC765CBD4");
/// A second id of `IPropertyArrayStd`, which follows the Net mode as the first does.
constexpr GUID kIidPropertyArrayAlt = MakeGuid("8A47DFEA-CE95-417B-BC06-B7A5ED83B9B5");

/// Named properties of an object, each an interface.
struct IPropertyArrayStd : IUnknown
{
    static constexpr GUID kIid = kIidPropertyArray;
    virtual HRESULT GetCount(LONG* count) = 0;
    virtual HRESULT GetProperty(const char* name, IUnknown** value) = 0;
    /// The name of property `index` into the caller's buffer.
    virtual HRESULT GetName(LONG index, char* name) = 0;
    /// Not implemented: 120.
    virtual HRESULT SetProperty(const char* name, IUnknown* value) = 0;

protected:
    ~IPropertyArrayStd() = default;
};

struct IPropertyArrayNet : IUnknown
{
    static constexpr GUID kIid = kIidPropertyArray;
    virtual HRESULT GetCount(LONG* count) = 0;
    virtual HRESULT GetProperty(const char* name, IUnknown** value) = 0;
    virtual HRESULT GetName(LONG index, BSTR* name) = 0;
    virtual HRESULT SetProperty(const char* name, IUnknown* value) = 0;

protected:
    ~IPropertyArrayNet() = default;
};

/// The id of the property-array wrapper (`PropertyArray2OI`) that objects make over their
/// `IPropertyArrayStd` part.
constexpr GUID kIidPropertyArrayWrapper = MakeGuid("3C208520-4152-4EDF-8795-24EBBE1E883D");

} // namespace svgeom
