/*
 * Exercises surface sections through their cover flags, edges built on demand, nearest-edge
 * search, blending, propagation and the boundary interface. SquareSection stands in for a real
 * surface: its public switches decide whether it builds edges and whether they are free, and its
 * counters record the calls that reach it. Edges come into being through GetEdge on an initialised
 * section, through a nearest-edge search or through a direct CreateEdge, so the order of these
 * calls matters in many tests. The last tests cover a parent and child and a whole model.
 */
#include "edge_fixture.h"

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::SquareSection;

TEST(Section2D, ADefaultSectionHasCoveredFreeEndsAndNoEdges)
{
    Section2D section;
    // The count of built edges is 0 although the section declares its default number; the free and
    // cover queries work without built edges.
    EXPECT_EQ(section.GetEdgeCount(), 0);
    EXPECT_EQ(section.GetDeclaredEdgeCount(), Section2D::kDefaultEdgeCount);
    EXPECT_TRUE(section.IsFreeEdge(0));
    EXPECT_FALSE(section.IsFreeEdge(2));
    EXPECT_FALSE(section.IsFreeEdge(-1));
    EXPECT_TRUE(section.GetCoverEdgeFlag(1));
    EXPECT_EQ(section.GetEdgePosition(0), Section2D::kNoPosition);
    EXPECT_EQ(section.GetEdge(0), nullptr) << "an uninitialised section builds no edges";
}

TEST(Section2D, CoveringMarksTheSectionOnlyWhenTheFlagChanges)
{
    Section2D section;
    section.SetModifiedFlag(false);
    // The result tells whether the flag changed. Covers start out set, so covering again returns
    // false and leaves the section unmodified.
    EXPECT_FALSE(section.CoverEdge(0, true));
    EXPECT_FALSE(section.IsModified());
    EXPECT_TRUE(section.CoverEdge(0, false));
    EXPECT_TRUE(section.IsModified());
    EXPECT_FALSE(section.GetCoverEdgeFlag(0));
    EXPECT_FALSE(section.CoverEdge(5, true)) << "only the two end edges carry a cover";

    section.SetModifiedFlag(false);
    section.SetVisibleEdge(1, false);
    EXPECT_FALSE(section.IsModified()) << "showing an edge changes nothing stored";
}

TEST(Section2D, AnEndThatIsNotFreeLosesBothCaps)
{
    SquareSection section;
    // Turning freedom off hides the cover in the query but leaves the stored flag as it was.
    section.m_bFree = false;
    EXPECT_FALSE(section.GetCoverEdgeFlag(0)) << "a covered edge that is not free reports no cover";
    EXPECT_TRUE(section.UncoverUnfreeEnds());
    // Makes the edges free again so that the query shows the stored flags; false now proves that
    // both were really cleared and not merely hidden.
    section.m_bFree = true;
    EXPECT_FALSE(section.GetCoverEdgeFlag(0));
    EXPECT_FALSE(section.GetCoverEdgeFlag(1));
    section.m_bFree = false;
    EXPECT_FALSE(section.UncoverUnfreeEnds()) << "nothing left to change";
}

TEST(Section2D, CopyTakesTheFlagsAndTheEdgeCountButNoEdges)
{
    SquareSection source;
    source.CoverEdge(1, false);
    source.SetVisibleEdge(0, false);
    source.SetEdgeFlag(true);
    // Gives the source one built edge, without which an empty copy would prove nothing.
    source.CreateEdge();
    Section2D copy;
    copy.Copy(&source, /*clone=*/false);
    EXPECT_TRUE(copy.GetCoverEdgeFlag(0));
    EXPECT_FALSE(copy.GetCoverEdgeFlag(1));
    EXPECT_TRUE(copy.GetEdgeFlag());
    EXPECT_EQ(copy.GetEdges().GetSize(), 0);
}

