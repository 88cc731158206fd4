/*
 * Builds a label from a legacy entity and writes one back. The label data sit in the entity's
 * geometry, and geometry of another type leaves only the base part converted. Reading also takes
 * border, flags and orientation, while writing covers text, font name, size and font colour.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_label.h"
#include "svgeom/model/items/label3d.h"

// Conversions of a label from and into the legacy object model.

namespace svgeom {

Label3D::Label3D(OG::Entity& legacy) : SceneItemLoc(legacy)
{
    // The defaults come before the type test, so the early return still leaves every field set.
    Construct();
    const auto* label = dynamic_cast<const OG::Label3DOg*>(legacy.GetGeometry());
    if (!label) {
        return;
    }
    // A point size below 1 leaves the final font size to `Init`, which then uses the model-unit
    // size read next.
    m_nFontSize = label->GetPointSize();
    m_fGeomSize = label->GetFontSize();
    m_strFontName = label->GetFontName();
    m_strLabelText = label->GetText();
    const OG::Color& font = label->GetFontColor();
    m_colorFont = GLColor(font.r, font.g, font.b, font.a);
    m_adRect = {};
    const OG::Color& border = label->GetRectColor();
    m_styleBorder = LineStyleBase(GLColor(border.r, border.g, border.b, border.a), label->GetRectWidth());
    m_bShowBorder = label->IsShowBorder();
    m_bShowPointer = label->IsShowPointer();
    m_bShowText = label->IsShowText();
    m_bChanged = true;
    m_fOrientation = label->GetOrientation();
}

// The new entity belongs to the caller, filled as far as `CopyTo` goes.
OG::Entity* Label3D::CloneOG()
{
    auto* legacy = new OG::Entity(OG::kLabelType);
    CopyTo(legacy);
    return legacy;
}

void Label3D::CopyTo(OG::Entity* legacy) const
{
    if (!legacy) {
        return;
    }
    SceneItemLoc::CopyTo(legacy);
    if (auto* label = dynamic_cast<OG::Label3DOg*>(legacy->GetGeometry())) {
        label->SetText(m_strLabelText);
        label->SetFontName(m_strFontName);
        label->SetFontSize(static_cast<float>(m_nFontSize));
        label->SetFontColor(OG::Color{m_colorFont.R(), m_colorFont.G(), m_colorFont.B(), m_colorFont.A()});
    }
}

} // namespace svgeom
