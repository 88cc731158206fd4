#include "svgeom/sections/section.h"

namespace svgeom {

// Interface parts whose methods are still to be written; each answers that it is not implemented.

HRESULT Section::XEntity_OG::GetEntityType(BSTR*)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::GetName(BSTR*)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::SetName(const char*)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::GetChildCount(int*)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::GetChild(int, void**)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::AddNewItem(EObjectType, void**)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::FindChild(IUnknown*, short, int*)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::IsVisible(short*)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::SetVisible(short)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::Show(short, short, short)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::IsFrameVisible(short*)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::SetFrameFlag(short)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::SetColor(float, float, float)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::Detach()
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::RemoveAll()
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

HRESULT Section::XEntity_OG::RemoveChild(IUnknown*)
{
    // TODO(Section): the legacy entity interface.
    return status::kNotImplemented;
}

} // namespace svgeom
