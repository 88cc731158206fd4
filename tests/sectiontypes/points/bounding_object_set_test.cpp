/*
 * Checks how a section's set of bounding shapes is built, chosen from and dropped. Apart from the
 * slot conversions, the tests fill a section with points, reach its set through SetOf and ask for
 * shapes in two ways: by slot, where a flag says whether a missing shape may be built, or through
 * an OWOriented holder, which settles the set's preferred shape. The set keeps what it built and
 * chose, so the order of calls within a test matters. Changing the section's frame drops the set,
 * so frames are set before SetOf is called, or the set is fetched again afterwards.
 */
#include "bounding_fixture.h"
#include "support/unit_cube_section.h"

#include "svgeom/foundation/base/ow.h"
#include "svgeom/foundation/shapes/box_oriented.h"
#include "svgeom/foundation/shapes/capsule_oriented.h"
#include "svgeom/foundation/shapes/m_sphere.h"
#include "svgeom/foundation/shapes/ow_oriented.h"
#include "svgeom/foundation/shapes/sphere_oriented.h"
#include "svgeom/sections/export/bounding_object_set.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

// Also the slack for containment: points that define a shape lie right on its surface, where
// rounding alone could put them just outside.
constexpr double kTol = 1e-9;

// The reference is borrowed from the section and lasts only as long as the section keeps this set;
// SetFrame ends it, so fetch it again after a frame change.
BoundingObjectSet& SetOf(Section& section)
{
    auto* set = dynamic_cast<BoundingObjectSet*>(section.GetDynamicProperty(Section::eDynPropBoundingObjects));
    EXPECT_NE(set, nullptr);
    return *set;
}

/// Whether the shape of `slot` holds the point.
bool Holds(RefObj* shape, int slot, const SMat& p)
{
    // The static casts rely on `slot` being the one the shape was taken from. Points are expected
    // in global coordinates, hence bLocal is false for the box.
    switch (slot) {
    case BoundingObjectSet::eSlotBox:
        return static_cast<BoxOriented*>(shape)->IsInBox(p, /*bLocal=*/false, kTol);
    case BoundingObjectSet::eSlotSphere:
        return static_cast<SphereOriented*>(shape)->IsIn(p, kTol);
    default:
        return static_cast<CapsuleOriented*>(shape)->IsIn(p, kTol);
    }
}

TEST(BoundingObjectSet, SlotsAndKindsConvertByTheirFixedPairs)
{
    struct Pair
    {
        int slot;
        OW::EType kind;
    };
    // The slots are written as plain numbers, not enumerators, so that renumbering the enumeration
    // fails here.
    for (const auto& [slot, kind] :
         {Pair{0, OW::eTypeBoxOriented}, Pair{1, OW::eTypeSphere}, Pair{2, OW::eTypeCapsule}}) {
        EXPECT_EQ(BoundingObjectSet::SlotToKind(slot), kind);
        EXPECT_EQ(BoundingObjectSet::KindToSlot(kind), slot);
    }
    // One past the last slot and one before the first: both convert to "none" instead of failing,
    // as do kinds that have no slot.
    EXPECT_EQ(BoundingObjectSet::SlotToKind(3), OW::eTypeNone);
    EXPECT_EQ(BoundingObjectSet::SlotToKind(-1), OW::eTypeNone);
    EXPECT_EQ(BoundingObjectSet::KindToSlot(OW::eTypePolygon3D), BoundingObjectSet::eSlotNone);
    EXPECT_EQ(BoundingObjectSet::KindToSlot(OW::eTypeNone), BoundingObjectSet::eSlotNone);
}

