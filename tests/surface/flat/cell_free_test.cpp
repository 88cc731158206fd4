// Tests of the free cell and its flat section: caps meshed from the cell's edge samples, thin and
// open loops, the merge into a 3D mesh and the questions the flat section answers.

#include "planar_fixture.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/flat/section_flat.h"
#include "svgeom/surface/meshers/except_meshing.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace svgeom::test {
namespace {

/// The global maximum simplex size for one test.
class ScopedMaxSimplexSize
{
public:
    explicit ScopedMaxSimplexSize(double size) : m_saved(oglMaxSimplexSize) { oglMaxSimplexSize = size; }
    ~ScopedMaxSimplexSize() { oglMaxSimplexSize = m_saved; }
    ScopedMaxSimplexSize(const ScopedMaxSimplexSize&) = delete;
    ScopedMaxSimplexSize& operator=(const ScopedMaxSimplexSize&) = delete;

private:
    double m_saved;
};

/// A free cell on the corners, side i an edge from corner i to i + 1 with interior points at most
/// `step` apart; `sides` below the corner count leaves the loop open after that many sides.
std::unique_ptr<CellFree> MakeCell(const std::vector<C2DPoint>& corners, double step, int cornerCount = 0,
                                   int sides = 0)
{
    const int n = cornerCount > 0 ? cornerCount : static_cast<int>(corners.size());
    auto cell = std::make_unique<CellFree>(n, nullptr);
    const int points = static_cast<int>(corners.size());
    std::vector<Vertex*> vertices;
    for (const C2DPoint& c : corners) {
        vertices.push_back(new Vertex(c.X(), c.Y(), 0.0));
    }
    for (int i = 0; i < points; ++i) {
        cell->SetVertex(i, vertices[i], false);
        cell->SetCornerNormalIndex(i, 0);
    }
    const int edgeCount = sides > 0 ? sides : points;
    for (int i = 0; i < edgeCount; ++i) {
        auto* e = new Cell1D;
        e->SetEndVertex(0, vertices[i]);
        e->SetEndVertex(1, vertices[(i + 1) % points]);
        e->Sample(step);
        e->GetLengthLinear(true);
        cell->SetSide(i, e, false);
    }
    if (sides > 0) {
        cell->SetSideCount(sides);
    }
    // The cell holds the vertices now.
    for (Vertex* v : vertices) {
        v->Release();
    }
    return cell;
}

std::set<const Vertex*> CornerVertices(const Mesh& mesh)
{
    std::set<const Vertex*> used;
    for (POSITION pos = mesh.GetHeadPosition(); pos != nullptr;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            used.insert(s->GetVtx(k));
        }
    }
    return used;
}

TEST(CellFree, ASquareCapUsesEveryEdgeSampleAndFillsTheSquare)
{
    const ScopedMaxSimplexSize size(1.0);
    auto cell = MakeCell({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0);
    cell->SetOrientation(true);
    cell->SetID(1);
    cell->UpdateMetricAttrib();
    EXPECT_EQ(cell->m_nReserved, CellFree::kStateMeshed);
    const PlanarAudit planar = AuditPlanar(cell->GetSection()->GetMesh2D());
    EXPECT_NEAR(planar.audit.area, 100.0, 1e-9);
    EXPECT_EQ(planar.negative, 0u);
    // Four corners and nine interior points on every side.
    EXPECT_EQ(planar.audit.boundaryEdges, 40u);

    Mesh mesh;
    cell->MergeMeshTo(mesh, 2.0, false);
    const std::set<const Vertex*> used = CornerVertices(mesh);
    // The cap meets the side cells on their own vertices.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(used.contains(cell->GetVertex(i)));
        const Cell1D* e = cell->GetSideCell(i);
        for (int j = 1; j <= e->GetSize(); ++j) {
            EXPECT_TRUE(used.contains(e->GetVertexAll(j)));
        }
    }
    for (const Vertex* v : used) {
        if (v->GetPoint()[2] == 2.0) {
            SMat n;
            v->GetNormal(0, n);
            EXPECT_DOUBLE_EQ(n[2], 1.0);
        }
    }
    EXPECT_EQ(static_cast<int>(mesh.GetCount()), cell->GetSection()->GetMesh2D().GetCount());
}

TEST(CellFree, AThinPlateKeepsEveryCorner)
{
    // Sides far shorter than the sampling still give their corners.
    const ScopedMaxSimplexSize size(1.0);
    auto cell = MakeCell({{0, 0}, {10, 0}, {10, 0.004}, {0, 0.004}}, 1.0);
    cell->UpdateMetricAttrib();
    const PlanarAudit planar = AuditPlanar(cell->GetSection()->GetMesh2D());
    EXPECT_NEAR(planar.audit.area, 0.04, 1e-12);
    EXPECT_EQ(planar.negative, 0u);
}

