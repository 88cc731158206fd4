/*
 * Builds meshes through the editing interfaces and checks the triangles, normals and errors that
 * result. Begin opens a bracket whose record remembers where the new triangles start and the
 * lowest crease angle asked for; End computes the normals by the chosen mode and drops the record.
 * Outside a bracket AddSimplex sets the normals at once. Several tests edit the mesh between Begin
 * and End, because the record must still point at the first new triangle when End runs.
 */
#include "mesh_fixture.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/mesh/mesh_mods_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace svgeom {
namespace {

using test::AuditMesh;
using test::BuildCubeThroughInterfaces;

/// Every normal of every listed vertex, rounded to the axis it lies on; fails for one off-axis.
std::multiset<std::tuple<int, int, int>> AxisNormals(Mesh& mesh)
{
    // A multiset keeps repeats, so the callers can count how many corners carry the same
    // direction. A vertex contributes one entry for each of its normals.
    std::multiset<std::tuple<int, int, int>> normals;
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        const Vertex* v = mesh.m_listVtx.GetNext(pos);
        for (int j = 0; j < v->GetRank(); ++j) {
            SMat n;
            v->GetNormal(j, n);
            const int x = static_cast<int>(std::lround(n[0]));
            const int y = static_cast<int>(std::lround(n[1]));
            const int z = static_cast<int>(std::lround(n[2]));
            EXPECT_NEAR(n.Dist(SMat(x, y, z)), 0.0, 1e-12);
            normals.emplace(x, y, z);
        }
    }
    return normals;
}

TEST(MeshBuild, CubeThroughTheInterfacesIsAClosedSolidWithAxisNormals)
{
    // Mode 8 finds no module to recompute the normals here and falls back to the crease method.
    for (const LONG mode : {IMeshMods::eModeCrease, IMeshMods::eModeAuto, IMeshMods::eModeModule}) {
        SCOPED_TRACE(mode);
        Mesh mesh;
        BuildCubeThroughInterfaces(mesh, mode);
        EXPECT_EQ(mesh.GetCount(), 12);
        EXPECT_EQ(mesh.m_listVtx.GetCount(), 8);
        EXPECT_EQ(mesh.GetModsRecord(), nullptr);
        const test::MeshAudit audit = AuditMesh(mesh);
        EXPECT_TRUE(audit.closed);
        EXPECT_NEAR(audit.signedVolume, 1.0, 1e-12);
        const auto normals = AxisNormals(mesh);
        // Each of the 8 corners meets three faces at right angles and keeps one normal for each,
        // which makes 24. Each of the six directions occurs at the 4 corners of its face.
        EXPECT_EQ(normals.size(), 24u);
        for (const auto& axis : {std::tuple{1, 0, 0}, std::tuple{-1, 0, 0}, std::tuple{0, 1, 0}, std::tuple{0, -1, 0},
                                 std::tuple{0, 0, 1}, std::tuple{0, 0, -1}}) {
            EXPECT_EQ(normals.count(axis), 4u);
        }
        EXPECT_TRUE(mesh.IsValid(0xFFFFFFFF, true));
    }
}

TEST(MeshBuild, OutsideABracketEachTriangleGetsItsNormalsAtOnce)
{
    Mesh mesh;
    IMeshTopol* topol = mesh.GetMeshTopol();
    POSITION p[4];
    const SMat points[4] = {SMat(0, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0), SMat(0, 0, 1)};
    for (int i = 0; i < 4; ++i) {
        topol->AddVertex(&p[i]);
        mesh.m_listVtx.GetAt(p[i])->SetPoint(points[i]);
    }
    // The first triangle lies in the plane z = 0 with normal (0, 0, 1), the second in y = 0 with
    // normal (0, 1, 0). The 90 degrees between them exceed the limit of 30, so the second triangle
    // refers to normal 1 at its first corner.
    ASSERT_EQ(topol->AddSimplex(p[0], p[1], p[2], 30.0), status::kOk);
    // Folded by 90 degrees along the edge 0-1: the shared corners get a second normal.
    ASSERT_EQ(topol->AddSimplex(p[1], p[0], p[3], 30.0), status::kOk);
    EXPECT_EQ(mesh.m_listVtx.GetAt(p[0])->GetRank(), 2);
    EXPECT_EQ(mesh.m_listVtx.GetAt(p[1])->GetRank(), 2);
    EXPECT_EQ(mesh.GetTail()->GetNormalIndex(0), 1);
}

