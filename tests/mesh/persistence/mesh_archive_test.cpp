/*
 * Checks the binary block in which a mesh is stored: a vertex count, the vertex records in order
 * of first use, a triangle count and the triangle records. Some tests save a mesh and compare
 * bytes or sizes, others assemble or damage a block by hand and load it. LoadBlock returns the
 * number of bytes left unread, so 0 means that the whole block was consumed. Loading either throws
 * and leaves the mesh as it was, or yields a mesh whose triangles refer to valid vertices.
 */
#include "mesh/mesh_fixture.h"
#include "mesh/mesh_io_support.h"
#include "support/archive_records.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace svgeom::test {
namespace {

/// Two triangles sharing the edge (1, 2), every vertex with the normal +z, corner normal indices 0.
void AddTwoTriangles(Mesh& mesh)
{
    Vertex* v[4];
    const double xy[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i] = mesh.CreateTempVertex();
        v[i]->Set(xy[i][0], xy[i][1], 0.0);
        v[i]->SetNormal(0, 0.0, 0.0, 1.0);
    }
    mesh.AddTriangle(v[0], v[1], v[2]);
    mesh.AddTriangle(v[2], v[1], v[3]);
}

/// A vertex record without normals and a triangle record, as the block lays them out.
void PutVertex(std::vector<BYTE>& out, float x, float y, float z)
{
    // Appends the bytes of a value as they lie in memory, without padding between fields.
    const auto put = [&out](const void* p, std::size_t n) {
        const auto* b = static_cast<const BYTE*>(p);
        out.insert(out.end(), b, b + n);
    };
    for (float c : {x, y, z}) {
        put(&c, sizeof c);
    }
    const BYTE flags = 0;
    // A rank of 0 means that no normals follow, so the record takes 12 + 1 + 2 = 15 bytes.
    const std::uint16_t rank = 0;
    put(&flags, 1);
    put(&rank, 2);
}

void PutCount(std::vector<BYTE>& out, std::uint32_t n)
{
    const auto* b = reinterpret_cast<const BYTE*>(&n);
    out.insert(out.end(), b, b + 4);
}

// The indices are signed so that a test can also write a corner of -1. Three leading bytes and
// three 4-byte indices make 15 bytes.
void PutTriangle(std::vector<BYTE>& out, std::int32_t a, std::int32_t b, std::int32_t c)
{
    out.insert(out.end(), {0, 0, 0});
    for (std::int32_t i : {a, b, c}) {
        const auto* p = reinterpret_cast<const BYTE*>(&i);
        out.insert(out.end(), p, p + 4);
    }
}

/// Four vertices: a unit right triangle's corners and a point on its hypotenuse.
std::vector<BYTE> FourVertices()
{
    std::vector<BYTE> block;
    PutCount(block, 4);
    PutVertex(block, 0, 0, 0);
    PutVertex(block, 1, 0, 0);
    PutVertex(block, 0, 1, 0);
    PutVertex(block, 0.5F, 0.5F, 0);
    return block;
}

TEST(MeshArchive, TwoTrianglesRoundTripInOrderOfFirstUse)
{
    Mesh mesh;
    AddTwoTriangles(mesh);
    mesh.GetHead()->SetNormalIndex(2, 0);
    // The size adds up as 4 for the vertex count, 4 × (15 + 12) = 108 for vertices with one normal
    // each, 4 for the triangle count and 2 × 15 = 30 for the triangles: 146.
    EXPECT_EQ(mesh.GetStorageSizeUpperEstim(), 146U);
    const std::vector<BYTE> bytes = SaveBlock(mesh);
    EXPECT_EQ(bytes.size(), 146U);

    Mesh loaded;
    EXPECT_EQ(LoadBlock(bytes, loaded), 0U);
    ASSERT_EQ(loaded.GetCount(), 2);
    ASSERT_EQ(loaded.m_listVtx.GetCount(), 4);
    POSITION a = mesh.GetHeadPosition();
    POSITION b = loaded.GetHeadPosition();
    while (a) {
        const Simplex* s = mesh.GetNext(a);
        const Simplex* t = loaded.GetNext(b);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t->GetVtx(i)->GetPoint(), s->GetVtx(i)->GetPoint());
            EXPECT_EQ(t->GetNormalIndex(i), s->GetNormalIndex(i));
            SMat n;
            t->GetVtx(i)->GetNormal(0, n);
            EXPECT_EQ(n, SMat(0, 0, 1));
        }
    }
    // The vertex list is the table: the order of first use.
    EXPECT_EQ(loaded.m_listVtx.GetAtIndex(2), loaded.GetHead()->GetVtx(2));
    EXPECT_EQ(loaded.m_listVtx.GetAtIndex(3), loaded.GetTail()->GetVtx(2));
    // The shared vertex is stored once, so after loading both triangles must point to the same
    // object and not to two equal ones.
    EXPECT_EQ(loaded.GetHead()->GetVtx(1), loaded.GetTail()->GetVtx(1));
}

