// Snapshots of one attribute of a mesh's elements, and the texel lookups of a texture buffer map.

#include "mesh_fixture.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/buffers/mesh_to_buffer_map.h"
#include "svgeom/mesh/mesh_snapshot.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

/// A cube whose vertex list is built, with distinct flags and data words.
void MarkedCube(Mesh& mesh)
{
    AddCube(mesh);
    // Builds the vertex list, which the loop below and a push of vertex attributes both work
    // through.
    mesh.UpdateState(false, true);
    // Starting at 1 keeps the flags from being 0, so clearing them is visible. The loop raises k
    // after its body, so the eight vertices get flags 1 to 8 and data 101 to 108.
    BYTE k = 1;
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos; ++k) {
        Vertex* v = mesh.m_listVtx.GetNext(pos);
        v->SetFlags(k);
        v->SetData(100 + k);
    }
}

// The flags come in list order, so two results compare only while the vertex list keeps its order.
std::vector<BYTE> VertexFlags(const Mesh& mesh)
{
    std::vector<BYTE> out;
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        out.push_back(mesh.m_listVtx.GetNext(pos)->GetFlags());
    }
    return out;
}

TEST(MeshSnapshot, PushClearsAndPopRestoresOnce)
{
    Mesh mesh;
    MarkedCube(mesh);
    const std::vector<BYTE> before = VertexFlags(mesh);
    MeshState state(&mesh);
    // The last argument asks for the attribute to be cleared once it is saved.
    state.Push(MeshState::kKindVertices, MeshState::eAttrFlags, true);
    EXPECT_EQ(VertexFlags(mesh), std::vector<BYTE>(8, 0));
    state.Pop();
    EXPECT_EQ(VertexFlags(mesh), before);
    // The buffer went with the first Pop: a second one writes nothing.
    mesh.m_listVtx.GetHead()->SetFlags(0x55);
    state.Pop();
    EXPECT_EQ(mesh.m_listVtx.GetHead()->GetFlags(), 0x55);
}

TEST(MeshSnapshot, AnUnbuiltVertexListSavesNothing)
{
    Mesh mesh;
    const auto v = AddCube(mesh);
    v[0]->SetData(7);
    MeshState state(&mesh);
    state.Push(MeshState::kKindVertices, MeshState::eAttrData, true);
    // Even the clearing did not reach the vertex, as the push goes through the vertex list and
    // AddCube left that empty. UpdateState has to come before a push of vertices.
    EXPECT_EQ(v[0]->GetData(), 7U);
}

TEST(MeshSnapshot, MasksSelectTheAttributesThatApply)
{
    Mesh mesh;
    MarkedCube(mesh);
    mesh.SetShading(true);
    auto* first = VertexDword::FromVertex(mesh.m_listVtx.GetHead());
    ASSERT_NE(first, nullptr);
    first->SetColor(1, 2, 3, 4);
    constexpr DWORD kColorBit = 1U << MeshState::eAttrColor;
    {
        // With true the state restores when it is destroyed, so the colour is back after this
        // block without a Pop.
        MeshState state(&mesh, true);
        state.Push(MeshState::kKindSimplexes, kColorBit, true); // applies to no triangle
        state.Push(MeshState::kKindVertices, kColorBit, true);
        EXPECT_EQ(first->m_color[0], 0);
    }
    EXPECT_EQ(first->m_color[2], 3);
    EXPECT_EQ(first->m_color[3], 4);
}

TEST(MeshSnapshot, GeometryAndTriangleFlagsComeBack)
{
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    mesh.GetHead()->SetFlags(0x21);
    const MeshAudit before = AuditMesh(mesh);
    Vertex* head = mesh.m_listVtx.GetHead();
    SMat normal;
    head->GetNormal(0, normal);
    MeshState state(&mesh);
    // A DWORD is read as a mask with one bit for an attribute, while a plain enumerator, as in the
    // next push, names the attribute itself. One Pop below undoes both pushes.
    state.Push(MeshState::kKindVertices, DWORD{1} << MeshState::eAttrGeometry, false);
    state.Push(MeshState::kKindSimplexes, MeshState::eAttrSimplexFlags, true);
    EXPECT_EQ(mesh.GetHead()->GetFlags(), 0);
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        Vertex* v = mesh.m_listVtx.GetNext(pos);
        // With every vertex at one point the volume is 0, so its return below proves that the
        // positions came back. The normal written next has unit length but matches no face of the
        // cube.
        v->Set(9, 9, 9);
        v->SetNormal(0, SMat(0.6, 0.8, 0));
    }
    state.Pop();
    SMat restored;
    head->GetNormal(0, restored);
    EXPECT_EQ(restored.Dist(normal), 0.0);
    EXPECT_NEAR(AuditMesh(mesh).signedVolume, before.signedVolume, 1e-12);
    EXPECT_EQ(mesh.GetHead()->GetFlags(), 0x21);
}

