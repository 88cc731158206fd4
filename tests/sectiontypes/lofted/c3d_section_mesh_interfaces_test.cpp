// The cell meshes of a lofted section seen through its mesh interfaces as one mesh.

#include "loft_fixture.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/interfaces/mesh_interfaces.h"
#include "svgeom/mesh/interfaces/mesh_mods_interface.h"
#include "svgeom/mesh/interfaces/mesh_topol_interface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace svgeom::test {
namespace {

/// Three arcs round the axis over two knot intervals: six patches.
class LoftInterfaces : public testing::Test
{
protected:
    LoftInterfaces()
    {
        SectInfoEx info(/*byValue=*/true);
        info.m_nLines = 3;
        info.m_nKnots = 3;
        m_section.SetResolution(3);
        // A fatal assertion cannot be used in a constructor, so a failed build is recorded here
        // and the test body still runs.
        EXPECT_TRUE(m_section.InitGeometry(&info));
        m_section.InitEx();
    }

    // Every interface is asked of the same section, so what a test changes through one of them
    // shows in the others and in the patches.
    template <typename I>
    ComPtr<I> Part()
    {
        return Query<I>(static_cast<IUnknown*>(&m_section));
    }

    /// The simplex positions of every patch, in patch order.
    std::vector<POSITION> PatchSimplexes()
    {
        // This list is read from the patches directly, without the iterator, so it can serve as
        // the reference for it. An empty patch has a null head and adds nothing.
        std::vector<POSITION> out;
        for (int k = 0; k < m_section.GetPatchCount(); ++k) {
            for (POSITION pos = m_section.GetPatchMesh(k)->GetHeadPosition(); pos; pos = pos->pNext) {
                out.push_back(pos);
            }
        }
        return out;
    }