TEST(Section2D, EdgesAreBuiltOnDemandAndClearedByInit)
{
    SquareSection section;
    EXPECT_EQ(section.GetEdge(0), nullptr);
    EXPECT_EQ(section.m_nCreated, 0);
    // Until this call GetEdge returns null and does not even try to build, as the creation count
    // of 0 shows.
    section.MarkInitialised();
    CEdge* edge = section.GetEdge(0);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->GetCount(), 4);
    EXPECT_EQ(section.GetEdge(0), edge) << "a built edge is not rebuilt";
    EXPECT_EQ(section.m_nCreated, 1);
    EXPECT_EQ(section.GetEdge(-1), nullptr);
    EXPECT_EQ(section.GetEdge(1), nullptr);
    EXPECT_EQ(section.m_nCreated, 1) << "an index past the built edges rebuilds nothing";

    // A forced Init empties the edge but keeps its slot, so GetAt(0) stays valid.
    section.Init(/*force=*/true);
    EXPECT_TRUE(section.GetEdges().GetAt(0)->IsEmpty());
    Section2D bare;
    bare.Init(/*force=*/true);
    EXPECT_EQ(bare.GetEdges().GetCapacity(), 0) << "nothing to clear, nothing read";
}

TEST(Section2D, TheNearestEdgeIsFoundAfterBuildingAndTheFirstOfEqualsWins)
{
    // Two equal squares lying 0.05 apart in z, so the distance between their edges is exactly that
    // gap. Neither is initialised, yet the search builds the edges of both, once for each.
    SquareSection a(0.0);
    SquareSection b(0.05);
    double distance = 0.0;
    int other = Section2D::kNoEdge;
    EXPECT_EQ(a.FindNearestEdge(b, &distance, &other), 0);
    EXPECT_EQ(other, 0);
    EXPECT_NEAR(distance, 0.05, 1e-12);
    EXPECT_EQ(a.m_nCreated, 1);
    EXPECT_EQ(b.m_nCreated, 1);

    SquareSection empty;
    // A section that builds nothing still has to overwrite the outputs: `distance` and `other`
    // hold results from the search above and must come back as the "none" values.
    empty.m_bBuilds = false;
    EXPECT_EQ(empty.FindNearestEdge(*a.GetEdges().GetAt(0), &distance), Section2D::kNoEdge);
    EXPECT_EQ(distance, CEdge::kNoDistance);
    EXPECT_EQ(empty.FindNearestEdge(a, &distance, &other), Section2D::kNoEdge);
    EXPECT_EQ(other, Section2D::kNoEdge);
}

TEST(Section2D, BlendingReachesOnlyEdgesWithinTheTolerance)
{
    SquareSection near(0.0);
    // The gap is half the tolerance here and twice the tolerance in the second pair, so the two
    // cases fall on either side of the limit.
    SquareSection onto(0.5 * oglEdgeToler);
    onto.MarkInitialised();
    near.BlendTo(&onto);
    EXPECT_EQ(near.m_blendTarget, onto.GetEdges().GetAt(0));
    EXPECT_EQ(near.m_nBlendIndex, 0);

    SquareSection far(0.0);
    SquareSection away(2.0 * oglEdgeToler);
    away.MarkInitialised();
    far.BlendTo(&away);
    EXPECT_EQ(far.m_blendTarget, nullptr);
    // The casts pick the overload, since a bare null would fit both a section and an edge. Neither
    // call may do anything.
    far.BlendTo(static_cast<Section2D*>(nullptr));
    far.BlendTo(static_cast<CEdge*>(nullptr));
    far.BlendTo(&away, 3);
    EXPECT_EQ(away.m_blendTarget, nullptr) << "an edge that does not exist blends nothing";
}

TEST(Section2D, PropagationVisitsEachNeighbourOnce)
{
    SquareSection section;
    EXPECT_FALSE(section.IsPropagated());
    // With no neighbour there is nothing to pass on, but the section is marked as visited all the
    // same.
    EXPECT_FALSE(section.PropagateModified(nullptr)) << "no edge names a neighbour";
    EXPECT_TRUE(section.IsPropagated());
}

