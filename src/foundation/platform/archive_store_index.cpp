#include "archive_store_index.h"

#include <algorithm>
#include <cstdint>

namespace svgeom {

namespace {

constexpr std::size_t kFirstCapacity = 1024;

} // namespace

std::size_t ArchiveStoreIndex::SlotOf(const void* key) const
{
    // Objects allocated one after another land in neighbouring slots, which keeps a large archive's
    // lookups in cache; the high bits folded in spread objects that lie far apart.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    return static_cast<std::size_t>((bits >> 4) ^ (bits >> 24)) & (m_slots.size() - 1);
}

std::uint32_t ArchiveStoreIndex::Find(const void* key) const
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

void ArchiveStoreIndex::Insert(const void* key, std::uint32_t index)
{
    if (2 * (m_count + 1) > m_slots.size()) {
        Grow();
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = SlotOf(key);
    while (m_slots[slot].key) {
        slot = (slot + 1) & mask;
    }
    m_slots[slot] = Slot{key, index};
    ++m_count;
}

void ArchiveStoreIndex::Reserve(std::size_t count)
{
    std::size_t capacity = std::max(kFirstCapacity, m_slots.size());
    // Insert grows past half full.
    while (2 * (count + 1) > capacity) {
        capacity *= 2;
    }
    if (capacity > m_slots.size()) {
        Rehash(capacity);
    }
}

void ArchiveStoreIndex::Grow()
{
    Rehash(m_slots.empty() ? kFirstCapacity : 2 * m_slots.size());
}

void ArchiveStoreIndex::Rehash(std::size_t capacity)
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(capacity, Slot{});
    m_count = 0;
    for (const Slot& entry : old) {
        if (entry.key) {
            Insert(entry.key, entry.index);
        }
    }
}

} // namespace svgeom
