// The label's `IText`, `ITWFont` and `ILabel3D_SV` parts. Each answers its own interface and
// `IUnknown` and passes every other id to the label.

#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/model/items/label3d.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace svgeom {

namespace {

/// `ITWFont` sizes are points; the label keeps tenths.
constexpr int kTenthsPerPoint = 10;

// Both bounds are allowed, and NaN fails the comparisons, so it is refused too.
bool IsUnit(float value)
{
    return value >= 0.0F && value <= 1.0F;
}

/// A part's own interface or `IUnknown` with a reference added, else the label's answer.
template <typename I, typename Part>
HRESULT QueryPart(Part* part, Label3D* label, REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == I::kIid || iid == IUnknown::kIid) {
        *out = static_cast<I*>(part);
        part->AddRef();
        return status::kOk;
    }
    // Passing other ids to the label lets a caller go from one part to another, for instance from
    // the text to the font.
    return label->QueryInterface(iid, out);
}

// A null output is accepted: nothing is written and the call still succeeds, which holds for the
// three flag getters built on it.
HRESULT WriteFlag(short* out, bool on)
{
    if (out) {
        *out = on ? kVariantTrue : kVariantFalse;
    }
    return status::kOk;
}

} // namespace

// ---- IText ------------------------------------------------------------------------------------------

HRESULT Label3D::XText::QueryInterface(REFIID iid, void** out)
{
    return QueryPart<IText>(this, m_pOwner, iid, out);
}

HRESULT Label3D::XText::SetText(const char* text)
{
    if (!text) {
        return status::kBadArgument;
    }
    // Going through the label's setter raises `m_bChanged` only when the text differs.
    m_pOwner->SetText(text);
    return status::kOk;
}

HRESULT Label3D::XText::GetText(BSTR* text)
{
    // A null output is an error here, whereas the getters of `ILabel3D_SV` accept it.
    return text ? TWString::CStringToBSTR(m_pOwner->m_strLabelText, text) : status::kBadArgument;
}

// ---- ITWFont ----------------------------------------------------------------------------------------

HRESULT Label3D::XTWFont::QueryInterface(REFIID iid, void** out)
{
    return QueryPart<ITWFont>(this, m_pOwner, iid, out);
}

// Converts points to tenths, so 12 is stored as 120. The product is formed in 64 bits because
// 300,000,000 points would give 3,000,000,000, beyond 32 bits; the clamp then stores
// 2,147,483,647.
HRESULT Label3D::XTWFont::SetSize(int points)
{
    // A size past the range of tenths stays at its end rather than overflow.
    const std::int64_t tenths = static_cast<std::int64_t>(points) * kTenthsPerPoint;
    m_pOwner->SetFontSize(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        tenths, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    return status::kOk;
}

// Integer division drops the fraction: 85 tenths read back as 8 points. A label whose size in
// model units still awaits conversion reads as 0.
HRESULT Label3D::XTWFont::GetSize(int* points)
{
    if (!points) {
        return status::kBadArgument;
    }
    *points = m_pOwner->m_nFontSize / kTenthsPerPoint;
    return status::kOk;
}

// Writes the field directly and raises `m_bChanged` even when the name stays the same, unlike the
// label's own setter.
HRESULT Label3D::XTWFont::SetFaceName(const char* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    m_pOwner->m_strFontName = name;
    m_pOwner->m_bChanged = true;
    return status::kOk;
}

HRESULT Label3D::XTWFont::GetFaceName(BSTR* name)
{
    return name ? TWString::CStringToBSTR(m_pOwner->m_strFontName, name) : status::kBadArgument;
}

HRESULT Label3D::XTWFont::GetColor(float* r, float* g, float* b)
{
    // All three outputs are required and checked together, so a missing one leaves the other two
    // unwritten. The alpha value has no output here.
    if (!r || !g || !b) {
        return status::kBadArgument;
    }
    const GLColor& color = m_pOwner->m_colorFont;
    *r = color.R();
    *g = color.G();
    *b = color.B();
    return status::kOk;
}

HRESULT Label3D::XTWFont::SetColor(float r, float g, float b)
{
    // All components are checked before any is stored, so a refused call leaves the old colour
    // whole. For example, (0.5, 1.2, 0) changes nothing.
    if (!IsUnit(r) || !IsUnit(g) || !IsUnit(b)) {
        return status::kBadArgument;
    }
    m_pOwner->m_colorFont.SetColor(r, g, b);
    return status::kOk;
}

HRESULT Label3D::XTWFont::Reserved1()
{
    return status::kNotImplemented;
}

HRESULT Label3D::XTWFont::Reserved2()
{
    return status::kNotImplemented;
}

// ---- ILabel3D_SV ------------------------------------------------------------------------------------

HRESULT Label3D::XLabel3D_SV::QueryInterface(REFIID iid, void** out)
{
    return QueryPart<ILabel3D_SV>(this, m_pOwner, iid, out);
}

HRESULT Label3D::XLabel3D_SV::GetText(IText** text)
{
    // The label's query supplies the pointer together with its reference. A null output skips the
    // query and counts as success, as it does in `GetFont` and `GetBorderStyle`.
    return text ? m_pOwner->QueryInterface(IText::kIid, reinterpret_cast<void**>(text)) : status::kOk;
}

HRESULT Label3D::XLabel3D_SV::GetFont(ITWFont** font)
{
    return font ? m_pOwner->QueryInterface(ITWFont::kIid, reinterpret_cast<void**>(font)) : status::kOk;
}

HRESULT Label3D::XLabel3D_SV::ShowBorder(short on)
{
    // Any nonzero value means on. The call goes through `SetBool` because that also reports a
    // content change for the border.
    m_pOwner->SetBool(eBorder, on != 0);
    return status::kOk;
}

HRESULT Label3D::XLabel3D_SV::GetShowBorder(short* on)
{
    return WriteFlag(on, m_pOwner->m_bShowBorder);
}

HRESULT Label3D::XLabel3D_SV::ShowPointer(short on)
{
    // The field is set directly; for the pointer `SetBool` does nothing beyond this assignment,
    // and the same holds for the text flag below.
    m_pOwner->m_bShowPointer = on != 0;
    return status::kOk;
}

HRESULT Label3D::XLabel3D_SV::GetShowPointer(short* on)
{
    return WriteFlag(on, m_pOwner->m_bShowPointer);
}

HRESULT Label3D::XLabel3D_SV::ShowText(short on)
{
    m_pOwner->m_bShowText = on != 0;
    return status::kOk;
}

HRESULT Label3D::XLabel3D_SV::GetShowText(short* on)
{
    return WriteFlag(on, m_pOwner->m_bShowText);
}

HRESULT Label3D::XLabel3D_SV::GetBorderStyle(IUnknown** style)
{
    // The pointer is typed as `IUnknown` but is asked for as `ILineStyle`. When the label answers
    // this itself, each call makes a new wrapper around the same border style, so two calls give
    // different objects that share one style.
    return style ? m_pOwner->QueryInterface(ILineStyle::kIid, reinterpret_cast<void**>(style)) : status::kOk;
}

HRESULT Label3D::XLabel3D_SV::GetOrientation(float* orientation)
{
    // As with the flags, a null output is ignored and the call succeeds.
    if (orientation) {
        *orientation = m_pOwner->m_fOrientation;
    }
    return status::kOk;
}

HRESULT Label3D::XLabel3D_SV::SetOrientation(float orientation)
{
    // Unlike `GetOrientation`, which reads the field, the change goes through the label's setter.
    m_pOwner->SetOrientation(orientation);
    return status::kOk;
}

} // namespace svgeom
