/*
 * Converts a legacy view point into a ViewPoint and back, comparing name, frame, sizes and ratios
 * at both ends, and checks the defaults used when the entity has other geometry.
 */
#include "legacy_entity_fixture.h"
#include "svgeom/foundation/legacy/og_view_point.h"
#include "svgeom/model/items/view_point.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

TEST(ViewPointLegacy, SizesRatiosAndFrameGoToLegacyAndBack)
{
    OG::Entity legacy(OG::kViewPointType);
    legacy.SetName("front");
    legacy.SetFrame(test::ShiftedFrame());
    auto* geometry = static_cast<OG::ViewPointOg*>(legacy.GetGeometry());
    geometry->SetSize({2.0, 3.0, 4.0});
    geometry->SetRatio({0.25, 0.5, 0.75});

    // The three sizes and three ratios all differ, so a swapped axis or a mix-up of the two arrays
    // would be noticed.
    ViewPoint view(legacy);
    EXPECT_EQ(view.GetNameString(), "front");
    EXPECT_EQ(view.GetFrame().GetOrigin(), SMat(1.0, 2.0, 3.0));
    EXPECT_EQ(view.GetSize(), (std::array<double, 3>{2.0, 3.0, 4.0}));
    EXPECT_EQ(view.GetRatio(), (std::array<double, 3>{0.25, 0.5, 0.75}));

    std::unique_ptr<OG::Entity> back(view.CloneOG());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGeometryType(), OG::kViewPointType);
    EXPECT_EQ(back->GetName(), "front");
    const auto* out = static_cast<const OG::ViewPointOg*>(back->GetGeometry());
    EXPECT_EQ(out->GetSize(), geometry->GetSize());
    EXPECT_EQ(out->GetRatio(), geometry->GetRatio());
    EXPECT_DOUBLE_EQ(back->GetFrame().origin.v[2], 3.0);

    // A mesh entity has no sizes to offer, so the constructor has to accept it and keep 1 for
    // each.
    OG::Entity plain("Mesh");
    ViewPoint defaults(plain);
    EXPECT_EQ(defaults.GetSize(), (std::array<double, 3>{1.0, 1.0, 1.0})) << "no view-point geometry, defaults";
}

} // namespace
} // namespace svgeom
