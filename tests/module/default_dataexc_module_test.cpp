// The default data-exchange module: temporary model paths and normal repair.

#include "mesh/mesh_fixture.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/mesh.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace svgeom::test {
namespace {

// Builds the request for a temporary path: the string to fill is the first pointer argument and
// the guard travels in m_nArg[2]. The guard is a parameter so that a test can also send a wrong
// one.
QC TempPathQuery(CString* path, DWORD guard)
{
    QC query(&DMID_DATAEXC);
    query.m_eKind = eQcQuery;
    query.m_nSubCode = eQcQueryTempPath;
    query.m_pArg[0] = path;
    query.m_nArg[2] = static_cast<std::int32_t>(guard);
    return query;
}

TEST(DefaultDataExcModule, ATemporaryModelPathNamesANewEmptyFileLeftToTheCaller)
{
    CString first;
    CString second;
    QC one = TempPathQuery(&first, qc_guard::kTempPath);
    QC two = TempPathQuery(&second, qc_guard::kTempPath);
    // Both requests run before either file is removed, so the second name has to differ from that
    // of a file that already exists.
    ASSERT_TRUE(dynaModuleGeom.Execute(one));
    ASSERT_TRUE(dynaModuleGeom.Execute(two));
    EXPECT_NE(first, second);
    for (const CString& path : {first, second}) {
        EXPECT_EQ(std::filesystem::path(path).extension(), ".glm");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
        // The mask leaves the group's read bit alone, so the check fails if the group may read the
        // file.
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::group_read,
                  std::filesystem::perms::none);
        std::filesystem::remove(path);
    }
}

TEST(DefaultDataExcModule, AnUnguardedOrTargetlessPathQueryIsRefused)
{
    CString path;
    QC unguarded = TempPathQuery(&path, 0);
    // With a guard of 0 the request fails and the string stays as it was, empty.
    EXPECT_FALSE(dynaModuleGeom.Execute(unguarded));
    EXPECT_TRUE(path.empty());
    QC targetless = TempPathQuery(nullptr, qc_guard::kTempPath);
    EXPECT_FALSE(dynaModuleGeom.Execute(targetless));
}

TEST(DefaultDataExcModule, NormalRepairGivesEveryCubeCornerItsThreeFaceNormals)
{
    Mesh mesh;
    AddCube(mesh);
    // The cube's faces meet at 90 degrees, more than the 40 given here, so no normal is merged
    // across an edge: 8 corners with 3 normals each make 24.
    MeshGeomBase(&mesh).FixupNormals(40.0, 3.0);
    int normals = 0;
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        normals += mesh.m_listVtx.GetNext(pos)->GetRank();
    }
    EXPECT_EQ(normals, 24) << "faces meeting at 90 degrees split at a crease of 40 degrees";
}

} // namespace
} // namespace svgeom::test
