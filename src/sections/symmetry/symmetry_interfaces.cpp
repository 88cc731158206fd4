#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/sections/symmetry/symmetry.h"

namespace svgeom {

HRESULT Symmetry::XSymmetry::GetType(char* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    m_pOwner->GetType(name);
    return status::kOk;
}

HRESULT Symmetry::XSymmetry::IsEnabled(VARIANT_BOOL* enabled)
{
    if (!enabled) {
        return status::kBadArgument;
    }
    *enabled = ToVariantBool(m_pOwner->m_bEnabled);
    return status::kOk;
}

HRESULT Symmetry::XSymmetry::Enable(VARIANT_BOOL enable)
{
    const bool value = enable != 0;
    if (value != m_pOwner->m_bEnabled) {
        m_pOwner->NotifyEdit(kLevelStructure);
    }
    m_pOwner->m_bEnabled = value;
    return status::kOk;
}

HRESULT Symmetry::XSymmetry::GetRepeat(LONG* repeat)
{
    if (!repeat) {
        return status::kBadArgument;
    }
    *repeat = m_pOwner->m_nRepeat;
    return status::kOk;
}

HRESULT Symmetry::XSymmetry::SetRepeat(LONG repeat)
{
    if (repeat < 0) {
        return status::kBadArgument;
    }
    if (repeat != m_pOwner->m_nRepeat) {
        m_pOwner->NotifyEdit(kLevelStructure);
    }
    m_pOwner->SetRepeat(repeat);
    return status::kOk;
}

HRESULT Symmetry::XSymmetry::IsVisible(VARIANT_BOOL* visible)
{
    if (!visible) {
        return status::kBadArgument;
    }
    *visible = ToVariantBool(m_pOwner->m_bVisible);
    return status::kOk;
}

HRESULT Symmetry::XSymmetry::SetVisible(VARIANT_BOOL visible)
{
    const bool value = visible != 0;
    if (value != m_pOwner->m_bVisible) {
        m_pOwner->NotifyOwner(m_pOwner->m_bVisible ? kLevelPresentation : kLevelStructure);
    }
    m_pOwner->m_bVisible = value;
    return status::kOk;
}

HRESULT Symmetry::XSymmetry::SetIncludeChildren(VARIANT_BOOL include)
{
    const bool value = include != 0;
    if (value != m_pOwner->m_bIncludeChildren) {
        m_pOwner->NotifyEdit(kLevelContent);
    }
    m_pOwner->m_bIncludeChildren = value;
    return status::kOk;
}

HRESULT Symmetry::XSymmetry::GetIncludeChildren(VARIANT_BOOL* include)
{
    if (!include) {
        return status::kBadArgument;
    }
    *include = ToVariantBool(m_pOwner->m_bIncludeChildren);
    return status::kOk;
}

ISymmetryStd* Symmetry::XSymmetryNet::Std()
{
    return &m_pOwner->m_xSymmetry;
}

HRESULT Symmetry::XSymmetryNet::GetType(BSTR* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    char kind[kTypeNameSize] = {};
    m_pOwner->GetType(kind);
    *name = BstrFromUtf8(kind);
    return status::kOk;
}

HRESULT Symmetry::XSymmetryNet::IsEnabled(VARIANT_BOOL* enabled)
{
    return Std()->IsEnabled(enabled);
}

HRESULT Symmetry::XSymmetryNet::Enable(VARIANT_BOOL enable)
{
    return Std()->Enable(enable);
}

HRESULT Symmetry::XSymmetryNet::GetRepeat(LONG* repeat)
{
    return Std()->GetRepeat(repeat);
}

HRESULT Symmetry::XSymmetryNet::SetRepeat(LONG repeat)
{
    return Std()->SetRepeat(repeat);
}

HRESULT Symmetry::XSymmetryNet::IsVisible(VARIANT_BOOL* visible)
{
    return Std()->IsVisible(visible);
}

HRESULT Symmetry::XSymmetryNet::SetVisible(VARIANT_BOOL visible)
{
    return Std()->SetVisible(visible);
}

HRESULT Symmetry::XSymmetryNet::SetIncludeChildren(VARIANT_BOOL include)
{
    return Std()->SetIncludeChildren(include);
}

HRESULT Symmetry::XSymmetryNet::GetIncludeChildren(VARIANT_BOOL* include)
{
    return Std()->GetIncludeChildren(include);
}

} // namespace svgeom