TEST(MeshBuild, AddSimplexRefusesDuplicateAndDegenerateCorners)
{
    Mesh mesh;
    IMeshTopol* topol = mesh.GetMeshTopol();
    POSITION p[3];
    for (int i = 0; i < 3; ++i) {
        topol->AddVertex(&p[i]);
        // The points (0,0,0), (1,1,0) and (2,2,0) lie on one line, which the second half of the
        // test needs. The repeated corner is caught before anything is added.
        mesh.m_listVtx.GetAt(p[i])->SetPoint(SMat(i, i, 0));
    }
    EXPECT_EQ(topol->AddSimplex(p[0], p[1], p[0], 30.0), status::kBadArgument);
    EXPECT_EQ(mesh.GetCount(), 0);
    EXPECT_EQ(theState.GetErrorCount(), 1);

    // Collinear corners: refused, but the triangle has been added.
    EXPECT_EQ(topol->AddSimplex(p[0], p[1], p[2], 30.0), status::kBadArgument);
    EXPECT_EQ(mesh.GetCount(), 1);
    EXPECT_EQ(theState.GetErrorCount(), 1);
}

TEST(MeshBuild, EndWithoutBeginLeavesOnlyTheWarning)
{
    Mesh mesh;
    EXPECT_EQ(mesh.GetMeshMods()->End(IMeshMods::eModeCrease), status::kOk);
    ASSERT_EQ(theState.GetErrorCount(), 1);
    EXPECT_EQ(std::string(*theState.GetErrorText(0)),
              "#Error: IMeshMods.End() is called without prior IMeshMods.Begin()");
}

TEST(MeshBuild, ABracketCountsOnlyItsOwnTrianglesAndItsLowestAngle)
{
    Mesh mesh;
    test::AddCube(mesh);
    IMeshMods* mods = mesh.GetMeshMods();
    mods->Begin();
    MeshModsRecord* record = mesh.GetModsRecord();
    ASSERT_NE(record, nullptr);
    // The cube was there before Begin, so nothing is new yet and the position is null.
    EXPECT_EQ(record->GetFirstNew(), nullptr);
    // A negative angle is ignored and the record keeps its no-crease value. Zero is a real angle
    // and does lower it.
    record->LowerAngle(-5 * 0.017453292519943278);
    EXPECT_DOUBLE_EQ(record->m_dAngle, MeshModsRecord::kNoCrease);
    record->LowerAngle(0.0);
    EXPECT_DOUBLE_EQ(record->m_dAngle, 0.0);

    Vertex* a = mesh.GetHead()->GetVtx(0);
    Vertex* b = mesh.GetHead()->GetVtx(1);
    Vertex* c = mesh.GetHead()->GetVtx(2);
    Simplex* added = mesh.AddTriangle(a, c, b);
    EXPECT_EQ(mesh.GetAt(record->GetFirstNew()), added);
    mods->End(IMeshMods::eModeFast);
    EXPECT_GE(a->GetRank(), 1);
}

TEST(MeshBuild, RemovingTheLastOldTriangleInABracketKeepsTheCountRight)
{
    Mesh mesh;
    test::AddCube(mesh);
    IMeshMods* mods = mesh.GetMeshMods();
    mods->Begin();
    const Simplex* last = mesh.GetTail();
    Simplex* added = mesh.AddTriangle(last->GetVtx(0), last->GetVtx(2), last->GetVtx(1));
    // The removed triangle is the direct neighbour of the first new one, at the very boundary that
    // the record has to keep.
    mesh.GetMeshTopol()->RemoveSimplex(mesh.Find(last));
    EXPECT_EQ(mesh.GetAt(mesh.GetModsRecord()->GetFirstNew()), added);
    mods->End(IMeshMods::eModeFast);
}