TEST(CellFree, AnOpenLoopIsRepeatedAboutTheOrigin)
{
    const ScopedMaxSimplexSize size(0.5);
    // Two sides of eight corners: a quarter of the square of side 4 about the origin.
    auto cell = MakeCell({{2, -2}, {2, 0}, {2, 2}}, 0.5, 8, 2);
    cell->UpdateMetricAttrib();
    const PlanarAudit planar = AuditPlanar(cell->GetSection()->GetMesh2D());
    EXPECT_NEAR(planar.audit.area, 16.0, 1e-9);
    EXPECT_EQ(planar.audit.boundaryEdges, 4u * 8u);
}

TEST(CellFree, CellsThatCannotBeMeshed)
{
    const ScopedMaxSimplexSize size(1.0);
    // No vertex on the first side: left alone.
    CellFree empty(4, nullptr);
    empty.m_nReserved = 7;
    empty.UpdateMetricAttrib();
    EXPECT_EQ(empty.m_nReserved, 7);

    // A loop collapsed to a point: no mesh and no error. Without a section size the collapse
    // tolerance is the fixed one; with one it is that share of the size.
    auto point = MakeCell({{0, 0}, {5e-6, 0}, {5e-6, 5e-6}}, 1.0);
    point->UpdateMetricAttrib();
    EXPECT_TRUE(point->GetSection()->GetMesh2D().IsEmpty());
    auto pointOfLarge = MakeCell({{0, 0}, {5e-11, 0}, {5e-11, 5e-11}}, 1.0);
    pointOfLarge->SetSectionSize(1.0);
    pointOfLarge->UpdateMetricAttrib();
    EXPECT_TRUE(pointOfLarge->GetSection()->GetMesh2D().IsEmpty());

    // A loop that turns back on itself is no cross loop.
    auto folded = MakeCell({{0, 0}, {4, 0}, {0, 0.0}, {0, 4}}, 1.0);
    folded->m_nReserved = CellFree::kStateMeshed;
    EXPECT_THROW(folded->UpdateMetricAttrib(), ExceptMeshing);
    EXPECT_EQ(folded->m_nReserved, CellFree::kStateInvalid);
    EXPECT_TRUE(folded->GetSection()->GetMesh2D().IsEmpty());
}

TEST(CellFree, ALoopFarSmallerThanTheSamplingIsStillMeshed)
{
    // The end of a long thin solid: a cap of 5e-5 sampled at 1 must still close it.
    const ScopedMaxSimplexSize size(1.0);
    auto tiny = MakeCell({{0, 0}, {5e-5, 0}, {5e-5, 5e-5}}, 1.0);
    tiny->SetSectionSize(1.0);
    tiny->UpdateMetricAttrib();
    EXPECT_EQ(tiny->m_nReserved, CellFree::kStateMeshed);
    EXPECT_NEAR(AuditPlanar(tiny->GetSection()->GetMesh2D()).audit.area, 1.25e-9, 1e-20);
}

