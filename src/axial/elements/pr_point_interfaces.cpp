// The interface parts of a profile point: its two coordinates as element parameters at the base's
// current position, in the four flavours, and its two profiles.

#include "svgeom/axial/elements/elem_parts.h"

#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/base/state_base_lib.h"

#include <cstring>
#include <string_view>

namespace svgeom {

namespace {

constexpr int kParamCount = 2;
constexpr std::string_view kParamPrefix = "Component";
// The nine letters of the prefix and one digit.
constexpr std::size_t kParamNameLength = 10;
constexpr const char* kSecondParamName = "Component1";
constexpr const char* kElemTypeName = "2DPoint";
/// The index that a name which names no parameter leaves.
constexpr int kNoParam = -1;

template <typename Part>
HRESULT Answer(Part& part, void** out)
{
    // The reference is added on the caller's behalf, and the caller has to release it.
    part.AddRef();
    *out = static_cast<IUnknown*>(&part);
    return status::kOk;
}

bool IsParamIndex(int index)
{
    return index == 0 || index == 1;
}

} // namespace

// Hands out the parts of the point by interface id. The element and elem ids come in two flavours,
// chosen by IsNet at each call, so the same id can lead to another part once that setting changes.
HRESULT CPrPoint::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    const bool net = StateBaseLib::IsNet();
    if (iid == kIidElement || iid == IUnknown::kIid) {
        return net ? Answer(m_xElementNet, out) : Answer(m_xElement, out);
    }
    if (iid == kIidElem) {
        return net ? Answer(m_xElemNet, out) : Answer(m_xElem, out);
    }
    if (iid == IProfiles::kIid) {
        return Answer(m_xProfiles, out);
    }
    // Answers with the bare object address and adds no reference, so the caller must not release
    // it.
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    return status::kNoInterface;
}

// Falls back to 0.0 without a bundle, which looks like a real position; GetParam therefore tests
// the bundle itself.
double CPrPoint::GetCurrentPosition() const
{
    return m_pBundle ? m_pBundle->GetCurPosn() : 0.0;
}

// IElemStd.

HRESULT CPrPoint::XElem::GetParamCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = kParamCount;
    return status::kOk;
}

// Checks the index, then the pointer, then the bundle, so a bad index is reported even when value
// is null.
HRESULT CPrPoint::XElem::GetParam(int index, double* value)
{
    if (!IsParamIndex(index)) {
        return status::kBadIndex;
    }
    if (!value) {
        return status::kBadArgument;
    }
    if (!m_pOwner->m_pBundle) {
        return status::kUnexpected;
    }
    *value = m_pOwner->m_profiles[index].GetValAt(m_pOwner->GetCurrentPosition(), false);
    return status::kOk;
}

// The status says whether the call was well formed, and result says what became of the value. An
// angle that SetCompAt refuses gives kOk together with eModsRejected.
HRESULT CPrPoint::XElem::SetParam(int index, double value, int* result)
{
    if (!IsParamIndex(index)) {
        return status::kBadIndex;
    }
    if (!result) {
        return status::kBadArgument;
    }
    *result = eModsRejected;
    const EModsResult set = m_pOwner->SetCompAt(index, m_pOwner->GetCurrentPosition(), value);
    // Any outcome above eModsNone is reported as eModsChanged; a refusal keeps the value written
    // beforehand.
    if (set >= eModsNone) {
        *result = set == eModsNone ? eModsNone : eModsChanged;
    }
    return status::kOk;
}

HRESULT CPrPoint::XElem::GetNamedParam(const char* name, double* value)
{
    if (!name) {
        return status::kBadArgument;
    }
    int index = kNoParam;
    // The status can be ignored: a name that is not recognised leaves index at kNoParam.
    GetParamIndex(name, &index);
    if (index == kNoParam) {
        return status::kUnknownName;
    }
    return GetParam(index, value);
}

HRESULT CPrPoint::XElem::SetNamedParam(const char* name, double value, int* result)
{
    // Tested ahead of the name, so that result already reads eModsRejected when a null or unknown
    // name ends the call.
    if (!result) {
        return status::kBadArgument;
    }
    *result = eModsRejected;
    if (!name) {
        return status::kBadArgument;
    }
    int index = kNoParam;
    GetParamIndex(name, &index);
    if (index == kNoParam) {
        return status::kUnknownName;
    }
    return SetParam(index, value, result);
}