TEST(MeshBuild, AnEmptyMeshsBracketCountsFromTheHead)
{
    Mesh mesh;
    mesh.GetMeshMods()->Begin();
    const auto v = test::AddCube(mesh);
    mesh.GetMeshMods()->End(IMeshMods::eModeFast);
    for (const Vertex* x : v) {
        // The fast mode leaves one normal at each corner, where the crease method gives a cube's
        // corner three. A corner without any would mean that the bracket missed some of the
        // triangles.
        EXPECT_EQ(x->GetRank(), 1);
    }
}

// Edits inside a bracket that empty the triangle list or list its triangles anew leave the bracket
// counting exactly the triangles that came after Begin.
TEST(MeshBuild, ABracketSurvivesEditsThatRelistTheTriangles)
{
    const std::pair<const char*, std::function<void(Mesh&)>> edits[] = {
        {"cleared", [](Mesh& m) { m.GetMeshMods()->Clear(); }},
        {"triangle layer cleared", [](Mesh& m) { m.GetMeshMods()->ClearLayer(2); }},
        {"moved away",
         [](Mesh& m) {
             Mesh other;
             m.MoveTo(other);
         }},
        {"duplicates removed",
         [](Mesh& m) {
             // The head triangle is listed a second time, so that RemoveDuplicates has something
             // to take out.
             m.AddTail(m.GetHead());
             m.RemoveDuplicates();
         }},
        {"last old triangle removed as a sub-mesh",
         [](Mesh& m) {
             Mesh sub(static_cast<short>(0));
             Simplex* last = m.GetTail();
             sub.AddTail(last);
             m.RemoveSubMesh(sub, false, true);
             // The triangle is deleted by hand once it is out of m. The sub-mesh still lists it at
             // that point, so its destructor must not free it again.
             delete last;
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        Mesh mesh;
        BuildCubeThroughInterfaces(mesh, IMeshMods::eModeFast);
        IMeshMods* mods = mesh.GetMeshMods();
        IMeshTopol* topol = mesh.GetMeshTopol();
        mods->Begin();
        edit(mesh);
        std::array<POSITION, 3> at{};
        for (int i = 0; i < 3; ++i) {
            topol->AddVertex(&at[static_cast<std::size_t>(i)]);
            // The corners are (0,0,5), (1,0,5) and (0,1,5), well clear of the cube.
            mods->SetVertexCoords(at[static_cast<std::size_t>(i)], i == 1, i == 2, 5.0);
        }
        topol->AddSimplex(at[0], at[1], at[2], 30.0);
        const POSITION first = mesh.GetModsRecord()->GetFirstNew();
        ASSERT_NE(first, nullptr);
        // One triangle came after the edit, so the first new one is also the last in the list.
        EXPECT_EQ(mesh.GetAt(first), mesh.GetTail());
        mods->End(IMeshMods::eModeFast);
        EXPECT_EQ(mesh.GetTail()->GetVtx(0)->GetRank(), 1);
    }
}

TEST(MeshBuild, TheAutomaticModeFollowsTheEstimatedCost)
{
    // The ticks are scaled by the vertex count over the reference's 225. For 1 tick and 2250000
    // vertices that gives 10000, which is no longer below the first limit and selects the crease
    // mode.
    const std::array<DWORD, 2> limits = {10000, 30000};
    struct Case
    {
        DWORD ticks;
        DWORD vertices;
        LONG mode;
    };
    // The reference mesh has 225 vertices.
    for (const Case& c : {Case{9999, 225, IMeshMods::eModeModule}, Case{10000, 225, IMeshMods::eModeCrease},
                          Case{29999, 225, IMeshMods::eModeCrease}, Case{30000, 225, IMeshMods::eModeFast},
                          Case{1, 2250000, IMeshMods::eModeCrease}}) {
        EXPECT_EQ(MeshModsRecord::ChooseAutoMode(c.ticks, 225, c.vertices, limits), c.mode);
    }
    // The product wraps in 32 bits: 65536 × 65536 is 0.
    EXPECT_EQ(MeshModsRecord::ChooseAutoMode(65536, 225, 65536 * 225, limits), IMeshMods::eModeModule);
    // A reference without vertices gives no ratio to scale by, and the crease mode is chosen.
    EXPECT_EQ(MeshModsRecord::ChooseAutoMode(5, 0, 100, limits), IMeshMods::eModeCrease);
}

} // namespace
} // namespace svgeom