/// A fan of `count` triangles around a new hub at (x0, 0, 0), each with two new vertices, every
/// vertex with one normal: the hub is met again after any number of new vertices.
void AddFan(Mesh& mesh, int count, double x0)
{
    const auto add = [&mesh](double x, double y) {
        Vertex* v = mesh.CreateTempVertex();
        v->Set(x, y, 0.0);
        v->SetNormal(0, 0.0, 0.0, 1.0);
        return v;
    };
    Vertex* hub = add(x0, 0.0);
    for (int t = 0; t < count; ++t) {
        // Each pass brings two new vertices, so a fan of 3000 triangles has 6001 vertices, and the
        // hub's index has to be found again after thousands of others.
        mesh.AddTriangle(hub, add(x0 + 1.0, t), add(x0 + 1.0, t + 0.5));
    }
}

TEST(MeshArchive, TheBlockHoldsTheRecordsInOrderOfFirstUse)
{
    struct Case
    {
        const char* what;
        std::function<void(Mesh&)> build;
        /// False where loading drops triangles: a vertex past the largest valid rank is invalid.
        bool loadsWhole;
    };
    const Case cases[] = {
        {"vertices of 0 to 9 normals, flags and normal indices",
         [](Mesh& mesh) {
             const std::array<Vertex*, 8> v = AddCube(mesh);
             // Normals per vertex. They differ on purpose, so the records differ in length and a
             // wrong offset would shift everything that follows.
             const int ranks[8] = {0, 1, 3, 9, 2, 8, 1, 1};
             for (int k = 0; k < 8; ++k) {
                 Vertex& vertex = *v[static_cast<std::size_t>(k)];
                 // Starts from no normals, so that the loop below alone decides the rank.
                 vertex.SetRank(0, false);
                 for (int i = 0; i < ranks[k]; ++i) {
                     vertex.SetNormal(i, 0.1 * i, -1.0 / (k + 1), 0.3 * k);
                 }
                 // The user and cut-side flags; the singular ones would ask for more normals.
                 vertex.SetFlags(static_cast<unsigned char>((k & 3) << 1));
             }
             // The first triangle's corners 1 and 2 have 3 and 9 normals.
             mesh.GetHead()->SetNormalIndex(1, 2);
             mesh.GetHead()->SetNormalIndex(2, 7);
             mesh.UpdateVertexList();
         },
         true},
        {"a vertex record larger than the pieces that the store writes",
         [](Mesh& mesh) {
             AddTwoTriangles(mesh);
             // With 6000 normals of 12 bytes this one record takes 15 + 72000 = 72015 bytes. Both
             // triangles use the vertex, so both are affected when loading finds it invalid.
             Vertex* crowded = mesh.GetHead()->GetVtx(1);
             for (int i = 0; i < 6000; ++i) {
                 crowded->SetNormal(i, 1.0, 0.001 * i, 0.0);
             }
         },
         false},
        {"triangles on many more vertices than the vertex list holds",
         [](Mesh& mesh) {
             AddTwoTriangles(mesh);
             // The list is built while the mesh has 4 vertices. The fan then adds 6001 unlisted
             // ones, so storing cannot rely on the list for the number of vertices.
             mesh.UpdateVertexList();
             AddFan(mesh, 3000, 10.0);
         },
         true},
        {"no vertex list and two new vertices a triangle", [](Mesh& mesh) { AddFan(mesh, 2000, 0.0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh;
        c.build(mesh);
        const std::vector<BYTE> bytes = SaveBlock(mesh);
        // The bytes are compared with an independently built block before loading, so an error
        // made alike in saving and loading cannot cancel out.
        ASSERT_EQ(bytes, ExpectedMeshBlock(mesh));
        Mesh loaded;
        EXPECT_EQ(LoadBlock(bytes, loaded), 0U);
        if (c.loadsWhole) {
            EXPECT_EQ(SaveBlock(loaded), bytes) << "a loaded block is stored as it was read";
        }
        // The mesh frees the vertices on its list: list every corner, the fan's unlisted ones too.
        mesh.m_listVtx.RemoveAll();
        mesh.UpdateVertexList();
    }
}

TEST(MeshArchive, EstimateCountsEveryListedVertexAndItsNormals)
{
    Mesh mesh;
    AddTwoTriangles(mesh);
    mesh.UpdateVertexList();
    // Going from one normal to three adds 2 × 12 = 24 bytes; dropping the only normal of the next
    // vertex saves 12.
    mesh.m_listVtx.GetAtIndex(0)->SetRank(3, true);
    mesh.m_listVtx.GetAtIndex(1)->SetRank(0, false);
    EXPECT_EQ(mesh.GetStorageSizeUpperEstim(), 146U + 24U - 12U);
    EXPECT_EQ(SaveBlock(mesh).size(), 146U + 24U - 12U);
    Vertex* unused = mesh.CreateTempVertex();
    unused->SetNormal(0, 1.0, 0.0, 0.0);
    mesh.AddVertexBasic(unused);
    // The unused vertex adds 15 + 12 = 27 bytes to the estimate but nothing to the block, which is
    // why the estimate is an upper bound and not the exact size.
    EXPECT_EQ(mesh.GetStorageSizeUpperEstim(), 146U + 24U - 12U + 27U);
    EXPECT_EQ(SaveBlock(mesh).size(), 146U + 24U - 12U) << "an unused vertex is not written";
}

TEST(MeshArchive, OnlyItsStageAndNewEnoughFilesCarryTheBlock)
{
    Mesh mesh;
    AddTwoTriangles(mesh);
    EXPECT_TRUE(SaveBlock(mesh, eSchema2UserData).empty());
    const std::vector<BYTE> bytes = SaveBlock(mesh);
    Mesh loaded;
    // All bytes are left unread: at another stage, or for a file one version older, loading must
    // not touch the archive, since these bytes would belong to something else.
    EXPECT_EQ(LoadBlock(bytes, loaded, kCurrentVersion, eSchema2UserData), bytes.size());
    EXPECT_EQ(LoadBlock(bytes, loaded, kCurrentVersion - 1), bytes.size());
    EXPECT_TRUE(loaded.IsEmpty());
}

TEST(MeshArchive, BadTrianglesAreDroppedAndDegenerateOnesRepaired)
{
    struct Case
    {
        const char* what;
        std::int32_t a, b, c;
        // How many triangles the mesh holds after loading, and how many repair requests the module
        // should have recorded.
        int kept;
        std::size_t repairs;
    };
    const Case cases[] = {
        {"a corner outside the table", 0, -1, 2, 0, 0},
        {"a corner past the table", 0, 1, 4, 0, 0},
        {"two equal corners", 0, 1, 1, 0, 0},
        {"collinear distinct corners", 1, 2, 3, 1, 1},
        {"a sound triangle", 0, 1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> block = FourVertices();
        PutCount(block, 1);
        PutTriangle(block, c.a, c.b, c.c);
        // Has to exist before the load, because it records the requests that loading sends.
        StandInModule module(DMID_GEOMEX);
        Mesh loaded;
        LoadBlock(block, loaded);
        EXPECT_EQ(loaded.GetCount(), c.kept);
        ASSERT_EQ(module.m_records.size(), c.repairs);
        if (c.repairs) {
            EXPECT_EQ(module.m_records[0].m_eKind, eQcModuleOperation);
            EXPECT_EQ(module.m_records[0].m_nSubCode, eQcOpMeshExArchive);
            // The request carries the loaded mesh itself, so the repair works on the right object.
            EXPECT_EQ(module.m_records[0].m_pArg[0], &loaded);
        }
        EXPECT_EQ(loaded.m_listVtx.GetCount(), 4) << "the table is listed whole";
    }
}

TEST(MeshArchive, SliversAroundTheRepairAngleAreToldApart)
{
    // The angle at the origin of (0, 0), (1, 0), (1, h) is about h; the repair bound is 5e-5.
    for (const auto& [h, repairs] : {std::pair{4e-5F, 1U}, std::pair{6e-5F, 0U}, std::pair{0.5F, 0U}}) {
        SCOPED_TRACE(h);
        std::vector<BYTE> block;
        PutCount(block, 3);
        PutVertex(block, 0, 0, 0);
        PutVertex(block, 1, 0, 0);
        PutVertex(block, 1, h, 0);
        PutCount(block, 1);
        PutTriangle(block, 0, 1, 2);
        StandInModule module(DMID_GEOMEX);
        Mesh loaded;
        LoadBlock(block, loaded);
        EXPECT_EQ(loaded.GetCount(), 1);
        EXPECT_EQ(module.m_records.size(), repairs);
        // The module only records the request, so the sliver is still in the mesh and still fails
        // the same bound.
        EXPECT_EQ(loaded.GetHead()->IsValidGeom(5e-5), repairs == 0);
    }
}

TEST(MeshArchive, ACutOrCorruptBlockFailsCleanlyOrLoadsASoundMesh)
{
    Mesh cube;
    AddCube(cube);
    cube.UpdateVertexList();
    cube.m_listVtx.GetAtIndex(3)->SetRank(2, true);
    const std::vector<BYTE> bytes = SaveBlock(cube);
    const auto tryLoad = [](const std::vector<BYTE>& damaged) {
        Mesh loaded;
        // The target is not empty, so a load that clears or fills it before failing would show in
        // the count.
        AddTwoTriangles(loaded);
        try {
            LoadBlock(damaged, loaded);
        } catch (const CArchiveException&) {
            // Only archive exceptions are accepted as a failure; another type would leave the
            // lambda and fail the test.
            EXPECT_EQ(loaded.GetCount(), 2) << "a failed load leaves the mesh as it was";
        }
        ExpectSoundMesh(loaded);
    };
    // Tries every shorter prefix, from the empty block to one that lacks just the last byte, so
    // the cut falls inside each field in turn.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        tryLoad(std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        SCOPED_TRACE(at);
        // Replaces one byte at a time. In the top byte of a count or index, 0x7F gives a huge
        // positive number and 0xFF a negative one if it is read as signed.
        for (BYTE value : {BYTE{0x00}, BYTE{0x7F}, BYTE{0xFF}}) {
            std::vector<BYTE> damaged = bytes;
            damaged[at] = value;
            tryLoad(damaged);
        }
    }
}

TEST(MeshArchive, HugeCountsThrowBeforeAllocating)
{
    for (const bool vertices : {true, false}) {
        std::vector<BYTE> block = FourVertices();
        if (vertices) {
            // Overwrites the vertex count with 4294967295, while the block holds records for 4
            // vertices.
            std::memset(block.data(), 0xFF, 4);
        } else {
            // Here the vertices are sound and the triangle count is 4294967280 with a single
            // record behind it. The count has to be checked against the bytes that remain before
            // memory is reserved.
            PutCount(block, 0xFFFFFFF0U);
            PutTriangle(block, 0, 1, 2);
        }
        Mesh loaded;
        try {
            LoadBlock(block, loaded);
            ADD_FAILURE() << "loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badCount);
        }
        EXPECT_TRUE(loaded.IsEmpty());
    }
}

TEST(MeshArchive, AColouredMeshLoadsColouredVertices)
{
    Mesh mesh;
    // Shading is set before vertices are made, so that they are created with room for a colour;
    // the target is prepared in the same way before it loads.
    mesh.SetShading(true);
    AddTwoTriangles(mesh);
    Mesh loaded;
    loaded.SetShading(true);
    LoadBlock(SaveBlock(mesh), loaded);
    for (POSITION pos = loaded.m_listVtx.GetHeadPosition(); pos;) {
        EXPECT_NE(VertexDword::FromVertex(loaded.m_listVtx.GetNext(pos)), nullptr);
    }
}

} // namespace
} // namespace svgeom::test
