/*
 * Checks the parts that sections have in common whatever their kind: name, frame, children,
 * symmetries, clip planes, scale, material and constraint. Three routes are compared:
 * CreateSection makes a new section from a legacy entity, Copy fills an existing section, and
 * CopyTo writes a section into an existing entity. The input mostly comes from MakeLegacyTree,
 * whose root carries the values expected here and whose children have the kinds given by the test.
 * The routes do not agree in everything, as the frame's display flag shows, so each has its own
 * expectations.
 */
#include "legacy_entity_fixture.h"
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sections/items/constraint.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sections/symmetry/mirror_symmetry.h"
#include "svgeom/sections/symmetry/translation_symmetry.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace svgeom {
namespace {

/// Releases a section at the end of a test.
struct SectionRelease
{
    void operator()(Section* section) const { section->Release(); }
};
using SectionPtr = std::unique_ptr<Section, SectionRelease>;

// Wraps the new section so that it is released at the end of the scope. A kind without a section
// gives an empty pointer, for which unique_ptr does not call the deleter, so callers test for null
// first.
SectionPtr Upgrade(OG::Entity& legacy)
{
    return SectionPtr(Section::CreateSection(legacy));
}

// Compares the three components one by one without stopping, so one run reports all that differ.
void ExpectVector(const OG::Vector& v, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(v.v[0], x);
    EXPECT_DOUBLE_EQ(v.v[1], y);
    EXPECT_DOUBLE_EQ(v.v[2], z);
}

TEST(SectionLegacy, CreateSectionChoosesTheTypeByTheExactKind)
{
    struct Case
    {
        const char* kind;
        const std::type_info* type; // null: no section
    };
    // Beside the six kinds that give a section stand near misses: "3DSection" only begins like
    // "3DS", and "mesh" differs from "Mesh" in case. Both have to give nothing, so neither a
    // prefix nor a comparison that ignores case will do.
    const Case cases[] = {
        {"Mesh", &typeid(MeshSection)},
        {"PointArray", &typeid(PointArraySection)},
        {"SegmentStrip", &typeid(SegmentStripSection)},
        {"3DS", &typeid(C3DSection)},
        {"SOR", &typeid(CSectSOR)},
        {"Pipe", &typeid(PipeSection)},
        {"3DSection", nullptr},
        {"mesh", nullptr},
        {"BRep", nullptr}, // no boundary-representation module answers here
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        OG::Entity legacy(c.kind);
        SectionPtr section = Upgrade(legacy);
        if (!c.type) {
            EXPECT_EQ(section, nullptr);
            continue;
        }
        ASSERT_NE(section, nullptr);
        // typeid on a reference to a polymorphic object gives its dynamic type, so a class derived
        // from the expected one would fail here, where a dynamic_cast would let it pass.
        const Section& made = *section;
        EXPECT_EQ(typeid(made), *c.type);
        // A new section numbers its clip planes by their place in the array.
        for (int i = 0; i < Section::kClipPlaneCount; ++i) {
            EXPECT_EQ(section->GetClipArray()[i].GetID(), static_cast<UINT>(i)) << "plane " << i;
        }
    }
}

TEST(SectionLegacy, UpgradeTakesIdentityFrameAndEveryPart)
{
    // The middle child has a kind that CreateSection refuses. The segment strip after it therefore
    // moves up from place 2 to place 1 in the section.
    const auto legacy = test::MakeLegacyTree({"PointArray", "3DSection", "SegmentStrip"});
    SectionPtr section = Upgrade(*legacy);
    ASSERT_NE(section, nullptr);

    EXPECT_EQ(section->GetNameString(), "root");
    EXPECT_EQ(section->GetLayerName(), "walls");
    EXPECT_FALSE(section->IsVisible());
    EXPECT_EQ(section->GetClientID(), 7);
    // Copy behaves differently: after copying a tree from the same fixture, a later test expects
    // this flag to be true.
    EXPECT_FALSE(section->GetFrameFlag()) << "the upgrade takes the frame, not its display flag";
    EXPECT_EQ(section->GetFrame().GetOrigin(), SMat(1.0, 2.0, 3.0));
    // An unturned frame would not have -1 here, so the rotation is checked along with the origin.
    EXPECT_EQ(section->GetFrame().GetAxis(1), SMat(-1.0, 0.0, 0.0));

    ASSERT_EQ(section->GetChildCount(false), 2) << "a child of an unknown kind is skipped";
    EXPECT_EQ(section->GetChild(0)->GetNameString(), "child PointArray");
    EXPECT_EQ(section->GetChild(1)->GetNameString(), "child SegmentStrip");

    Symmetries& symmetries = section->GetSymmetries();
    ASSERT_EQ(symmetries.GetSize(), 3);
    // Symmetries keep their order, so each place can be cast to the class expected there.
    auto* axial = dynamic_cast<AxialSymmetry*>(symmetries.GetAt(0));
    ASSERT_NE(axial, nullptr);
    EXPECT_EQ(axial->GetRepeat(), 3);
    EXPECT_DOUBLE_EQ(axial->GetAngle(), 0.5);
    EXPECT_EQ(axial->GetAxis().GetDirection(), SMat(0.0, 0.0, 1.0)) << "the legacy axis is normalised";
    EXPECT_TRUE(axial->IsVisible());
    // The owner has to be the new section, since the symmetries were rebuilt for it.
    EXPECT_EQ(axial->GetOwner(), section.get());
    auto* mirror = dynamic_cast<MirrorSymmetry*>(symmetries.GetAt(1));
    ASSERT_NE(mirror, nullptr);
    EXPECT_TRUE(mirror->IsReversing());
    EXPECT_EQ(mirror->GetPlane().GetOrigin(), SMat(0.0, 0.0, 4.0));
    auto* translation = dynamic_cast<TranslationSymmetry*>(symmetries.GetAt(2));
    ASSERT_NE(translation, nullptr);
    // A disabled symmetry is converted with its state and not dropped, which is why the count
    // above is 3.
    EXPECT_FALSE(translation->IsEnabled());
    EXPECT_EQ(translation->GetTranslation(), SMat(5.0, 0.0, 0.0));

    const ClipPlane& plane = section->GetClipArray()[test::kMirroredPlane];
    EXPECT_TRUE(plane.IsEnabled());
    EXPECT_TRUE(plane.IsShown());
    EXPECT_FALSE(plane.GetClipChildren());
    EXPECT_EQ(plane.GetNormal(), SMat(0.0, 1.0, 0.0));
    // One enabled plane in total means that the other planes were left off.
    EXPECT_EQ(section->GetEnabledClipPlaneCount(), 1);

    EXPECT_DOUBLE_EQ(section->GetScale().GetFactor(0), 2.0);
    ASSERT_NE(section->GetMaterial(), nullptr);
    EXPECT_EQ(section->GetMaterial()->GetComponent(MaterialBase::eDiffuse), GLColor(0.6F, 0.4F, 0.0F, 1.0F));
    EXPECT_FLOAT_EQ(section->GetMaterial()->GetShininess(), 12.0F);
    ASSERT_NE(section->GetMaterial()->GetTexture(false), nullptr);
    EXPECT_TRUE(section->GetMaterial()->GetTexture(false)->IsEnabled());
    EXPECT_TRUE(section->IsTransparent());
    ASSERT_NE(section->GetConstraint(), nullptr);
    EXPECT_EQ(section->GetConstraint()->GetTransKind(), 1);
    EXPECT_EQ(section->GetConstraint()->GetRotKind(), 2);
}

TEST(SectionLegacy, TreeGoesToLegacyAndBackWithItsDefiningParts)
{
    const auto original = test::MakeLegacyTree({"PointArray", "SegmentStrip", "Mesh"});
    SectionPtr section = Upgrade(*original);
    ASSERT_NE(section, nullptr);

    // The upgrade leaves this flag off, so it is switched on by hand; otherwise the export could
    // not be seen to write it.
    section->SetFrameFlag(true);
    OG::Entity exported("Mesh");
    section->CopyTo(&exported);
    EXPECT_EQ(exported.GetName(), "root");
    EXPECT_FALSE(exported.IsVisible());
    EXPECT_TRUE(exported.GetFrameFlag());
    ExpectVector(exported.GetFrame().origin, 1.0, 2.0, 3.0);
    // Asking with false creates nothing, so a part the export left out would be null here.
    ASSERT_NE(exported.GetSymmetries(false), nullptr);
    ASSERT_EQ(exported.GetSymmetries(false)->GetCount(), 3);
    EXPECT_EQ(exported.GetSymmetries(false)->GetAt(2)->GetKind(), OG::SymmetryOg::kKindTranslation);
    ASSERT_NE(exported.GetClipArray(false), nullptr);
    EXPECT_TRUE(exported.GetClipArray(false)->GetPlane(test::kMirroredPlane)->IsEnabled());
    // Plane 0 was not enabled in the section, so the array has to carry the state of each plane
    // and not switch on the whole set.
    EXPECT_FALSE(exported.GetClipArray(false)->GetPlane(0)->IsEnabled());
    EXPECT_DOUBLE_EQ(exported.GetScale(false)->factor[0], 2.0);
    OG::MaterialBase* material = exported.GetMaterial(false);
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetColor(OG::MaterialBase::eDiffuse).g, 0.4F);
    ASSERT_NE(material->GetTexture(false), nullptr);
    // The texture points back to its material, and that has to be the exported one.
    EXPECT_EQ(material->GetTexture(false)->GetMaterial(), material);
    EXPECT_TRUE(exported.IsTransparent());
    EXPECT_EQ(exported.GetConstraint(false)->GetRotKind(), 2);

