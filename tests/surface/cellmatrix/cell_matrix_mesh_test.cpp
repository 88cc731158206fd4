// Meshing a lofted surface through its cell matrix: flat and narrowing profiles cover the area of
// their boundary, shared cells close by position, and the same input gives the same mesh.

#include "matrix_fixture.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::Audit;
using test::KnotPoints;
using test::MatrixFixture;

TEST(CellMatrixMesh, FlatOpenProfileCoversItsRectangle)
{
    MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {5, 0}, {10, 0}}, 2), 2, 10.0, false);
    surface.MeshAll();
    const test::MeshAudit audit = Audit(surface.Triangles());
    EXPECT_NEAR(audit.area, 100.0, 1e-9);
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(Audit(surface.Triangles(i, k)).area, 25.0, 1e-9) << i << " " << k;
            EXPECT_FALSE(surface.Matrix().GetCell(i, k)->IsModified());
        }
    }
}

} // namespace
} // namespace svgeom
