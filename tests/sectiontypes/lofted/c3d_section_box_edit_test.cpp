// Edits of a lofted box through its interfaces and its own entry points: each leaves a closed
// solid of the right volume, and a refused edit leaves the triangles as they were.

#include "loft_edit_fixture.h"
#include "svgeom/axial/functions/axi_base_interface.h"
#include "svgeom/axial/profile/strip_interfaces.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/lofted/geom_modif_interface.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_quad.h"

namespace svgeom::test {
namespace {

// Asks the section for one of its interfaces, going through its Section base.
template <typename I>
ComPtr<I> Part(C3DSection& section)
{
    return Query<I>(static_cast<Section*>(&section));
}

TEST(LoftBoxEdit, InsertKnotAndBreakKeepTheBoxWhole)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    ComPtr<ISectTopology> topology = Part<ISectTopology>(box);
    ASSERT_TRUE(topology);
    // The box starts with knots at 0 and 3, so the new one takes index 1 and the count rises from
    // 2 to 3.
    EXPECT_EQ(topology->InsertKnot(1.0), 1);
    EXPECT_EQ(box.GetBundle().GetValidCount(), 3);
    ExpectSolid(box, kBoxVolume);

    EXPECT_EQ(topology->InsertKnot(1.0), -1) << "a knot already lies there";
    EXPECT_EQ(topology->InsertKnot(7.0), -1) << "outside the bundle";

    ComPtr<IGeomModif> geometry = Part<IGeomModif>(box);
    ASSERT_TRUE(geometry);
    // This interface names the place by a point. Its z of 2 is still free between the knots at 1
    // and 3, so a fourth knot appears.
    SMat at(0.0, 0.0, 2.0);
    EXPECT_EQ(geometry->InsertKnot(&at), status::kOk);
    EXPECT_EQ(box.GetBundle().GetValidCount(), 4);
    ExpectSolid(box, kBoxVolume);

    ComPtr<IStripTopol> strip = Part<IStripTopol>(box);
    ASSERT_TRUE(strip);
    // Splitting one of the four sides gives five elements, and the cell matrix must grow with
    // them. The volume stays because the outline keeps its shape.
    EXPECT_EQ(strip->Break(0), status::kOk);
    EXPECT_EQ(box.GetGeometry().GetCount(), 5);
    EXPECT_EQ(box.GetCellMatrixSize().i, 5);
    ExpectSolid(box, kBoxVolume);
}

TEST(LoftBoxEdit, RefusedEditsLeaveTheTrianglesAsTheyWere)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    const std::vector<TriangleCorners> before = TrianglesOf(box);
    ComPtr<IStripTopol> strip = Part<IStripTopol>(box);
    ASSERT_TRUE(strip);
    const int points = box.GetGeometry().GetConnectorCount();
    // Valid point indices run from 0 to points - 1, so this tries both neighbours of the range and
    // one value well past it.
    for (const int index : {-1, points, points + 5}) {
        EXPECT_EQ(strip->Delete(index, 0), status::kBadIndex) << index;
    }
    // Break counts elements, not points; the box has four, so 4 is the first index past the end.
    for (const int index : {-1, 4}) {
        EXPECT_EQ(strip->Break(index), status::kBadIndex) << index;
    }
    EXPECT_EQ(box.GetGeometry().GetConnectorCount(), points);
    EXPECT_EQ(TrianglesOf(box), before);

    // A knot move that would break the knots' order is refused by the bundle.
    EXPECT_EQ(box.ModifyKnot(1, -1.0), eModsRejected);
    // At -1 the last knot would have passed the first one at 0. The triangles are compared
    // exactly, so even a slight shift would show.
    EXPECT_EQ(TrianglesOf(box), before);
}

