#include "foundation/base/memory_chunks.h"
#include "foundation/base/small_block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace svgeom {
namespace {

constexpr std::size_t kChunk = chunks::kChunkSize;

/// Blocks of one size from the pool, each filled with a byte of its own; freed when the scope ends.
class Blocks
{
public:
    explicit Blocks(std::size_t size) : m_size(size) {}
    ~Blocks() { FreeShuffled(0); }
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;

    void Add(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            auto* block = static_cast<unsigned char*>(SmallBlockPool::Allocate(m_size));
            const auto fill = static_cast<unsigned char>(++m_made * 37);
            std::memset(block, fill, m_size);
            m_blocks.push_back({block, fill});
        }
    }
    /// Whether every block still holds its own byte: no two overlap.
    bool Intact() const
    {
        return std::all_of(m_blocks.begin(), m_blocks.end(), [&](const Block& b) {
            return std::all_of(b.at, b.at + m_size, [&](unsigned char byte) { return byte == b.fill; });
        });
    }
    /// Frees the blocks in an order shuffled by `seed`, all but `keep` of them.
    void FreeShuffled(unsigned seed, std::size_t keep = 0)
    {
        std::shuffle(m_blocks.begin(), m_blocks.end(), std::mt19937(seed));
        while (m_blocks.size() > keep) {
            SmallBlockPool::Free(m_blocks.back().at, m_size);
            m_blocks.pop_back();
        }
    }
    bool AllAligned(std::uintptr_t alignment) const
    {
        return std::all_of(m_blocks.begin(), m_blocks.end(),
                           [&](const Block& b) { return reinterpret_cast<std::uintptr_t>(b.at) % alignment == 0; });
    }

private:
    struct Block
    {
        unsigned char* at;
        unsigned char fill;
    };

    std::size_t m_size;
    std::size_t m_made = 0;
    std::vector<Block> m_blocks;
};

/// Enough blocks of `size` to fill several chunks.
std::size_t SeveralChunksOf(std::size_t size)
{
    return 5 * kChunk / size + 3;
}

class SmallBlockPoolTest : public testing::Test
{
protected:
    void SetUp() override { StartCounting(); }
    /// Counts from here, with no idle chunk held.
    void StartCounting()
    {
        SmallBlockPool::ReleaseIdleChunks();
        m_heldBefore = SmallBlockPool::BytesHeld();
        m_inUseBefore = SmallBlockPool::BlocksInUse();
    }
    std::size_t HeldSince() const { return SmallBlockPool::BytesHeld() - m_heldBefore; }
    std::size_t InUseSince() const { return SmallBlockPool::BlocksInUse() - m_inUseBefore; }

    std::size_t m_heldBefore = 0;
    std::size_t m_inUseBefore = 0;
};

// Sizes at the edges of the classes, those of a triangle, a vertex and four normals, and the largest.
constexpr std::size_t kSizes[] = {1, 8, 9, 16, 24, 48, 136, 160, 505, SmallBlockPool::kLargestBlock};

TEST_F(SmallBlockPoolTest, BlocksAreDistinctAlignedAndCounted)
{
    for (const std::size_t size : kSizes) {
        SCOPED_TRACE(size);
        StartCounting();
        Blocks blocks(size);
        const std::size_t count = SeveralChunksOf(size);
        blocks.Add(count);
        EXPECT_EQ(InUseSince(), count);
        EXPECT_TRUE(blocks.Intact());
        const std::size_t classSize =
            (size + SmallBlockPool::kGranule - 1) / SmallBlockPool::kGranule * SmallBlockPool::kGranule;
        EXPECT_TRUE(blocks.AllAligned(classSize % 16 == 0 ? 16 : 8));
        // The chunks hold nothing but blocks and a small head.
        const std::size_t perChunk = kChunk / classSize - 1;
        EXPECT_LE(HeldSince(), (count / perChunk + 1) * kChunk);
        blocks.FreeShuffled(0);
        EXPECT_EQ(InUseSince(), 0U);
    }
}

TEST_F(SmallBlockPoolTest, EmptyChunksGoBackButOneForEachSize)
{
    for (const unsigned seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        Blocks triangles(48);
        Blocks vertices(136);
        triangles.Add(SeveralChunksOf(48));
        vertices.Add(SeveralChunksOf(136));
        EXPECT_GE(HeldSince(), 10 * kChunk);
        triangles.FreeShuffled(seed);
        vertices.FreeShuffled(seed + 10);
        EXPECT_EQ(InUseSince(), 0U);
        // At most one empty chunk stays for each of the two sizes.
        EXPECT_LE(HeldSince(), 2 * kChunk);
        SmallBlockPool::ReleaseIdleChunks();
        EXPECT_EQ(HeldSince(), 0U);
    }
}

TEST_F(SmallBlockPoolTest, AFewBlocksLeftKeepOnlyTheirChunks)
{
    Blocks blocks(64);
    blocks.Add(SeveralChunksOf(64));
    blocks.FreeShuffled(7, /*keep=*/2);
    EXPECT_EQ(InUseSince(), 2U);
    EXPECT_TRUE(blocks.Intact());
    // The chunks of the two blocks kept and at most one empty chunk.
    EXPECT_LE(HeldSince(), 3 * kChunk);
}

TEST_F(SmallBlockPoolTest, FreedBlocksAreGivenOutAgain)
{
    Blocks kept(136);
    kept.Add(SeveralChunksOf(136));
    kept.FreeShuffled(5, SeveralChunksOf(136) / 2);
    const std::size_t held = HeldSince();
    Blocks again(136);
    again.Add(SeveralChunksOf(136) / 2);
    EXPECT_EQ(HeldSince(), held) << "the freed half fills the room it left";
    EXPECT_TRUE(kept.Intact());
    EXPECT_TRUE(again.Intact());
    // Churn at a steady count takes no new memory.
    for (int round = 0; round < 20; ++round) {
        again.FreeShuffled(static_cast<unsigned>(round), 100);
        again.Add(SeveralChunksOf(136) / 2 - 100);
    }
    EXPECT_EQ(HeldSince(), held);
    EXPECT_TRUE(kept.Intact());
    EXPECT_TRUE(again.Intact());
}

TEST_F(SmallBlockPoolTest, LargerAndEmptyRequestsGoToTheHeap)
{
    for (const std::size_t size : {std::size_t{0}, SmallBlockPool::kLargestBlock + 1, std::size_t{1} << 20}) {
        SCOPED_TRACE(size);
        void* block = SmallBlockPool::Allocate(size);
        ASSERT_NE(block, nullptr);
        std::memset(block, 0xAB, size);
        EXPECT_EQ(InUseSince(), 0U);
        EXPECT_EQ(HeldSince(), 0U);
        SmallBlockPool::Free(block, size);
    }
    SmallBlockPool::Free(nullptr, 48);
    EXPECT_EQ(InUseSince(), 0U);
}

} // namespace
} // namespace svgeom
