#include "small_block_pool.h"

#include "foundation/base/memory_chunks.h"

#include <valgrind/memcheck.h>

#include <cstdint>
#include <new>

namespace svgeom {

namespace {

/// A free block: the link to the next one is kept in the block itself.
struct FreeBlock
{
    FreeBlock* next;
};

/// The head of a chunk, at its start; its blocks follow.
struct Chunk
{
    FreeBlock* freeList;
    /// The first block never given out; `end` when every block was.
    char* unused;
    /// The end of the chunk's last whole block.
    char* end;
    /// The links of the class's list of chunks with room that are not its current chunk.
    Chunk* prev;
    Chunk* next;
    /// Where the chunk came from, to give it back.
    chunks::Slab* slab;
    std::uint32_t live;
    /// Whether the chunk is its class's current chunk or on its list with room; a chunk that is
    /// neither is full.
    bool tracked;
};

/// The bytes before a chunk's first block; a multiple of 16, so that blocks of a class size that
/// is a multiple of 16 are aligned to 16.
constexpr std::size_t kHeadSize = 64;
static_assert(sizeof(Chunk) <= kHeadSize && kHeadSize % 16 == 0);

constexpr std::size_t kClassCount = SmallBlockPool::kLargestBlock / SmallBlockPool::kGranule;

/// The current chunk of a class that has none: it has no room, so the first request looks further.
constinit Chunk noChunk{};

/// The chunks of one size class.
struct SizeClass
{
    /// Where blocks are given out; `noChunk` for none.
    Chunk* current = &noChunk;
    /// The other chunks that have free blocks.
    Chunk* withRoom = nullptr;
    /// An empty chunk kept for the next one that the class needs.
    Chunk* reserve = nullptr;
};

/// The pool's state; it gives its idle chunks back when the library is unloaded or the process ends.
struct PoolState
{
    SizeClass classes[kClassCount];
    std::size_t blocksInUse = 0;
    std::size_t chunksHeld = 0;
    /// Whether memcheck watches the process: it hears of every block given and taken back.
    bool watched = false;

