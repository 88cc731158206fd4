#pragma once
/// The indices of what a storing archive has written, by address.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace svgeom {

class ArchiveStoreIndex
{
public:
    /// The index of `key`, 0 when it has none. Inline, as a mesh asks it for every corner.
    std::uint32_t Find(const void* key) const
    {
        if (m_slots.empty()) {
            return 0;
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
            if (m_slots[slot].key == key) {
                return m_slots[slot].index;
            }
            if (!m_slots[slot].key) {
                return 0;
            }
        }
    }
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
    std::size_t SlotOf(const void* key) const
    {
        // Objects allocated one after another land in neighbouring slots, which keeps a large
        // archive's lookups in cache; the high bits folded in spread objects that lie far apart.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits >> 4) ^ (bits >> 24)) & (m_slots.size() - 1);
    }
    void Grow();
    /// Spreads the keys over `capacity` slots, a power of two.
    void Rehash(std::size_t capacity);

    std::vector<Slot> m_slots; ///< open addressing with linear probing; a power of two long
    std::size_t m_count = 0;
};

} // namespace svgeom