    // The second section is compared with the first and not with the legacy input, so what matters
    // is that the export and a new upgrade lose nothing between them.
    SectionPtr again = Upgrade(exported);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetNameString(), section->GetNameString());
    EXPECT_EQ(again->GetFrame().GetOrigin(), section->GetFrame().GetOrigin());
    EXPECT_EQ(again->GetSymmetries().GetSize(), 3);
    EXPECT_EQ(again->GetEnabledClipPlaneCount(), 1);
    EXPECT_DOUBLE_EQ(again->GetScale().GetFactor(0), 2.0);
    EXPECT_EQ(again->GetMaterial()->GetComponent(MaterialBase::eAmbient),
              section->GetMaterial()->GetComponent(MaterialBase::eAmbient));
    EXPECT_TRUE(again->IsTransparent());
    EXPECT_EQ(again->GetConstraint()->GetTransKind(), 1);
}

TEST(SectionLegacy, CopyToWithoutEnabledPlanesDeletesTheClipArray)
{
    OG::Entity plain("Mesh");
    SectionPtr section = Upgrade(plain);
    ASSERT_NE(section, nullptr);
    OG::Entity target("Mesh");
    // The target starts with an enabled plane. Null after CopyTo thus shows that the old array was
    // deleted, where a copy that merely wrote nothing would leave plane 0 cutting.
    target.GetClipArray(/*create=*/true)->GetPlane(0)->Enable(true);
    section->CopyTo(&target);
    EXPECT_EQ(target.GetClipArray(false), nullptr);
    EXPECT_EQ(target.GetSymmetries(false), nullptr) << "no symmetries, no legacy list";
    EXPECT_EQ(target.GetScale(false), nullptr) << "a trivial scale is not written";
    EXPECT_FALSE(target.IsTransparent());
}

