/*
 * Checks who owns a mesh's triangles and vertices as the mesh is built, cleared, copied, merged,
 * moved and destroyed. The tests fill meshes mainly with AddCube, which leaves the vertex list
 * unbuilt, so those that need the list call UpdateState first. Where two meshes hold the same
 * triangle pointers, one of them has to let go without deleting before it is destroyed. Signed
 * volume serves as a check that triangles are still alive, complete and wound outwards.
 */
#include "mesh_fixture.h"

#include "svgeom/foundation/shapes/box.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// An outer object that counts for the mesh it aggregates.
struct Outer : IUnknown
{
    HRESULT QueryInterface(REFIID, void**) override { return status::kNoInterface; }
    ULONG AddRef() override { return ++count; }
    // Release only counts and deletes nothing, because the tests keep these objects on the stack.
    ULONG Release() override { return --count; }
    ULONG count = 1;
};

TEST(MeshLifecycle, ANewMeshIsEmptyAndUncomputed)
{
    Mesh mesh;
    EXPECT_EQ(mesh.m_nMeshRef, 1u);
    EXPECT_EQ(mesh.m_dSampler, -1.0);
    EXPECT_EQ(mesh.m_dMinSegmLength, 1e307);
    EXPECT_EQ(mesh.IsClosed(), eTriUndef);
    EXPECT_EQ(mesh.GetOwner(), nullptr);
    EXPECT_EQ(mesh.GetValidAttibMask(), 0u);
    EXPECT_TRUE(mesh.m_bClearOnDestroy);
}

TEST(MeshLifecycle, ReferencesCountInTheOuterObjectWhileOneIsAttached)
{
    auto* mesh = new Mesh;
    Outer outer;
    Outer other;
    // With true the object is attached, and AddRef then moves its count from 1 to 2 while
    // m_nMeshRef stays at 1.
    mesh->AttachOuterUnknown(&outer, true);
    EXPECT_EQ(mesh->AddRef(), 2u);
    // False detaches, but only the object that is attached. `other` is not, so the next Release
    // still lowers outer's count from 2 to 1. Had it reached the mesh's own count of 1, the mesh
    // would be gone here.
    mesh->AttachOuterUnknown(&other, false);
    EXPECT_EQ(mesh->Release(), 1u);
    EXPECT_EQ(mesh->m_nMeshRef, 1u);
    // This names the attached object, so from here the mesh counts for itself again: 1 to 2, back
    // to 1, then 0.
    mesh->AttachOuterUnknown(&outer, false);
    EXPECT_EQ(mesh->AddRef(), 2u);
    EXPECT_EQ(mesh->Release(), 1u);
    EXPECT_EQ(mesh->Release(), 0u); // deletes the mesh
}

TEST(MeshLifecycle, ClearListsLetsGoOfEveryVertexEvenWithoutAVertexList)
{
    Mesh mesh;
    const auto v = test::AddCube(mesh);
    // This extra reference keeps v[0] alive through ClearLists, so that its count can be read
    // afterwards. The 1 that remains is this reference, which shows that the triangles gave theirs
    // back.
    v[0]->AddRef(); // a holder of its own
    ASSERT_TRUE(mesh.m_listVtx.IsEmpty());
    mesh.ClearLists();
    EXPECT_EQ(mesh.GetCount(), 0);
    EXPECT_EQ(v[0]->GetRefCount(), 1);
    v[0]->Release();
}

TEST(MeshLifecycle, ArrayMembersAreReleasedWithTheirArrayOnly)
{
    Mesh mesh;
    auto* block = new Vertex[3];
    for (int i = 0; i < 3; ++i) {
        // Members of a new[] block cannot be deleted one by one, so they are marked before a
        // triangle refers to them. The block itself is freed through the cleanup list.
        block[i].SetArrayMember();
        block[i].SetPoint(SMat(i, i * i, 1.0));
    }
    mesh.AddToCleanupList(block);
    // Adding the same block again must leave a single entry, or the array would be deleted twice.
    mesh.AddToCleanupList(block);
    mesh.AddTriangle(&block[0], &block[1], &block[2]);
    EXPECT_EQ(mesh.m_listCleanup.GetCount(), 1);
    mesh.ClearLists(); // sanitizers check that the array goes once, after its members
    EXPECT_TRUE(mesh.m_listCleanup.IsEmpty());
}

TEST(MeshLifecycle, ClearExDeletesTheMaskedListAndOnlyEmptiesTheOthers)
{
    Mesh mesh;
    const auto v = test::AddCube(mesh);
    mesh.UpdateState(false, true);
    // ClearEx drops the triangle list without deleting its triangles, so the pointers are gathered
    // beforehand and the test deletes them.
    std::vector<Simplex*> simplexes;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        simplexes.push_back(mesh.GetNext(pos));
    }
    mesh.ClearEx(Mesh::kListVertices);
    EXPECT_EQ(mesh.GetValidAttibMask(), 0u);
    for (Simplex* s : simplexes) {
        delete s;
    }
    static_cast<void>(v);
}

