// Triangles, vertices and normal arrays take their memory from the pool of small blocks, and every
// way of deleting them gives it back.

#include "foundation/base/small_block_pool.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"
#include "svgeom/meshelem/vertex/vertex_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace svgeom {
namespace {

/// The blocks that the pool gives for `pooled` blocks: none when the objects come from the heap.
std::size_t Expected(std::size_t pooled)
{
    return kPoolsObjects ? pooled : 0;
}

// Sets the normals one after another, so any separate normal array is created along the way. The
// caller owns the vertex.
Vertex* VertexOfRank(int rank)
{
    auto* v = new Vertex;
    for (int i = 0; i < rank; ++i) {
        v->SetNormal(i, SMat(0.0, 0.0, 1.0));
    }
    return v;
}

struct Made
{
    const char* name;
    std::function<CObject*()> make;
    // Blocks the object takes while the pool is in use; Expected turns this into 0 when objects
    // come from the heap.
    std::size_t blocks;
};

TEST(PooledElements, EachObjectAndNormalArrayIsABlockThatDeleteGivesBack)
{
    VertexFormat coloured;
    coloured.SetUseColor(true);
    // One normal needs no block besides the vertex, and five need a second one for their array. An
    // array of 20 is too big for the pool, so only the vertex itself counts.
    const Made cases[] = {
        {"triangle", [] { return new Simplex(nullptr, nullptr, nullptr); }, 1},
        {"vertex", [] { return new Vertex(1.0, 2.0, 3.0); }, 1},
        {"coloured vertex", [&] { return Vertex::Create(&coloured); }, 1},
        {"vertex with one normal", [] { return VertexOfRank(1); }, 1},
        {"vertex with five normals", [] { return VertexOfRank(5); }, 2},
        {"vertex with 20 normals, beyond the pool's sizes", [] { return VertexOfRank(20); }, 1},
        {"copy of a vertex with five normals",
         [] {
             // The source is destroyed when the lambda returns, so its blocks are back and the 2
             // counted belong to the copy alone.
             std::unique_ptr<Vertex> source(VertexOfRank(5));
             return new Vertex(*source);
         },
         2},
    };
    for (const Made& made : cases) {
        SCOPED_TRACE(made.name);
        // Counts are taken relative to this value, since other live objects may hold blocks too.
        const std::size_t before = SmallBlockPool::BlocksInUse();
        CObject* object = made.make();
        EXPECT_EQ(SmallBlockPool::BlocksInUse() - before, Expected(made.blocks));
        delete object; // through the root class: the whole object, of whichever size, goes back
        EXPECT_EQ(SmallBlockPool::BlocksInUse(), before);
    }
}

TEST(PooledElements, BlocksOfDeletedObjectsServeTheNextOnes)
{
    const std::size_t before = SmallBlockPool::BlocksInUse();
    auto* first = new VertexDword(1.0, 2.0, 3.0);
    first->SetColor(1, 2, 3, 4);
    // Deleting through the base class must still return a block of the derived size, or the next
    // VertexDword could not get it.
    delete static_cast<Vertex*>(first);
    auto* second = new VertexDword(4.0, 5.0, 6.0);
    if (kPoolsObjects) {
        // Only the pool promises this reuse; the heap may choose another address.
        EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    }
    EXPECT_EQ(second->GetPoint()[0], 4.0);
    second->Release();
    EXPECT_EQ(SmallBlockPool::BlocksInUse(), before);
}

TEST(PooledElements, AUseAfterFreeOfATriangleIsStillCaughtUnderTheAddressSanitizer)
{
    if (kPoolsObjects) {
        GTEST_SKIP() << "only the address sanitizer reports a use after free";
    }
    // The block runs in a child process, so its abort does not end the test run, and the pattern
    // is matched against the child's error output.
    EXPECT_DEATH(
        {
            auto* triangle = new Simplex(nullptr, nullptr, nullptr);
            delete triangle;
            volatile BYTE flags = triangle->GetFlags();
            (void)flags;
        },
        "heap-use-after-free");
}

} // namespace
} // namespace svgeom