TEST(SectionLegacy, CopyFromAnItemThatIsNoEntityTakesOnlyTheBase)
{
    OG::Entity plain("Mesh");
    SectionPtr section = Upgrade(plain);
    ASSERT_NE(section, nullptr);
    // This item has a name and a frame but is no entity, so symmetries cannot come from it and the
    // section's list has to stay empty.
    OG::OrientedItem item;
    item.SetName("label");
    item.SetFrame(test::ShiftedFrame());
    section->Copy(&item);
    EXPECT_EQ(section->GetNameString(), "label");
    EXPECT_EQ(section->GetFrame().GetOrigin(), SMat(1.0, 2.0, 3.0));
    EXPECT_EQ(section->GetSymmetries().GetSize(), 0);
    // A null source changes nothing: the name from the copy before is still there.
    section->Copy(static_cast<OG::ModelItem*>(nullptr));
    EXPECT_EQ(section->GetNameString(), "label");
}

TEST(SectionLegacy, CopyTakesEveryPartWithoutTouchingTheLegacyEntity)
{
    // Lofted and revolved children are converted too, not only the kinds an item can be made of.
    auto legacy = test::MakeLegacyTree({"3DS", "SOR", "PointArray"});
    // Source and target start with opposite values, so the false expected below must come from the
    // copy. Code that only ever switched transparency on would fail.
    legacy->SetTransparent(false);
    OG::Entity plain("Mesh");
    SectionPtr section = Upgrade(plain);
    ASSERT_NE(section, nullptr);
    section->SetTransparent(true);
    section->Copy(legacy.get());

    EXPECT_EQ(section->GetNameString(), "root");
    EXPECT_TRUE(section->GetFrameFlag());
    ASSERT_EQ(section->GetChildCount(false), 3);
    EXPECT_NE(dynamic_cast<C3DSection*>(section->GetChild(0)), nullptr);
    EXPECT_NE(dynamic_cast<CSectSOR*>(section->GetChild(1)), nullptr);
    EXPECT_EQ(section->GetSymmetries().GetSize(), 3);
    EXPECT_EQ(section->GetEnabledClipPlaneCount(), 1);
    EXPECT_DOUBLE_EQ(section->GetScale().GetFactor(0), 2.0);
    EXPECT_FALSE(section->IsTransparent());
    EXPECT_EQ(section->GetConstraint()->GetRotKind(), 2);
    // The mixed colour is the mean of diffuse and ambient. With the fixture's diffuse red of 0.6,
    // the ambient share has to be 0.2, as (0.6 + 0.2) / 2 = 0.4; for green, (0.4 + 0) / 2 = 0.2.
    GLColor mixture;
    section->GetColorSet().GetColor(mixture, GLColorSet::eColorMaterial);
    EXPECT_FLOAT_EQ(mixture.R(), 0.4F) << "half diffuse, half ambient";
    EXPECT_FLOAT_EQ(mixture.G(), 0.2F);

    // The source still has its three symmetries, so Copy duplicated them and did not move them
    // over.
    EXPECT_EQ(legacy->GetSymmetries(false)->GetCount(), 3);
    EXPECT_EQ(legacy->GetItemCount(), 0);
}

} // namespace
} // namespace svgeom
