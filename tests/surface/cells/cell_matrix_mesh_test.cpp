// Meshing a lofted surface through its cell matrix: flat, closed and narrowing profiles cover the
// area of their boundary with cells that meet by position, in every mode of the mesher, and the
// same input gives the same mesh.

#include "matrix_fixture.h"
#include "surface/mesh_edge_cell_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

using test::Audit;
using test::KnotPoints;
using test::MatrixFixture;

// One strip whose width runs from 10 down to 0.5 and back over two intervals of length 6.
std::vector<KnotPoints> Narrowing()
{
    return {{{0, 0}, {0, 0}, {0, 0}}, {{10, 0}, {0.5, 0}, {10, 0}}};
}
constexpr double kNarrowingArea = 2 * 0.5 * (10 + 0.5) * 6;
constexpr double kSampler = 1.25;

TEST(CellMatrixMesh, FlatOpenProfileCoversItsRectangle)
{
    MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {5, 0}, {10, 0}}, 2), 2, 10.0, false);
    surface.MeshAll();
    const test::MeshAudit audit = Audit(surface.Triangles());
    EXPECT_NEAR(audit.area, 100.0, 1e-9);
    EXPECT_EQ(audit.euler, 1);
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(Audit(surface.Triangles(i, k)).area, 25.0, 1e-9) << i << " " << k;
            EXPECT_FALSE(surface.Matrix().GetCell(i, k)->IsModified());
        }
    }
}

TEST(CellMatrixMesh, ClosedProfileMakesATubeWhoseCellsMeetByPosition)
{
    MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 2), 2, 8.0, true);
    ASSERT_TRUE(surface.Matrix().IsClosed());
    surface.MeshAll();
    const test::MeshAudit audit = Audit(surface.Triangles());
    EXPECT_NEAR(audit.area, 16.0 * 8.0, 1e-9);
    // An open tube: a disk with one hole.
    EXPECT_EQ(audit.euler, 0);
}

// Clearing takes the meshes only: the cells keep the edges they share, whose points the
// neighbouring meshes still list, and mesh again over them.
TEST(CellMatrixMesh, ClearingTakesTheMeshesAndTheMatrixMeshesAgain)
{
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 2), 2, 8.0, closed);
        surface.MeshAll();
        const std::size_t triangles = surface.Triangles().size();
        surface.Matrix().Clear();
        EXPECT_TRUE(surface.Triangles().empty());
        EXPECT_TRUE(surface.Matrix().IsValid2());
        surface.MeshAll();
        EXPECT_EQ(surface.Triangles().size(), triangles);
        EXPECT_NEAR(Audit(surface.Triangles()).area, (closed ? 16.0 : 12.0) * 8.0, 1e-9);
    }
}

// Between creating the strips and setting every cell, a strip holds null cells: updates pass over
// them and the matrix can still go.
TEST(CellMatrixMesh, AMatrixWithCellsNotSetYetPassesThemOver)
{
    MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {4, 0}, {4, 4}}, 2), 2, 8.0, false);
    CellMatrix matrix;
    matrix.AttachBundle(&surface.Bundle());
    matrix.Create(surface.Strip());
    matrix.UpdateLnPointAttrib(surface.Strip().GetFirstPoint());
    EXPECT_EQ(matrix.GetCell(0, 0), nullptr);
    matrix.ClearAll();
    matrix.Create(surface.Strip());
}

TEST(CellMatrixMesh, NarrowingPatchCoversItsBoundary)
{
    MatrixFixture surface(Narrowing(), 2, 12.0, false, kSampler);
    surface.MeshAll();
    const test::MeshAudit audit = Audit(surface.Triangles());
    EXPECT_NEAR(audit.area, kNarrowingArea, 1e-9);
    EXPECT_EQ(audit.euler, 1);
}

TEST(CellMatrixMesh, NarrowingPatchCoversItsBoundaryInEveryMode)
{
    struct Mode
    {
        bool grid;
        double nearSides;
    };
    for (const Mode m : {Mode{true, -1.0}, Mode{false, 3.0}}) {
        SCOPED_TRACE(m.grid ? "grid" : "near sides");
        MatrixFixture surface(Narrowing(), 2, 12.0, false, kSampler);
        for (int k = 0; k < 2; ++k) {
            CellQuad* cell = surface.Matrix().GetCell(0, k);
            cell->SetCornerVertexes();
            test::ModedMeshEdge mesher(kSampler, cell, m.grid, m.nearSides);
            mesher.GenerateMesh(false);
            EXPECT_TRUE(mesher.IsEmpty());
        }
        const test::MeshAudit audit = Audit(surface.Triangles());
        EXPECT_NEAR(audit.area, kNarrowingArea, 1e-9);
        EXPECT_EQ(audit.euler, 1);
    }
}

TEST(CellMatrixMesh, MeshingTheSameSurfaceTwiceGivesTheSameMesh)
{
    MatrixFixture first(Narrowing(), 2, 12.0, false, kSampler);
    MatrixFixture second(Narrowing(), 2, 12.0, false, kSampler);
    first.MeshAll();
    second.MeshAll();
    EXPECT_EQ(first.Triangles(), second.Triangles());
    // And again on the same cells, after they were reset.
    const std::vector<test::TriangleCorners> before = first.Triangles();
    first.MeshAll();
    EXPECT_EQ(first.Triangles(), before);
}

TEST(CellMatrixMesh, OnlyCoincidingEdgesLeaveACellEmpty)
{
    // A strip far narrower than the simplex size still has its surface.
    MatrixFixture narrow(MatrixFixture::Constant({{0, 0}, {0.05, 0}}, 1), 1, 5.0, false);
    narrow.MeshAll();
    EXPECT_NEAR(Audit(narrow.Triangles()).area, 0.25, 1e-9);

    MatrixFixture none(MatrixFixture::Constant({{1, 1}, {1, 1}}, 1), 1, 5.0, false);
    EXPECT_NO_THROW(none.MeshAll());
    EXPECT_TRUE(none.Triangles().empty());
}

} // namespace
} // namespace svgeom
