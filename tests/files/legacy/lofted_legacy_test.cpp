/*
 * Sends lofted sections through the legacy entity and back, checking volume, profile points,
 * default line class and textures. CloneOG writes the legacy form, and CreateSection or the
 * C3DSection constructor reads it. Meshes are compared by volume within a tolerance, while profile
 * data is compared exactly between two legacy entities, the first export and the export of the
 * section read from it.
 */
#include "legacy_round_trip.h"
#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_material.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/surface/flat/section_flat.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom::test {
namespace {

// Sections are reference counted, so the smart pointer has to drop its reference with Release
// where the default deleter would call delete.
struct SectionRelease
{
    void operator()(Section* section) const { section->Release(); }
};
using SectionPtr = std::unique_ptr<Section, SectionRelease>;

// The 2 by 1 rectangle lofted over a length of 3 gives 6. A missing cap or wall would leave the
// mesh open and its signed volume off this value.
constexpr double kBoxVolume = 2.0 * 1.0 * 3.0;

TEST(LoftedLegacy, BoxGoesToTheLegacyGeometryAndBackWithItsVolumeAndProfile)
{
    LoftScope scope;
    C3DSection box;
    BuildPrism(box, Rectangle(2.0, 1.0), 3.0, 2, 8);
    EXPECT_NEAR(MeshedVolume(box), kBoxVolume, 1e-9);

    std::unique_ptr<OG::Entity> legacy(box.CloneOG());
    ASSERT_NE(legacy, nullptr);
    auto* geometry = dynamic_cast<OG::S3DGeometry*>(legacy->GetGeometry());
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->GetAxiBase().GetKnots().size(), 3U);
    ASSERT_NE(geometry->GetGeometry(), nullptr);
    // A closed rectangle has as many lines as corners, so both counts are 4.
    EXPECT_EQ(geometry->GetGeometry()->GetPointCount(), 4);
    EXPECT_EQ(geometry->GetGeometry()->GetElementCount(), 4);

    SectionPtr again(Section::CreateSection(*legacy));
    auto* lofted = dynamic_cast<C3DSection*>(again.get());
    ASSERT_NE(lofted, nullptr);
    EXPECT_EQ(lofted->GetGeometry().GetCount(), 4);
    EXPECT_EQ(lofted->GetDefaultPrLineClass(), "CPrArc") << "the legacy default line class is the arc";
    EXPECT_NEAR(MeshedVolume(*lofted), kBoxVolume, 1e-9) << "caps and walls come back";
    // A second export puts both sides into the legacy form, where the profile data of every point
    // can be compared value by value.
    std::unique_ptr<OG::Entity> twice(lofted->CloneOG());
    ExpectSameProfilePoints(*twice, *legacy);
}

TEST(LoftedLegacy, DefaultLineClassGoesThroughTheLegacyNames)
{
    // Names are looked up, not just given a prefix: "PrLine" becomes "CPrLine", but "CPrLine" is
    // no legacy name and gives an empty string, as does an empty name.
    const struct
    {
        const char* legacy;
        const char* name;
    } cases[] = {{"PrLine", "CPrLine"}, {"PrArc", "CPrArc"}, {"CPrLine", ""}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legacy);
        OG::Entity legacy(OG::kLoftedType);
        static_cast<OG::S3DGeometry*>(legacy.GetGeometry())->SetDefaultLineClassName(c.legacy);
        C3DSection section(legacy);
        EXPECT_EQ(section.GetDefaultPrLineClass(), c.name);
    }
}

TEST(LoftedLegacy, TexturesAreConvertedOnceAndKeptUnderTheirParts)
{
    LoftScope scope;
    C3DSection box;
    BuildPrism(box, Rectangle(2.0, 1.0), 3.0, 1, 4);
    // Elements 0 and 2 end up with the same texture object and element 1 with none, so the test
    // can tell sharing from copying and from handing a texture to every element.
    TextureBase* shared = box.GetGeometry().GetElement(0)->GetTexture(/*create=*/true);
    ASSERT_NE(shared, nullptr);
    shared->Enable(true);
    box.GetGeometry().GetElement(2)->AttachTexture(shared);
    // Only the end cap gets a texture; the start cap stays without one as the counterpart for the
    // checks below.
    SectionFlat* cap = box.GetEdgeSection(C3DSection::kEndEnd);
    ASSERT_NE(cap, nullptr);
    ASSERT_NE(cap->GetMaterial(), nullptr);
    auto* capTexture = new TextureBase();
    cap->GetMaterial()->AttachTexture(capTexture);
    capTexture->Release(); // the cap's material holds it

    std::unique_ptr<OG::Entity> legacy(box.CloneOG());
    OG::MaterialBase* material = legacy->GetMaterial(false);
    ASSERT_NE(material, nullptr);
    // Legacy surface textures sit in the entity's material under a key made from a pointer and a
    // number: a strip element with 0 for a wall, the strip itself with the end's number for a cap.
    // The keys must therefore be made from this entity's own strip; equal elements of another
    // strip would find nothing.
    const OG::PrLineStrip& strip = *static_cast<OG::S3DGeometry*>(legacy->GetGeometry())->GetGeometry();
    OG::TextureBase* first = material->GetSurfaceTexture(OG::SurfaceTextureKey(strip.GetElement(0), 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_EQ(material->GetSurfaceTexture(OG::SurfaceTextureKey(strip.GetElement(2), 0)), first)
        << "one legacy texture for the shared one";
    EXPECT_EQ(material->GetSurfaceTexture(OG::SurfaceTextureKey(strip.GetElement(1), 0)), nullptr);
    EXPECT_EQ(material->GetSurfaceTexture(OG::SurfaceTextureKey(&strip, C3DSection::kStartEnd)), nullptr);
    EXPECT_NE(material->GetSurfaceTexture(OG::SurfaceTextureKey(&strip, C3DSection::kEndEnd)), nullptr);

    C3DSection again(*legacy);
    TextureBase* converted = again.GetGeometry().GetElement(0)->GetTexture(/*create=*/false);
    ASSERT_NE(converted, nullptr);
    EXPECT_TRUE(converted->IsEnabled());
    // The pointers are compared, not the contents: two equal textures made separately would fail
    // here.
    EXPECT_EQ(again.GetGeometry().GetElement(2)->GetTexture(false), converted) << "converted once, shared";
    // The texture must belong to the section that was read, not to the box it came from.
    EXPECT_EQ(converted->GetOwner(), &again);
    EXPECT_EQ(again.GetGeometry().GetElement(1)->GetTexture(false), nullptr);
    const SectionFlat* endCap = again.GetEdgeSection(C3DSection::kEndEnd);
    ASSERT_NE(endCap, nullptr);
    ASSERT_NE(endCap->GetMaterial(), nullptr);
    EXPECT_NE(endCap->GetMaterial()->GetTexture(false), nullptr);
    const SectionFlat* startCap = again.GetEdgeSection(C3DSection::kStartEnd);
    ASSERT_NE(startCap, nullptr);
    // The start cap has a material even without a texture, so the null below speaks of the texture
    // alone.
    ASSERT_NE(startCap->GetMaterial(), nullptr);
    EXPECT_EQ(startCap->GetMaterial()->GetTexture(false), nullptr);
}

} // namespace
} // namespace svgeom::test
