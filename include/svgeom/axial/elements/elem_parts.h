#pragma once
/// The flavours of the element-parameter interfaces that an element derives from its `IElemStd`
/// part: `IElemNet` (the same answers with texts as new BSTRs), `IElementStd` (setters without a
/// result argument, which report a refusal as their status) and `IElementNet` (the `IElementStd`
/// answers with texts as BSTRs). The owner hands out its parts through `GetElemPart()` (its
/// `IElemStd`) and `GetElementPart()` (its `IElementStd`); the text hand-over helpers serve the
/// elements that write their own parts.

#include "elem_interfaces.h"
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/element_net_part.h"

#include <cstring>

namespace svgeom {

/// Copies `text` with its terminating zero into a caller's buffer.
inline HRESULT CopyElementText(const char* text, char* buffer)
{
    if (!buffer) {
        return status::kBadArgument;
    }
    std::memcpy(buffer, text, std::strlen(text) + 1);
    return status::kOk;
}

/// The status of a setter without a result argument: a change or no change is success.
inline HRESULT ElementSetterStatus(int result)
{
    return result > eModsRejected ? status::kOk : status::kNotComputable;
}

/// `IElemNet` over the owner's `IElemStd` part.
template <typename Owner>
class ElemNetPart : public InterfacePart<Owner, IElemNet>
{
public:
    using InterfacePart<Owner, IElemNet>::InterfacePart;
    HRESULT GetParamCount(int* count) override { return Std().GetParamCount(count); }
    HRESULT GetParam(int index, double* value) override { return Std().GetParam(index, value); }
    HRESULT SetParam(int index, double value, int* result) override { return Std().SetParam(index, value, result); }
    HRESULT GetNamedParam(const char* name, double* value) override { return Std().GetNamedParam(name, value); }
    HRESULT SetNamedParam(const char* name, double value, int* result) override
    {
        return Std().SetNamedParam(name, value, result);
    }
    HRESULT GetParamName(int index, BSTR* name) override
    {
        return ElementTextToBstrChecked([&](char* buffer) { return Std().GetParamName(index, buffer); }, name);
    }
    HRESULT GetParamIndex(const char* name, int* index) override { return Std().GetParamIndex(name, index); }
    HRESULT GetElemType(BSTR* name) override
    {
        return ElementTextToBstrChecked([&](char* buffer) { return Std().GetElemType(buffer); }, name);
    }

private:
    IElemStd& Std() const { return this->m_pOwner->GetElemPart(); }
};

/// `IElementStd` over the owner's `IElemStd` part.
template <typename Owner>
class ElementStdPart : public InterfacePart<Owner, IElementStd>
{
public:
    using InterfacePart<Owner, IElementStd>::InterfacePart;
    HRESULT GetParamCount(LONG* n) override
    {
        int count = 0;
        const HRESULT hr = Std().GetParamCount(n ? &count : nullptr);
        if (hr == status::kOk) {
            *n = count;
        }
        return hr;
    }
    HRESULT GetParam(LONG i, double* v) override { return Std().GetParam(static_cast<int>(i), v); }
    HRESULT SetParam(LONG i, double v) override
    {
        int result = eModsRejected;
        Std().SetParam(static_cast<int>(i), v, &result);
        return ElementSetterStatus(result);
    }
    HRESULT GetNamedParam(const char* name, double* v) override { return Std().GetNamedParam(name, v); }
    HRESULT SetNamedParam(const char* name, double v) override
    {
        int result = eModsRejected;
        Std().SetNamedParam(name, v, &result);
        return ElementSetterStatus(result);
    }
    HRESULT GetParamName(LONG i, char* buffer) override { return Std().GetParamName(static_cast<int>(i), buffer); }
    HRESULT GetParamIndex(const char* name, LONG* i) override
    {
        int index = 0;
        const HRESULT hr = Std().GetParamIndex(name, i ? &index : nullptr);
        if (hr == status::kOk) {
            *i = index;
        }
        return hr;
    }
    HRESULT GetElemType(char* buffer) override { return Std().GetElemType(buffer); }

private:
    IElemStd& Std() const { return this->m_pOwner->GetElemPart(); }
};

} // namespace svgeom
