/*
 * Maps addresses to indices with linear probing. Insert keeps at least half the slots empty, which
 * ends each probe, and growth reinserts the keys because a slot depends on the table's size.
 */
#include "archive_store_index.h"

#include <algorithm>
#include <cstdint>

namespace svgeom {

namespace {

constexpr std::size_t kFirstCapacity = 1024;

} // namespace

void ArchiveStoreIndex::Insert(const void* key, std::uint32_t index)
{
    // With 1024 slots the 512th key still fits; the 513th doubles the table first.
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
    // Insert counts each key again, so the count restarts at zero.
    m_count = 0;
    for (const Slot& entry : old) {
        if (entry.key) {
            Insert(entry.key, entry.index);
        }
    }
}

} // namespace svgeom
