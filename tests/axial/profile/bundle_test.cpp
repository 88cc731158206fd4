/*
 * Checks that a bundle and its polar morphism stay consistent while the bundle is copied, stored,
 * loaded, split or given a new knot. The fixture builds one bundle with known constant profiles,
 * and the tests push points through Transform and TransformInverse and compare them with values
 * worked out by hand or sampled before the edit. Init also makes a bundle the current one in
 * theState, so tests with a second bundle check that an edit works on its own bundle and not on
 * the current one.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/axial_types.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/bundle_polar_morphism.h"
#include "svgeom/axial/profile/patch_info.h"
#include "svgeom/core/state/state_geom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

/// A bundle over 0 and 10 whose polar morphism has scale 2, rotation π/2 and translation (1, 0).
class TurnedBundle : public ::testing::Test
{
protected:
    // The morphism is enabled before Init, so that its profiles exist and span the knots when
    // their values are set below.
    void SetUp() override
    {
        m_bundle.EnableMorphism(true);
        m_bundle.Init(0.0, 10.0, 1);
        Polar(m_bundle).m_profScale.SetVal(2.0);
        Polar(m_bundle).m_profRotation.SetVal(0.5 * kRulePi);
        Polar(m_bundle).m_profTranslation[0].SetVal(1.0);
    }

    static CBundlePolarMorphism& Polar(CBundle& bundle)
    {
        // The bundle must have its morphism enabled, as the pointer is dereferenced unchecked; a
        // morphism of another class makes the reference cast throw std::bad_cast.
        return dynamic_cast<CBundlePolarMorphism&>(*bundle.GetMorphism());
    }

    /// (1, 0) goes to (1, 2) at z = 5, vectors are only scaled and turned, and the inverse
    /// brings the point back.
    static void ExpectTurn(CBundle& bundle)
    {
        // Scale 2 takes (1, 0) to (2, 0), the quarter turn takes that to (0, 2), and the
        // translation by (1, 0) gives (1, 2). The vector below ends at (0, 2) because it skips the
        // translation.
        CBundlePolarMorphism& polar = Polar(bundle);
        C2DPoint p(1.0, 0.0);
        polar.Transform(5.0, p);
        EXPECT_NEAR(p.X(), 1.0, 1e-12);
        EXPECT_NEAR(p.Y(), 2.0, 1e-12);
        ASSERT_TRUE(polar.TransformInverse(5.0, p));
        EXPECT_NEAR(p.X(), 1.0, 1e-12);
        EXPECT_NEAR(p.Y(), 0.0, 1e-12);
        double v[2] = {1.0, 0.0};
        polar.TransformVect(5.0, v);
        EXPECT_NEAR(v[0], 0.0, 1e-12);
        EXPECT_NEAR(v[1], 2.0, 1e-12);
    }

    CBundle m_bundle;
};

TEST_F(TurnedBundle, ScalesTurnsMovesAndBack)
{
    EXPECT_EQ(theState.m_pBundle, &m_bundle);
    EXPECT_EQ(theState.m_pMorphism, m_bundle.GetMorphism());
    ExpectTurn(m_bundle);
}

TEST_F(TurnedBundle, ACopyOrALoadKeepsItsShapeThroughInit)
{
    CBundle copy;
    copy.Copy(m_bundle);
    // The copied morphism must refer to the copy; a pointer left on the source would tie it to the
    // wrong bundle's knots.
    EXPECT_EQ(copy.GetMorphism()->GetBase(), &copy);
    copy.Init(false);
    ExpectTurn(copy);

    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) { m_bundle.Serialize(ar); });
    CBundle loaded;
    test::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_NE(loaded.GetMorphism(), nullptr);
    EXPECT_TRUE(loaded.IsTransformEnabled());
    // Loading restores the profiles but leaves the morphism uninitialised, so Init(false) has to
    // run before the first transform; it keeps the loaded shape.
    EXPECT_FALSE(loaded.GetMorphism()->IsInitialised());
    loaded.Init(false);
    ExpectTurn(loaded);
}

TEST_F(TurnedBundle, AnInsertedKnotMovesNoPointEvenWhileAnotherBundleIsCurrent)
{
    CBundlePolarMorphism& polar = Polar(m_bundle);
    // Only the values at 10 change, so scale and rotation now vary along the axis. With constant
    // profiles a wrongly placed knot would go unnoticed.
    polar.m_profScale.SetValAt(10.0, 0.5, false);
    polar.m_profRotation.SetValAt(10.0, 3.0, false);
    std::vector<C2DPoint> before;
    for (int i = 0; i <= 20; ++i) {
        C2DPoint p(1.0, 0.5);
        polar.Transform(0.5 * i, p);
        before.push_back(p);
    }
    CBundle other;
    other.Init(100.0, 5.0, 2);
    ASSERT_EQ(theState.m_pBundle, &other);
    // The other bundle starts at 100, so an insertion that read its knots from the current base
    // would shift the sampled points.
    AxiBaseScope otherCurrent(&other);

    m_bundle.InsertNewKnot(1, 3.7);
    ASSERT_EQ(m_bundle.GetValidCount(), 3);
    EXPECT_EQ(polar.m_profScale.GetPieceCount(), 2);
    for (int i = 0; i <= 20; ++i) {
        C2DPoint p(1.0, 0.5);
        polar.Transform(0.5 * i, p);
        EXPECT_NEAR(p.X(), before[i].X(), 1e-9) << i;
        EXPECT_NEAR(p.Y(), before[i].Y(), 1e-9) << i;
    }
}

TEST_F(TurnedBundle, TransformingAllocatesNothing)
{
    CBundlePolarMorphism& polar = Polar(m_bundle);
    C2DPoint p(1.0, 0.0);
    // One call before counting, so that work done only on first use stays out of the measurement.
    polar.Transform(1.0, p);
    const std::size_t before = test::AllocationCount();
    for (int i = 0; i <= 100; ++i) {
        polar.Transform(0.1 * i, p);
        polar.TransformInverse(0.1 * i, p);
    }
    EXPECT_EQ(test::AllocationCount(), before);
}

TEST_F(TurnedBundle, SplittingGivesTheTailAMorphismOfItsOwn)
{
    // The split position is made a knot first; Split then names it by both value 4 and index 1.
    m_bundle.InsertNewKnot(1, 4.0);
    CBundle tail;
    m_bundle.Split(4.0, 1, tail);
    ASSERT_NE(tail.GetMorphism(), nullptr);
    EXPECT_TRUE(tail.IsTransformEnabled());
    EXPECT_NE(dynamic_cast<CBundlePolarMorphism*>(tail.GetMorphism()), nullptr);
    EXPECT_EQ(tail.GetMorphism()->GetBase(), &tail);
    tail.Init(false);
    EXPECT_NEAR(Polar(tail).m_profScale.GetValAt(0.0, false), 2.0, 1e-12);
}

TEST(BundlePolarMorphism, StartsAsTheIdentityAndListsItsProfiles)
{
    CBundle bundle;
    bundle.EnableMorphism(true);
    bundle.Init(0.0, 10.0, 2);
    auto& polar = dynamic_cast<CBundlePolarMorphism&>(*bundle.GetMorphism());
    C2DPoint p(0.3, -0.7);
    polar.Transform(7.0, p);
    EXPECT_NEAR(p.X(), 0.3, 1e-12);
    EXPECT_NEAR(p.Y(), -0.7, 1e-12);

    CBundle fresh;
    fresh.EnableMorphism(true);
    // Unlike plain Init, which leaves the identity checked above, the default geometry is already
    // turned: its rotation reads π/4 at 1.
    EXPECT_EQ(fresh.InitDefaultGeometry(), 1);
    EXPECT_EQ(fresh.GetKnotValue(1), 10.0);
    auto& turned = dynamic_cast<CBundlePolarMorphism&>(*fresh.GetMorphism());
    EXPECT_NEAR(turned.m_profRotation.GetValAt(1.0, false), 0.25 * kRulePi, 1e-12);

    CBundleMorphism::ProfileList profiles;
    polar.CompileProfiles(&profiles);
    ASSERT_EQ(profiles.GetSize(), 4);
    const char* names[] = {"Scale", "Rotation", "x-translation", "y-translation"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(profiles[i]->GetName(), names[i]);
    }
    EXPECT_EQ(profiles[0]->GetEditorMin(), 0.01);
    EXPECT_EQ(profiles[1]->GetEditorMax(), kRulePi);

    // A scale this close to zero has no usable inverse: the call reports false and leaves the
    // point as it was.
    polar.m_profScale.SetVal(1e-11);
    C2DPoint q(1.0, 1.0);
    EXPECT_FALSE(polar.TransformInverse(1.0, q));
    EXPECT_EQ(q.X(), 1.0);
}

TEST(PatchInfo, DefaultsToAStraightLineWithANewStartPoint)
{
    const PatchInfo info;
    EXPECT_EQ(info.m_nPatchType, 0);
    EXPECT_EQ(info.m_nAxialElemTypeStart, 0);
    EXPECT_EQ(info.m_nAxialElemTypeEnd, 0);
    EXPECT_EQ(info.m_nNewPoints, PatchInfo::eNewPointsStart);
    EXPECT_EQ(info.m_nCoordType, 0);
    EXPECT_EQ(info.m_pOwner, nullptr);
}

} // namespace
} // namespace svgeom
