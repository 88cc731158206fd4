// Where a mesh's triangles, vertices and normal arrays take their memory, and that they give it back.

#include "foundation/base/memory_chunks.h"
#include "foundation/base/small_block_pool.h"
#include "mesh_fixture.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/builders/mesh_ex_vtx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace svgeom::test {
namespace {

constexpr int kAround = 40;
constexpr int kAcross = 20;
constexpr double kWeld = 1e-6;

/// A point of the unit sphere at grid place (i, j), as floats.
std::array<float, 3> SpherePoint(int i, int j)
{
    const double u = 2.0 * std::numbers::pi * i / kAround;
    const double v = std::numbers::pi * j / kAcross;
    return {static_cast<float>(std::cos(u) * std::sin(v)), static_cast<float>(std::sin(u) * std::sin(v)),
            static_cast<float>(std::cos(v))};
}

/// The unit sphere welded from separate triangles that carry no normal, so that every vertex takes
/// the face normals of its triangles into an array.
void WeldSphere(Mesh& mesh)
{
    MeshExVtx welder(&mesh);
    Box box;
    for (int a = 0; a < 3; ++a) {
        box.SetRange(a, -1.0, 1.0);
    }
    welder.SetupGrid(box, kAround * kAcross);
    const auto corner = [&](int i, int j) {
        const std::array<float, 3> p = SpherePoint(i, j);
        return welder.AddVertex(p.data(), kWeld);
    };
    for (int i = 0; i < kAround; ++i) {
        for (int j = 1; j < kAcross - 1; ++j) {
            float none[3] = {0.0F, 0.0F, 0.0F};
            welder.AddTriangle(corner(i, j), corner(i, j + 1), corner(i + 1, j + 1), none);
            welder.AddTriangle(corner(i, j), corner(i + 1, j + 1), corner(i + 1, j), none);
        }
    }
}

TEST(MeshMemory, AReleasedMeshGivesBackEveryBlockAndItsChunks)
{
    SmallBlockPool::ReleaseIdleChunks();
    const std::size_t blocksBefore = SmallBlockPool::BlocksInUse();
    const std::size_t heldBefore = SmallBlockPool::BytesHeld();
    auto* mesh = new Mesh();
    WeldSphere(*mesh);
    const auto triangles = static_cast<std::size_t>(mesh->GetCount());
    const auto vertices = static_cast<std::size_t>(mesh->m_listVtx.GetCount());
    ASSERT_EQ(triangles, 2U * kAround * (kAcross - 2));
    if (kPoolsObjects) {
        // A triangle and a vertex each, and an array of normals for each vertex with two triangles.
        EXPECT_EQ(SmallBlockPool::BlocksInUse() - blocksBefore, triangles + 2 * vertices);
        EXPECT_GT(SmallBlockPool::BytesHeld(), heldBefore);
    } else {
        EXPECT_EQ(SmallBlockPool::BlocksInUse(), blocksBefore);
    }
    mesh->Release();
    EXPECT_EQ(SmallBlockPool::BlocksInUse(), blocksBefore);
    // At most one empty chunk stays for each of the three sizes.
    EXPECT_LE(SmallBlockPool::BytesHeld(), heldBefore + 3 * chunks::kChunkSize);
}

} // namespace
} // namespace svgeom::test