TEST(Section2D, ABoundaryOfNoEdgesOrAnIndexOutsideIsRefused)
{
    SquareSection section;
    IBoundary* boundary = nullptr;
    // A successful query hands out a reference, which the Release at the end of the test returns.
    ASSERT_EQ(section.QueryInterface(IBoundary::kIid, reinterpret_cast<void**>(&boundary)), status::kOk);
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(section.QueryInterface(IBoundary::kIid, nullptr), status::kBadArgument);

    VARIANT_BOOL cover = kVariantFalse;
    double position = 0.0;
    // Starts at -1 so that the 0 checked below must have been written by the call.
    int count = -1;
    // Without built edges even index 0 is answered with "not computable". Once one edge exists,
    // the same calls tell a bad index apart, and -1 and 1 are the nearest values outside its
    // range.
    EXPECT_EQ(boundary->CoverEdge(0, kVariantTrue), status::kNotComputable);
    EXPECT_EQ(boundary->GetCoverEdgeFlag(0, &cover), status::kNotComputable);
    EXPECT_EQ(boundary->GetEdgePosition(0, &position), status::kNotComputable);
    EXPECT_EQ(boundary->GetEdgeCount(&count), status::kOk);
    EXPECT_EQ(count, 0);

    section.CreateEdge();
    for (const int index : {-1, 1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(boundary->CoverEdge(index, kVariantTrue), status::kBadIndex);
        EXPECT_EQ(boundary->GetCoverEdgeFlag(index, &cover), status::kBadIndex);
        EXPECT_EQ(boundary->GetEdgePosition(index, &position), status::kBadIndex);
    }
    EXPECT_EQ(boundary->GetCoverEdgeFlag(0, nullptr), status::kBadArgument);
    EXPECT_EQ(boundary->GetEdgeCount(nullptr), status::kBadArgument);
    EXPECT_EQ(boundary->GetEdgePosition(0, nullptr), status::kBadArgument);
    EXPECT_EQ(boundary->GetEdge(), static_cast<HRESULT>(0x80004001));

    EXPECT_EQ(boundary->GetCoverEdgeFlag(0, &cover), status::kOk);
    EXPECT_EQ(cover, kVariantTrue);
    EXPECT_EQ(boundary->CoverEdge(0, kVariantFalse), status::kOk);
    EXPECT_EQ(boundary->GetCoverEdgeFlag(0, &cover), status::kOk);
    EXPECT_EQ(cover, kVariantFalse);
    boundary->Release();
}

TEST(Section2D, DetachingFromASurfaceParentDropsTheBlendsOntoItsEdges)
{
    auto* parent = new SquareSection(0.0);
    parent->MarkInitialised();
    auto* child = new SquareSection(0.0);
    child->CreateEdge();
    ASSERT_TRUE(parent->AddChild(child));
    EdgeCell* piece = child->GetEdges().GetAt(0)->GetHead();
    // The parent was marked initialised, so GetEdge builds its edge here. The child's piece now
    // points into the parent, a link that must not outlive the detachment.
    piece->SetPartner(parent->GetEdge(0), 0, 0);
    child->Detach();
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(piece->GetPartnerEdge(), nullptr);
    child->Release(); // the reference the parent held passes to the caller
    parent->Release();
}

TEST(Section2D, TheModelRebuildsItsSurfaceSections)
{
    Model model;
    auto* changed = new SquareSection;
    auto* quiet = new SquareSection;
    auto* edited = new SquareSection;
    auto* other = new Section;
    // The casts give the list one element type, which the braces need to be deduced.
    for (Section* section :
         {static_cast<Section*>(changed), static_cast<Section*>(quiet), static_cast<Section*>(edited), other}) {
        model.AddSection(section, -1, false);
    }
    EXPECT_EQ(model.Get2DSection(0), changed);
    // Index 3 holds a plain section and index 7 is past the end; both give null.
    EXPECT_EQ(model.Get2DSection(3), nullptr) << "a plain section is no surface";
    EXPECT_EQ(model.Get2DSection(7), nullptr);

    // Sets the flags apart so that the update has one section to skip and one to mesh.
    quiet->SetModifiedFlag(false);
    edited->SetModifiedFlag(true);
    model.UpdateMesh(changed, eAspectMesh);
    EXPECT_TRUE(changed->IsPropagated());
    EXPECT_EQ(quiet->m_nMeshUpdates, 0) << "unmodified sections are skipped when one changed";
    EXPECT_EQ(edited->m_nMeshUpdates, 1);
    // The section passed in as changed is propagated from but not meshed by this call.
    EXPECT_EQ(changed->m_nMeshUpdates, 0);

    // Without a changed section the modified flag no longer decides, so the quiet section is
    // meshed as well.
    model.UpdateMesh(nullptr, eAspectMesh);
    EXPECT_EQ(quiet->m_nMeshUpdates, 1);
    EXPECT_EQ(changed->m_nMeshUpdates, 1);
}

} // namespace
} // namespace svgeom
