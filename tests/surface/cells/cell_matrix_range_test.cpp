// The structure of a cell matrix (links, shared cross lines, vertices, look-ups) and the modified
// ranges that an edit selects within strips and across them.

#include "matrix_fixture.h"
#include "svgeom/core/cell_set.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/mesh/vertex_list_base.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/lines/mapping1d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace svgeom {
namespace {

using test::MatrixFixture;

// Used as a closed profile: the last point joins the first, so the four points make four strips,
// the same number as OpenChain(4). That lets one test run its checks for strips 0 to 3 on both
// kinds of profile.
std::vector<C2DPoint> Square()
{
    return {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
}
// The lines lie end to end along one axis, each 3 wide. OpenChain(2) is therefore 6 wide, and over
// a length of 8 its surface has the area 48 that several tests below expect.
std::vector<C2DPoint> OpenChain(int lines)
{
    std::vector<C2DPoint> points;
    // The bound is inclusive because an open chain of n lines has n + 1 points.
    for (int i = 0; i <= lines; ++i) {
        points.emplace_back(3.0 * i, 0.0);
    }
    return points;
}

/// Meshes once, then leaves every cell, patch and profile element clean.
void MakeClean(MatrixFixture& surface)
{
    // Meshing comes first and the flags are cleared after it, so whatever a test marks later is
    // the only thing modified. The range tests rely on this: a cell left marked here would widen
    // the range they expect.
    surface.MeshAll();
    surface.Matrix().SetModifiedFlag(false);
    surface.Strip().ClearModifiedFlags();
    surface.Strip().SetModifiedFlag(false);
    surface.Matrix().ResetState();
}

/// Marks the cells alone: a modified patch would also mark its neighbours through their shared
/// swept lines.
void MarkStrips(MatrixFixture& surface, const std::vector<int>& strips, int k)
{
    for (const int i : strips) {
        surface.Matrix().GetCell(i, k)->SetModified();
    }
}

TEST(CellMatrixStructure, CellsAreLinkedAcrossStripsAndKnots)
{
    // Both profiles give 4 strips over 2 intervals, hence 8 patches. Only the links across the
    // outer sides of strips 0 and 3 differ.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        MatrixFixture surface(MatrixFixture::Constant(closed ? Square() : OpenChain(4), 2), 2, 8.0, closed);
        CellMatrix& m = surface.Matrix();
        EXPECT_EQ(m.GetSize().first, 4);
        EXPECT_EQ(m.GetSize().second, 2);
        EXPECT_EQ(m.GetPatchCount(), 8);
        EXPECT_TRUE(m.IsValid2());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m.GetNaturalInd(surface.Edge(i)), i);
            EXPECT_EQ(m.GetCell(0, 1)->GetNeighbourCell(eSideStart), m.GetCell(0, 0));
            EXPECT_EQ(m.GetCell(i, 0)->GetNeighbourCell(eSideEnd), m.GetCell(i, 1));
            EXPECT_EQ(m.FindCell(m.GetCell(i, 1), 1), i);
        }
        // Strips 3 and 0 are neighbours only in a closed profile; in an open one their outer sides
        // have no cell beyond them.
        EXPECT_EQ(m.GetCell(3, 0)->GetNeighbourCell(eSideSecond), closed ? m.GetCell(0, 0) : nullptr);
        EXPECT_EQ(m.GetCell(0, 0)->GetNeighbourCell(eSideFirst), closed ? m.GetCell(3, 0) : nullptr);
        EXPECT_EQ(m.GetCell(1, 1)->GetNeighbourCell(eSideFirst), m.GetCell(0, 1));
        // Neighbouring cross lines share their end points.
        for (int k = 0; k <= 2; ++k) {
            // An open profile of 4 strips has 3 joints between neighbours, a closed one has a
            // fourth from strip 3 back to strip 0, which the modulo below reaches. Two intervals
            // are bounded by three cross lines, so k runs to 2 inclusive.
            for (int i = 0; i + 1 < 4 || (closed && i < 4); ++i) {
                const auto* own = dynamic_cast<CMapping1DCross*>(m.GetNatural(i)->GetCrossCell1D(k)->GetMapping());
                const auto* next =
                    dynamic_cast<CMapping1DCross*>(m.GetNatural((i + 1) % 4)->GetCrossCell1D(k)->GetMapping());
                // The casts give null for a mapping of another kind, so this has to stop the test
                // before the pointers are followed.
                ASSERT_TRUE(own && next);
                EXPECT_EQ(own->GetCrossLine()->GetQ(), next->GetCrossLine()->GetP()) << i << " " << k;
            }
        }
    }
}

