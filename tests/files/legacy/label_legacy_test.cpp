/*
 * Turns a legacy label entity into a scene item and back, comparing the fields at each end. The
 * type ID chooses what CreateSceneItem makes, so the entity needs both the label type, which gives
 * it label geometry to fill, and the ID set by hand.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_label.h"
#include "svgeom/model/items/label3d.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

constexpr int kLegacyLabelId = 38;

TEST(LabelLegacy, LabelComesFromItsLegacyGeometryAndWritesTextFontAndColour)
{
    OG::Entity legacy(OG::kLabelType);
    legacy.SetTypeID(kLegacyLabelId);
    auto* geometry = static_cast<OG::Label3DOg*>(legacy.GetGeometry());
    geometry->SetText("door");
    geometry->SetFontName("Serif");
    // The two sizes change names on the way in: the point size 14 is read back by GetFontSize, the
    // font size 2.5 by GetGeomPointSize. Different values show a mix-up.
    geometry->SetPointSize(14);
    geometry->SetFontSize(2.5F);
    geometry->SetFontColor(OG::Color{1.0F, 0.0F, 0.0F, 1.0F});
    geometry->SetShowBorder(true);
    geometry->SetOrientation(0.5F);
    geometry->SetLocation(OG::Vector{{4.0, 5.0, 6.0}});
    geometry->SetManualPositioning(true);

    // The item is reference counted, so the deleter gives its reference back with Release and
    // never uses delete.
    std::unique_ptr<SceneItem, void (*)(SceneItem*)> item(SceneItem::CreateSceneItem(legacy),
                                                          [](SceneItem* made) { made->Release(); });
    auto* label = dynamic_cast<Label3D*>(item.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "door");
    EXPECT_EQ(label->GetFontName(), "Serif");
    EXPECT_EQ(label->GetFontSize(), 14);
    EXPECT_FLOAT_EQ(label->GetGeomPointSize(), 2.5F);
    EXPECT_FLOAT_EQ(label->GetOrientation(), 0.5F);
    EXPECT_EQ(label->GetLocationPoint(), SMat(4.0, 5.0, 6.0));
    EXPECT_TRUE(label->GetPositioningType());

    std::unique_ptr<OG::Entity> back(label->CloneOG());
    const auto* out = dynamic_cast<const OG::Label3DOg*>(back->GetGeometry());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetText(), "door");
    EXPECT_EQ(out->GetFontName(), "Serif");
    EXPECT_FLOAT_EQ(out->GetFontSize(), 14.0F) << "the font size is written as the legacy font size";
    EXPECT_FLOAT_EQ(out->GetFontColor().r, 1.0F);
    EXPECT_TRUE(out->IsManualPositioning());
    // Component 1 is the y of the location (4, 5, 6) set above.
    EXPECT_DOUBLE_EQ(back->GetFrame().origin.v[1], 5.0) << "the location goes into the frame's origin";

    OG::Entity other("Mesh");
    other.SetTypeID(3);
    EXPECT_EQ(SceneItem::CreateSceneItem(other), nullptr);
    // Both IDs give null, so a caller has to test the result before using it.
    other.SetTypeID(25);
    EXPECT_EQ(SceneItem::CreateSceneItem(other), nullptr) << "no view module converts it here";
}

} // namespace
} // namespace svgeom
