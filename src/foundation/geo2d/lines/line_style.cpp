/*
 * Offers a line style through ILineStyle. QueryInterface hands out the nested m_xLineStyle, whose
 * methods reach the style through the enclosing object and check their arguments before touching
 * it. The constructor takes a reference on the owner and the destructor gives it back, so the
 * owner lasts as long as this object does.
 */
#include "svgeom/foundation/geo2d/lines/line_style.h"

#include "svgeom/foundation/platform/status.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(LineStyleOI, RefObj)

namespace {

bool IsUnit(float value)
{
    // NaN fails both comparisons and is therefore refused.
    return value >= 0.0F && value <= 1.0F;
}

} // namespace

LineStyleOI::LineStyleOI(LineStyleBase* style, IUnknown* owner) : m_pStyle(style), m_pOwner(owner)
{
    if (m_pOwner) {
        m_pOwner->AddRef();
    }
}

LineStyleOI::~LineStyleOI()
{
    if (m_pOwner) {
        m_pOwner->Release();
    }
}

HRESULT LineStyleOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ILineStyle::kIid || iid == IUnknown::kIid) {
        *out = static_cast<ILineStyle*>(&m_xLineStyle);
        // The caller receives a counted reference and has to release it.
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

HRESULT LineStyleOI::XLineStyle::GetColor(float* r, float* g, float* b)
{
    if (!r || !g || !b) {
        return status::kBadArgument;
    }
    const GLColor& color = m_pOwner->m_pStyle->GetColor();
    *r = color.R();
    *g = color.G();
    *b = color.B();
    return status::kOk;
}

HRESULT LineStyleOI::XLineStyle::SetColor(float r, float g, float b)
{
    if (!IsUnit(r) || !IsUnit(g) || !IsUnit(b)) {
        return status::kBadArgument;
    }
    // Starts from a copy of the current colour, so whatever the three components don't cover is
    // kept.
    GLColor color = m_pOwner->m_pStyle->GetColor();
    color.SetColor(r, g, b);
    m_pOwner->m_pStyle->SetColor(color);
    return status::kOk;
}

HRESULT LineStyleOI::XLineStyle::GetWidth(float* width)
{
    if (!width) {
        return status::kBadArgument;
    }
    *width = m_pOwner->m_pStyle->GetWidth();
    return status::kOk;
}

HRESULT LineStyleOI::XLineStyle::SetWidth(float width)
{
    // Written as a negation so that NaN is refused along with negative widths; zero passes.
    if (!(width >= 0.0F)) {
        return status::kBadArgument;
    }
    m_pOwner->m_pStyle->SetWidth(width);
    return status::kOk;
}

} // namespace svgeom
