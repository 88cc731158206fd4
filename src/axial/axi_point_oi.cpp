/*
 * Gives a host an axial point as an element with a single parameter, the point's value, at index
 * 0. `QueryInterface` hands out one of two parts by the library's mode. `XElement` holds the logic
 * and works through the owner's `m_pPoint`; `XElementNet` forwards to it and returns texts as new
 * BSTRs. While `m_pPoint` is null the value can be neither read nor written, but count, names and
 * type still answer.
 */
#include "svgeom/axial/axi_point_oi.h"

#include "svgeom/axial/axi_point_base.h"
#include "svgeom/axial/elem_interfaces.h"
#include "svgeom/axial/elem_parts.h"
#include "svgeom/foundation/base/state_base_lib.h"

#include <cmath>
#include <cstring>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(AxiPointOI, RefObj)

namespace {

/// The point's only parameter.
constexpr LONG kValueIndex = 0;

} // namespace

HRESULT AxiPointOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // One identifier serves both flavours, whose text methods differ in signature, so the mode at
    // the time of the query decides which one the host holds. The cast to the interface precedes
    // the one to `void*` because the part's address must go out, not the owner's.
    if (iid == kIidElement || iid == IUnknown::kIid) {
        *out = StateBaseLib::IsNet() ? static_cast<void*>(static_cast<IElementNet*>(&m_xElementNet))
                                     : static_cast<void*>(static_cast<IElementStd*>(&m_xElement));
        AddRef();
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT AxiPointOI::XElement::GetParamCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = 1;
    return status::kOk;
}

HRESULT AxiPointOI::XElement::GetParam(LONG index, double* value)
{
    // A missing point is reported ahead of a bad index here, while `SetParam` checks the index
    // first: without a point, index 5 gives `kStatusNoObject` here and `kBadIndex` there.
    if (!m_pOwner->m_pPoint) {
        return kStatusNoObject;
    }
    if (index != kValueIndex) {
        return status::kBadIndex;
    }
    if (!value) {
        return status::kBadArgument;
    }
    *value = m_pOwner->m_pPoint->GetVal(false);
    return status::kOk;
}

HRESULT AxiPointOI::XElement::SetParam(LONG index, double value)
{
    if (index != kValueIndex) {
        return status::kBadIndex;
    }
    CAxiPointBase* point = m_pOwner->m_pPoint;
    if (!point) {
        return kStatusNoObject;
    }
    // A value within `kAxialTolerance` of the present one is not written, yet the call still
    // succeeds.
    if (std::abs(value - point->GetVal(false)) > kAxialTolerance) {
        point->SetVal(value, true);
    }
    return status::kOk;
}

HRESULT AxiPointOI::XElement::GetNamedParam(const char* name, double* value)
{
    if (!name) {
        return status::kBadArgument;
    }
    LONG index = -1;
    // `GetParamIndex` answers an unknown name with `kBadArgument`, which becomes `kUnknownName`
    // here; a null name is therefore sorted out beforehand.
    if (GetParamIndex(name, &index) != status::kOk) {
        return status::kUnknownName;
    }
    return GetParam(index, value);
}

HRESULT AxiPointOI::XElement::SetNamedParam(const char* name, double value)
{
    if (!name) {
        return status::kBadArgument;
    }
    LONG index = -1;
    if (GetParamIndex(name, &index) != status::kOk) {
        return status::kUnknownName;
    }
    return SetParam(index, value);
}

HRESULT AxiPointOI::XElement::GetParamName(LONG index, char* buffer)
{
    if (!buffer) {
        return status::kBadArgument;
    }
    if (index != kValueIndex) {
        return status::kBadIndex;
    }
    return CopyElementText(kValueName, buffer);
}

HRESULT AxiPointOI::XElement::GetParamIndex(const char* name, LONG* index)
{
    if (!name || !index || std::strcmp(name, kValueName) != 0) {
        return status::kBadArgument;
    }
    *index = kValueIndex;
    return status::kOk;
}

HRESULT AxiPointOI::XElement::GetElemType(char* buffer)
{
    return CopyElementText(kTypeName, buffer);
}

HRESULT AxiPointOI::XElementNet::GetParamCount(LONG* count)
{
    return m_pOwner->m_xElement.GetParamCount(count);
}

HRESULT AxiPointOI::XElementNet::GetParam(LONG index, double* value)
{
    return m_pOwner->m_xElement.GetParam(index, value);
}

HRESULT AxiPointOI::XElementNet::SetParam(LONG index, double value)
{
    return m_pOwner->m_xElement.SetParam(index, value);
}

HRESULT AxiPointOI::XElementNet::GetNamedParam(const char* name, double* value)
{
    return m_pOwner->m_xElement.GetNamedParam(name, value);
}

HRESULT AxiPointOI::XElementNet::SetNamedParam(const char* name, double value)
{
    return m_pOwner->m_xElement.SetNamedParam(name, value);
}

HRESULT AxiPointOI::XElementNet::GetParamName(LONG index, BSTR* name)
{
    // A bad index comes back as `kBadIndex` before any BSTR is made, leaving `name` untouched.
    return ElementTextToBstr([&](char* buffer) { return m_pOwner->m_xElement.GetParamName(index, buffer); }, name);
}

HRESULT AxiPointOI::XElementNet::GetParamIndex(const char* name, LONG* index)
{
    return m_pOwner->m_xElement.GetParamIndex(name, index);
}

HRESULT AxiPointOI::XElementNet::GetElemType(BSTR* name)
{
    return ElementTextToBstr([&](char* buffer) { return m_pOwner->m_xElement.GetElemType(buffer); }, name);
}

} // namespace svgeom