TEST(CellMatrixStructure, EdgeCellsAndStripOrder)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(2), 3), 3, 9.0, false);
    CellMatrix& m = surface.Matrix();
    POSITION pos = m.GetStartPosition();
    // Each call takes one strip and moves the position on. The first yields the start cell of
    // strip 0, the second the end cell of strip 1 (index 2 of 3 intervals), and after these two
    // strips the position is null.
    EXPECT_EQ(m.GetNextEdgeCell(pos, true), m.GetCell(0, 0));
    EXPECT_EQ(m.GetNextEdgeCell(pos, false), m.GetCell(1, 2));
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(m.GetEdgeCell(1, true), m.GetCell(1, 0));
    EXPECT_TRUE(m.GetCell(0, 0)->m_bFirstInStrip);
    EXPECT_FALSE(m.GetCell(0, 1)->m_bFirstInStrip || m.GetCell(0, 1)->m_bLastInStrip);
    EXPECT_TRUE(m.GetCell(0, 2)->m_bLastInStrip);
    // Both indices are one past the end: the matrix has strips 0 and 1 with cells 0 to 2.
    EXPECT_THROW(m.GetNatural(2), CInvalidArgException);
    EXPECT_THROW(m.GetCell(0, 3), CInvalidArgException);

    // With a single interval the same cell opens and closes the strip, so both flags are set at
    // once.
    MatrixFixture single(MatrixFixture::Constant(OpenChain(1), 1), 1, 3.0, false);
    EXPECT_TRUE(single.Matrix().GetCell(0, 0)->m_bFirstInStrip);
    EXPECT_TRUE(single.Matrix().GetCell(0, 0)->m_bLastInStrip);
}

TEST(CellMatrixStructure, FindStripByProfilePoint)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(3), 1), 1, 3.0, false);
    CellMatrix& m = surface.Matrix();
    int index = -1;
    EXPECT_EQ(m.FindStrip(surface.Edge(1)->GetP(), &index), m.GetNatural(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(m.FindStrip(surface.Edge(2)->GetQ(), &index), m.GetNatural(2));
    EXPECT_EQ(index, 3);
    CPrPoint stranger;
    EXPECT_EQ(m.FindStrip(&stranger, &index), nullptr);
}

TEST(CellMatrixStructure, SurfaceVerticesAreListedOnce)
{
    struct Case
    {
        bool closed;
        int strips;
        int intervals;
        // Vertices stand where profile points meet knots. Open: (2 + 1) points by (3 + 1) knots
        // make 12. Closed: 4 points by (2 + 1) knots make 12 too, because the last strip ends on
        // the points of the first.
        int vertices;
    };
    for (const Case c : {Case{false, 2, 3, 12}, Case{true, 4, 2, 12}}) {
        SCOPED_TRACE(c.closed ? "closed" : "open");
        MatrixFixture surface(MatrixFixture::Constant(c.closed ? Square() : OpenChain(c.strips), c.intervals),
                              c.intervals, 6.0, c.closed);
        surface.MeshAll();
        VertexListBase list;
        surface.Matrix().ListSurfaceVertices(list);
        EXPECT_EQ(list.GetCount(), c.vertices);
        // The set merges equal positions, so a size equal to the list's count shows that no two
        // listed vertices lie at the same place. The coordinates are compared exactly, without a
        // tolerance.
        std::set<std::vector<double>> positions;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const SMat& p = list.GetNext(pos)->GetPoint();
            positions.insert({p[0], p[1], p[2]});
        }
        EXPECT_EQ(static_cast<int>(positions.size()), c.vertices);
        list.Clear();
    }
}