TEST(BoundingObjectSet, EveryShapeEnclosesEveryPointOfAPlacedCloud)
{
    struct Cloud
    {
        const char* name;
        std::vector<SMat> points;
    };
    // The rod is turned so that its long side follows no coordinate axis. The sheet has no
    // thickness and the single point no extent at all, so shapes must also be built where one or
    // all sides are zero.
    const Cloud clouds[] = {
        {"rod", test::Turned(test::SpreadPoints(300, 8.0, 1.0, 0.7, 21), 0.4)},
        {"ball", test::SpreadPoints(300, 2.0, 2.0, 2.0, 22)},
        {"sheet", test::SpreadPoints(100, 3.0, 2.0, 0.0, 23)},
        {"one point", {SMat(1.0, 2.0, 3.0)}},
    };
    for (const Cloud& cloud : clouds) {
        SCOPED_TRACE(cloud.name);
        PointArraySection section;
        section.SetFrame(test::PlacedFrame());
        test::FillCloud(section, cloud.points);
        BoundingObjectSet& set = SetOf(section);
        for (int slot = 0; slot < BoundingObjectSet::kSlotCount; ++slot) {
            SCOPED_TRACE(slot);
            // A query without building must find the slot still empty. As the loop goes box,
            // sphere, capsule, this also shows that building the box fills neither other slot, and
            // that building the sphere does not fill the capsule's.
            EXPECT_EQ(set.GetBuiltBoundingObject(slot, /*build=*/false), nullptr);
            RefObj* shape = set.GetBuiltBoundingObject(slot, /*build=*/true);
            ASSERT_NE(shape, nullptr);
            for (const SMat& p : test::GlobalPoints(section)) {
                EXPECT_TRUE(Holds(shape, slot, p));
            }
        }
    }
}

TEST(BoundingObjectSet, ARequestedCapsuleLiesAlongTheLongestSide)
{
    PointArraySection section;
    test::FillCloud(section, test::BoxCorners(5.0, 2.0, 2.0));
    auto* capsule =
        static_cast<CapsuleOriented*>(SetOf(section).GetBuiltBoundingObject(BoundingObjectSet::eSlotCapsule, true));
    ASSERT_NE(capsule, nullptr);
    // The capsule's axis is its frame's axis 2. It may point either way along x, so the sign is
    // dropped.
    EXPECT_NEAR(std::fabs(capsule->GetFrame().GetAxis(2)[0]), 1.0, kTol);
    // Every corner is √2 from the axis through (·, 1, 1).
    EXPECT_NEAR(capsule->GetRadius(), std::sqrt(2.0), kTol);
    EXPECT_FALSE(capsule->GetAxialRange().IsEmpty());
}

TEST(BoundingObjectSet, TheAutomaticChoiceTakesACapsuleOnlyForALongBox)
{
    struct Choice
    {
        double length;
        OW::EType kind;
    };
    // A box of 5 by 2 by 2 is longer than twice its width; one of 4 by 2 by 2 is not.
    for (const auto& [length, kind] : {Choice{5.0, OW::eTypeCapsule}, Choice{4.0, OW::eTypeSphere}}) {
        // At length 4 the side is exactly twice the width, so this case pins the boundary itself
        // to the sphere.
        SCOPED_TRACE(length);
        PointArraySection section;
        test::FillCloud(section, test::BoxCorners(length, 2.0, 2.0));
        BoundingObjectSet& set = SetOf(section);
        // No kind is set on the holder, which leaves the choice to the set.
        OWOriented best;
        ASSERT_TRUE(set.GetBestBoundingObject(best));
        EXPECT_EQ(best.GetType(), kind);
        EXPECT_EQ(set.GetBestSlot(), BoundingObjectSet::KindToSlot(kind));
        // The holder shares the very object kept in the chosen slot, not a copy of it. Asking
        // without building makes sure the comparison cannot create one.
        EXPECT_EQ(best.GetShape(), set.GetBuiltBoundingObject(set.GetBestSlot(), /*build=*/false));
        SMat centre;
        ASSERT_TRUE(best.GetCenter(centre));
        EXPECT_TRUE(centre.IsSame(SMat(0.5 * length, 1.0, 1.0), kTol));
    }
}

