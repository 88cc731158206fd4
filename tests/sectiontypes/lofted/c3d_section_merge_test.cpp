// Merging a lofted section, whose cells lend their own triangles to the merge: the merge works on
// copies, and the section keeps every triangle it had.

#include "loft_fixture.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

TEST(LoftMerge, MergesAndMeshCopiesLeaveTheCellsTheirTriangles)
{
    LoftScope scope;
    C3DSection section;
    section.SetResolution(8);
    section.InitDefaultGeometry();
    section.InitEx();
    const MeshAudit own = Audit(TrianglesOf(section));
    ASSERT_GT(own.triangles, 0u);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Mesh merged;
        section.MergeMesh(merged, 0);
        const MeshAudit copy = Audit(TrianglesOf(merged));
        EXPECT_EQ(copy.triangles, own.triangles);
        EXPECT_NEAR(copy.signedVolume, own.signedVolume, 1e-9 * own.signedVolume);
    }
    EXPECT_EQ(Audit(TrianglesOf(section)).triangles, own.triangles);

    MeshSection copy;
    copy.CopyMeshSect(&section);
    ASSERT_NE(copy.GetMesh(), nullptr);
    EXPECT_NEAR(Audit(TrianglesOf(*copy.GetMesh())).signedVolume, own.signedVolume, 1e-9 * own.signedVolume);
    EXPECT_EQ(Audit(TrianglesOf(section)).triangles, own.triangles);
}

} // namespace
} // namespace svgeom::test
