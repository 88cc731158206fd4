/*
 * Lets callers reach an axial symmetry through interface parts that are members of it. A query may
 * start at the symmetry or at its IAxialSymmetry part; the part answers the interfaces it knows
 * and passes other ids to the symmetry, which asks its base class first. Whichever way is taken,
 * the reference is counted on the symmetry. The getters refuse a null result pointer before they
 * touch the owner.
 */
#include "svgeom/sections/symmetry/axial_symmetry.h"

namespace svgeom {

HRESULT AxialSymmetry::QueryInterface(REFIID iid, void** out)
{
    // Only kNoInterface lets the search go on to the interfaces added here. Success and any other
    // error from the base are returned unchanged.
    const HRESULT base = Symmetry::QueryInterface(iid, out);
    if (base != status::kNoInterface) {
        return base;
    }
    if (iid == IAxialSymmetry::kIid) {
        *out = static_cast<IAxialSymmetry*>(&m_xAxialSymmetry);
    } else if (iid == ILocation::kIid) {
        *out = static_cast<ILocation*>(&m_xLocation);
    } else if (iid == IAxis::kIid) {
        *out = static_cast<IAxis*>(&m_xAxis);
    } else {
        return status::kNoInterface;
    }
    AddRef();
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IAxialSymmetry::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IAxialSymmetry*>(this);
    } else if (iid == IAxis::kIid) {
        *out = static_cast<IAxis*>(&m_pOwner->m_xAxis);
    } else if (iid == ILocation::kIid) {
        *out = static_cast<ILocation*>(&m_pOwner->m_xLocation);
    } else {
        // Returns without reaching the AddRef below, because the owner's query counts the
        // reference itself and a second one would never be released.
        return m_pOwner->QueryInterface(iid, out);
    }
    m_pOwner->AddRef();
    return status::kOk;
}

// The buffer comes without a length, so the caller must provide room for the whole type name.
HRESULT AxialSymmetry::XAxialSymmetry::GetType(char* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    m_pOwner->GetType(name);
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::IsEnabled(VARIANT_BOOL* enabled)
{
    if (!enabled) {
        return status::kBadArgument;
    }
    *enabled = ToVariantBool(m_pOwner->m_bEnabled);
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::Enable(VARIANT_BOOL enable)
{
    // VARIANT_BOOL stores true as -1, so the test is against 0 and not against 1; any non-zero
    // value counts as true.
    m_pOwner->m_bEnabled = enable != 0;
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::GetRepeat(LONG* repeat)
{
    if (!repeat) {
        return status::kBadArgument;
    }
    *repeat = m_pOwner->m_nRepeat;
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::SetRepeat(LONG repeat)
{
    // Tested here because the owner's SetRepeat returns false both for a negative count and for an
    // unchanged one. Its result is dropped below, so setting the current count again is a success.
    if (repeat < 0) {
        return status::kBadArgument;
    }
    m_pOwner->SetRepeat(repeat);
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::IsVisible(VARIANT_BOOL* visible)
{
    if (!visible) {
        return status::kBadArgument;
    }
    *visible = ToVariantBool(m_pOwner->m_bVisible);
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::SetVisible(VARIANT_BOOL visible)
{
    m_pOwner->m_bVisible = visible != 0;
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::SetIncludeChildren(VARIANT_BOOL include)
{
    m_pOwner->m_bIncludeChildren = include != 0;
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::GetIncludeChildren(VARIANT_BOOL* include)
{
    if (!include) {
        return status::kBadArgument;
    }
    *include = ToVariantBool(m_pOwner->m_bIncludeChildren);
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::GetAngle(double* angle)
{
    if (!angle) {
        return status::kBadArgument;
    }
    *angle = m_pOwner->m_dAngle;
    return status::kOk;
}

HRESULT AxialSymmetry::XAxialSymmetry::SetAngle(double angle)
{
    m_pOwner->m_dAngle = angle;
    return status::kOk;
}

} // namespace svgeom