TEST(LoftBoxEdit, AnUndoneEditRestoresTheTrianglesExactly)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    const std::vector<TriangleCorners> before = TrianglesOf(box);
    CPrPoint* corner = box.GetGeometry().GetConnector(2);
    ASSERT_NE(corner, nullptr);
    // The position 1.5 lies midway between the two knots, and the corner moves there from (1, 2)
    // to (1.25, 2.5).
    ASSERT_EQ(corner->SetCrossectionAt(1.5, C2DPoint(1.25, 2.5)), eModsChanged);
    EXPECT_TRUE(box.Undo(false));
    // Meshing anew makes the comparison test the restored geometry; without it, triangles that
    // were never remeshed could pass.
    Rebuild(box);
    EXPECT_EQ(TrianglesOf(box), before);

    // The answer eModsChanged shows that the undo really took the first edit back, since setting a
    // value already there would change nothing.
    ASSERT_EQ(corner->SetCrossectionAt(1.5, C2DPoint(1.25, 2.5)), eModsChanged);
    ASSERT_TRUE(box.Update());
    EXPECT_NE(TrianglesOf(box), before) << "kept, the same edit moves the triangles";
}

TEST(LoftBoxEdit, MovingAKnotChangesTheSolidAndWidensTheBoxAlongTheAxis)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    // Knot 1 is the box's last, so its height grows from 3 to 4 and the volume becomes 1 * 2 * 4 =
    // 8.
    EXPECT_EQ(box.ModifyKnot(1, 4.0), eModsChanged);
    EXPECT_EQ(box.ModifyKnot(1, 4.0), eModsNone) << "already there";
    Rebuild(box);
    ExpectSolid(box, 8.0);
    Box dims;
    ASSERT_TRUE(box.GetLocDims(dims));
    EXPECT_DOUBLE_EQ(dims.GetLimit(2, false), 4.0);
}

TEST(LoftBoxEdit, DeletingEveryElementDropsThePointsAndTheCells)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    ComPtr<IStripTopol> strip = Part<IStripTopol>(box);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->DeleteAll(), status::kOk);
    EXPECT_TRUE(box.IsEmpty());
    // No rebuild is called in between, so DeleteAll itself has to drop the cells and their
    // triangles.
    EXPECT_EQ(box.GetPatchCount(), 0);
    EXPECT_TRUE(TrianglesOf(box).empty());
}

TEST(LoftBoxEdit, DeletingACornerLeavesAClosedPrismOverTheRest)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    ComPtr<IStripTopol> strip = Part<IStripTopol>(box);
    ASSERT_TRUE(strip);
    // The corner (1, 2) goes: the triangle (0, 0), (1, 0), (0, 2) of area 1 remains.
    EXPECT_EQ(strip->Delete(2, 0), status::kOk);
    // The two sides that met at the lost corner become one, which leaves three elements. The
    // volume is the area 1 times the height 3, half of the box.
    EXPECT_EQ(box.GetGeometry().GetCount(), 3);
    ExpectSolid(box, 3.0);
}

TEST(LoftBoxEdit, AnElementTurnedIntoAnArcAndBackKeepsTheBox)
{
    // A new arc is flat: the box keeps its shape over any number of knots.
    for (const bool extraKnot : {false, true}) {
        SCOPED_TRACE(extraKnot);
        LoftScope scope;
        C3DSection box;
        BuildBox(box);
        if (extraKnot) {
            // The second pass repeats the conversion over three knots instead of two.
            ASSERT_EQ(Part<ISectTopology>(box)->InsertKnot(1.0), 1);
        }
        ComPtr<IStripTopol> strip = Part<IStripTopol>(box);
        ASSERT_TRUE(strip);
        ASSERT_EQ(strip->SetType(0, CMLine::eSegmentArc), status::kOk);
        // The change of type shows in the element's class, so the element is fetched again after
        // each SetType instead of keeping a pointer from before.
        EXPECT_NE(dynamic_cast<CPrArc*>(box.GetGeometry().GetElement(0)), nullptr);
        EXPECT_EQ(box.GetExeption(), nullptr);
        ExpectSolid(box, kBoxVolume);
        ASSERT_EQ(strip->SetType(0, CMLine::eSegmentLine), status::kOk);
        EXPECT_EQ(dynamic_cast<CPrArc*>(box.GetGeometry().GetElement(0)), nullptr);
        ExpectSolid(box, kBoxVolume);
    }
}

