// How a quad cell's mesh update reports a failed run of its mesher, and how the cell matrix
// passes it on: a failed cell is empty, the failure reaches the caller, and only a fold makes a
// profile point sharp.

#include "matrix_fixture.h"
#include "surface/mesh_edge_cell_fixture.h"
#include "svgeom/surface/meshers/except_meshing.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::MatrixFixture;

/// A mesher of one simplex per dimension runs out of its step budget on these cells.
void StarveMesher(CellQuad& cell, double sampler)
{
    delete cell.m_pMeshEdge;
    cell.m_pMeshEdge = new MeshEdge(sampler, &cell);
    cell.m_pMeshEdge->SetSectionSize(sampler);
}

struct RelabelCase
{
    const char* name;
    double meshSampler;
    double dist;
    bool relabelled;
};

TEST(CellQuadMesh, FailedRunIsRelabelledOnlyWhenItsSidesAreFarCoarser)
{
    // With a simplex size of 1: sides of 6 and 10 sampled at 1.25 have at most 1.5 per interior
    // point, at 0.3 about 0.32.
    const RelabelCase cases[] = {
        {"coarse sides, fine patch", 1.25, 0.2, true},
        {"patch not fine", 1.25, 0.3, false},
        {"sides not coarse", 0.3, 0.2, false},
    };
    for (const RelabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::FlatCell cell(6.0, 10.0, 1.0);
        StarveMesher(cell.Cell(), c.meshSampler);
        cell.Cell().SetModifiedFlag(false);
        try {
            cell.Cell().UpdateMeshEdgeMethod(c.dist);
            ADD_FAILURE() << "the run cannot finish";
        } catch (const ExceptMeshing& e) {
            EXPECT_EQ(e.GetCause(), ExceptMeshing::eCauseNoProgress);
            EXPECT_EQ(e.m_nCode == 2, c.relabelled);
            EXPECT_EQ(e.GetClassName() == "CLnLine", c.relabelled);
            EXPECT_EQ(e.GetFunction() == "UpdateMeshEdgeMethod", c.relabelled);
            EXPECT_EQ(e.GetType() == GeometryException::eOutOfRange, c.relabelled);
        }
        // A relabelled cell is meshed again by the retry; any failed cell keeps no triangles.
        EXPECT_EQ(cell.Cell().IsModified(), c.relabelled);
        EXPECT_EQ(cell.GetMesh().GetCount(), 0);
    }
}

/// Two strips of 4 by 8; the cell of the second is starved after a first good mesh.
class FailingStrip : public ::testing::Test
{
protected:
    FailingStrip() : m_surface(MatrixFixture::Constant({{0, 0}, {4, 0}, {8, 0}}, 1), 1, 8.0, false)
    {
        for (int i = 0; i < 3; ++i) {
            m_surface.Strip().GetConnector(i)->SetSmooth(true);
        }
        m_surface.MeshAll();
        m_goodTriangles = m_surface.Triangles(1, 0).size();
        StarveMesher(*m_surface.Matrix().GetCell(1, 0), 1.0);
        m_surface.Matrix().SetModifiedFlag(true);
    }

    void ExpectFirstWholeSecondEmpty()
    {
        EXPECT_NEAR(test::Audit(m_surface.Triangles(0, 0)).area, 32.0, 1e-9);
        EXPECT_EQ(m_surface.Matrix().GetMesh(1, 0).GetCount(), 0);
        EXPECT_TRUE(m_surface.Matrix().GetCell(1, 0)->IsModified());
    }

    MatrixFixture m_surface;
    std::size_t m_goodTriangles = 0;
};

TEST_F(FailingStrip, FailureOfEverythingModifiedIsPassedOnAndKeepsThePointsSmooth)
{
    ASSERT_GT(m_goodTriangles, 0u);
    try {
        m_surface.Matrix().UpdateMetricAttrib();
        ADD_FAILURE() << "the second strip cannot be meshed";
    } catch (const ExceptMeshing& e) {
        EXPECT_EQ(e.GetCause(), ExceptMeshing::eCauseNoProgress);
        EXPECT_EQ(e.GetPrPoint(), nullptr);
    }
    ExpectFirstWholeSecondEmpty();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(m_surface.Strip().GetConnector(i)->IsSmooth()) << i;
    }
}

TEST_F(FailingStrip, FullUpdateFailureIsPassedOnWithTheRangeOutdated)
{
    EXPECT_THROW(m_surface.Matrix().UpdateMesh(eAspectMesh), ExceptMeshing);
    EXPECT_FALSE(m_surface.Matrix().IsRangeOK());
    ExpectFirstWholeSecondEmpty();
}

TEST_F(FailingStrip, LocalUpdateFailureAnswersRejected)
{
    CellMatrix& m = m_surface.Matrix();
    m.SetModifyState(false);
    m.SetRangeOK(false);
    EXPECT_EQ(m.UpdateMesh(m_surface.Edge(0), 0, eAspectMesh), eModsRejected);
    EXPECT_FALSE(m.IsRangeOK());
    ExpectFirstWholeSecondEmpty();
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

TEST(CellQuadMesh, AFoldMakesItsProfilePointSharp)
{
    // The profile turns back on itself at its middle point: the two strips face opposite ways
    // there.
    MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {4, 0}, {0, 0}}, 1), 1, 8.0, false);
    CPrPoint* middle = surface.Strip().GetConnector(1);
    middle->SetSmooth(true);
    try {
        surface.MeshAll();
        ADD_FAILURE() << "the fold is not meshed";
    } catch (const ExceptMeshing& e) {
        EXPECT_EQ(e.GetCause(), ExceptMeshing::eCauseFolded);
        EXPECT_EQ(e.GetPrPoint(), middle);
    }
    EXPECT_FALSE(middle->IsSmooth());
    EXPECT_FALSE(surface.Matrix().IsRangeOK());
}

} // namespace
} // namespace svgeom