// A vertex that gained a normal between the push and the pop gets its position back, and every other
// vertex its own position and normals.
TEST(MeshSnapshot, GeometryComesBackWhenANormalCountChanged)
{
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    const MeshAudit before = AuditMesh(mesh);
    POSITION second = mesh.m_listVtx.GetHeadPosition();
    // GetNext returns the head and moves `second` on to the following entry, which GetAt then
    // reads without moving.
    Vertex* head = mesh.m_listVtx.GetNext(second);
    Vertex* next = mesh.m_listVtx.GetAt(second);
    SMat normal;
    next->GetNormal(0, normal);
    MeshState state(&mesh);
    state.Push(MeshState::kKindVertices, MeshState::eAttrGeometry, false);
    // The head goes from three normals to four after the push. It is the first vertex in the list,
    // so a restore that stepped through the saved data by the current counts would go wrong from
    // the next vertex on, which is why `next` is checked.
    head->AddNormal(SMat(0, 0, 1));
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        Vertex* v = mesh.m_listVtx.GetNext(pos);
        v->Set(9, 9, 9);
        v->SetNormal(0, SMat(0.6, 0.8, 0));
    }
    state.Pop();
    SMat restored;
    next->GetNormal(0, restored);
    EXPECT_EQ(restored.Dist(normal), 0.0);
    EXPECT_NEAR(AuditMesh(mesh).signedVolume, before.signedVolume, 1e-12);
}

TEST(MeshSnapshot, PushWithAMeshTakesItAndSavesDataWords)
{
    Mesh mesh;
    MarkedCube(mesh);
    MeshState state;
    state.Push(nullptr, true);
    // A null mesh is accepted and leaves the state without one.
    EXPECT_EQ(state.GetMesh(), nullptr);
    state.Push(MeshState::kKindVertices, &mesh);
    EXPECT_EQ(state.GetMesh(), &mesh);
    mesh.m_listVtx.GetHead()->SetData(0);
    state.Pop();
    // The head was marked with k = 1, so its data word was 100 + 1.
    EXPECT_EQ(mesh.m_listVtx.GetHead()->GetData(), 101U);
}

TEST(MeshToBufferMap, TexelsOfCornersAndAlongSides)
{
    Mesh2Df tex;
    tex.CreateVertexBuffer(3);
    tex.SetVertex(0, 0.0, 0.0);
    tex.SetVertex(1, 1.0, 0.0);
    tex.SetVertex(2, 0.0, 2.0);
    tex.CreateSimplexBuffer(1);
    tex.SetSimplex(0, 0, 1, 2);
    MeshToBufferMap map;
    // 5 is none of the coordinates set above, so finding it unchanged shows that a lookup wrote
    // nothing.
    float uv[2] = {5.0F, 5.0F};
    map.GetTexCoords(0, 0, uv); // no buffer yet
    EXPECT_EQ(uv[0], 5.0F);
    map.m_pTexBuffer = &tex;
    map.GetTexCoords(3, 0, uv); // no such row
    EXPECT_EQ(uv[0], 5.0F);
    // Side 2 runs from corner 2 back to corner 0, that is from (0, 2) to (0, 0), so the second
    // coordinate falls from 2 at parameter 0 to 0 at parameter 1.
    map.GetSideTexCoords(0, 2, 0.0F, uv);
    EXPECT_EQ(uv[1], 2.0F);
    map.GetSideTexCoords(0, 2, 1.0F, uv);
    EXPECT_EQ(uv[1], 0.0F);
    map.GetSideTexCoords(0, 0, 0.25F, uv);
    // Here the parameter is a fraction of the side: a quarter of the way from (0, 0) to (1, 0).
    EXPECT_FLOAT_EQ(uv[0], 0.25F);
}

} // namespace
} // namespace svgeom::test