// One search: the strips marked, the strip it starts from, and the range expected. In a range that
// wraps, a is greater than b. The ends a and b are compared only when a range is found that does
// not take in all four strips.
struct CrossCase
{
    const char* name;
    bool closed;
    std::vector<int> modified;
    int from;
    bool found;
    int a;
    int b;
    int count;
};

TEST(CellMatrixRange, CrossRangeOfModifiedStrips)
{
    // A run is followed in both directions from where it is met. With strips 3 and 0 marked on a
    // closed profile, a search from 0 goes back over the seam and gives 3 to 0, two strips; from
    // the clean strip 1 it goes forward to the same run. On an open profile the search for a run
    // only goes forward: from strip 3, the marked strips 1 and 2 are not found.
    const CrossCase cases[] = {
        {"closed, wrapping", true, {3, 0}, 0, true, 3, 0, 2},
        {"closed, from a clean strip", true, {3, 0}, 1, true, 3, 0, 2},
        {"closed, all", true, {0, 1, 2, 3}, 2, true, 0, 3, 4},
        {"closed, none", true, {}, 2, false, 0, 0, 0},
        {"open, after the start", false, {1, 2}, 0, true, 1, 2, 2},
        {"open, run back to the start", false, {0, 1, 2}, 2, true, 0, 2, 3},
        {"open, nothing after", false, {1, 2}, 3, false, 0, 0, 0},
    };
    for (const CrossCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatrixFixture surface(MatrixFixture::Constant(c.closed ? Square() : OpenChain(4), 2), 2, 8.0, c.closed);
        MakeClean(surface);
        MarkStrips(surface, c.modified, 1);
        CellMatrix& m = surface.Matrix();
        EXPECT_EQ(m.FindCrossModifiedRange(c.from, 1, true), c.found);
        EXPECT_EQ(m.GetRange().GetCount(), c.count);
        if (c.count == 4) {
            EXPECT_TRUE(m.GetRange().IsFull());
            // A full range is searched again next time.
            EXPECT_FALSE(m.IsRangeOK());
        } else {
            // This holds for an empty result as well: a search that found nothing still counts as
            // up to date.
            EXPECT_TRUE(m.IsRangeOK());
        }
        if (c.found && c.count < 4) {
            EXPECT_EQ(m.GetRange().GetA(), c.a);
            EXPECT_EQ(m.GetRange().GetB(), c.b);
        }
        for (int i = 0; i < 4; ++i) {
            const bool marked = std::find(c.modified.begin(), c.modified.end(), i) != c.modified.end();
            // The end is one past the last modified cell. Cell 1 alone gives 1 and 2, while 0 and
            // -1 stand for a strip with no modified cell.
            if (m.GetRange().Contains(i)) {
                EXPECT_EQ(m.GetNatural(i)->GetFirstMod(), marked ? 1 : 0) << i;
                EXPECT_EQ(m.GetNatural(i)->GetEndMod(), marked ? 2 : -1) << i;
            }
        }
    }
}

TEST(CellMatrixRange, SingleStripRange)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(1), 2), 2, 8.0, false);
    MakeClean(surface);
    EXPECT_FALSE(surface.Matrix().FindCrossModifiedRange(0, 0, true));
    EXPECT_TRUE(surface.Matrix().GetRange().IsEmpty());
    // The empty range just found counts as up to date, so the flag is dropped to make the next
    // call search again after the cell is marked.
    surface.Matrix().SetRangeOK(false);
    MarkStrips(surface, {0}, 0);
    EXPECT_TRUE(surface.Matrix().FindCrossModifiedRange(0, 0, true));
    EXPECT_EQ(surface.Matrix().GetRange().GetA(), 0);
    EXPECT_EQ(surface.Matrix().GetRange().GetB(), 0);
}

