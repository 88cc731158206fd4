#include "svgeom/foundation/legacy/og_symmetry.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sections/symmetry/mirror_symmetry.h"
#include "svgeom/sections/symmetry/symmetries.h"
#include "svgeom/sections/symmetry/translation_symmetry.h"

// Conversions of the symmetries from and into the legacy symmetries.

namespace svgeom {

Symmetry* Symmetry::Create(OG::SymmetryOg& legacy)
{
    Symmetry* symmetry = Symmetries::CreateSymmetry(legacy.GetKind());
    if (symmetry) {
        symmetry->Copy(&legacy);
    }
    return symmetry;
}

void Symmetry::Copy(OG::SymmetryOg* legacy)
{
    if (!legacy) {
        return;
    }
    m_bVisible = legacy->IsVisible();
    m_bReversing = legacy->IsReversing();
    m_bEnabled = legacy->IsEnabled();
    SetRepeat(legacy->GetRepeat());
    m_bIgnoreRepeat = legacy->GetIgnoreRepeat();
}

void Symmetry::CopyTo(OG::SymmetryOg* legacy)
{
    if (!legacy) {
        return;
    }
    legacy->SetVisible(m_bVisible);
    legacy->SetReversing(m_bReversing);
    legacy->SetEnabled(m_bEnabled);
    legacy->SetRepeat(m_nRepeat);
    legacy->SetIgnoreRepeat(m_bIgnoreRepeat);
}

void AxialSymmetry::Copy(OG::SymmetryOg* legacy)
{
    Symmetry::Copy(legacy);
    if (auto* axial = dynamic_cast<OG::AxialSymmetryOg*>(legacy)) {
        m_dAngle = axial->GetAngle();
        m_axis.Copy(axial->GetAxis());
    }
}

void AxialSymmetry::CopyTo(OG::SymmetryOg* legacy)
{
    Symmetry::CopyTo(legacy);
    if (auto* axial = dynamic_cast<OG::AxialSymmetryOg*>(legacy)) {
        axial->SetAngle(m_dAngle);
        m_axis.CopyTo(axial->GetAxis());
    }
}

OG::SymmetryOg* AxialSymmetry::CloneOG()
{
    auto* legacy = new OG::AxialSymmetryOg();
    CopyTo(legacy);
    return legacy;
}

void MirrorSymmetry::Copy(OG::SymmetryOg* legacy)
{
    Symmetry::Copy(legacy);
    if (auto* mirror = dynamic_cast<OG::MirrorSymmetryOg*>(legacy)) {
        m_plane.Copy(mirror->GetPlane());
    }
}

void MirrorSymmetry::CopyTo(OG::SymmetryOg* legacy)
{
    Symmetry::CopyTo(legacy);
    if (auto* mirror = dynamic_cast<OG::MirrorSymmetryOg*>(legacy)) {
        m_plane.CopyTo(mirror->GetPlane());
    }
}

OG::SymmetryOg* MirrorSymmetry::CloneOG()
{
    auto* legacy = new OG::MirrorSymmetryOg();
    CopyTo(legacy);
    return legacy;
}

void TranslationSymmetry::Copy(OG::SymmetryOg* legacy)
{
    Symmetry::Copy(legacy);
    if (auto* translation = dynamic_cast<OG::TranslationSymmetryOg*>(legacy)) {
        m_vTranslation.Copy(translation->GetVector());
    }
}

void TranslationSymmetry::CopyTo(OG::SymmetryOg* legacy)
{
    Symmetry::CopyTo(legacy);
    if (auto* translation = dynamic_cast<OG::TranslationSymmetryOg*>(legacy)) {
        m_vTranslation.CopyTo(translation->GetVector());
    }
}

OG::SymmetryOg* TranslationSymmetry::CloneOG()
{
    auto* legacy = new OG::TranslationSymmetryOg();
    CopyTo(legacy);
    return legacy;
}

void Symmetries::Copy(OG::Symmetries& legacy)
{
    RemoveAllEntries();
    for (int i = 0; i < legacy.GetCount(); ++i) {
        Symmetry* symmetry = Symmetry::Create(*legacy.GetAt(i));
        if (!symmetry) {
            return;
        }
        symmetry->AttachOwner(m_pOwner);
        Add(symmetry);
    }
}

void Symmetries::CopyTo(OG::Symmetries& legacy) const
{
    legacy.RemoveAll();
    for (int i = 0; i < GetSize(); ++i) {
        OG::SymmetryOg* clone = GetAt(i)->CloneOG();
        if (!clone) {
            return;
        }
        legacy.Add(clone);
    }
}

} // namespace svgeom
