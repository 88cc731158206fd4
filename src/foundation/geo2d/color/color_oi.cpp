#include "svgeom/foundation/geo2d/color/color_oi.h"

#include "svgeom/foundation/geo2d/color/gl_color.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(ColorOI, RefObj)

namespace {

bool IsUnitComponent(float value)
{
    return value >= 0.0F && value <= 1.0F;
}

} // namespace

ColorOI::ColorOI(GLColor* color, INotifySV* sink) : m_pColor(color), m_pSink(sink)
{
    if (m_pSink) {
        m_pSink->AddRef();
    }
}

ColorOI::~ColorOI()
{
    if (m_pSink) {
        m_pSink->Release();
    }
}

HRESULT ColorOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IColorSV::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IColorSV*>(&m_xColor);
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

HRESULT ColorOI::XColor::GetColor(float* r, float* g, float* b, float* a)
{
    if (!r || !g || !b || !a) {
        return status::kBadArgument;
    }
    const GLColor& color = *m_pOwner->m_pColor;
    *r = color.R();
    *g = color.G();
    *b = color.B();
    *a = color.A();
    return status::kOk;
}

HRESULT ColorOI::XColor::SetColor(float r, float g, float b, float a)
{
    if (!IsUnitComponent(r) || !IsUnitComponent(g) || !IsUnitComponent(b) || !IsUnitComponent(a)) {
        return status::kBadArgument;
    }
    *m_pOwner->m_pColor = GLColor(r, g, b, a);
    if (m_pOwner->m_pSink) {
        MessageSv message;
        message.m_pSender = this;
        m_pOwner->m_pSink->OnNotify(&message);
    }
    return status::kOk;
}

} // namespace svgeom