TEST(CellMatrixRange, WholeMatrixSearchSpansTheModifiedStrips)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(4), 3), 3, 9.0, false);
    MakeClean(surface);
    // Strip 1 gets cells 0 and 2, strip 3 gets cell 2 and strip 2 stays clean. The range still has
    // to run from 1 to 3, with the clean strip inside it.
    MarkStrips(surface, {1}, 0);
    MarkStrips(surface, {3}, 2);
    MarkStrips(surface, {1}, 2);
    CellMatrix& m = surface.Matrix();
    ASSERT_TRUE(m.FindModifiedRange());
    EXPECT_EQ(m.GetRange().GetA(), 1);
    EXPECT_EQ(m.GetRange().GetB(), 3);
    // Within a strip, the range runs from its first to its last modified cell.
    EXPECT_EQ(m.GetNatural(1)->GetFirstMod(), 0);
    // Cell 1 lies clean between the marked cells 0 and 2 and is taken in: the range is 0 up to,
    // but not including, 3.
    EXPECT_EQ(m.GetNatural(1)->GetEndMod(), 3);
    EXPECT_EQ(m.GetNatural(3)->GetFirstMod(), 2);
    EXPECT_EQ(m.GetNatural(2)->GetEndMod(), -1);
}

TEST(CellMatrixRange, StripSelectionForgetsAnEarlierRun)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(1), 3), 3, 9.0, false);
    MakeClean(surface);
    MarkStrips(surface, {0}, 1);
    CCellStrip& strip = *surface.Matrix().GetNatural(0);
    ASSERT_TRUE(strip.FindModifiedRangeSel(1, true));
    EXPECT_EQ(strip.GetFirstMod(), 1);
    EXPECT_EQ(strip.GetEndMod(), 2);
    // Cleans the cells without searching, so the strip still holds 1 and 2 from the search above
    // until the next one replaces them.
    surface.Matrix().SetModifiedFlag(false);
    EXPECT_FALSE(strip.FindModifiedRangeSel(1, true));
    // No end is left over that would mesh the clean cell again.
    EXPECT_EQ(strip.GetFirstMod(), 0);
    EXPECT_EQ(strip.GetEndMod(), -1);
}

TEST(CellMatrixRange, LocalUpdateWithNothingModifiedChangesNothing)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(2), 2), 2, 8.0, false);
    MakeClean(surface);
    CellMatrix& m = surface.Matrix();
    // On a clean matrix the call reports no change, and it leaves the range not up to date, so the
    // next edit has to search for itself.
    EXPECT_EQ(m.UpdateMesh(surface.Edge(0), 1, eAspectMesh), eModsNone);
    EXPECT_FALSE(m.IsRangeOK());
    EXPECT_FALSE(m.GetModifyState());

    MarkStrips(surface, {1}, 1);
    EXPECT_EQ(m.UpdateMesh(surface.Edge(1), 1, eAspectMesh), eModsChanged);
    EXPECT_FALSE(m.GetCell(1, 1)->IsModified());
    // Two lines of width 3 over a length of 8 make 48. The full area shows that the other cells
    // kept their meshes while one was meshed again.
    EXPECT_NEAR(test::Audit(surface.Triangles()).area, 6.0 * 8.0, 1e-9);
}

TEST(CellMatrixRange, AStripIndexOutsideTheMatrixIsRefused)
{
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        MatrixFixture surface(MatrixFixture::Constant(closed ? Square() : OpenChain(4), 2), 2, 8.0, closed);
        MakeClean(surface);
        MarkStrips(surface, {1}, 1);
        // Valid indices are 0 to 3. A closed matrix refuses 4 as well: the start index is not
        // wrapped round to strip 0.
        for (const int nat : {-1, 4, 5}) {
            SCOPED_TRACE(nat);
            EXPECT_THROW(surface.Matrix().FindCrossModifiedRange(nat, 1, true), CInvalidArgException);
        }
    }
}