TEST(MeshLifecycle, AMeshThatDoesNotClearOnDestroyLeavesItsElements)
{
    Mesh owner;
    {
        Mesh mesh(short{0});
        test::AddCube(mesh);
        // The owner receives the same triangle pointers, not copies, so they must outlive the
        // inner mesh at the end of this scope.
        owner.AddTail(mesh);
    }
    // Still alive: the owner walks and then frees them.
    EXPECT_NEAR(test::AuditMesh(owner).signedVolume, 1.0, 1e-12);
    owner.ClearLists();
}

TEST(MeshLifecycle, ACopyConstructedMeshSharesTheTriangles)
{
    Mesh src;
    test::AddCube(src);
    Mesh copy(src);
    EXPECT_EQ(copy.GetCount(), 12);
    EXPECT_EQ(copy.GetHead(), src.GetHead());
    EXPECT_TRUE(copy.m_listVtx.IsEmpty());
    EXPECT_TRUE(copy.IsSameComponent(&src));
    // Both meshes would otherwise free the same twelve triangles. The copy is destroyed first, so
    // it has to be emptied before the end of the scope.
    copy.RemoveAll(false, false); // src owns them
}

TEST(MeshLifecycle, ACloneIsDeepAndKeepsColoursAndParameters)
{
    Mesh src;
    src.SetShading(true);
    const auto v = test::AddCube(src);
    for (int i = 0; i < 8; ++i) {
        // Red and the first parameter differ from corner to corner, for example 30 and 1.5 at
        // corner 3, so a clone that mixed up its vertices would fail below.
        VertexDword::FromVertex(v[static_cast<std::size_t>(i)])->SetColor(10 * i, 20, 30, 255);
        v[static_cast<std::size_t>(i)]->GetParam().Set(0.5 * i, 0.25);
    }
    std::unique_ptr<Mesh> clone(src.Clone(true, true, false, nullptr));
    EXPECT_TRUE(clone->GetFormat().IsColor());
    EXPECT_TRUE(clone->IsShading());
    ASSERT_EQ(clone->GetCount(), 12);
    // The two lists are walked in step, which relies on the clone keeping the order of the
    // triangles.
    for (POSITION a = src.GetHeadPosition(), b = clone->GetHeadPosition(); a && b;) {
        const Simplex* s = src.GetNext(a);
        const Simplex* c = clone->GetNext(b);
        for (int i = 0; i < 3; ++i) {
            Vertex* original = s->GetVtx(i);
            Vertex* copy = c->GetVtx(i);
            ASSERT_NE(copy, original);
            EXPECT_EQ(copy->GetPoint().Dist(original->GetPoint()), 0.0);
            EXPECT_EQ(VertexDword::FromVertex(copy)->m_color[0], VertexDword::FromVertex(original)->m_color[0]);
            EXPECT_EQ(copy->GetParam().X(), original->GetParam().X());
        }
    }
    EXPECT_NEAR(test::AuditMesh(*clone).signedVolume, 1.0, 1e-12);
}

TEST(MeshLifecycle, MergingIntoABuiltVertexListKeepsItComplete)
{
    Mesh a;
    test::AddCube(a);
    a.UpdateState(false, true);
    Mesh b;
    const auto v = test::AddCube(b);
    // The shift puts the second cube at x from 2 to 3, clear of the first, so no corners coincide
    // and the merged list must count 8 + 8 = 16.
    b.Translate(SMat(2, 0, 0));
    a.Merge(&b);
    // The triangles now belong to `a`, so `b` forgets them without deleting.
    b.RemoveAll(false, false);
    EXPECT_EQ(a.m_listVtx.GetCount(), 16);
    EXPECT_TRUE(a.IsValid(0, true));
    static_cast<void>(v);
}

TEST(MeshLifecycle, MergeReplicaOfItselfOrNothingChangesNothing)
{
    Mesh mesh;
    test::AddCube(mesh);
    EXPECT_EQ(mesh.MergeReplica(&mesh, false, false, false, nullptr, nullptr, nullptr, false), nullptr);
    EXPECT_EQ(mesh.MergeReplica(nullptr, false, false, false, nullptr, nullptr, nullptr, false), nullptr);
    EXPECT_EQ(mesh.GetCount(), 12);
}

TEST(MeshLifecycle, MoveToHandsOverTheCreatedElements)
{
    Mesh src;
    const auto v = test::AddCube(src);
    src.m_listVtxCreated.AddTail(v[0]);
    Mesh dst;
    src.MoveTo(dst);
    EXPECT_TRUE(src.IsEmpty());
    EXPECT_TRUE(src.m_listVtxCreated.IsEmpty());
    EXPECT_EQ(dst.GetCount(), 12);
    EXPECT_EQ(dst.m_listVtxCreated.GetCount(), 1);
    // v[0] is also a corner of dst's triangles, so its entry is taken out before dst is destroyed
    // and the vertex is left to them.
    dst.m_listVtxCreated.RemoveAll();
}

} // namespace
} // namespace svgeom
