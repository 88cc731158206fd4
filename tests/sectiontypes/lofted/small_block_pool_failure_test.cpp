// The pool of small blocks when the heap refuses it a slab, through this folder's failing
// `operator new`: the refusal leaves the pool as it was.

#include "allocation_failure.h"
#include "foundation/base/memory_chunks.h"
#include "foundation/base/small_block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <set>
#include <vector>

namespace svgeom::test {
namespace {

/// A size that no other test here asks for, so that its class starts empty.
constexpr std::size_t kSize = 200;

/// A block of `kSize`, or null when the slab that it needs is refused.
void* AllocateRefusingASlab()
{
    AllocationFailure failure(0);
    try {
        return SmallBlockPool::Allocate(kSize);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

TEST(SmallBlockPoolFailure, ARefusedSlabLeavesThePoolSound)
{
    // No idle slab may serve the class, so that it soon needs a new one.
    SmallBlockPool::ReleaseIdleChunks();
    const std::size_t inUse = SmallBlockPool::BlocksInUse();
    std::vector<void*> blocks;
    blocks.reserve(4 * chunks::kChunksPerSlab * chunks::kChunkSize / kSize);
    // A first block gives the class its chunk; then blocks until it needs a chunk that no slab has left.
    blocks.push_back(SmallBlockPool::Allocate(kSize));
    while (void* block = AllocateRefusingASlab()) {
        blocks.push_back(block);
        ASSERT_LT(blocks.size(), blocks.capacity() / 2);
    }
    EXPECT_EQ(SmallBlockPool::BlocksInUse() - inUse, blocks.size());
    // A block of the full chunk comes back, is given out again, and the next request finds a chunk.
    SmallBlockPool::Free(blocks.back(), kSize);
    blocks.pop_back();
    for (std::size_t i = 0; i < 2 * chunks::kChunkSize / kSize; ++i) {
        blocks.push_back(SmallBlockPool::Allocate(kSize));
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::memset(blocks[i], static_cast<int>(i % 251), kSize);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        ASSERT_TRUE(std::all_of(bytes, bytes + kSize, [&](unsigned char b) { return b == i % 251; })) << i;
    }
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (void* block : blocks) {
        SmallBlockPool::Free(block, kSize);
    }
    EXPECT_EQ(SmallBlockPool::BlocksInUse(), inUse);
}

} // namespace
} // namespace svgeom::test
