#include "svgeom/axial/functions/axi_line_oi.h"

#include "svgeom/axial/elements/elem_parts.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/foundation/base/state_base_lib.h"

#include <cmath>
#include <cstring>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(CAxiLineOI, RefObj)

namespace {

/// The arc's only parameter.
constexpr int kCurvatureIndex = 0;
constexpr int kResultRefused = -1;
constexpr int kResultUnchanged = 0;
constexpr int kResultChanged = 1;

void SetResult(int* result, int value)
{
    if (result) {
        *result = value;
    }
}

} // namespace

CAxiLineOI::CAxiLineOI(CAxiLine* piece, CAxiBase* base)
    : m_pPiece(piece), m_bArc(dynamic_cast<CAxiArc*>(piece) != nullptr), m_pBase(base)
{}

HRESULT CAxiLineOI::HandOutElement(void** out)
{
    *out = StateBaseLib::IsNet() ? static_cast<void*>(static_cast<IElementNet*>(&m_xElementNet))
                                 : static_cast<void*>(static_cast<IElementStd*>(&m_xElement));
    AddRef();
    return status::kOk;
}

HRESULT CAxiLineOI::HandOutElem(void** out)
{
    *out = StateBaseLib::IsNet() ? static_cast<void*>(static_cast<IElemNet*>(&m_xElemNet))
                                 : static_cast<void*>(static_cast<IElemStd*>(&m_xElem));
    AddRef();
    return status::kOk;
}

