// The interface parts of a revolved profile element: its one parameter, the curvature of an arc,
// in the four flavours of the element-parameter interfaces, and its texture.

#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/foundation/geo2d/cm_arc.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sections/texture_base.h"
#include "svgeom/sectiontypes/stack_sor.h"

#include <cmath>
#include <cstring>

namespace svgeom {

namespace {

/// Hands out `part` with one reference for the caller.
template <typename Part>
HRESULT Answer(Part& part, void** out)
{
    // The reference is added before the pointer leaves, so the caller owes one Release.
    part.AddRef();
    *out = static_cast<IUnknown*>(&part);
    return status::kOk;
}

// The + 1 copies the terminating zero too. No size is passed, so buffer must have room for the
// whole text.
HRESULT CopyText(const char* text, char* buffer)
{
    std::memcpy(buffer, text, std::strlen(text) + 1);
    return status::kOk;
}

/// A text that a Std method writes, handed out as a new BSTR.
template <typename WriteStd>
HRESULT TextAsBstr(WriteStd writeStd, BSTR* out)
{
    // writeStd fills a local buffer, and only its kOk leads to a BSTR; on another status out is
    // left unwritten and that status is passed on. The caller frees the BSTR.
    if (!out) {
        return status::kBadArgument;
    }
    char buffer[kElementTextBufferSize] = {};
    const HRESULT hr = writeStd(buffer);
    if (hr != status::kOk) {
        return hr;
    }
    return TWString::CStringToBSTR(CString(buffer), out);
}

/// The status of a setter without a result argument.
HRESULT SetterStatus(int result)
{
    // eModsNone counts as success: asking for the value already there is no refusal.
    return result == eModsNone || result == eModsChanged ? status::kOk : status::kNotComputable;
}

} // namespace

// StateBaseLib::IsNet picks the flavour at each call, so the same iid can give the Net or the Std
// part. The result is cleared first, so an unknown iid leaves it null.
HRESULT StackSOR::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    const bool net = StateBaseLib::IsNet();
    if (iid == IUnknown::kIid || iid == kIidElement) {
        return net ? Answer(m_xElementNet, out) : Answer(m_xElement, out);
    }
    if (iid == kIidElem) {
        return net ? Answer(m_xElemNet, out) : Answer(m_xElem, out);
    }
    if (iid == kIidTexture) {
        // Without a graphics module there is no texture to hand out.
        TextureBase* texture = GetTexture(/*create=*/true);
        return texture ? texture->QueryInterface(iid, out) : status::kNoInterface;
    }
    return status::kNoInterface;
}

// IElemStd.

HRESULT StackSOR::XElem::GetParamCount(int* count)
{
    // A missing line is told apart from a straight one: the first gives kStatusNoObject, the
    // second a count of 0.
    if (!m_pOwner->m_pLine) {
        return kStatusNoObject;
    }
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetArc() ? kArcParamCount : 0;
    return status::kOk;
}

// The checks run from the element to the arguments, so on a straight line even index 0 gives
// kParamNotFound; on an arc index 1 gives kBadIndex.
HRESULT StackSOR::XElem::GetParam(int index, double* value)
{
    if (!m_pOwner->m_pLine) {
        return kStatusNoObject;
    }
    const CMArc* arc = m_pOwner->GetArc();
    if (!arc) {
        return status::kParamNotFound;
    }
    if (index != 0) {
        return status::kBadIndex;
    }
    if (!value) {
        return status::kBadArgument;
    }
    *value = arc->GetCurv();
    return status::kOk;
}

