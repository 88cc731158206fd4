/*
 * Sends profiles to the legacy profile class and back and compares name, value type and piece
 * data. CopyToOg carries the whole profile over, whereas the way back is tested for name and value
 * type only, so the test supplies base and geometry itself before comparing values.
 */
#include "axial/legacy_axial_fixture.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_profile.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::DataOf;
using test::ProfileData;

class ProfileLegacy : public test::LegacyAxialFixture
{};

TEST_F(ProfileLegacy, ScalarAndAngleProfilesGoToTheLegacyProfileAndBack)
{
    struct Case
    {
        const char* name;
        EScalarType type;
        ProfileData data;
    };
    // Each row holds three knot values, the kinds of the two pieces between them, and one
    // curvature per arc in order, so a row without arcs has an empty last list.
    const Case cases[] = {
        {"scalar lines", eScalarR1, {{1.0, 2.0, 4.0}, {eLineElemLine, eLineElemLine}, {}}},
        {"scalar line and arc", eScalarR1, {{-1.0, 3.0, 0.5}, {eLineElemLine, eLineElemArc}, {0.125}}},
        {"angle arcs", eScalarS1, {{0.25, 1.5, -2.0}, {eLineElemArc, eLineElemArc}, {0.01, -0.02}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProfile profile(&m_bundle, c.type, eLineElemLine);
        profile.SetName("Width");
        ASSERT_TRUE(profile.Init(c.data.values, c.data.kinds, c.data.curvatures));

        OG::AxiBase base;
        OG::Profile legacy;
        profile.CopyToOg(&legacy, &base);
        EXPECT_EQ(legacy.GetName(), "Width");
        EXPECT_EQ(legacy.GetValueType(), c.type == eScalarS1 ? OG::Profile::kValueAngle : OG::Profile::kValueScalar);
        EXPECT_EQ(legacy.GetBase(), &base);
        EXPECT_EQ(DataOf(legacy), DataOf(profile));

        CProfile back(legacy);
        EXPECT_EQ(back.GetName(), "Width");
        EXPECT_EQ(back.GetValueType(), c.type);
        // The profile needs a base before Init can lay its pieces over the knots.
        back.SetBase(&m_bundle);
        ASSERT_TRUE(back.Init(c.data.values, c.data.kinds, c.data.curvatures));
        EXPECT_EQ(DataOf(back), DataOf(profile));
        for (double x : {0.0, 2.5, 7.5, 10.0}) {
            EXPECT_NEAR(back.GetValAt(x, false), profile.GetValAt(x, false), 1e-12) << x;
        }
    }
}

TEST_F(ProfileLegacy, AssignmentTakesOnlyNameAndValueType)
{
    CProfile profile(&m_bundle, eScalarR1, eLineElemLine);
    profile.Init();
    profile = 2.0;
    OG::Profile legacy;
    legacy.SetName("Angle");
    legacy.SetValueType(OG::Profile::kValueAngle);
    // The legacy values are all 9, so a shape taken over by the assignment would show as 9 instead
    // of 2 at position 5.
    legacy.Init({9.0, 9.0, 9.0}, {eLineElemLine, eLineElemLine}, {});
    profile = legacy;
    EXPECT_EQ(profile.GetName(), "Angle");
    EXPECT_EQ(profile.GetValueType(), eScalarS1);
    EXPECT_NEAR(profile.GetValAt(5.0, false), 2.0, 1e-12);
    // A value type that the legacy profile does not know reads as a plain scalar.
    legacy.SetValueType(7);
    profile = legacy;
    EXPECT_EQ(profile.GetValueType(), eScalarR1);
    // Null for both the target and the base must be accepted; reaching the end without a crash is
    // the whole check.
    profile.CopyToOg(nullptr, nullptr);
}

} // namespace
} // namespace svgeom
