#pragma once
/// The indices of what a storing archive has written, by address.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace svgeom {

class ArchiveStoreIndex
{
public:
    /// The index of `key`, 0 when it has none.
    std::uint32_t Find(const void* key) const;
    /// Gives `key`, which has no index yet, the index `index`.
    void Insert(const void* key, std::uint32_t index);
    /// Room for `count` keys in all, so that an index of a known size is never rebuilt on the way.
    void Reserve(std::size_t count);

private:
    struct Slot
    {
        const void* key = nullptr;
        std::uint32_t index = 0;
    };
    std::size_t SlotOf(const void* key) const;
    void Grow();
    /// Spreads the keys over `capacity` slots, a power of two.
    void Rehash(std::size_t capacity);

    std::vector<Slot> m_slots; ///< open addressing with linear probing; a power of two long
    std::size_t m_count = 0;
};

} // namespace svgeom
