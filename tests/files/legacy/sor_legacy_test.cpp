/*
 * Takes revolved sections to the legacy geometry and back, looking at the profile strip, the
 * angular range and the edge flags. The torus test compares meshed volumes with a section built
 * directly, which would reveal a profile that converts field by field but gives another body. The
 * other two tests cover an open profile and a table of small strips, down to an empty one.
 */
#include "legacy_entity_fixture.h"
#include "legacy_round_trip.h"
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_revolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace svgeom::test {
namespace {

// Lets a unique_ptr give up a section through Release() instead of delete.
struct SectionRelease
{
    void operator()(Section* section) const { section->Release(); }
};
using SectionPtr = std::unique_ptr<Section, SectionRelease>;

TEST(SORLegacy, TorusGoesToTheLegacyGeometryAndBackWithItsVolume)
{
    const auto legacy = MakeLegacyTorus();
    SectionPtr section(Section::CreateSection(*legacy));
    auto* sor = dynamic_cast<CSectSOR*>(section.get());
    ASSERT_NE(sor, nullptr);
    EXPECT_FALSE(sor->IsDrawSide());
    EXPECT_TRUE(sor->GetMLineStrip().IsClosed());
    // A closed strip has as many elements as connectors, here two of each, because the last
    // element leads back to the first connector.
    EXPECT_EQ(sor->GetMLineStrip().GetConnectorCount(), 2);
    EXPECT_EQ(sor->GetStrip().GetCount(), 2) << "the strip's elements are built from the profile";

    // The reference body is built without any legacy step, so an error in the conversion cannot
    // hide in both volumes.
    CSectSOR direct;
    AddTorus(direct);
    const double volume = MeshedVolume(direct);
    // The full volume is 2π²·3 = 6π², about 59.2, so the bound lies near 53.3. Flat facets lose a
    // little of the round body, which the factor of 0.9 allows for.
    EXPECT_GT(volume, 0.9 * 6.0 * std::numbers::pi * std::numbers::pi) << "2π²·R·r² less the sampling";
    EXPECT_DOUBLE_EQ(MeshedVolume(*sor), volume);

    std::unique_ptr<OG::Entity> back(sor->CloneOG());
    ASSERT_NE(back, nullptr);
    const auto* geometry = dynamic_cast<const OG::SORGeometry*>(back->GetGeometry());
    ASSERT_NE(geometry, nullptr);
    ExpectSameProfile(geometry->GetLineStrip(), ProfileOf(*legacy));
    EXPECT_TRUE(geometry->GetLineStrip().IsClosed());

    SectionPtr again(Section::CreateSection(*back));
    auto* sorAgain = dynamic_cast<CSectSOR*>(again.get());
    ASSERT_NE(sorAgain, nullptr);
    EXPECT_DOUBLE_EQ(MeshedVolume(*sorAgain), volume);
}

TEST(SORLegacy, OpenProfileKeepsItsRangeAndEdgeFlags)
{
    OG::Entity legacy(OG::kRevolutionType);
    auto& geometry = *static_cast<OG::SORGeometry*>(legacy.GetGeometry());
    // Four points with three lines leave the profile open: the side from (0, 0) back to (2, 0) is
    // missing. A fourth line would close it.
    geometry.GetLineStrip().points = {{2.0, 0.0}, {2.0, 1.0}, {0.0, 1.0}, {0.0, 0.0}};
    geometry.GetLineStrip().lines.resize(3);
    geometry.SetBegin(0.25);
    geometry.SetEnd(2.0);
    geometry.GetRange().flags = OG::RangeS1::kFlagExternal;
    geometry.SetCoverEdgeFlag(0, false);

    CSectSOR section(legacy);
    RangeS1 range;
    section.GetRange(range);
    EXPECT_DOUBLE_EQ(range.GetA(), 0.25);
    EXPECT_DOUBLE_EQ(range.GetB(), 2.0);
    EXPECT_TRUE(range.IsExternal());
    EXPECT_FALSE(section.GetMLineStrip().IsClosed());
    EXPECT_EQ(section.GetMLineStrip().GetCount(), 3);
    EXPECT_FALSE(section.GetCoverEdgeFlag(0));
    EXPECT_TRUE(section.IsDrawSide()) << "the legacy default";

    // CopyTo fills an entity that already has revolution geometry, where CloneOG in the test above
    // makes a new one.
    OG::Entity target(OG::kRevolutionType);
    section.CopyTo(&target);
    const auto& out = *static_cast<OG::SORGeometry*>(target.GetGeometry());
    EXPECT_DOUBLE_EQ(out.GetRange().begin, 0.25);
    EXPECT_DOUBLE_EQ(out.GetRange().end, 2.0);
    EXPECT_FALSE(out.GetCoverEdgeFlag(0));
    ExpectSameProfile(out.GetLineStrip(), geometry.GetLineStrip());
    EXPECT_FALSE(out.GetLineStrip().IsClosed());
}

TEST(SORLegacy, LegacyStripsOfEveryShapeConvert)
{
    struct Case
    {
        const char* name;
        std::vector<OG::Point2D> points;
        std::vector<OG::StripLine> lines;
        int elements;   // in the converted strip
        int connectors; // in the converted strip
    };
    const OG::StripLine line;
    const OG::StripLine arc{OG::StripLine::kKindArc, 0.5};
    // In these cases the connectors equal the points, and the elements equal the smaller of the
    // two counts. Four lines on two points therefore give 2 elements, the second leading back to
    // the start, and the other two lines are dropped.
    const Case cases[] = {
        {"empty", {}, {}, 0, 0},
        {"one point", {{1.0, 2.0}}, {}, 0, 1},
        {"open", {{0.0, 1.0}, {1.0, 1.0}, {2.0, 2.0}}, {line, arc}, 2, 3},
        {"closed", {{0.0, 1.0}, {1.0, 1.0}, {1.0, 2.0}}, {line, line, arc}, 3, 3},
        {"lines without points", {{0.0, 1.0}, {1.0, 1.0}}, {line, line, line, line}, 2, 2},
        {"unknown kind is straight", {{0.0, 1.0}, {1.0, 1.0}}, {{7, 0.0}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OG::MLineStrip legacy;
        legacy.points = c.points;
        legacy.lines = c.lines;
        MLineStrip strip;
        strip.Copy(legacy);
        EXPECT_EQ(strip.GetCount(), c.elements);
        EXPECT_EQ(strip.GetConnectorCount(), c.connectors);
        OG::MLineStrip back;
        strip.CopyTo(back);
        EXPECT_EQ(back.points.size(), static_cast<std::size_t>(c.connectors));
        EXPECT_EQ(back.lines.size(), static_cast<std::size_t>(c.elements));
        // The size checks above do not stop the test, so the loop is bounded by both lists and
        // cannot read past the shorter one.
        for (std::size_t i = 0; i < back.points.size() && i < c.points.size(); ++i) {
            EXPECT_DOUBLE_EQ(back.points[i].x, c.points[i].x);
            EXPECT_DOUBLE_EQ(back.points[i].y, c.points[i].y);
        }
        // The kind 7 from the table must not come back: it was turned into a straight line on the
        // way in.
        for (const OG::StripLine& out : back.lines) {
            EXPECT_TRUE(out.kind == OG::StripLine::kKindLine || out.kind == OG::StripLine::kKindArc);
        }
    }
}

} // namespace
} // namespace svgeom::test
