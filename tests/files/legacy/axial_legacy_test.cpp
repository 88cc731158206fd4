/*
 * Fills the axial base of a legacy lofted entity with three knots, builds a bundle from the entity
 * and copies the bundle out to a second base. Position, value and regularity must survive the
 * trip.
 */
#include "svgeom/axial/functions/axi_knot.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_entity.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(AxialLegacy, BundleTakesAndGivesTheKnotsOfTheLegacyAxialBase)
{
    OG::Entity legacy(OG::kLoftedType);
    OG::AxiBase& base = static_cast<OG::S3DGeometry*>(legacy.GetGeometry())->GetAxiBase();
    base.GetKnots() = {{0.0, '1'}, {2.5, '0'}, {10.0, '1'}};
    base.SetCurPosn(2.5);

    CBundle bundle(legacy);
    ASSERT_EQ(bundle.GetValidCount(), 3);
    EXPECT_DOUBLE_EQ(bundle.GetKnotValue(1), 2.5);
    EXPECT_EQ(bundle.GetAt(1)->GetRegularity(), '0');
    EXPECT_DOUBLE_EQ(bundle.GetCurPosn(), 2.5);

    // The knot 99 is stale on purpose: a copy that appended would leave four knots here, not
    // three.
    OG::AxiBase out;
    out.GetKnots() = {{99.0, '1'}};
    bundle.CopyToOg(&out);
    ASSERT_EQ(out.GetKnots().size(), 3U) << "the target is emptied first";
    EXPECT_DOUBLE_EQ(out.GetKnots()[2].value, 10.0);
    EXPECT_EQ(out.GetKnots()[1].regularity, '0');
    bundle.CopyToOg(nullptr);

    // The bundle takes the whole entity, so it has to cope with geometry that has no axial base.
    OG::Entity other("Mesh");
    CBundle empty(other);
    EXPECT_EQ(empty.GetValidCount(), 0) << "another geometry leaves the base empty";
}

} // namespace
} // namespace svgeom
