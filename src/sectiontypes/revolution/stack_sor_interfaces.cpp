// The interface parts of a revolved profile element: its one parameter, the curvature of an arc,
// and its texture. The other flavours of the parameter interfaces answer through `XElem`.

#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

#include <cmath>
#include <cstring>

namespace svgeom {

namespace {

/// Hands out `part` with one reference for the caller.
template <typename Part>
HRESULT Answer(Part& part, void** out)
{
    part.AddRef();
    *out = static_cast<IUnknown*>(&part);
    return status::kOk;
}

} // namespace

// The unknown and the element interface are answered by the same part, and IsNet chooses between
// the two sets of parts. Out is cleared before the lookup, so a refused query leaves null there
// and not a stale pointer.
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
        return QueryTexture(iid, out);
    }
    return status::kNoInterface;
}

HRESULT StackSOR::QueryTexture(REFIID iid, void** out)
{
    // This is noted before GetTexture, which fills the member and would hide whether the texture
    // is new.
    const bool had = m_pTexture != nullptr;
    TextureBase* texture = GetTexture(/*create=*/true);
    if (!texture) {
        // Without a graphics module there is no texture to hand out.
        return status::kNoInterface;
    }
    const HRESULT result = texture->QueryInterface(iid, out);
    if (result != status::kOk && !had) {
        // A texture made only for a query that it does not answer goes again.
        ReleaseTexture();
    }
    return result;
}

// IElemStd.

HRESULT StackSOR::XElem::GetParamCount(int* count)
{
    // A missing line is reported ahead of a null argument; SetParam turns that order round because
    // it writes its result first.
    if (!m_pOwner->m_pLine) {
        return kStatusNoObject;
    }
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetArc() ? kArcParamCount : 0;
    return status::kOk;
}

// A straight line has no parameter at all, so every index gives kParamNotFound; on an arc, 0 is
// the one valid index.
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

// Status and result say different things: a curvature that the arc refuses still returns kOk, with
// eModsRejected in result. That value is written up front so that the later early returns carry it
// too. A value within kCurvatureTolerance of the present one gives eModsNone and leaves the arc
// untouched.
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
    if (std::abs(value - arc->GetCurv()) < kCurvatureTolerance) {
        *result = eModsNone;
    } else if (arc->SetCurv(value, /*check=*/true)) {
        *result = eModsChanged;
    }
    return status::kOk;
}

HRESULT StackSOR::XElem::GetNamedParam(const char* name, double* value)
{
    if (!name) {
        return status::kBadArgument;
    }
    int index = 0;
    // The lookup knows the name without looking at the line, so asking a straight line for its
    // curvature passes here and is refused by GetParam with kParamNotFound.
    if (GetParamIndex(name, &index) != status::kOk) {
        return status::kUnknownName;
    }
    return GetParam(index, value);
}

HRESULT StackSOR::XElem::SetNamedParam(const char* name, double value, int* result)
{
    if (!name) {
        return status::kBadArgument;
    }
    int index = 0;
    // The lookup answers kBadArgument for a foreign name; with null ruled out above, that can be
    // turned into kUnknownName.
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
    return CopyElementText(kParamCurvature, buffer);
}

// The match is exact, including case, and a null argument and a foreign name share one status.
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
    // Whatever is not an arc is reported as a line.
    return CopyElementText(m_pOwner->GetArc() ? kElemTypeArc : kElemTypeLine, buffer);
}

} // namespace svgeom
