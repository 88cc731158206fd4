#include "svgeom/sections/section.h"

namespace svgeom {

// Interface parts whose methods are still to be written; each answers that it is not implemented.

HRESULT Section::XMaterial::GetColor(int, float*, float*, float*)
{
    // TODO(Section): the material interface.
    return status::kNotImplemented;
}

HRESULT Section::XMaterial::SetColor(int, float, float, float)
{
    // TODO(Section): the material interface.
    return status::kNotImplemented;
}

HRESULT Section::XMaterial::GetAlpha(int, float*)
{
    // TODO(Section): the material interface.
    return status::kNotImplemented;
}

HRESULT Section::XMaterial::SetAlpha(int, float)
{
    // TODO(Section): the material interface.
    return status::kNotImplemented;
}

HRESULT Section::XMaterial::GetShininess(float*)
{
    // TODO(Section): the material interface.
    return status::kNotImplemented;
}

HRESULT Section::XMaterial::SetShininess(float)
{
    // TODO(Section): the material interface.
    return status::kNotImplemented;
}

HRESULT Section::XClipArray::IsEnabled(int, VARIANT_BOOL*)
{
    // TODO(Section): the clip-plane array interface.
    return status::kNotImplemented;
}

HRESULT Section::XClipArray::Enable(int, VARIANT_BOOL)
{
    // TODO(Section): the clip-plane array interface.
    return status::kNotImplemented;
}

HRESULT Section::XClipArray::GetClipPlane(int, IClipPlane**)
{
    // TODO(Section): the clip-plane array interface.
    return status::kNotImplemented;
}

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

HRESULT Section::XMetrics::Distance(IUnknown*, LONG, LONG*, double*)
{
    // TODO(Section): the metrics interfaces.
    return status::kNotImplemented;
}

HRESULT Section::XMetrics::GetDimensions(double*, double*)
{
    // TODO(Section): the metrics interfaces.
    return status::kNotImplemented;
}

HRESULT Section::XMetrics::GetPointLocation(double*, LONG*)
{
    // TODO(Section): the metrics interfaces.
    return status::kNotImplemented;
}

HRESULT Section::XMetrics::IsClose(IUnknown*, double, LONG, VARIANT_BOOL*)
{
    // TODO(Section): the metrics interfaces.
    return status::kNotImplemented;
}

HRESULT Section::XMetrics2::GetLocalDimensions(SVBox*, SVBox*)
{
    // TODO(Section): the metrics interfaces.
    return status::kNotImplemented;
}

HRESULT Section::XMetrics2::Distance(IUnknown*, double*, double*, double*)
{
    // TODO(Section): the metrics interfaces.
    return status::kNotImplemented;
}

HRESULT Section::XMetrics2::DistanceToPoint(double*, double*, double*)
{
    // TODO(Section): the metrics interfaces.
    return status::kNotImplemented;
}

} // namespace svgeom
