#include "svgeom/axial/functions/axi_point_oi.h"

#include "svgeom/axial/elements/elem_interfaces.h"
#include "svgeom/axial/elements/elem_parts.h"
#include "svgeom/axial/functions/axi_point_base.h"

#include <cmath>
#include <cstring>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(AxiPointOI, RefObj)

namespace {

/// The point's only parameter.
constexpr LONG kValueIndex = 0;

} // namespace

template <>
HRESULT ElementOwnPart<AxiPointOI>::GetParamCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = 1;
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<AxiPointOI>::GetParam(LONG index, double* value)
{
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

template <>
HRESULT ElementOwnPart<AxiPointOI>::SetParam(LONG index, double value)
{
    if (index != kValueIndex) {
        return status::kBadIndex;
    }
    CAxiPointBase* point = m_pOwner->m_pPoint;
    if (!point) {
        return kStatusNoObject;
    }
    if (std::abs(value - point->GetVal(false)) > kAxialTolerance) {
        point->SetVal(value, true);
    }
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<AxiPointOI>::GetParamIndex(const char* name, LONG* index)
{
    if (!name || !index || std::strcmp(name, AxiPointOI::kValueName) != 0) {
        return status::kBadArgument;
    }
    *index = kValueIndex;
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<AxiPointOI>::GetNamedParam(const char* name, double* value)
{
    if (!name) {
        return status::kBadArgument;
    }
    LONG index = -1;
    if (GetParamIndex(name, &index) != status::kOk) {
        return status::kUnknownName;
    }
    return GetParam(index, value);
}

template <>
HRESULT ElementOwnPart<AxiPointOI>::SetNamedParam(const char* name, double value)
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

template <>
HRESULT ElementOwnPart<AxiPointOI>::GetParamName(LONG index, char* buffer)
{
    if (!buffer) {
        return status::kBadArgument;
    }
    if (index != kValueIndex) {
        return status::kBadIndex;
    }
    return CopyElementText(AxiPointOI::kValueName, buffer);
}

template <>
HRESULT ElementOwnPart<AxiPointOI>::GetElemType(char* buffer)
{
    return CopyElementText(AxiPointOI::kTypeName, buffer);
}

} // namespace svgeom