// A kOk says only that the request was understood; *result tells whether the curvature changed. It
// starts as eModsRejected, so the early returns after that point and a refusal by SetCurv leave
// that value.
HRESULT StackSOR::XElem::SetParam(int index, double value, int* result)
{
    if (!result) {
        return status::kBadArgument;
    }
    *result = eModsRejected;
    if (!m_pOwner->m_pLine) {
        return kStatusNoObject;
    }
    CMArc* arc = m_pOwner->GetArc();
    if (!arc) {
        return status::kParamNotFound;
    }
    if (index != 0) {
        return status::kBadIndex;
    }
    // A value within the tolerance of the present curvature reports eModsNone without touching the
    // arc. Otherwise SetCurv, asked to check, may refuse.
    if (std::abs(value - arc->GetCurv()) < kCurvatureTolerance) {
        *result = eModsNone;
    } else if (arc->SetCurv(value, /*check=*/true)) {
        *result = eModsChanged;
    }
    return status::kOk;
}

// The name is resolved before the element is examined, so a wrong name gives kUnknownName even
// without a line, while the right name on a straight line passes on GetParam's kParamNotFound.
HRESULT StackSOR::XElem::GetNamedParam(const char* name, double* value)
{
    if (!name) {
        return status::kBadArgument;
    }
    int index = 0;
    if (GetParamIndex(name, &index) != status::kOk) {
        return status::kUnknownName;
    }
    return GetParam(index, value);
}

// On a null or unknown name result is not written, so a caller that reads it regardless must
// preset it.
HRESULT StackSOR::XElem::SetNamedParam(const char* name, double value, int* result)
{
    if (!name) {
        return status::kBadArgument;
    }
    int index = 0;
    if (GetParamIndex(name, &index) != status::kOk) {
        return status::kUnknownName;
    }
    return SetParam(index, value, result);
}

HRESULT StackSOR::XElem::GetParamName(int index, char* buffer)
{
    if (!m_pOwner->m_pLine) {
        return kStatusNoObject;
    }
    if (!buffer) {
        return status::kBadArgument;
    }
    if (!m_pOwner->GetArc()) {
        return status::kParamNotFound;
    }
    if (index != 0) {
        return status::kBadIndex;
    }
    return CopyText(kParamCurvature, buffer);
}

// The match is exact, including case, and does not depend on the element: the name resolves to 0
// for a straight line too.
HRESULT StackSOR::XElem::GetParamIndex(const char* name, int* index)
{
    if (!name || !index || std::strcmp(name, kParamCurvature) != 0) {
        return status::kBadArgument;
    }
    *index = 0;
    return status::kOk;
}

HRESULT StackSOR::XElem::GetElemType(char* buffer)
{
    if (!m_pOwner->m_pLine) {
        return kStatusNoObject;
    }
    if (!buffer) {
        return status::kBadArgument;
    }
    return CopyText(m_pOwner->GetArc() ? kElemTypeArc : kElemTypeLine, buffer);
}

// IElemNet: the Std answers, with texts as BSTRs.

HRESULT StackSOR::XElemNet::GetParamCount(int* count)
{
    // The numbers need no conversion, so the call goes straight to XElem; a rule changed there
    // holds for all four flavours.
    return m_pOwner->m_xElem.GetParamCount(count);
}

HRESULT StackSOR::XElemNet::GetParam(int index, double* value)
{
    return m_pOwner->m_xElem.GetParam(index, value);
}

HRESULT StackSOR::XElemNet::SetParam(int index, double value, int* result)
{
    return m_pOwner->m_xElem.SetParam(index, value, result);
}

HRESULT StackSOR::XElemNet::GetNamedParam(const char* name, double* value)
{
    return m_pOwner->m_xElem.GetNamedParam(name, value);
}

HRESULT StackSOR::XElemNet::SetNamedParam(const char* name, double value, int* result)
{
    return m_pOwner->m_xElem.SetNamedParam(name, value, result);
}

HRESULT StackSOR::XElemNet::GetParamName(int index, BSTR* name)
{
    // TextAsBstr supplies the buffer, so XElem's null-buffer check does not come into play; a null
    // name is caught before XElem is asked.
    return TextAsBstr([&](char* buffer) { return m_pOwner->m_xElem.GetParamName(index, buffer); }, name);
}

HRESULT StackSOR::XElemNet::GetParamIndex(const char* name, int* index)
{
    return m_pOwner->m_xElem.GetParamIndex(name, index);
}

