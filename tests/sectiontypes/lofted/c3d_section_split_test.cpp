// New sections made from a lofted box: the split along the axis, the mesh section of its triangles,
// the replica and the cut of its profile.

#include "allocation_failure.h"
#include "loft_edit_fixture.h"
#include "svgeom/core/mmc.h"
#include "svgeom/sections/symmetry/symmetries.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <cstddef>
#include <memory>
#include <new>

namespace svgeom::test {
namespace {

/// An allocation index that no split reaches.
constexpr std::size_t kNoFailure = 1U << 30;

TEST(LoftSplit, SplittingABoxAtOneGivesClosedSolidsOfTwoAndFour)
{
    struct Case
    {
        int intervals;
        double at;
    };
    // Between knots the profile and the bundle gain a knot first; on an inner knot they do not.
    for (const Case c : {Case{1, 1.0}, Case{3, 1.0}}) {
        SCOPED_TRACE(c.intervals);
        LoftScope scope;
        C3DSection box;
        BuildPrism(box, Rectangle(1.0, 2.0), 3.0, c.intervals, kBoxResolution);
        box.SetName("box");
        box.GetBundle().SetCurPosn(c.at);
        // Another section's bundle current in the global state does not change where the box splits.
        C3DSection other;
        BuildPrism(other, Rectangle(1.0, 1.0), 10.0, 5, 1);
        theState.PushSetBase(&other.GetBundle());
        std::unique_ptr<Section> made(box.Split());
        theState.PopState();
        auto* part = dynamic_cast<C3DSection*>(made.get());
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetNameString(), "box_split");
        EXPECT_DOUBLE_EQ(part->GetBundle().GetMin(), 0.0);
        EXPECT_DOUBLE_EQ(part->GetBundle().GetMax(), 2.0);
        EXPECT_DOUBLE_EQ(part->GetFrame().GetOrigin()[2], 1.0) << "the part keeps its place";
        Rebuild(box);
        Rebuild(*part);
        ExpectSolid(box, 2.0);
        ExpectSolid(*part, 4.0);
    }
}

TEST(LoftSplit, NoSplitAtAnEndOfTheAxis)
{
    for (const double end : {0.0, 3.0}) {
        LoftScope scope;
        C3DSection box;
        BuildBox(box);
        box.GetBundle().SetCurPosn(end);
        EXPECT_EQ(box.Split(), nullptr) << end;
        EXPECT_EQ(box.GetBundle().GetValidCount(), 2);
        ExpectSolid(box, kBoxVolume);
    }
}

/// Splits a box of three intervals at an inner knot, with allocation `failAt` of the split failing;
/// the blocks alive afterwards minus those before, with box and part gone. Sets `failed`.
std::ptrdiff_t BlocksLeftBySplit(std::size_t failAt, bool& failed, double at)
{
    const std::size_t before = LiveAllocations();
    {
        LoftScope scope;
        C3DSection box;
        BuildPrism(box, Rectangle(1.0, 2.0), 3.0, 3, kBoxResolution);
        box.GetBundle().SetCurPosn(at);
        std::unique_ptr<Section> part;
        AllocationFailure failure(failAt);
        try {
            part.reset(box.Split());
        } catch (const std::bad_alloc&) {
        }
        failed = failure.Failed();
    }
    return static_cast<std::ptrdiff_t>(LiveAllocations()) - static_cast<std::ptrdiff_t>(before);
}

TEST(LoftSplit, ASplitThatRunsOutOfMemoryLeavesNothingBehind)
{
    // At a knot, and between knots, where every profile is first broken at the new knot.
    for (const double at : {1.0, 1.5}) {
        SCOPED_TRACE(at);
        bool failed = true;
        BlocksLeftBySplit(kNoFailure, failed, at); // first-use state of the library
        ASSERT_FALSE(failed);
        ASSERT_EQ(BlocksLeftBySplit(kNoFailure, failed, at), 0);
        // Each allocation of the split fails in turn, until a split makes none that fails.
        std::size_t failAt = 0;
        do {
            EXPECT_EQ(BlocksLeftBySplit(failAt, failed, at), 0) << "allocation " << failAt << " failed";
            ++failAt;
        } while (failed);
        EXPECT_GT(failAt, 1U) << "the split allocates";
    }
}

TEST(LoftSplit, TheMeshSectionOwnsItsTrianglesAfterTheSourceIsGone)
{
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy);
        std::unique_ptr<Section> made;
        {
            LoftScope scope;
            C3DSection box;
            BuildBox(box);
            made.reset(box.SetType(eSectTypeMesh, copy, nullptr));
        }
        auto* mesh = dynamic_cast<MeshSection*>(made.get());
        ASSERT_NE(mesh, nullptr);
        ExpectSolid(TrianglesOf(*mesh->GetMeshPtr()), kBoxVolume);
    }
}

