#pragma once
/// `IElementNet` over an owner's `IElementStd` part, and the hand-over of texts as new BSTRs that it
/// uses. The owner hands out its Std part through `GetElementPart()`.

#include "element_interfaces.h"
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/status.h"

namespace svgeom {

/// Lends `writeStd` a local buffer and turns what it wrote into a new BSTR; a failing status
/// comes back as it is.
template <typename WriteStd>
HRESULT ElementTextToBstr(WriteStd writeStd, BSTR* out)
{
    char buffer[kElementTextBufferSize] = {};
    const HRESULT hr = writeStd(buffer);
    if (hr != status::kOk) {
        return hr;
    }
    return TWString::CStringToBSTR(CString(buffer), out);
}

/// As `ElementTextToBstr`, refusing a null `out` before anything is asked.
template <typename WriteStd>
HRESULT ElementTextToBstrChecked(WriteStd writeStd, BSTR* out)
{
    return out ? ElementTextToBstr(writeStd, out) : status::kBadArgument;
}

/// `IElementNet` over the owner's `IElementStd` part.
template <typename Owner>
class ElementNetPart : public InterfacePart<Owner, IElementNet>
{
public:
    using InterfacePart<Owner, IElementNet>::InterfacePart;
    HRESULT GetParamCount(LONG* n) override { return Std().GetParamCount(n); }
    HRESULT GetParam(LONG i, double* v) override { return Std().GetParam(i, v); }
    HRESULT SetParam(LONG i, double v) override { return Std().SetParam(i, v); }
    HRESULT GetNamedParam(const char* name, double* v) override { return Std().GetNamedParam(name, v); }
    HRESULT SetNamedParam(const char* name, double v) override { return Std().SetNamedParam(name, v); }
    HRESULT GetParamName(LONG i, BSTR* name) override
    {
        return ElementTextToBstrChecked([&](char* buffer) { return Std().GetParamName(i, buffer); }, name);
    }
    HRESULT GetParamIndex(const char* name, LONG* i) override { return Std().GetParamIndex(name, i); }
    HRESULT GetElemType(BSTR* type) override
    {
        return ElementTextToBstrChecked([&](char* buffer) { return Std().GetElemType(buffer); }, type);
    }

private:
    IElementStd& Std() const { return this->m_pOwner->GetElementPart(); }
};

} // namespace svgeom
