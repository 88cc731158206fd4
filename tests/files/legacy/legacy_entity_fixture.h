/*
 * Builds legacy entities as input for conversion tests. MakeLegacyTree puts a shifted frame,
 * symmetries and appearance on one root and hangs plain children below it, while MakeLegacyTorus
 * makes a single surface of revolution. Most values differ from one another, so a field that is
 * lost or swapped in conversion shows up in a comparison.
 */
#pragma once
// A legacy entity tree with every part the section framework converts.
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_revolution.h"

#include <memory>
#include <string>

namespace svgeom::test {

// Index of the one clip plane that AddAppearance fills in; a test reads the same index back.
inline constexpr int kMirroredPlane = 2;

inline OG::Frame ShiftedFrame()
{
    // The first two axes are x and y turned by 90 degrees about z: (1, 0, 0) becomes (0, 1, 0) and
    // (0, 1, 0) becomes (-1, 0, 0). The third axis keeps its default.
    OG::Frame frame;
    frame.origin = OG::Vector{{1.0, 2.0, 3.0}};
    frame.axis[0] = OG::Vector{{0.0, 1.0, 0.0}};
    frame.axis[1] = OG::Vector{{-1.0, 0.0, 0.0}};
    return frame;
}

inline void AddSymmetries(OG::Entity& entity)
{
    // The create flag makes the list on first use, which is why the result is dereferenced without
    // a test.
    OG::Symmetries& list = *entity.GetSymmetries(/*create=*/true);
    auto* axial = new OG::AxialSymmetryOg();
    axial->SetRepeat(3);
    axial->SetAngle(0.5);
    // The ray's second vector has length 2, so a conversion that normalises it would change the
    // value.
    axial->GetAxis() = OG::Ray{{{1.0, 0.0, 0.0}}, {{0.0, 0.0, 2.0}}};
    axial->SetVisible(true);
    list.Add(axial);
    auto* mirror = new OG::MirrorSymmetryOg();
    mirror->GetPlane() = OG::Plane{{{0.0, 0.0, 4.0}}, {{0.0, 0.0, 1.0}}};
    mirror->SetReversing(true);
    list.Add(mirror);
    auto* translation = new OG::TranslationSymmetryOg();
    translation->GetVector() = OG::Vector{{5.0, 0.0, 0.0}};
    translation->SetRepeat(2);
    // The one symmetry switched off, so that a converter has to carry the enabled flag too.
    translation->SetEnabled(false);
    list.Add(translation);
}

inline void AddAppearance(OG::Entity& entity)
{
    OG::ClipPlane& plane = *entity.GetClipArray(/*create=*/true)->GetPlane(kMirroredPlane);
    plane.Enable(true);
    plane.Show(true);
    plane.SetClipChildren(false);
    plane.SetColor(OG::Color{0.1F, 0.2F, 0.3F, 1.0F});
    plane.SetPlane(OG::Plane{{{0.0, 1.0, 0.0}}, {{0.0, 1.0, 0.0}}});
    OG::SVScale& scale = *entity.GetScale(/*create=*/true);
    scale.factor[0] = 2.0;
    OG::MaterialBase& material = *entity.GetMaterial(/*create=*/true);
    material.SetColor(OG::MaterialBase::eAmbient, OG::Color{0.2F, 0.0F, 0.0F, 1.0F});
    material.SetColor(OG::MaterialBase::eDiffuse, OG::Color{0.6F, 0.4F, 0.0F, 1.0F});
    material.SetShininess(12.0F);
    material.GetTexture(/*create=*/true)->Enable(true);
    entity.SetTransparent(true);
    OG::Constraint& constraint = *entity.GetConstraint(/*create=*/true);
    constraint.SetTransKind(1);
    constraint.SetRotKind(2);
    constraint.GetDirection() = OG::Vector{{0.0, 0.0, 1.0}};
    constraint.GetAxis() = OG::Ray{{{0.0, 0.0, 0.0}}, {{0.0, 1.0, 0.0}}};
}

/// A mesh entity named "root" with every part, and children of the kinds in `childKinds`.
inline std::unique_ptr<OG::Entity> MakeLegacyTree(std::initializer_list<const char*> childKinds)
{
    auto root = std::make_unique<OG::Entity>("Mesh");
    root->SetName("root");
    root->SetLayerName("walls");
    root->SetVisible(false);
    root->SetClientID(7);
    root->SetFrame(ShiftedFrame());
    root->SetFrameFlag(true);
    AddSymmetries(*root);
    AddAppearance(*root);
    for (const char* kind : childKinds) {
        auto* child = new OG::Entity(kind);
        child->SetName(std::string("child ") + kind);
        // With own set the root takes the child over, so nothing here deletes it.
        root->AddChild(child, -1, /*own=*/true);
    }
    return root;
}

/// The torus of radii (3, 1) as a legacy surface of revolution: two arcs of curvature 1 round
/// (0, 3), closed, drawn without its side.
inline std::unique_ptr<OG::Entity> MakeLegacyTorus()
{
    auto entity = std::make_unique<OG::Entity>(OG::kRevolutionType);
    // The cast relies on the entity's constructor having made the geometry that belongs to
    // kRevolutionType.
    auto& geometry = *static_cast<OG::SORGeometry*>(entity->GetGeometry());
    OG::MLineStrip& profile = geometry.GetLineStrip();
    // The points are 2 apart, the diameter of a circle of radius 1 / 1 = 1, so each arc is a half
    // circle. Two lines for two points close the profile: the second runs from the last point back
    // to the first.
    profile.points = {{1.0, 3.0}, {-1.0, 3.0}};
    profile.lines = {{OG::StripLine::kKindArc, 1.0}, {OG::StripLine::kKindArc, 1.0}};
    geometry.SetDrawSide(false);
    return entity;
}

} // namespace svgeom::test