HRESULT StackSOR::XElemNet::GetElemType(BSTR* name)
{
    return TextAsBstr([&](char* buffer) { return m_pOwner->m_xElem.GetElemType(buffer); }, name);
}

// IElementStd: the IElemStd answers, with setters that report a refusal as their status.

HRESULT StackSOR::XElement::GetParamCount(LONG* n)
{
    int count = 0;
    // LONG and int are distinct types, so a local takes the count. A null n is passed on as null,
    // which lets XElem choose the status; kOk therefore implies that n can be written.
    const HRESULT hr = m_pOwner->m_xElem.GetParamCount(n ? &count : nullptr);
    if (hr == status::kOk) {
        *n = count;
    }
    return hr;
}

HRESULT StackSOR::XElement::GetParam(LONG i, double* v)
{
    return m_pOwner->m_xElem.GetParam(static_cast<int>(i), v);
}

HRESULT StackSOR::XElement::SetParam(LONG i, double v)
{
    // XElem's own status is dropped: a missing line, a straight line, a bad index and a refused
    // value all leave eModsRejected and become kNotComputable.
    int result = eModsRejected;
    m_pOwner->m_xElem.SetParam(static_cast<int>(i), v, &result);
    return SetterStatus(result);
}

HRESULT StackSOR::XElement::GetNamedParam(const char* name, double* v)
{
    return m_pOwner->m_xElem.GetNamedParam(name, v);
}

HRESULT StackSOR::XElement::SetNamedParam(const char* name, double v)
{
    // An unknown name relies on this preset: XElem then returns without writing result, and the
    // caller gets kNotComputable, not kUnknownName.
    int result = eModsRejected;
    m_pOwner->m_xElem.SetNamedParam(name, v, &result);
    return SetterStatus(result);
}

HRESULT StackSOR::XElement::GetParamName(LONG i, char* buffer)
{
    return m_pOwner->m_xElem.GetParamName(static_cast<int>(i), buffer);
}

HRESULT StackSOR::XElement::GetParamIndex(const char* name, LONG* i)
{
    int index = 0;
    const HRESULT hr = m_pOwner->m_xElem.GetParamIndex(name, i ? &index : nullptr);
    if (hr == status::kOk) {
        *i = index;
    }
    return hr;
}

HRESULT StackSOR::XElement::GetElemType(char* buffer)
{
    return m_pOwner->m_xElem.GetElemType(buffer);
}

// IElementNet: the IElementStd answers, with texts as BSTRs.

HRESULT StackSOR::XElementNet::GetParamCount(LONG* n)
{
    return m_pOwner->m_xElement.GetParamCount(n);
}

HRESULT StackSOR::XElementNet::GetParam(LONG i, double* v)
{
    return m_pOwner->m_xElement.GetParam(i, v);
}

HRESULT StackSOR::XElementNet::SetParam(LONG i, double v)
{
    // Going through XElement rather than XElem brings its setter statuses along: kOk or
    // kNotComputable.
    return m_pOwner->m_xElement.SetParam(i, v);
}

HRESULT StackSOR::XElementNet::GetNamedParam(const char* name, double* v)
{
    return m_pOwner->m_xElement.GetNamedParam(name, v);
}

HRESULT StackSOR::XElementNet::SetNamedParam(const char* name, double v)
{
    return m_pOwner->m_xElement.SetNamedParam(name, v);
}

HRESULT StackSOR::XElementNet::GetParamName(LONG i, BSTR* name)
{
    // A failure status of XElem comes through both layers unchanged, and no BSTR is made then.
    return TextAsBstr([&](char* buffer) { return m_pOwner->m_xElement.GetParamName(i, buffer); }, name);
}

HRESULT StackSOR::XElementNet::GetParamIndex(const char* name, LONG* i)
{
    return m_pOwner->m_xElement.GetParamIndex(name, i);
}

HRESULT StackSOR::XElementNet::GetElemType(BSTR* type)
{
    return TextAsBstr([&](char* buffer) { return m_pOwner->m_xElement.GetElemType(buffer); }, type);
}

} // namespace svgeom