// A reset empties the range, and the next local edit searches its own instead of taking the empty
// one for up to date.
TEST(CellMatrixRange, AResetLeavesNoRangeForTheNextEdit)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(2), 2), 2, 8.0, false);
    MakeClean(surface);
    CellMatrix& m = surface.Matrix();
    MarkStrips(surface, {1}, 1);
    // Leaves a range that names strip 1 only. If it outlived the reset, the edit at strip 0 below
    // would pass over its own cell.
    ASSERT_TRUE(m.FindModifiedRange());
    m.Reset(eValidLevelMove);
    EXPECT_TRUE(m.GetRange().IsEmpty());
    EXPECT_FALSE(m.IsRangeOK());
    MarkStrips(surface, {0}, 1);
    m.GetMesh(0, 1).ClearLists();
    EXPECT_EQ(m.UpdateMesh(surface.Edge(0), 1, eAspectMesh), eModsChanged);
    EXPECT_FALSE(m.GetCell(0, 1)->IsModified());
}

/// A cell whose corner normals fail, while `failing` is set, as a relabelled patch failure does:
/// the cell marked modified (its sides too), with the code that the matrix retries once.
class RelabelledFailureCell : public CellQuad
{
public:
    void CalcCornerNormals() override
    {
        if (failing) {
            SetModifiedFlag(true);
            GeometryException failure(GeometryException::eOutOfRange, "failed", "MeshEdge", "UpdateMeshEdgeMethod");
            // The code is set by hand on the finished exception, since it is what makes the matrix
            // retry.
            failure.m_nCode = kRelabelledCode;
            throw failure;
        }
        CellQuad::CalcCornerNormals();
    }

    static constexpr int kRelabelledCode = 2;
    // Off at first, so that the surface can be meshed once without trouble before a test switches
    // the failure on.
    bool failing = false;
};

// A relabelled failure that the retry does not cure ends the edit, and the range it held is not
// taken for the next edit's own: a local edit at another strip meshes its cell. The relabelled
// cell marks its sides, which its neighbours share: the retry takes the neighbours in, so that no
// mesh keeps points of a side reset under it (the address sanitizer sees any that does).
TEST(CellMatrixRange, AFailedRetryLeavesNoRangeForTheNextEdit)
{
    // The fixture builds its cells with this function, which is why the casts below can turn a
    // cell of the matrix back into this type.
    const auto failingCell = [] { return new RelabelledFailureCell; };
    {
        SCOPED_TRACE("local");
        MatrixFixture surface(MatrixFixture::Constant(OpenChain(2), 2), 2, 8.0, false, 1.0, 7, failingCell);
        MakeClean(surface);
        CellMatrix& m = surface.Matrix();
        auto* failing = dynamic_cast<RelabelledFailureCell*>(m.GetCell(1, 1));
        ASSERT_NE(failing, nullptr);
        failing->failing = true;
        MarkStrips(surface, {1}, 1);
        // The failure persists through the retry. An edit at a profile element reports it as a
        // rejected change, whereas the update at an axial position further down lets the exception
        // out.
        EXPECT_EQ(m.UpdateMesh(surface.Edge(1), 1, eAspectMesh), eModsRejected);
        EXPECT_FALSE(m.IsRangeOK());

        // The cell is cured and cleaned so that strip 0 holds the work for the next edit. With the
        // range of strip 1 still in force, cell (0, 1) would stay modified and without triangles.
        failing->failing = false;
        failing->SetModifiedFlag(false);
        MarkStrips(surface, {0}, 1);
        // Emptied by hand so that triangles found after the update can only come from that update.
        m.GetMesh(0, 1).ClearLists();
        EXPECT_EQ(m.UpdateMesh(surface.Edge(0), 1, eAspectMesh), eModsChanged);
        EXPECT_FALSE(m.GetCell(0, 1)->IsModified());
        EXPECT_FALSE(test::TrianglesOf(m.GetMesh(0, 1)).empty());
    }
    {
        SCOPED_TRACE("at a position");
        MatrixFixture surface(MatrixFixture::Constant(OpenChain(2), 2), 2, 8.0, false, 1.0, 7, failingCell);
        MakeClean(surface);
        CellMatrix& m = surface.Matrix();
        auto* failing = dynamic_cast<RelabelledFailureCell*>(m.GetCell(1, 1));
        ASSERT_NE(failing, nullptr);
        failing->failing = true;
        MarkStrips(surface, {1}, 1);
        EXPECT_THROW(m.UpdateMesh(7.0, eAspectMesh), GeometryException);
        EXPECT_FALSE(m.IsRangeOK());
        // Nothing is marked again here: the second call has to work from the state that the failed
        // one left behind.
        failing->failing = false;
        m.UpdateMesh(7.0, eAspectMesh);
        EXPECT_FALSE(test::TrianglesOf(m.GetMesh(1, 1)).empty());
        EXPECT_NEAR(test::Audit(surface.Triangles()).area, 6.0 * 8.0, 1e-9);
    }
}

