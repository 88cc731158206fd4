/*
 * Merges a cube and its turned, repeated child into one mesh, then checks the merged volume and
 * that both source meshes are unchanged. Snapshots taken before and after the merge carry the
 * comparison.
 */
#include "support/mesh_audit.h"
#include "support/unit_cube_section.h"

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace svgeom {
namespace {

/// Each corner's position and data word, in triangle order.
struct CornerState
{
    std::vector<double> coords;
    std::vector<DWORD_PTR> data;
    // Compares the doubles exactly, without a tolerance, so even a turn of the source mesh that
    // was later undone with rounding would show.
    bool operator==(const CornerState&) const = default;
};

CornerState StateOf(const Mesh& mesh)
{
    CornerState state;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            const Vertex* v = s->GetVtx(i);
            for (int k = 0; k < 3; ++k) {
                state.coords.push_back(v->GetPoint()[k]);
            }
            state.data.push_back(v->GetData());
        }
    }
    return state;
}

// The merged mesh is in the head's local coordinates. Each point is copied before it is taken to
// global ones, so the audit does not alter the mesh.
test::MeshAudit AuditGlobal(const Mesh& mesh, const MFrame& frame)
{
    std::vector<test::TriangleCorners> corners;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        test::TriangleCorners t{};
        for (int i = 0; i < 3; ++i) {
            SMat p = s->GetVtx(i)->GetPoint();
            frame.ToGlobal(p);
            t[static_cast<std::size_t>(i)] = {p[0], p[1], p[2]};
        }
        corners.push_back(t);
    }
    return test::Audit(corners);
}

TEST(MeshSectionMerge, ATurnedTreeOfMeshCubesMergesOnCopiesAndLeavesItsSourcesAlone)
{
    MeshSection* head = test::NewUnitCubeSection();
    MeshSection* child = test::NewUnitCubeSection();
    child->GetFrame().SetOrigin(SMat(3, 0, 0));
    ASSERT_TRUE(head->AddChild(child));
    // acos(0) is a quarter turn, here about the vertical line through the child's origin.
    child->Rotate(Lineal(SMat(3, 0, 0), SMat(0, 0, 1)), std::acos(0.0), false, true, false);
    Symmetry* turn = child->GetSymmetries().AddNew(eSymmAxial, -1);
    turn->SetRepeat(1);
    // A nonzero mark on the corners makes it visible if the merge writes to the data words of its
    // sources.
    head->GetMesh()->SetVertexData(7, /*bBySimplexes=*/true);
    const CornerState headBefore = StateOf(*head->GetMesh());
    ASSERT_EQ(headBefore.data.front(), 7u);
    const CornerState childBefore = StateOf(*child->GetMesh());

    Mesh merged;
    head->MergeMesh(merged, 1);
    const test::MeshAudit audit = AuditGlobal(merged, head->GetFrame());
    // One repeat gives the child two placements: 12 + 2 · 12 = 36 triangles, with volume 1 + 1 + 1
    // = 3. The volume is signed, so a copy turned inside out would subtract.
    EXPECT_EQ(audit.triangles, 36u);
    EXPECT_NEAR(audit.signedVolume, 3.0, 1e-9);
    EXPECT_EQ(StateOf(*head->GetMesh()), headBefore);
    EXPECT_EQ(StateOf(*child->GetMesh()), childBefore);
    head->Release();
}

} // namespace
} // namespace svgeom
