/*
 * Handles a section's colours, clip planes, geometry resolution and main symmetry. Colour and
 * transparency go to the colour set or to the material. SetResolution only stores the number;
 * UpdateGeomResolution turns it into simplex and detail sizes from the section's dimensions, and
 * SetResolutionEx joins the two steps. Both symmetry queries look only at the first entry of the
 * symmetry list.
 */
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sections/symmetry/mirror_symmetry.h"

#include <algorithm>

namespace svgeom {

void Section::SetColor(float r, float g, float b, float a)
{
    m_colors.SetColor(r, g, b, GLColorSet::eColorOwn);
    m_colors.SetAlpha(a);
}

void Section::SetColor(const GLColor& color)
{
    m_colors.SetColor(color, GLColorSet::eColorOwn);
}

bool Section::SetResolution(int resolution)
{
    // A resolution below one simplex per dimension is refused.
    if (resolution == m_nResolution || resolution < kMinResolution) {
        return false;
    }
    m_nResolution = resolution;
    nglSiplexPerDim = resolution;
    m_bModifiedPersist = true;
    return true;
}

bool Section::SetResolutionEx(int resolution, bool update)
{
    const bool changed = SetResolution(resolution);
    // The sizes are worked out again on request even if the resolution was refused or unchanged;
    // the result tells only about the resolution.
    if (update) {
        UpdateGeomResolution();
    }
    return changed;
}

int Section::GetEnabledClipPlaneCount() const
{
    int count = 0;
    for (const ClipPlane& plane : m_clipPlanes) {
        count += plane.IsEnabled() ? 1 : 0;
    }
    return count;
}

// Each plane's id becomes its index in the array, the form that ClipPlane::GetSlot reads back.
// Activation for an export overwrites the id.
void Section::UpdateClipPlaneArray()
{
    for (int i = 0; i < kClipPlaneCount; ++i) {
        m_clipPlanes[i].SetID(static_cast<UINT>(i));
    }
}

void Section::SetClipPlane(int index, const ClipPlane& plane)
{
    // An index outside the six slots is ignored.
    if (index >= 0 && index < kClipPlaneCount) {
        m_clipPlanes[index].Val().Copy(plane);
    }
}

void Section::SetMaterialColor(float r, float g, float b, float a)
{
    if (!m_pMaterial) {
        return;
    }
    m_pMaterial->Set(MaterialBase::eAmbient, r, g, b, a);
    m_pMaterial->Set(MaterialBase::eDiffuse, r, g, b, a);
    SetModifiedEx();
}

void Section::SetTransparent(bool transparent)
{
    m_colors.SetTransparent(transparent);
    m_bTransparent = transparent;
    // Each child repeats this call for its own children, so the setting reaches the whole subtree.
    ForEachChild([transparent](Section* child) { child->SetTransparent(transparent); });
}

void Section::UpdateGeomResolution()
{
    static constexpr double kNoExtent = 1e-10;
    static constexpr double kFlatSimplexSize = 0.5;
    static constexpr double kDetailRatio = 0.25 * 0.1;
    Box box;
    GetDimensions(box);
    if (!box.IsValid(false)) {
        return;
    }
    box.Inflate();
    const double extent = std::max(box.GetMaxDimension(), GetEnlargedExtent());
    // With so small an extent, m_dMaxSimplexSize and m_dDetailSize keep the values they had.
    if (extent < kNoExtent) {
        oglMaxSimplexSize = kFlatSimplexSize;
        return;
    }
    // An extent of 100 at resolution 50 gives a simplex size of 2 and a detail size of 0.025 * 100
    // = 2.5.
    m_dMaxSimplexSize = extent / m_nResolution;
    m_dDetailSize = kDetailRatio * extent;
    if (IsSelected()) {
        UpdateGlobalState(true);
    }
}

// The output pointer is written only when a main symmetry is found, so a caller that reads it
// regardless must set it beforehand.
ESymmType Section::GetMainSymm(Symmetry** symmetry)
{
    Symmetry* first = m_symmetries.GetSize() > 0 ? m_symmetries.GetAt(0) : nullptr;
    if (!first || !first->IsEnabled()) {
        return static_cast<ESymmType>(0);
    }
    bool main = false;
    if (first->GetType() == eSymmAxial) {
        main = static_cast<AxialSymmetry*>(first)->IsFull();
    } else if (first->GetType() == eSymmMirror) {
        main = static_cast<MirrorSymmetry*>(first)->IsMain();
    }
    if (!main) {
        return static_cast<ESymmType>(0);
    }
    if (symmetry) {
        *symmetry = first;
    }
    return first->GetType();
}

// Asks for more than GetMainSymm does, as the name must match too; -1 means that the first
// symmetry does not qualify.
int Section::GetMainAxiSymmRepeat()
{
    static constexpr char kAxialName[] = "Axial symmetry";
    Symmetry* first = m_symmetries.GetSize() > 0 ? m_symmetries.GetAt(0) : nullptr;
    if (!first || CString(first->GetName()) != kAxialName || !first->IsEnabled() || first->GetType() != eSymmAxial ||
        !static_cast<AxialSymmetry*>(first)->IsFull()) {
        return -1;
    }
    return first->GetRepeat();
}

} // namespace svgeom