    // The order of the members counts: the scope is set up before the section and outlives it. The
    // mesh interface is queried before the constructor body builds the geometry and is released
    // before the section goes.
    LoftScope m_scope;
    C3DSection m_section;
    ComPtr<IMesh> m_mesh = Part<IMesh>();
};

TEST_F(LoftInterfaces, TheSimplexIteratorWalksThePatchesInRowMajorOrder)
{
    // Three lines times two intervals between three knots give six patches.
    ASSERT_EQ(m_section.GetPatchCount(), 6);
    ComPtr<IIterator> simplexes;
    ASSERT_EQ(m_mesh->GetSimplexIterator(simplexes.Put()), status::kOk);
    std::vector<POSITION> walked;
    POSITION pos = nullptr;
    ASSERT_EQ(simplexes->GetHeadPosition(&pos), status::kOk);
    while (pos) {
        walked.push_back(pos);
        // GetNext replaces the position with the one that follows, and with null after the last,
        // which ends the loop.
        ASSERT_EQ(simplexes->GetNext(&pos), status::kOk);
    }
    EXPECT_EQ(walked, PatchSimplexes());
    LONG count = 0;
    ASSERT_EQ(simplexes->GetCount(&count), status::kOk);
    EXPECT_GE(count, static_cast<LONG>(walked.size()));

    // The head of patch 4 has no predecessor in its own list, so stepping back must cross into
    // patch 3 and land on its tail.
    POSITION head4 = m_section.GetPatchMesh(4)->GetHeadPosition();
    ASSERT_EQ(simplexes->GetPrev(&head4), status::kOk);
    EXPECT_EQ(head4, m_section.GetPatchMesh(3)->GetTailPosition());
    // The address of a local vector is no node of any patch; the iterator has to refuse it rather
    // than follow it.
    POSITION foreign = reinterpret_cast<POSITION>(&walked);
    EXPECT_EQ(simplexes->GetNext(&foreign), status::kBadArgument);
    EXPECT_EQ(simplexes->GetNext(nullptr), status::kBadArgument);
}

TEST_F(LoftInterfaces, IteratorsSkipEmptyPatchesAndRemovalsGoToTheOwningPatch)
{
    ComPtr<IMeshTopol> topology = Part<IMeshTopol>();
    ComPtr<IIterator> simplexes;
    // The iterator is taken before patch 1 is emptied, so it has to follow the mesh as it changes.
    m_mesh->GetSimplexIterator(simplexes.Put());
    // Empty patch 1 through the interface: each node leaves the patch that holds it.
    while (POSITION pos = m_section.GetPatchMesh(1)->GetHeadPosition()) {
        // The loop condition reads the head afresh after each removal, so a removed node is never
        // stepped from. The assertion also ends the loop when a removal fails, which would
        // otherwise meet the same head forever.
        ASSERT_EQ(topology->RemoveSimplex(pos), status::kOk);
    }
    EXPECT_GT(m_section.GetPatchMesh(0)->GetCount(), 0);
    POSITION tail0 = m_section.GetPatchMesh(0)->GetTailPosition();
    ASSERT_EQ(simplexes->GetNext(&tail0), status::kOk);
    // The step from the tail of patch 0 passes over the emptied patch 1 and must not stop at its
    // null head.
    EXPECT_EQ(tail0, m_section.GetPatchMesh(2)->GetHeadPosition());
    std::size_t walked = 0;
    POSITION pos = nullptr;
    for (simplexes->GetHeadPosition(&pos); pos; simplexes->GetNext(&pos)) {
        ++walked;
    }
    EXPECT_EQ(walked, PatchSimplexes().size());
}

TEST_F(LoftInterfaces, VerticesAndNormalsThroughTheMeshInterface)
{
    ComPtr<IIterator> vertices;
    ASSERT_EQ(m_mesh->GetVertexIterator(vertices.Put()), status::kOk);
    POSITION pos = nullptr;
    ASSERT_EQ(vertices->GetHeadPosition(&pos), status::kOk);
    ASSERT_NE(pos, nullptr);
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(m_mesh->GetVertexCoords(pos, &x, &y, &z), status::kOk);
    // The distance from the z axis is checked, not x and y themselves, so the test does not depend
    // on where round the circle the first vertex lies.
    EXPECT_NEAR(std::hypot(x, y), C3DSection::kDefaultRadius, 1e-9);
    EXPECT_EQ(m_mesh->GetVertexCoords(pos, &x, nullptr, &z), status::kBadArgument);
    VARIANT_BOOL valid = 0;
    EXPECT_EQ(m_mesh->IsValid(&valid), status::kNotImplemented);

    ComPtr<IMeshTopol> topology = Part<IMeshTopol>();
    POSITION fresh = nullptr;
    ASSERT_EQ(topology->AddVertex(&fresh), status::kOk);
    // The new vertex belongs to no triangle yet, so there is nothing to compute a normal from.
    EXPECT_EQ(m_mesh->GetNormal(fresh, &x, &y, &z), status::kNotComputable);
    ComPtr<IMeshMods> mods = Part<IMeshMods>();
    EXPECT_EQ(mods->Begin(), status::kNotImplemented);
    ComPtr<IMeshEx> extension = Part<IMeshEx>();
    EXPECT_EQ(extension->Merge(nullptr, 0, 0, 0, 0), status::kNotImplemented);
}

TEST_F(LoftInterfaces, AddedTrianglesGoToPatchZeroAndMergeNormalsWithinTheAngle)
{
    ComPtr<IMeshTopol> topology = Part<IMeshTopol>();
    ComPtr<IMeshMods> mods = Part<IMeshMods>();
    // A vertex is added first and gets its coordinates through the second interface. Each call
    // makes a new vertex, even at a place already used, so the faces of one case share no normals
    // with those of another.
    auto vertexAt = [&](double px, double py, double pz) {
        POSITION p = nullptr;
        EXPECT_EQ(topology->AddVertex(&p), status::kOk);
        EXPECT_EQ(mods->SetVertexCoords(p, px, py, pz), status::kOk);
        return p;
    };
    Mesh& patch0 = *m_section.GetPatchMesh(0);
    const int before = patch0.GetCount();
    // Three points on the x axis span no area and so have no normal. The status says so, yet the
    // triangle is still added to patch 0.
    const POSITION a = vertexAt(0, 0, 0), b = vertexAt(1, 0, 0), c = vertexAt(2, 0, 0);
    EXPECT_EQ(topology->AddSimplex(a, b, c, 30.0), status::kNotComputable);
    EXPECT_EQ(patch0.GetCount(), before + 1);

    // Two faces 20 degrees apart share one normal at 30 degrees and keep two at 10 degrees.
    const double tilt = 20.0 * std::numbers::pi / 180.0;
    for (double angle : {30.0, 10.0}) {
        SCOPED_TRACE(angle);
        const POSITION o = vertexAt(0, 0, 0), p = vertexAt(1, 0, 0), q = vertexAt(0, 1, 0);
        // The first face lies in the xy plane with normal (0, 0, 1). This point gives the second
        // face the normal (0, sin 20°, cos 20°), which is 20 degrees away.
        const POSITION r = vertexAt(0, -std::cos(tilt), std::sin(tilt));
        ASSERT_EQ(topology->AddSimplex(o, p, q, angle), status::kOk);
        // The shared edge runs from o to p in the first face and from p to o in this one, so both
        // are oriented alike and their normals differ by the tilt alone.
        ASSERT_EQ(topology->AddSimplex(o, r, p, angle), status::kOk);
        // The rank read at the shared corner o is 1 when the limit of 30 exceeds the tilt of 20,
        // and 2 when the limit is 10.
        EXPECT_EQ(static_cast<Vertex*>(o->data)->GetRank(), angle > 20.0 ? 1 : 2);
    }
}

} // namespace
} // namespace svgeom::test