TEST(BoundingObjectSet, TheSphereIsCentredOnTheFittedBox)
{
    PointArraySection section;
    section.SetFrame(test::PlacedFrame());
    test::FillCloud(section, test::BoxCorners(4.0, 2.0, 2.0));
    auto* sphere =
        static_cast<SphereOriented*>(SetOf(section).GetBuiltBoundingObject(BoundingObjectSet::eSlotSphere, true));
    ASSERT_NE(sphere, nullptr);
    // The box's centre in local coordinates; the shapes are global, so it has to go through the
    // section's frame before the comparison.
    SMat centre(2.0, 1.0, 1.0);
    section.GetFrame().ToGlobal(centre);
    EXPECT_TRUE(sphere->GetCenter().IsSame(centre, kTol));
    // Half the diagonal of the box: √(2² + 1² + 1²) = √6.
    EXPECT_NEAR(sphere->GetRadius(), std::sqrt(6.0), kTol);
}

TEST(BoundingObjectSet, ThePreferredShapeIsChosenOnceAndKept)
{
    PointArraySection section;
    test::FillCloud(section, test::BoxCorners(4.0, 2.0, 2.0));
    BoundingObjectSet& set = SetOf(section);
    OWOriented asked;
    // The kind asked for overrules the automatic choice, which takes a sphere for these same 4 by
    // 2 by 2 corners.
    asked.SetType(OW::eTypeBoxOriented);
    ASSERT_TRUE(set.GetBestBoundingObject(asked));
    EXPECT_EQ(asked.GetType(), OW::eTypeBoxOriented);
    RefObj* box = asked.GetShape();

    OWOriented again;
    // The first request has settled the choice, so this one is answered with the box: the holder's
    // kind is overwritten, and no capsule is built on the way.
    again.SetType(OW::eTypeCapsule);
    ASSERT_TRUE(set.GetBestBoundingObject(again));
    EXPECT_EQ(again.GetType(), OW::eTypeBoxOriented);
    EXPECT_EQ(again.GetShape(), box);
    EXPECT_EQ(set.GetBuiltBoundingObject(BoundingObjectSet::eSlotCapsule, /*build=*/false), nullptr);
}

TEST(BoundingObjectSet, NothingIsBuiltForASectionWithoutPointsOrForAnUnknownKind)
{
    Section plain;
    PointArraySection emptyCloud;
    PointArraySection cloud;
    test::FillCloud(cloud, test::BoxCorners(1.0, 1.0, 1.0));
    struct Case
    {
        const char* name;
        Section* section;
        OW::EType kind;
    };
    // The first two cases fail for want of points, the third because a polygon has no slot, though
    // its cloud could be bounded. A refused request leaves the holder without a shape and the set
    // without a choice.
    for (const auto& [name, section, kind] :
         {Case{"plain section", &plain, OW::eTypeNone}, Case{"empty cloud", &emptyCloud, OW::eTypeNone},
          Case{"polygon asked", &cloud, OW::eTypePolygon3D}}) {
        SCOPED_TRACE(name);
        BoundingObjectSet& set = SetOf(*section);
        OWOriented out;
        out.SetType(kind);
        EXPECT_FALSE(set.GetBestBoundingObject(out));
        EXPECT_EQ(out.GetShape(), nullptr);
        EXPECT_EQ(set.GetBestSlot(), BoundingObjectSet::eSlotNone);
    }
    // Starts with radius 5 so that the zero below proves the sphere was overwritten, not left
    // alone.
    MSphere inner(SMat(), 5.0);
    SetOf(plain).GetEmbeddedSphere(inner);
    EXPECT_EQ(inner.GetRadius(), 0.0);
    EXPECT_EQ(SetOf(plain).GetBuiltBoundingObject(BoundingObjectSet::eSlotBox, /*build=*/true), nullptr);
}

