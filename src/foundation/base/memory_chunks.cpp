#include "memory_chunks.h"

#include <new>

namespace svgeom::chunks {

/// The head of a slab, at the start of its heap block; the chunks follow at the first aligned
/// address after it.
struct Slab
{
    /// The chunks given back, each linked through its first word.
    void* freeChunks = nullptr;
    /// The first chunk never given out.
    char* fresh = nullptr;
    char* end = nullptr;
    /// The links of the list of slabs that have chunks to give.
    Slab* prev = nullptr;
    Slab* next = nullptr;
    std::uint32_t out = 0;
};

namespace {

/// A slab's heap block: its head, its chunks and the room to align them, which the heap's
/// alignment of 16 keeps below a chunk.
constexpr std::size_t kSlabBytes = sizeof(Slab) + (kChunksPerSlab + 1) * kChunkSize;

/// The slabs that have chunks to give, the count of all slabs and of those with no chunk out.
struct SlabState
{
    Slab* withRoom = nullptr;
    std::size_t held = 0;
    std::size_t idle = 0;
};

constinit SlabState slabs;

char* AlignUp(char* at)
{
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    return at + (kChunkSize - address % kChunkSize) % kChunkSize;
}

void Link(Slab* slab)
{
    slab->prev = nullptr;
    slab->next = slabs.withRoom;
    if (slabs.withRoom) {
        slabs.withRoom->prev = slab;
    }
    slabs.withRoom = slab;
}

void Unlink(Slab* slab)
{
    (slab->prev ? slab->prev->next : slabs.withRoom) = slab->next;
    if (slab->next) {
        slab->next->prev = slab->prev;
    }
}

bool HasRoom(const Slab* slab)
{
    return slab->freeChunks || slab->fresh != slab->end;
}

Slab* NewSlab()
{
    void* block = ::operator new(kSlabBytes);
    auto* slab = new (block) Slab;
    slab->fresh = AlignUp(static_cast<char*>(block) + sizeof(Slab));
    slab->end = slab->fresh + kChunksPerSlab * kChunkSize;
    ++slabs.held;
    ++slabs.idle;
    Link(slab);
    return slab;
}

void* TakeChunk(Slab* slab)
{
    if (slab->out == 0) {
        --slabs.idle;
    }
    void* chunk;
    if (slab->freeChunks) {
        chunk = slab->freeChunks;
        slab->freeChunks = *static_cast<void**>(chunk);
    } else {
        chunk = slab->fresh;
        slab->fresh += kChunkSize;
    }
    ++slab->out;
    if (!HasRoom(slab)) {
        Unlink(slab);
    }
    return chunk;
}

void Free(Slab* slab) noexcept
{
    Unlink(slab);
    slab->~Slab();
    ::operator delete(slab);
    --slabs.held;
    --slabs.idle;
}

} // namespace

Grant Acquire()
{
    Slab* slab = slabs.withRoom ? slabs.withRoom : NewSlab();
    return {TakeChunk(slab), slab};
}

void Release(const Grant& grant) noexcept
{
    Slab* slab = grant.slab;
    if (!HasRoom(slab)) {
        Link(slab);
    }
    *static_cast<void**>(grant.chunk) = slab->freeChunks;
    slab->freeChunks = grant.chunk;
    if (--slab->out == 0) {
        ++slabs.idle;
        if (slabs.idle > kIdleSlabsKept) {
            Free(slab);
        }
    }
}

std::size_t SlabsHeld()
{
    return slabs.held;
}

std::size_t IdleSlabs()
{
    return slabs.idle;
}

void ReleaseIdleSlabs() noexcept
{
    for (Slab* slab = slabs.withRoom; slab;) {
        Slab* next = slab->next;
        if (slab->out == 0) {
            Free(slab);
        }
        slab = next;
    }
}

} // namespace svgeom::chunks
