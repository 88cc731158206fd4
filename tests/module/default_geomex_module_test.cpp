// The default geometry-extension module: normals by crease angle and the topology layer.

#include "mesh/mesh_fixture.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex_ex_interface.h"
#include "svgeom/module/mesh_topology_layer.h"

#include <gtest/gtest.h>

#include <numbers>

namespace svgeom::test {
namespace {

TEST(DefaultGeomExModule, UpgradeGivesALayerThatKnowsConnectivity)
{
    Mesh mesh;
    AddCube(mesh);
    IMeshEx* ex = mesh.GetMeshEx();
    VARIANT_BOOL connected = 0;
    ASSERT_EQ(ex->IsConnected(&connected), status::kOk); // upgrades first
    EXPECT_EQ(connected, kVariantTrue);
    EXPECT_NE(dynamic_cast<MeshTopologyLayer*>(mesh.GetEx()), nullptr);

    const auto second = AddCube(mesh);
    // The second cube shares no vertex with the first, and moving it by 5 along x takes it clear
    // of the first.
    for (Vertex* v : second) {
        v->Translate(SMat(5, 0, 0));
    }
    // The mesh was upgraded while it held one cube, so this answer shows that triangles added
    // later are taken into account.
    ex->IsConnected(&connected);
    EXPECT_EQ(connected, kVariantFalse);

    ASSERT_EQ(ex->Downgrade(), status::kOk);
    VARIANT_BOOL upgraded = kVariantTrue;
    ex->IsUpgraded(&upgraded);
    EXPECT_EQ(upgraded, kVariantFalse);
    // After a downgrade the mesh can be upgraded again and must get a layer once more.
    EXPECT_EQ(ex->Upgrade(), status::kOk);
    EXPECT_NE(mesh.GetEx(), nullptr);
}

TEST(DefaultGeomExModule, TheModuleMethodRecomputesEveryNormal)
{
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeModule);
    int normals = 0;
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        const Vertex* v = mesh.m_listVtx.GetNext(pos);
        normals += v->GetRank();
        for (int k = 0; k < v->GetRank(); ++k) {
            SMat n;
            v->GetNormal(k, n);
            // The normals of an upright cube lie along the axes, so their absolute components add
            // up to 1. A normal averaged over two faces, about (0.707, 0.707, 0), would give 1.414
            // and fail.
            EXPECT_NEAR(std::abs(n[0]) + std::abs(n[1]) + std::abs(n[2]), 1.0, 1e-12);
        }
    }
    EXPECT_EQ(normals, 24);
    EXPECT_NEAR(AuditMesh(mesh).signedVolume, 1.0, 1e-12);
    EXPECT_EQ(MeshTopologyLayer::CountComponents(mesh), 1);
}

TEST(DefaultGeomExModule, TheTimingRequestRecomputesNormalsToo)
{
    Mesh mesh;
    AddCube(mesh);
    QC request(&DMID_GEOMEX);
    request.m_eKind = eQcModuleOperation;
    request.m_pArg[0] = &mesh;
    // The angle is in radians: pi / 6 is 30 degrees, less than the cube's 90, so each corner keeps
    // three normals and the count below is 24.
    request.m_dValue[0] = std::numbers::pi / 6;
    ASSERT_TRUE(dynaModuleGeom.Execute(request));
    ObjectContext count(ObjectContext::eParamCountNormals);
    mesh.GetContext(count);
    EXPECT_EQ(count.m_nResult2, 24);
    // Other operations, such as the archive's repair, stay unanswered.
    request.m_nSubCode = eQcOpMeshExArchive;
    // The record is the one answered above with its subcode changed, so the refusal comes from the
    // subcode and not from the mesh or the angle.
    EXPECT_FALSE(dynaModuleGeom.Execute(request));
}

TEST(DefaultGeomExModule, AnUpgradedMeshHandsOutEdgesAndNeighbours)
{
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    IMeshEx* ex = mesh.GetMeshEx();
    ASSERT_EQ(ex->Upgrade(), status::kOk);
    // Six faces of two triangles make 12. Each triangle has three sides and each edge serves two
    // triangles, so there are 12 * 3 / 2 = 18 edges: the cube's own 12 and one diagonal in each
    // face.
    EXPECT_EQ(mesh.GetCount(), 12);
    EXPECT_EQ(mesh.m_listSegm.GetCount(), 18);
    ComPtr<ISimplex> simplex;
    ASSERT_EQ(ex->GetSimplex(mesh.GetHeadPosition(), simplex.Put()), status::kOk);
    ComPtr<ISimplexEx_SV> topological = Query<ISimplexEx_SV>(simplex.Get());
    ASSERT_TRUE(topological);
    for (int side = 0; side < 3; ++side) {
        // Both pointers are declared inside the loop, so each Put fills an empty one and the
        // references are released after each side.
        ComPtr<IUnknown> edge;
        ComPtr<IUnknown> neighbour;
        EXPECT_EQ(topological->GetEdge(side, edge.Put()), status::kOk);
        EXPECT_EQ(topological->GetAdjacent(side, neighbour.Put()), status::kOk);
        EXPECT_TRUE(edge && neighbour);
    }
    // The downgrade runs while simplex and topological still hold references; the extensions must
    // go all the same, and the edge list with them.
    ex->Downgrade();
    EXPECT_EQ(mesh.GetEx(), nullptr);
    EXPECT_EQ(mesh.GetHead()->GetEx(), nullptr);
    EXPECT_TRUE(mesh.m_listSegm.IsEmpty());
    EXPECT_NEAR(AuditMesh(mesh).signedVolume, 1.0, 1e-12);
}

} // namespace
} // namespace svgeom::test