TEST(CellMatrixRange, ModifiedSetCollectsTheRangeOnce)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(2), 2), 2, 8.0, false);
    MakeClean(surface);
    MarkStrips(surface, {0, 1}, 0);
    CellMatrix& m = surface.Matrix();
    // The search has to come first, because the set is collected from the range it finds.
    ASSERT_TRUE(m.FindModifiedRange());
    CellSet set;
    EXPECT_TRUE(m.GetModifiedSet(eAspectMesh, set));
    EXPECT_EQ(set.GetCount(), 2);
    EXPECT_TRUE(set.Find(m.GetCell(0, 0)) && set.Find(m.GetCell(1, 0)));

    // A strip adds to what a set lists already and never lists a cell twice.
    CellSet partial;
    // Lists the only modified cell of strip 1 in advance. Strip 0 then adds its cell and returns
    // true, strip 1 has nothing new and returns false, and the cell listed first keeps its place
    // at the head.
    partial.AddTail(m.GetCell(1, 0));
    EXPECT_TRUE(m.GetNatural(0)->GetModifiedSet(eAspectMesh, partial));
    EXPECT_FALSE(m.GetNatural(1)->GetModifiedSet(eAspectMesh, partial));
    ASSERT_EQ(partial.GetCount(), 2);
    EXPECT_EQ(partial.GetHead(), m.GetCell(1, 0));
    EXPECT_EQ(partial.GetTail(), m.GetCell(0, 0));
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

TEST(CellMatrixUpdate, EditAtAnAxialPositionRemeshesItsRun)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(2), 2), 2, 8.0, false);
    MakeClean(surface);
    CellMatrix& m = surface.Matrix();
    MarkStrips(surface, {1}, 1);
    // Each cell covers 3 by 4, or 12. With this mesh emptied the area is 36, so the total of 48
    // below is reached only if the update meshes the cell again.
    m.GetMesh(1, 1).ClearLists();
    // The knots lie at 0, 4 and 8, so position 7 falls in the second interval, where the marked
    // cell is.
    m.UpdateMesh(7.0, eAspectMesh);
    EXPECT_FALSE(m.GetCell(1, 1)->IsModified());
    EXPECT_FALSE(m.IsRangeOK());
    EXPECT_NEAR(test::Audit(surface.Triangles()).area, 6.0 * 8.0, 1e-9);

    // The same through an edit record of an axial function of the edge.
    MarkStrips(surface, {0}, 0);
    m.GetMesh(0, 0).ClearLists();
    MMC record(eAttrSetAxialFunction, eValidLevelNone, eModelElemProfileElement);
    record.m_pElem = surface.Edge(0);
    // The axial position of the edit: 1 lies between the knots 0 and 4, which selects the cell
    // emptied above.
    record.m_dValue = 1.0;
    record.m_eAspect = eAspectMesh;
    EXPECT_TRUE(m.Update(&record));
    EXPECT_NEAR(test::Audit(surface.Triangles()).area, 6.0 * 8.0, 1e-9);
    // The same record with another attribute is not handled, and neither is a null record; both
    // return false instead of throwing.
    record.m_eAttrSet = eAttrSetFrame;
    EXPECT_FALSE(m.Update(&record));
    EXPECT_FALSE(m.Update(nullptr));
}