    ~PoolState() { SmallBlockPool::ReleaseIdleChunks(); }
};

constinit PoolState pool;

/// The class of a size in 1 .. kLargestBlock.
std::size_t ClassIndex(std::size_t size)
{
    return (size - 1) / SmallBlockPool::kGranule;
}

std::size_t ClassSize(std::size_t index)
{
    return (index + 1) * SmallBlockPool::kGranule;
}

bool IsServed(std::size_t size)
{
    return size - 1 < SmallBlockPool::kLargestBlock;
}

Chunk* ChunkOf(void* block)
{
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(chunks::kChunkSize - 1));
}

/// Makes chunk empty, with blocks of `blockSize` bytes none of which was given out.
void Reset(Chunk* chunk, std::size_t blockSize)
{
    char* first = reinterpret_cast<char*>(chunk) + kHeadSize;
    chunks::Slab* slab = chunk->slab;
    *chunk = Chunk{};
    chunk->slab = slab;
    chunk->unused = first;
    chunk->end = first + (chunks::kChunkSize - kHeadSize) / blockSize * blockSize;
}

Chunk* NewChunk(std::size_t blockSize)
{
    const chunks::Grant grant = chunks::Acquire();
    if (pool.chunksHeld++ == 0) {
        pool.watched = RUNNING_ON_VALGRIND != 0;
    }
    auto* chunk = static_cast<Chunk*>(grant.chunk);
    chunk->slab = grant.slab;
    Reset(chunk, blockSize);
    if (pool.watched) {
        VALGRIND_MAKE_MEM_NOACCESS(chunk->unused, chunks::kChunkSize - kHeadSize);
    }
    return chunk;
}

void GiveBack(Chunk* chunk)
{
    chunks::Release({chunk, chunk->slab});
    --pool.chunksHeld;
}

void Unlink(SizeClass& c, Chunk* chunk)
{
    (chunk->prev ? chunk->prev->next : c.withRoom) = chunk->next;
    if (chunk->next) {
        chunk->next->prev = chunk->prev;
    }
    chunk->prev = nullptr;
    chunk->next = nullptr;
}

void LinkWithRoom(SizeClass& c, Chunk* chunk)
{
    chunk->prev = nullptr;
    chunk->next = c.withRoom;
    if (c.withRoom) {
        c.withRoom->prev = chunk;
    }
    c.withRoom = chunk;
    chunk->tracked = true;
}

/// Whether the class holds an empty chunk already.
bool HoldsIdleChunk(const SizeClass& c)
{
    return c.reserve || (c.current != &noChunk && c.current->live == 0);
}

/// A chunk with room to become the class's current one: one with free blocks, the reserve, or a
/// new one.
Chunk* NextCurrent(SizeClass& c, std::size_t blockSize)
{
    if (Chunk* chunk = c.withRoom) {
        Unlink(c, chunk);
        return chunk;
    }
    if (Chunk* chunk = c.reserve) {
        c.reserve = nullptr;
        return chunk;
    }
    return NewChunk(blockSize);
}

// What memcheck hears of, each only while it watches; out of line, so that the common paths need
// no room for a request's arguments.

/// The pool reads the link that it keeps in a free block.
[[gnu::noinline]] void ReadLink(FreeBlock* block)
{
    VALGRIND_MAKE_MEM_DEFINED(block, sizeof(FreeBlock));
}

[[gnu::noinline]] void AnnounceAllocated(void* block, std::size_t size)
{
    VALGRIND_MALLOCLIKE_BLOCK(block, size, 0, 0);
}

/// The block is freed, and the pool writes its link into it.
[[gnu::noinline]] void AnnounceFreed(void* block)
{
    VALGRIND_FREELIKE_BLOCK(block, 0);
    VALGRIND_MAKE_MEM_UNDEFINED(block, sizeof(FreeBlock));
}

/// The link is written: the block is out of bounds again.
[[gnu::noinline]] void HideLink(void* block)
{
    VALGRIND_MAKE_MEM_NOACCESS(block, sizeof(FreeBlock));
}

/// A free or unused block of chunk, which must have one.
[[gnu::always_inline]] inline void* TakeBlock(Chunk* chunk, std::size_t blockSize)
{
    void* block;
    if (FreeBlock* first = chunk->freeList) {
        if (pool.watched) {
            ReadLink(first);
        }
        chunk->freeList = first->next;
        block = first;
    } else {
        block = chunk->unused;
        chunk->unused += blockSize;
    }
    ++chunk->live;
    ++pool.blocksInUse;
    return block;
}

/// The block of a served size when the class's current chunk has no room.
[[gnu::noinline]] void* AllocateFromNextChunk(std::size_t size)
{
    const std::size_t index = ClassIndex(size);
    SizeClass& c = pool.classes[index];
    // The full chunk leaves its place only once the next one is there: a refused slab changes nothing.
    Chunk* next = NextCurrent(c, ClassSize(index));
    c.current->tracked = false;
    c.current = next;
    next->tracked = true;
    return TakeBlock(next, ClassSize(index));
}

/// After a block was freed that left its chunk empty, or that came from a full chunk (one on no
/// list): the full chunk gets on the list with room, and of the chunks left empty the class keeps
/// one, the current chunk or else a reserve, and gives the others back.
[[gnu::noinline]] void Rearrange(Chunk* chunk, std::size_t size)
{
    SizeClass& c = pool.classes[ClassIndex(size)];
    if (chunk->live > 0) {
        if (!chunk->tracked) {
            LinkWithRoom(c, chunk);
        }
        return;
    }
    if (chunk == c.current) {
        if (c.reserve) {
            GiveBack(c.reserve);
            c.reserve = nullptr;
        }
        return;
    }
    if (chunk->tracked) {
        Unlink(c, chunk);
    }
    if (HoldsIdleChunk(c)) {
        GiveBack(chunk);
        return;
    }
    Reset(chunk, ClassSize(ClassIndex(size)));
    c.reserve = chunk;
}

} // namespace

void* SmallBlockPool::Allocate(std::size_t size)
{
    if (!IsServed(size)) {
        return ::operator new(size);
    }
    const std::size_t index = ClassIndex(size);
    Chunk* chunk = pool.classes[index].current;
    void* block = chunk->freeList || chunk->unused != chunk->end ? TakeBlock(chunk, ClassSize(index))
                                                                 : AllocateFromNextChunk(size);
    if (pool.watched) {
        AnnounceAllocated(block, size);
    }
    return block;
}

void SmallBlockPool::Free(void* block, std::size_t size) noexcept
{
    if (!block) {
        return;
    }
    if (!IsServed(size)) {
        ::operator delete(block);
        return;
    }
    Chunk* chunk = ChunkOf(block);
    if (pool.watched) {
        AnnounceFreed(block);
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = chunk->freeList;
    chunk->freeList = freed;
    if (pool.watched) {
        HideLink(block);
    }
    --pool.blocksInUse;
    if (--chunk->live == 0 || !chunk->tracked) {
        Rearrange(chunk, size);
    }
}

std::size_t SmallBlockPool::BlocksInUse()
{
    return pool.blocksInUse;
}

std::size_t SmallBlockPool::BytesHeld()
{
    return pool.chunksHeld * chunks::kChunkSize;
}

void SmallBlockPool::ReleaseIdleChunks() noexcept
{
    for (SizeClass& c : pool.classes) {
        if (c.reserve) {
            GiveBack(c.reserve);
            c.reserve = nullptr;
        }
        if (c.current != &noChunk && c.current->live == 0) {
            GiveBack(c.current);
            c.current = &noChunk;
        }
    }
    chunks::ReleaseIdleSlabs();
}

} // namespace svgeom