TEST(BoundingObjectSet, TheEmbeddedSphereIsTheCapsulesWhenThereIsOneElseTheBoxs)
{
    PointArraySection section;
    test::FillCloud(section, test::BoxCorners(6.0, 2.0, 2.0));
    BoundingObjectSet& set = SetOf(section);
    MSphere inner;
    set.GetEmbeddedSphere(inner);
    // Half the box's shortest side, at its centre.
    EXPECT_NEAR(inner.GetRadius(), 1.0, kTol);
    EXPECT_TRUE(inner.GetCenter().IsSame(SMat(3.0, 1.0, 1.0), kTol));
    // Asking for the embedded sphere built the box as a side effect, but no capsule is needed for
    // it.
    EXPECT_NE(set.GetBuiltBoundingObject(BoundingObjectSet::eSlotBox, /*build=*/false), nullptr);

    // From here on the answer comes from the capsule, so the first query had to come before this
    // build. The radius grows from 1 to √2, the distance of a corner from the axis; such a sphere
    // fits in the capsule but reaches beyond the box's sides.
    ASSERT_NE(set.GetBuiltBoundingObject(BoundingObjectSet::eSlotCapsule, /*build=*/true), nullptr);
    set.GetEmbeddedSphere(inner);
    EXPECT_NEAR(inner.GetRadius(), std::sqrt(2.0), kTol);
    EXPECT_TRUE(inner.GetCenter().IsSame(SMat(3.0, 1.0, 1.0), kTol));
}

TEST(BoundingObjectSet, AMeshSectionIsBoundedByItsVertices)
{
    MeshSection* cube = test::NewUnitCubeSection();
    cube->SetFrame(test::PlacedFrame());
    auto* sphere =
        static_cast<SphereOriented*>(SetOf(*cube).GetBuiltBoundingObject(BoundingObjectSet::eSlotSphere, true));
    ASSERT_NE(sphere, nullptr);
    // Half the diagonal of the unit cube, about 0.866; placing the section does not change it.
    EXPECT_NEAR(sphere->GetRadius(), 0.5 * std::sqrt(3.0), kTol);
    for (int i = 0; i < 8; ++i) {
        SMat corner = test::UnitCubeCorner(i);
        cube->GetFrame().ToGlobal(corner);
        EXPECT_TRUE(sphere->IsIn(corner, kTol));
    }
    // This section is counted by reference rather than held on the stack, so the test gives its
    // reference back.
    cube->Release();
}

TEST(BoundingObjectSet, AHeldShapeOutlivesTheSetThatAFrameChangeDrops)
{
    PointArraySection section;
    test::FillCloud(section, test::BoxCorners(4.0, 2.0, 2.0));
    OWOriented held;
    ASSERT_TRUE(SetOf(section).GetBestBoundingObject(held));
    // One reference belongs to the set, the other to `held`.
    ASSERT_EQ(held.GetShape()->GetRefCount(), 2U);

    section.SetFrame(test::PlacedFrame());
    EXPECT_EQ(held.GetShape()->GetRefCount(), 1U) << "the set went with the old frame";
    SMat centre;
    ASSERT_TRUE(held.GetCenter(centre));
    // The held shape stays where it was built, at the centre under the old frame; it does not
    // follow the section.
    EXPECT_TRUE(centre.IsSame(SMat(2.0, 1.0, 1.0), kTol));

    // A new set, fetched again because the former one is gone. It starts without a choice, and its
    // shapes are fitted under the new frame.
    BoundingObjectSet& rebuilt = SetOf(section);
    EXPECT_EQ(rebuilt.GetBestSlot(), BoundingObjectSet::eSlotNone);
    OWOriented fresh;
    ASSERT_TRUE(rebuilt.GetBestBoundingObject(fresh));
    SMat moved(2.0, 1.0, 1.0);
    section.GetFrame().ToGlobal(moved);
    ASSERT_TRUE(fresh.GetCenter(centre));
    EXPECT_TRUE(centre.IsSame(moved, kTol));
}

} // namespace
} // namespace svgeom