TEST(LoftSplit, TheDowngradedMeshIsTheSolidOnceAndNamedAfterTheSource)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    box.SetName("box");
    MeshSection target;
    box.DownGradeTo(target);
    EXPECT_EQ(target.GetNameString(), "box_Mesh");
    ExpectSolid(TrianglesOf(*target.GetMeshPtr()), kBoxVolume);
    ExpectSolid(box, kBoxVolume);
}

TEST(LoftSplit, TheReplicaIsMeshedWholeAndSharesNothing)
{
    std::unique_ptr<Section> made;
    {
        LoftScope scope;
        C3DSection box;
        BuildBox(box);
        made.reset(box.Replicate(nullptr));
    }
    LoftScope scope;
    auto* replica = dynamic_cast<C3DSection*>(made.get());
    ASSERT_NE(replica, nullptr);
    ExpectSolid(*replica, kBoxVolume);
}

TEST(LoftSplit, CuttingTheClosedProfileOpensItWithoutANewSection)
{
    LoftScope scope;
    // A host names the element to cut at in either field of the record.
    for (const bool inObjectField : {false, true}) {
        SCOPED_TRACE(inObjectField ? "element in the object field" : "element in the element field");
        C3DSection box;
        BuildBox(box);
        Elemt carrier;
        carrier.SetData(reinterpret_cast<DWORD_PTR>(box.GetGeometry().GetConnector(1)));
        MMC record;
        record.m_eCommand = eMmcCommandCut;
        if (inObjectField) {
            record.m_pObject = &carrier;
        } else {
            record.m_pElem = &carrier;
        }
        record.m_nArg = 1;
        EXPECT_TRUE(box.ExecuteCommand(&record));
        EXPECT_EQ(record.m_nArg, 0);
        EXPECT_FALSE(box.GetGeometry().IsClosed());
    }
    C3DSection box;
    BuildBox(box);

    MMC empty;
    empty.m_eCommand = eMmcCommandCut;
    EXPECT_FALSE(box.ExecuteCommand(&empty)) << "no profile point to cut at";
}

TEST(LoftSplit, CuttingAnOpenProfileMovesTheRestIntoANewSection)
{
    LoftScope scope;
    C3DSection strip;
    strip.SetName("strip");
    strip.Init(0.0, 2.0, 1);
    PrLineStrip& profile = strip.GetGeometry();
    for (const C2DPoint& p : {C2DPoint(0.0, 0.0), C2DPoint(1.0, 0.0), C2DPoint(2.0, 1.0), C2DPoint(3.0, 1.0)}) {
        profile.AddPoint(p, eCoordCartesian, ePrLineLine, /*atHead=*/false);
    }
    Rebuild(strip);
    ASSERT_EQ(profile.GetCount(), 3);
    Elemt carrier;
    carrier.SetData(reinterpret_cast<DWORD_PTR>(profile.GetConnector(1)));
    MMC record;
    record.m_eCommand = eMmcCommandCut;
    record.m_pElem = &carrier;
    ASSERT_TRUE(strip.ExecuteCommand(&record));
    std::unique_ptr<Section> made(reinterpret_cast<Section*>(record.m_nArg));
    auto* part = dynamic_cast<C3DSection*>(made.get());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetNameString(), "strip_cut");
    EXPECT_EQ(profile.GetCount(), 1);
    EXPECT_EQ(part->GetGeometry().GetCount(), 2);
    EXPECT_NE(part->GetGeometry().GetFirstPoint(), profile.GetLastPoint()) << "the point is copied";
    EXPECT_EQ(part->GetBundle().GetValidCount(), 2);
}

} // namespace
} // namespace svgeom::test
