// The interface parts of a profile line: element parameters in their four flavours and the
// profiles, over the parameter hooks that an arc overrides.

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/profile/range_param_interface.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/sections/appearance/texture_base.h"

#include <cstring>

namespace svgeom {

namespace {

constexpr const char* kElemTypeNameLine = "2DLine";
constexpr const char* kElemTypeNameArc = "2DArc";

/// Hands out `part` with one reference for the caller.
template <typename Part>
HRESULT Answer(Part& part, void** out)
{
    part.AddRef();
    *out = static_cast<IUnknown*>(&part);
    return status::kOk;
}

/// Copies `text` with its terminating zero into a caller's buffer of the element text size.
void CopyText(const char* text, char* buffer)
{
    // strncpy leaves no terminating zero when the text fills the space, hence the explicit one
    // below. It also pads short texts with zeros, so the caller's buffer must really have the full
    // size.
    std::strncpy(buffer, text, kElementTextBufferSize - 1);
    buffer[kElementTextBufferSize - 1] = '\0';
}

} // namespace

HRESULT CPrLine::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    // The library mode picks between two flavours of the same interface, so the same identifier
    // can lead to different parts.
    const bool net = StateBaseLib::IsNet();
    if (iid == IUnknown::kIid || iid == kIidElement) {
        return net ? Answer(m_xElementNet, out) : Answer(m_xElement, out);
    }
    if (iid == kIidElem) {
        return net ? Answer(m_xElemNet, out) : Answer(m_xElem, out);
    }
    if (iid == IProfiles::kIid) {
        return Answer(m_xProfiles, out);
    }
    // This hands out the bare object pointer without adding a reference; the caller must not
    // release it.
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    // Lines without a range part fall through to the checks below. The reference is taken on the
    // line itself, which the part belongs to.
    if (void* range = GetRangePart(); range && iid == IRangeParam::kIid) {
        AddRef();
        *out = range;
        return status::kOk;
    }
    // Merely asking for this interface creates a texture on a line that has none.
    if (iid == kIidTexture && GetTexture(true)) {
        return m_pTexture->QueryInterface(iid, out);
    }
    return status::kNoInterface;
}

const char* CPrLine::GetElemTypeName() const
{
    return GetPatchType() == eLineElemArc ? kElemTypeNameArc : kElemTypeNameLine;
}

const char* CPrLine::GetParamName(int /*index*/) const
{
    return nullptr;
}

HRESULT CPrLine::GetParamValue(int /*index*/, double* /*value*/) const
{
    // The base line accepts no parameter index; an arc overrides this hook and the next ones.
    return status::kBadIndex;
}

HRESULT CPrLine::SetParamValue(int /*index*/, double /*value*/, int* /*result*/)
{
    return status::kBadIndex;
}

HRESULT CPrLine::GetProfileInterface(int /*index*/, void** out)
{
    *out = nullptr;
    return status::kParamNotFound;
}

// IElemStd.

HRESULT CPrLine::XElem::GetParamCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetParamCount();
    return status::kOk;
}

HRESULT CPrLine::XElem::GetParam(int index, double* value)
{
    // Index and pointer are both checked here because the hooks rely on it: the arc's
    // GetParamValue writes through the pointer untested.
    if (index < 0 || index >= m_pOwner->GetParamCount()) {
        return status::kBadIndex;
    }
    if (!value) {
        return status::kBadArgument;
    }
    return m_pOwner->GetParamValue(index, value);
}

HRESULT CPrLine::XElem::SetParam(int index, double value, int* result)
{
    int local = eModsRejected;
    // The result is optional for the caller but not for the hooks, which write through it, so a
    // local takes its place. Starting from eModsRejected gives a bad index a defined answer too.
    int* answer = result ? result : &local;
    *answer = eModsRejected;
    if (index < 0 || index >= m_pOwner->GetParamCount()) {
        return status::kBadIndex;
    }
    return m_pOwner->SetParamValue(index, value, answer);
}

HRESULT CPrLine::XElem::GetNamedParam(const char* name, double* value)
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

HRESULT CPrLine::XElem::SetNamedParam(const char* name, double value, int* result)
{
    if (!name) {
        return status::kBadArgument;
    }
    // Set before the lookup, because an unknown name returns without reaching SetParam.
    if (result) {
        *result = eModsRejected;
    }
    int index = 0;
    if (GetParamIndex(name, &index) != status::kOk) {
        return status::kBadArgument;
    }
    return SetParam(index, value, result);
}

HRESULT CPrLine::XElem::GetParamName(int index, char* buffer)
{
    // An element without parameters answers kParamNotFound whatever the index or buffer; a null
    // name from the hook is what marks an index as bad.
    if (m_pOwner->GetParamCount() == 0) {
        return status::kParamNotFound;
    }
    const char* name = m_pOwner->GetParamName(index);
    if (!name) {
        return status::kBadIndex;
    }
    if (!buffer) {
        return status::kBadArgument;
    }
    CopyText(name, buffer);
    return status::kOk;
}

HRESULT CPrLine::XElem::GetParamIndex(const char* name, int* index)
{
    const int count = m_pOwner->GetParamCount();
    if (count == 0) {
        return status::kParamNotFound;
    }
    if (!name || !index) {
        return status::kBadArgument;
    }
    for (int i = 0; i < count; ++i) {
        // The comparison is case-sensitive. An override of GetParamName must return a name for
        // every index below the count, since strcmp cannot take null.
        if (std::strcmp(name, m_pOwner->GetParamName(i)) == 0) {
            *index = i;
            return status::kOk;
        }
    }
    return status::kBadArgument;
}

HRESULT CPrLine::XElem::GetElemType(char* buffer)
{
    if (!buffer) {
        return status::kBadArgument;
    }
    CopyText(m_pOwner->GetElemTypeName(), buffer);
    return status::kOk;
}

// IProfiles.

HRESULT CPrLine::XProfiles::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == IProfiles::kIid) {
        return Answer(*this, out);
    }
    // The owner answers for identity, as it does for the arc's range part.
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    return status::kNoInterface;
}

HRESULT CPrLine::XProfiles::GetProfile(int index, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The index goes on unchecked: a plain line answers kParamNotFound with a null pointer for any
    // index, while an arc hands out its curvature.
    return m_pOwner->GetProfileInterface(index, out);
}

HRESULT CPrLine::XProfiles::GetNamedProfile(const char* name, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    LONG index = 0;
    // Names are resolved by the element part, whose index is a LONG, so profiles and parameters
    // share one set of names and indices.
    if (m_pOwner->m_xElement.GetParamIndex(name, &index) != status::kOk) {
        return status::kUnknownName;
    }
    return GetProfile(static_cast<int>(index), out);
}

} // namespace svgeom