// The bounds of a partial update are cell indices: a negative last bound names no cell.
TEST(CellMatrixUpdate, APartialUpdateMeshesOnlyTheCellsItNames)
{
    struct Case
    {
        int first;
        int last;
        std::vector<bool> meshed; ///< cells 0 and 1 of each strip
    };
    // Both bounds are inclusive. A negative first bound starts at cell 0, so -1 to 1 meshes both
    // cells, while a negative last bound leaves nothing to mesh, whatever the first one is.
    const Case cases[] = {
        {-1, -1, {false, false}}, {-3, -1, {false, false}}, {0, 0, {true, false}}, {-1, 1, {true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.last));
        MatrixFixture surface(MatrixFixture::Constant(OpenChain(2), 2), 2, 8.0, false);
        MakeClean(surface);
        MarkStrips(surface, {0, 1}, 0);
        MarkStrips(surface, {0, 1}, 1);
        surface.Matrix().UpdateMetricAttrib(c.first, c.last, eAspectMesh);
        for (int i = 0; i < 2; ++i) {
            for (int k = 0; k < 2; ++k) {
                // Every cell was marked beforehand and meshing clears the mark, so the flag tells
                // which cells the update reached.
                EXPECT_EQ(surface.Matrix().GetCell(i, k)->IsModified(), !c.meshed[static_cast<std::size_t>(k)])
                    << i << k;
            }
        }
    }
}

TEST(CellMatrixUpdate, QueriesAndTheClearCommand)
{
    MatrixFixture surface(MatrixFixture::Constant(OpenChain(2), 2), 2, 8.0, false);
    CellMatrix& m = surface.Matrix();
    // A query goes in as a code and its answer comes back in the context. Each call makes a new
    // context, so no answer carries over from the one before.
    auto answer = [&m](ObjectContext::EParam code) {
        ObjectContext ctx(code);
        m.GetContext(ctx);
        return ctx.m_nResult;
    };
    // The whole matrix answers as one strip, although it holds two cell strips; the patches are
    // counted singly, 2 strips by 2 intervals.
    EXPECT_EQ(answer(ObjectContext::eParamCountStrips), 1);
    EXPECT_EQ(answer(ObjectContext::eParamCountPatches), 4);
    EXPECT_EQ(answer(ObjectContext::eParamAnyMeshedCell), 0);
    surface.MeshAll();
    EXPECT_EQ(answer(ObjectContext::eParamAnyMeshedCell), 1);
    EXPECT_EQ(answer(ObjectContext::eParamCountSimplexes), static_cast<LONG_PTR>(surface.Triangles().size()));
    EXPECT_EQ(answer(ObjectContext::eParamAnyTexturedStrip), 0);

    // A command left at its default kind is not one the matrix carries out, and it says so by
    // returning false.
    QC other;
    EXPECT_FALSE(m.Execute(other));
    QC clear;
    clear.m_eKind = eQcClearMeshes;
    EXPECT_TRUE(m.Execute(clear));
    EXPECT_EQ(answer(ObjectContext::eParamAnyMeshedCell), 0);
}

} // namespace
} // namespace svgeom
