#pragma once
// The small-block pool: where the many small objects of a mesh (triangles, vertices and their
// normal arrays) take their memory.

#include <cstddef>
#include <new>

namespace svgeom {

/// A slab allocator of blocks of up to `kLargestBlock` bytes, in size classes `kGranule` bytes
/// apart. Each class cuts its blocks from 64 KiB chunks aligned to their size; a chunk keeps its
/// own free list and count of live blocks, and a block finds its chunk by masking its address, so
/// a block carries no header. A chunk whose last block is freed goes back to its slab (see
/// `chunks::Acquire`), except that each class keeps one empty chunk for the next blocks it gives; the
/// slabs left idle stay, up to `chunks::kIdleSlabsKept`, for the next mesh, as the heap kept the freed
/// blocks of one, and the rest go back to the heap. Larger sizes go to `::operator new` and back to
/// `::operator delete`.
///
/// A block of n bytes is aligned to 8, and to 16 when its class size is a multiple of 16: every
/// type whose alignment is 16 at most, and whose size is thus a multiple of its alignment, fits.
///
/// One pool serves the process and takes no lock: the library serves one thread at a time, and a
/// host that calls it from several threads holds one lock around every call, allocations and
/// deletions of the library's objects included.
///
/// Under memcheck every block is announced as a heap block of its own, so that reading it before it
/// is written, using it after it is freed, freeing it twice and losing it are reported as for the
/// system's heap, though an error names the heap block of the chunk's slab as the one it lies in.
/// What memcheck misses: blocks have no red zones, so an overrun into a neighbouring live block goes
/// unseen, and a freed block is given out again at once, after which a stale use of it is not one.
class SmallBlockPool
{
public:
    /// The distance between size classes.
    static constexpr std::size_t kGranule = 8;
    /// The largest request that the pool serves itself.
    static constexpr std::size_t kLargestBlock = 512;

    /// A block of at least `size` bytes; throws `std::bad_alloc` when the heap gives no memory.
    static void* Allocate(std::size_t size);
    /// Gives back a block that `Allocate(size)` gave, with the same size; null does nothing.
    static void Free(void* block, std::size_t size) noexcept;

    /// The blocks of the served sizes that were given and not yet given back.
    static std::size_t BlocksInUse();
    /// The bytes of the chunks that the pool holds, the empty ones kept included.
    static std::size_t BytesHeld();
    /// Gives back every chunk without live blocks, the ones kept included, and every idle slab to
    /// the heap; the pool stays usable. The library calls it when it is unloaded.
    static void ReleaseIdleChunks() noexcept;
};

#if defined(__SANITIZE_ADDRESS__)
#define SVGEOM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SVGEOM_ADDRESS_SANITIZER 1
#endif
#endif

/// Whether the pooled classes take their memory from the pool: not under AddressSanitizer, whose
/// checks of use after free and of leaks need every object's life on the heap of its own.
#ifdef SVGEOM_ADDRESS_SANITIZER
inline constexpr bool kPoolsObjects = false;
#else
inline constexpr bool kPoolsObjects = true;
#endif

/// The memory of a pooled class's `operator new` and of the other small objects of a mesh: the
/// pool's when `kPoolsObjects`, else `::operator new`'s.
inline void* NewPooledBlock(std::size_t size)
{
    if constexpr (kPoolsObjects) {
        return SmallBlockPool::Allocate(size);
    } else {
        return ::operator new(size);
    }
}

/// Gives back what `NewPooledBlock(size)` gave, with the same size.
inline void DeletePooledBlock(void* block, std::size_t size) noexcept
{
    if constexpr (kPoolsObjects) {
        SmallBlockPool::Free(block, size);
    } else {
        ::operator delete(block);
    }
}

} // namespace svgeom
