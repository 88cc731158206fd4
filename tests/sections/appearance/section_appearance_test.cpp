/*
 * Drives the interface objects embedded in a section, for its material, clip planes, resolution
 * and metrics, along with the section's own setters. The interface calls report through status
 * codes, and the tests fix which arguments are refused. They also check that a refused or failed
 * call leaves the section's state and the caller's output variables as they were.
 */
#include "svgeom/foundation/shapes/sv_box.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(SectionAppearance, MaterialInterfaceChecksKindsAndComponents)
{
    Section section;
    ASSERT_NE(section.GetMaterial(), nullptr);
    IMaterial& material = section.m_xMaterial;
    // Alpha is set to 0.3 first so that a partly applied colour would show: an accepted colour
    // resets alpha to 1, and the refused one below must not.
    EXPECT_EQ(material.SetAlpha(MaterialBase::eDiffuse, 0.3F), status::kOk);
    EXPECT_EQ(material.SetColor(MaterialBase::eDiffuse, 0.5F, 0.5F, 1.2F), status::kBadArgument);
    EXPECT_EQ(material.SetColor(4, 0.5F, 0.5F, 0.5F), status::kBadArgument);
    float alpha = 0.0F;
    material.GetAlpha(MaterialBase::eDiffuse, &alpha);
    EXPECT_EQ(alpha, 0.3F) << "a refused colour changes nothing";
    EXPECT_EQ(material.SetColor(MaterialBase::eDiffuse, 0.5F, 0.5F, 0.5F), status::kOk);
    material.GetAlpha(MaterialBase::eDiffuse, &alpha);
    EXPECT_EQ(alpha, 1.0F) << "a colour comes with alpha 1";
    // Colour components are checked, 1.2 having been refused above, but alpha takes 7.
    EXPECT_EQ(material.SetAlpha(MaterialBase::eSpecular, 7.0F), status::kOk);
    material.GetAlpha(MaterialBase::eSpecular, &alpha);
    EXPECT_EQ(alpha, 7.0F) << "no range test for alpha";
    EXPECT_EQ(material.SetShininess(12.0F), status::kOk);
    float shininess = 0.0F;
    EXPECT_EQ(material.GetShininess(&shininess), status::kOk);
    EXPECT_EQ(shininess, 12.0F);
    EXPECT_EQ(material.GetShininess(nullptr), status::kBadArgument);
}

TEST(SectionAppearance, ClipArrayAndResolution)
{
    Section section;
    IClipArray& planes = section.m_xClipArray;
    EXPECT_EQ(planes.Enable(6, -1), status::kBadIndex);
    // The second argument is a VARIANT_BOOL, whose true value is -1, not 1.
    EXPECT_EQ(planes.Enable(0, -1), status::kOk);
    VARIANT_BOOL enabled = 0;
    EXPECT_EQ(planes.IsEnabled(0, &enabled), status::kOk);
    EXPECT_EQ(enabled, kVariantTrue);
    EXPECT_EQ(section.GetEnabledClipPlaneCount(), 1);
    EXPECT_EQ(planes.IsEnabled(0, nullptr), status::kBadArgument);

    // The modified flag is cleared first so that the next call can be seen not to raise it:
    // setting the resolution the section already has answers false and counts as no change.
    section.SetModifiedPersist(false);
    EXPECT_FALSE(section.SetResolution(Section::kDefaultResolution));
    EXPECT_FALSE(section.IsModifiedPersist());
    EXPECT_FALSE(section.SetResolution(0)) << "a resolution below 1 is refused";
    EXPECT_EQ(section.m_xSection.SetGeomResolution(-3), status::kBadArgument);
    EXPECT_EQ(section.GetSimplPDim(), Section::kDefaultResolution);

    // AddChild hands the child over to the section, so the test does not release it. Transparency
    // set on the parent reaches the child.
    auto* child = new Section;
    section.AddChild(child);
    section.SetTransparent(true);
    EXPECT_TRUE(child->IsTransparent());
}

TEST(SectionAppearance, MetricsWithoutTheExtensionModuleReportNothingDone)
{
    Section section;
    Section other;
    IMetrics& metrics = section.m_xMetrics;
    // The outputs start at values that would show a write: 11, -2.0 and later 5, which is neither
    // of the two VARIANT_BOOL values.
    LONG result = 11;
    double distance = -2.0;
    EXPECT_EQ(metrics.Distance(&other.m_xSection, 0, &result, &distance), status::kUnexpected);
    EXPECT_EQ(result, 11);
    EXPECT_EQ(distance, -2.0) << "no output is written";
    VARIANT_BOOL close = 5;
    EXPECT_EQ(metrics.IsClose(&other.m_xSection, 0.1, 0, &close), status::kUnexpected);
    EXPECT_EQ(close, 5);
    double point[3] = {};
    EXPECT_EQ(section.m_xMetrics2.DistanceToPoint(point, nullptr, &distance), status::kUnexpected);
    // Unlike the distance calls this one succeeds here, even with no place for its result, and
    // gives -1 as the location.
    EXPECT_EQ(metrics.GetPointLocation(point, nullptr), status::kOk);
    LONG location = 0;
    EXPECT_EQ(metrics.GetPointLocation(point, &location), status::kOk);
    EXPECT_EQ(location, -1);
    SVBox clip;
    SVBox box;
    EXPECT_EQ(section.m_xMetrics2.GetLocalDimensions(&clip, &box), status::kUnexpected) << "no extent";
    // A count of 1 shows that none of the calls above, the failed ones included, left a reference
    // to the section behind.
    EXPECT_EQ(section.GetRefCount(), 1u);
}

} // namespace
} // namespace svgeom