TEST(CellFree, CornersCloserThanTheToleranceMakeTheLoopInvalid)
{
    auto good = MakeCell({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.0);
    EXPECT_TRUE(good->IsValid(eValidLevelReinit));
    auto close = MakeCell({{0, 0}, {4, 0}, {4, 4}, {4, 4 + 1e-6}, {0, 4}}, 1.0);
    close->m_nReserved = CellFree::kStateMeshed;
    EXPECT_FALSE(close->IsValid(eValidLevelReinit));
    EXPECT_EQ(close->m_nReserved, CellFree::kStateInvalid);
    // In a section of size 4 the tolerance is 4e-10: the same corners are a feature.
    close->SetSectionSize(4.0);
    EXPECT_TRUE(close->IsValid(eValidLevelReinit));
    auto closer = MakeCell({{0, 0}, {4, 0}, {4, 4}, {4, 4 + 1e-10}, {0, 4}}, 1.0);
    closer->SetSectionSize(4.0);
    EXPECT_FALSE(closer->IsValid(eValidLevelReinit));
}

TEST(SectionFlat, NormalsFollowTheIdentifier)
{
    const ScopedMaxSimplexSize size(1.0);
    for (const auto& [id, nz] : {std::pair{0u, -1.0}, std::pair{1u, 1.0}, std::pair{5u, 1.0}}) {
        SCOPED_TRACE(id);
        auto cell = MakeCell({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, 1.0);
        cell->SetID(id);
        cell->UpdateMetricAttrib();
        Mesh mesh;
        cell->MergeMeshTo(mesh, 0.0, false);
        for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos != nullptr;) {
            const Vertex* v = mesh.m_listVtx.GetNext(pos);
            SMat n;
            v->GetNormal(v->GetRank() - 1, n);
            EXPECT_DOUBLE_EQ(n[2], nz);
        }
    }
}

TEST(SectionFlat, AnswersItsQuestions)
{
    const ScopedMaxSimplexSize size(1.0);
    auto cell = MakeCell({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, 1.0);
    cell->UpdateMetricAttrib();
    const int triangles = static_cast<int>(cell->GetSection()->GetMesh2D().GetCount());

    ObjectContext count(ObjectContext::eParamCountSimplexes);
    count.m_nResult = 5;
    cell->GetContext(count);
    EXPECT_EQ(count.m_nResult, 5 + triangles);

    ObjectContext kind(ObjectContext::eParamIsLine);
    cell->GetContext(kind);
    EXPECT_EQ(kind.m_nResult2, ObjectContext::eGeomKindSurface);
    EXPECT_TRUE(kind.m_bAnswered);

    ObjectContext any(ObjectContext::eParamAnyMeshedCell);
    cell->GetContext(any);
    EXPECT_EQ(any.m_nResult, 1);

    cell->SetPosition(2.0);
    CPtrList records;
    ObjectContext collect(ObjectContext::eParamCollectVertices);
    collect.m_nResult2 = reinterpret_cast<LONG_PTR>(&records);
    cell->GetContext(collect);
    CTypedPtrList<CObList, C2DPoint*> points;
    cell->GetSection()->GetMesh2D().ListVertices(points, nullptr);
    EXPECT_EQ(records.GetCount(), points.GetCount());
    while (!records.IsEmpty()) {
        auto* record = static_cast<float*>(records.RemoveHead());
        EXPECT_FLOAT_EQ(record[2], 2.0f);
        EXPECT_FLOAT_EQ(record[5], 1.0f);
        delete[] record;
    }
}

TEST(CellFreeTopology, RemovingACornerHandsItsSideToTheNewEdge)
{
    auto cell = MakeCell({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.0);
    Vertex* removed = cell->GetVertex(2);
    Cell1D* replaced = cell->GetSideCell(1);
    removed->AddRef();
    replaced->AddRef();
    const int vertexRefs = removed->GetRefCount();
    const int edgeRefs = replaced->GetRefCount();

    auto* chord = new Cell1D;
    chord->SetEndVertex(0, cell->GetVertex(1));
    chord->SetEndVertex(1, cell->GetVertex(3));
    cell->RemoveCorner(2, chord);
    EXPECT_EQ(cell->m_nCorners, 3);
    EXPECT_EQ(cell->GetSideCount(), 3);
    EXPECT_EQ(cell->GetSideCell(1), chord);
    EXPECT_FALSE(cell->GetSide(1).m_bReverse);
    // Each let go exactly once.
    EXPECT_EQ(removed->GetRefCount(), vertexRefs - 1);
    EXPECT_EQ(replaced->GetRefCount(), edgeRefs - 1);
    removed->Release();
    replaced->Release();
}

TEST(CellFreeTopology, ReleasedCornersAreNotReleasedAgain)
{
    auto cell = MakeCell({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.0);
    Vertex* corner = cell->GetVertex(0);
    corner->AddRef();
    const int refs = corner->GetRefCount();
    cell->ReleaseAll();
    EXPECT_EQ(corner->GetRefCount(), refs - 1);
    EXPECT_EQ(cell->GetVertex(0), nullptr);
    cell.reset();
    EXPECT_EQ(corner->GetRefCount(), refs - 1);
    corner->Release();
}

TEST(CellFreeTopology, CopyToTakesTheCornersRoundTheLoop)
{
    auto cell = MakeCell({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.0);
    CellFree target(1, nullptr);
    cell->CopyTo(3, 1, target);
    ASSERT_EQ(target.m_nCorners, 3);
    const int corners[] = {3, 0, 1};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(target.GetVertex(j), cell->GetVertex(corners[j]));
    }
    EXPECT_EQ(target.GetSideCell(0), cell->GetSideCell(3));
    EXPECT_EQ(target.GetSideCell(1), cell->GetSideCell(0));
    EXPECT_EQ(target.GetSideCell(2), nullptr);
}

} // namespace
} // namespace svgeom::test