HRESULT CPrPoint::XElem::GetParamName(int index, char* buffer)
{
    if (!buffer) {
        return status::kBadArgument;
    }
    if (index > 1) {
        return status::kBadIndex;
    }
    // The second name is a constant, while the first comes from the member m_szName.
    return CopyElementText(index == 1 ? kSecondParamName : m_szName, buffer);
}

// Accepts exactly Component0 and Component1, with case respected. Component2 or component1 gives
// kBadArgument and leaves the index untouched, which the named calls depend on.
HRESULT CPrPoint::XElem::GetParamIndex(const char* name, int* index)
{
    if (!name || !index) {
        return status::kBadArgument;
    }
    const std::string_view text(name);
    // The exact length rules out Component12, with its 11 characters, and guarantees that back()
    // below has a character to read.
    if (text.size() != kParamNameLength || !text.starts_with(kParamPrefix)) {
        return status::kBadArgument;
    }
    const char digit = text.back();
    if (digit != '0' && digit != '1') {
        return status::kBadArgument;
    }
    *index = digit - '0';
    return status::kOk;
}

HRESULT CPrPoint::XElem::GetElemType(char* buffer)
{
    return CopyElementText(kElemTypeName, buffer);
}

// IElemNet: the Std answers, with texts as BSTRs.

HRESULT CPrPoint::XElemNet::GetParamCount(int* count)
{
    // Like the other methods of this part, it forwards to m_xElem, so both flavours share one set
    // of checks and results.
    return m_pOwner->m_xElem.GetParamCount(count);
}

HRESULT CPrPoint::XElemNet::GetParam(int index, double* value)
{
    return m_pOwner->m_xElem.GetParam(index, value);
}

HRESULT CPrPoint::XElemNet::SetParam(int index, double value, int* result)
{
    return m_pOwner->m_xElem.SetParam(index, value, result);
}

HRESULT CPrPoint::XElemNet::GetNamedParam(const char* name, double* value)
{
    return m_pOwner->m_xElem.GetNamedParam(name, value);
}

HRESULT CPrPoint::XElemNet::SetNamedParam(const char* name, double value, int* result)
{
    return m_pOwner->m_xElem.SetNamedParam(name, value, result);
}

HRESULT CPrPoint::XElemNet::GetParamName(int index, BSTR* name)
{
    // The Std method writes into a plain character buffer, which is then turned into a BSTR; its
    // index check and status stay in force.
    return ElementTextToBstr([&](char* buffer) { return m_pOwner->m_xElem.GetParamName(index, buffer); }, name);
}

HRESULT CPrPoint::XElemNet::GetParamIndex(const char* name, int* index)
{
    return m_pOwner->m_xElem.GetParamIndex(name, index);
}

HRESULT CPrPoint::XElemNet::GetElemType(BSTR* name)
{
    return ElementTextToBstr([&](char* buffer) { return m_pOwner->m_xElem.GetElemType(buffer); }, name);
}

// IElementStd: the IElemStd answers, with setters that report a refusal as their status.

HRESULT CPrPoint::XElement::QueryInterface(REFIID iid, void** out)
{
    // This part settles only the element and IUnknown ids and leaves the others to the point.
    if (iid != kIidElement && iid != IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    if (!out) {
        return status::kBadArgument;
    }
    // In net mode even the Std part hands out the Net one, which agrees with what the point itself
    // answers for these ids.
    return StateBaseLib::IsNet() ? Answer(m_pOwner->m_xElementNet, out) : Answer(*this, out);
}

// IProfiles.

HRESULT CPrPoint::XProfiles::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == IProfiles::kIid) {
        return Answer(*this, out);
    }
    // The point answers for IUnknown, so asking through the profiles part gives the same identity
    // as asking the point.
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    // Other ids are refused, not forwarded; the element interfaces are reached from here by way of
    // IUnknown.
    return status::kNoInterface;
}

HRESULT CPrPoint::XProfiles::GetProfile(int index, void** out)
{
    if (!IsParamIndex(index)) {
        return status::kBadIndex;
    }
    return m_pOwner->m_profiles[index].QueryInterface(IStrip::kIid, out);
}

HRESULT CPrPoint::XProfiles::GetNamedProfile(const char* name, void** out)
{
    if (!name) {
        return status::kBadArgument;
    }
    // This flavour of GetParamIndex takes a LONG, hence the cast to int below. The starting value
    // survives an unrecognised name and so reveals it.
    LONG index = kNoParam;
    m_pOwner->m_xElement.GetParamIndex(name, &index);
    if (index == kNoParam) {
        return status::kUnknownName;
    }
    return GetProfile(static_cast<int>(index), out);
}

} // namespace svgeom