HRESULT CAxiLineOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == kIidElement || iid == IUnknown::kIid) {
        return HandOutElement(out);
    }
    if (iid == kIidElem) {
        return HandOutElem(out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

// The parameter part.

HRESULT CAxiLineOI::XElem::QueryInterface(REFIID iid, void** out)
{
    if (out && (iid == kIidElem || iid == IUnknown::kIid)) {
        return m_pOwner->HandOutElem(out);
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT CAxiLineOI::XElem::GetParamCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->m_bArc ? 1 : 0;
    return status::kOk;
}

HRESULT CAxiLineOI::XElem::GetParam(int index, double* value)
{
    if (!m_pOwner->m_bArc) {
        return status::kBadIndex;
    }
    if (!m_pOwner->m_pPiece) {
        return kStatusNoObject;
    }
    if (index != kCurvatureIndex) {
        return status::kBadIndex;
    }
    if (!value) {
        return status::kBadArgument;
    }
    *value = m_pOwner->m_pPiece->GetCurvature();
    return status::kOk;
}

HRESULT CAxiLineOI::XElem::SetParam(int index, double value, int* result)
{
    if (!m_pOwner->m_bArc) {
        SetResult(result, kResultRefused);
        return status::kBadIndex;
    }
    if (!m_pOwner->m_pPiece) {
        return kStatusNoObject;
    }
    if (index != kCurvatureIndex) {
        SetResult(result, kResultRefused);
        return status::kBadIndex;
    }
    auto* arc = static_cast<CAxiArc*>(m_pOwner->m_pPiece);
    // The piece lives over the wrapper's base, whichever base the caller has current.
    const AxiBaseScope scope(m_pOwner->m_pBase);
    if (std::abs(value - arc->GetCurvature()) <= kAxialTolerance) {
        SetResult(result, kResultUnchanged);
    } else {
        SetResult(result, arc->SetCurv(value, true) == eModsRejected ? kResultRefused : kResultChanged);
    }
    return status::kOk;
}

HRESULT CAxiLineOI::XElem::GetNamedParam(const char* name, double* value)
{
    if (!name || !m_pOwner->m_bArc) {
        return status::kBadArgument;
    }
    int index = -1;
    if (GetParamIndex(name, &index) != status::kOk) {
        return status::kUnknownName;
    }
    return GetParam(index, value);
}

HRESULT CAxiLineOI::XElem::SetNamedParam(const char* name, double value, int* result)
{
    if (!name || !m_pOwner->m_bArc) {
        SetResult(result, kResultRefused);
        return status::kBadArgument;
    }
    int index = -1;
    GetParamIndex(name, &index);
    return SetParam(index, value, result);
}

HRESULT CAxiLineOI::XElem::GetParamName(int index, char* buffer)
{
    if (!m_pOwner->m_bArc || !buffer) {
        return status::kBadArgument;
    }
    if (index != kCurvatureIndex) {
        return status::kBadIndex;
    }
    return CopyElementText(kCurvatureName, buffer);
}

HRESULT CAxiLineOI::XElem::GetParamIndex(const char* name, int* index)
{
    if (!m_pOwner->m_bArc || !name || !index || std::strcmp(name, kCurvatureName) != 0) {
        return status::kBadArgument;
    }
    *index = kCurvatureIndex;
    return status::kOk;
}

HRESULT CAxiLineOI::XElem::GetElemType(char* buffer)
{
    return CopyElementText(m_pOwner->m_bArc ? kArcTypeName : kLineTypeName, buffer);
}

// The parameter part with BSTR texts.

HRESULT CAxiLineOI::XElemNet::GetParamCount(int* count)
{
    return m_pOwner->m_xElem.GetParamCount(count);
}

HRESULT CAxiLineOI::XElemNet::GetParam(int index, double* value)
{
    return m_pOwner->m_xElem.GetParam(index, value);
}

HRESULT CAxiLineOI::XElemNet::SetParam(int index, double value, int* result)
{
    return m_pOwner->m_xElem.SetParam(index, value, result);
}

HRESULT CAxiLineOI::XElemNet::GetNamedParam(const char* name, double* value)
{
    return m_pOwner->m_xElem.GetNamedParam(name, value);
}

HRESULT CAxiLineOI::XElemNet::SetNamedParam(const char* name, double value, int* result)
{
    return m_pOwner->m_xElem.SetNamedParam(name, value, result);
}

HRESULT CAxiLineOI::XElemNet::GetParamName(int index, BSTR* name)
{
    return ElementTextToBstr([&](char* buffer) { return m_pOwner->m_xElem.GetParamName(index, buffer); }, name);
}

HRESULT CAxiLineOI::XElemNet::GetParamIndex(const char* name, int* index)
{
    return m_pOwner->m_xElem.GetParamIndex(name, index);
}

HRESULT CAxiLineOI::XElemNet::GetElemType(BSTR* name)
{
    return ElementTextToBstr([&](char* buffer) { return m_pOwner->m_xElem.GetElemType(buffer); }, name);
}

// The element part: the parameter part with setters that answer by status alone.

namespace {

HRESULT StatusOfResult(int result)
{
    return result > kResultRefused ? status::kOk : status::kNotComputable;
}

} // namespace

HRESULT CAxiLineOI::XElement::QueryInterface(REFIID iid, void** out)
{
    if (out && (iid == kIidElement || iid == IUnknown::kIid)) {
        return m_pOwner->HandOutElement(out);
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT CAxiLineOI::XElement::GetParamCount(LONG* count)
{
    return m_pOwner->m_xElem.GetParamCount(count);
}

HRESULT CAxiLineOI::XElement::GetParam(LONG index, double* value)
{
    return m_pOwner->m_xElem.GetParam(index, value);
}

HRESULT CAxiLineOI::XElement::SetParam(LONG index, double value)
{
    int result = kResultRefused;
    m_pOwner->m_xElem.SetParam(index, value, &result);
    return StatusOfResult(result);
}

HRESULT CAxiLineOI::XElement::GetNamedParam(const char* name, double* value)
{
    return m_pOwner->m_xElem.GetNamedParam(name, value);
}

HRESULT CAxiLineOI::XElement::SetNamedParam(const char* name, double value)
{
    int result = kResultRefused;
    m_pOwner->m_xElem.SetNamedParam(name, value, &result);
    return StatusOfResult(result);
}

HRESULT CAxiLineOI::XElement::GetParamName(LONG index, char* buffer)
{
    return m_pOwner->m_xElem.GetParamName(index, buffer);
}

HRESULT CAxiLineOI::XElement::GetParamIndex(const char* name, LONG* index)
{
    return m_pOwner->m_xElem.GetParamIndex(name, index);
}

HRESULT CAxiLineOI::XElement::GetElemType(char* buffer)
{
    return m_pOwner->m_xElem.GetElemType(buffer);
}

} // namespace svgeom