TEST(LoftBoxEdit, AnUncoveredEndLetsGoOfItsCapAtOnce)
{
    LoftScope scope;
    C3DSection box;
    BuildPrism(box, Rectangle(1.0, 2.0), 3.0, 2, kBoxResolution);
    ASSERT_TRUE(box.CoverEdge(C3DSection::kStartEnd, false));
    // The start sides are open again before any update meshes them.
    for (int element = 0; element < box.GetCells().GetStripCount(); ++element) {
        // Looked at before Update, because afterwards it would be unclear whether CoverEdge or the
        // update had opened the side.
        const Cell1D* side = box.GetCells().GetEdgeCell(element, /*bFirst=*/true)->GetSide(0).m_pCell;
        ASSERT_NE(side, nullptr);
        EXPECT_FALSE(side->IsSingular()) << element;
    }
    box.Update();
    EXPECT_EQ(box.GetExeption(), nullptr);
    const MeshAudit open = Audit(TrianglesOf(box));
    EXPECT_FALSE(open.closed);
    // An empty mesh would not do as an open one: the walls and the other cap must still be there.
    EXPECT_GT(open.triangles, 0U);
    ASSERT_TRUE(box.CoverEdge(C3DSection::kStartEnd, true));
    box.Update();
    // Covering the end again restores the full prism of 1 * 2 * 3 = 6.
    ExpectSolid(box, 6.0);
}

TEST(LoftBoxEdit, FailedTopologyEditsAnswerSoAndRebuildTheSection)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    ComPtr<IGeomModif> geometry = Part<IGeomModif>(box);
    ASSERT_TRUE(geometry);
    CPrLine* first = box.GetGeometry().GetElement(0);
    EXPECT_EQ(geometry->Replace(first, first), status::kNotComputable) << "an element cannot replace itself";
    // The test does not rebuild the box after either failed call, so the section has to be whole
    // when the call returns.
    ExpectSolid(box, kBoxVolume);
    EXPECT_EQ(geometry->Delete(nullptr), status::kBadArgument);
    ExpectSolid(box, kBoxVolume);
}

TEST(LoftBoxEdit, TranslationsMoveTheGeometryOrKeepTheObjectInPlace)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    ComPtr<IGeomModif> geometry = Part<IGeomModif>(box);
    ASSERT_TRUE(geometry);
    SMat zero;
    // A zero shift answers kOk, while the real shifts below answer kFalse although they take
    // effect, so kFalse does not mean that nothing moved.
    EXPECT_EQ(geometry->TranslateGeometry(&zero), status::kOk);
    EXPECT_EQ(geometry->TranslateOrigin(&zero), status::kOk);

    SMat shift(1.0, 2.0, 3.0);
    EXPECT_EQ(geometry->TranslateOrigin(&shift), status::kFalse);
    // The bundle's start goes from 0 to -3 while the frame's origin goes to 3; the two cancel, and
    // the object stays where it was in space.
    EXPECT_DOUBLE_EQ(box.GetBundle().GetMin(), -3.0);
    EXPECT_DOUBLE_EQ(box.GetFrame().GetOrigin()[2], 3.0) << "the frame moves the other way";

    EXPECT_EQ(geometry->TranslateGeometry(&shift), status::kFalse);
    // Moving the geometry adds the shift of 3 to the bundle's start: -3 + 3 = 0.
    EXPECT_DOUBLE_EQ(box.GetBundle().GetMin(), 0.0);
    Rebuild(box);
    ExpectSolid(box, kBoxVolume);
}

TEST(LoftBoxEdit, CanEditSplitOnlyBetweenTheEnds)
{
    LoftScope scope;
    Model model;
    auto* box = new C3DSection;
    BuildBox(*box);
    model.AddSection(box, -1, false);
    model.SetCurrentSection(0);
    constexpr auto kSplit = static_cast<ECommand>(7);
    // The split is judged at the bundle's current position, and 1 lies strictly between the ends
    // at 0 and 3.
    box->GetBundle().SetCurPosn(1.0);
    EXPECT_TRUE(box->CanEdit(kSplit));
    EXPECT_TRUE(model.CanEdit(kSplit)) << "the model asks its current lofted section";
    // Asked at the same position, another command is refused, so the answer depends on the command
    // too.
    EXPECT_FALSE(box->CanEdit(eCommandBoolUnion));
    // The ends themselves do not count as between, so the exact limits 0 and 3 must be refused by
    // the section and by the model.
    for (const double end : {0.0, 3.0}) {
        box->GetBundle().SetCurPosn(end);
        EXPECT_FALSE(box->CanEdit(kSplit)) << end;
        EXPECT_FALSE(model.CanEdit(kSplit)) << end;
    }
}

} // namespace
} // namespace svgeom::test
