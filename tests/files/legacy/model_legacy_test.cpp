/*
 * Reads a legacy model into a Model and writes it out again, checking which entities arrive, in
 * what order and in which list. FillLegacyModel supplies the input for both tests. Sections, items
 * and view points are kept in separate lists, and an entity of unknown kind is dropped on reading,
 * so it is absent from what CopyTo writes.
 */
#include "svgeom/foundation/legacy/og_label.h"
#include "svgeom/foundation/legacy/og_model.h"
#include "svgeom/foundation/legacy/og_point_array.h"
#include "svgeom/foundation/legacy/og_revolution.h"
#include "svgeom/foundation/legacy/og_view_point.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace svgeom {
namespace {

/// A legacy model of a point cloud, a surface of revolution, a kind that no section is made of,
/// a label and a view point.
void FillLegacyModel(OG::Model& legacy)
{
    // Entities are made with new and handed to the legacy model, so nothing here deletes them.
    auto* cloud = new OG::Entity(OG::kPointArrayType);
    cloud->SetName("cloud");
    static_cast<OG::PointArrayGeometry*>(cloud->GetGeometry())->SetPointCount(2);
    legacy.AddEntity(cloud, -1);
    auto* revolved = new OG::Entity(OG::kRevolutionType);
    revolved->SetName("vase");
    auto& profile = static_cast<OG::SORGeometry*>(revolved->GetGeometry())->GetLineStrip();
    profile.points = {{2.0, 1.0}, {0.0, 1.5}};
    // One line for two points leaves the profile open.
    profile.lines.resize(1);
    // Index 0 puts the vase in front of the cloud added before it, while -1 appends. The entities
    // then stand as vase, cloud, unknown, label, and the tests rely on this order differing from
    // the order of creation.
    legacy.AddEntity(revolved, 0);
    legacy.AddEntity(new OG::Entity("Unknown"), -1);
    auto* label = new OG::Entity(OG::kLabelType);
    static_cast<OG::Label3DOg*>(label->GetGeometry())->SetText("door");
    legacy.Add(label);
    // Add files an entity by its type: the label joins the ordinary entities, the view point goes
    // to a list of its own. Five entities are added, yet GetEntityCount answers 4.
    auto* view = new OG::Entity(OG::kViewPointType);
    view->SetName("front");
    legacy.Add(view);
}

// Names in list order, so that one comparison covers both count and order; an unnamed entity gives
// an empty string.
std::vector<std::string> EntityNames(const OG::Model& legacy)
{
    std::vector<std::string> names;
    for (int i = 0; i < legacy.GetEntityCount(); ++i) {
        names.push_back(legacy.GetEntity(i)->GetName());
    }
    return names;
}

TEST(ModelLegacy, ModelTakesSectionsItemsAndViewPointsInOrder)
{
    OG::Model legacy;
    FillLegacyModel(legacy);
    ASSERT_EQ(legacy.GetEntityCount(), 4) << "the view point is kept apart";
    ASSERT_EQ(legacy.GetViewPointCount(), 1);

    Model model(legacy);
    // Of the four entities, the cloud and the vase remain as sections.
    ASSERT_EQ(model.GetSections().GetSize(), 2) << "the unknown kind and the label make no section";
    EXPECT_NE(dynamic_cast<CSectSOR*>(model.GetSection(0)), nullptr);
    EXPECT_EQ(model.GetSection(0)->GetNameString(), "vase");
    EXPECT_NE(dynamic_cast<PointArraySection*>(model.GetSection(1)), nullptr);
    // Sections and view points point back to the model that took them in, which must be the new
    // one.
    EXPECT_EQ(model.GetSection(1)->GetModel(), &model);
    ASSERT_EQ(model.GetItems().GetSize(), 1);
    auto* label = dynamic_cast<Label3D*>(model.GetItems().GetAt(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "door");
    ASSERT_EQ(model.GetViewPoints().GetSize(), 1);
    EXPECT_EQ(model.GetViewPoints().GetAt(0)->GetNameString(), "front");
    EXPECT_EQ(model.GetViewPoints().GetAt(0)->GetModel(), &model);
}

TEST(ModelLegacy, CopyToEmptiesTheLegacyModelAndWritesEverything)
{
    OG::Model source;
    FillLegacyModel(source);
    Model model(source);

    OG::Model legacy;
    // Leftovers that CopyTo has to clear: if they stayed, the list would start with one more empty
    // name and there would be two view points.
    legacy.AddEntity(new OG::Entity("Mesh"), -1);
    legacy.Add(new OG::Entity(OG::kViewPointType));
    model.CopyTo(legacy);
    // The last name is empty because the label was never given one; its type ID is checked below
    // to show that it is the label.
    EXPECT_EQ(EntityNames(legacy), (std::vector<std::string>{"vase", "cloud", ""})) << "sections, then the label";
    EXPECT_EQ(legacy.GetEntity(0)->GetGeometryType(), OG::kRevolutionType);
    EXPECT_EQ(legacy.GetEntity(2)->GetTypeID(), OG::kLabelTypeID);
    ASSERT_EQ(legacy.GetViewPointCount(), 1);

    // Reading the written model again shows that the output is complete enough to serve as input.
    Model again(legacy);
    EXPECT_EQ(again.GetSections().GetSize(), 2);
    EXPECT_EQ(again.GetItems().GetSize(), 1);
    EXPECT_EQ(again.GetViewPoints().GetSize(), 1);
    const auto& profile = static_cast<const OG::SORGeometry*>(legacy.GetEntity(0)->GetGeometry())->GetLineStrip();
    ASSERT_EQ(profile.points.size(), 2U);
    EXPECT_DOUBLE_EQ(profile.points[1].y, 1.5);
}

} // namespace
} // namespace svgeom
