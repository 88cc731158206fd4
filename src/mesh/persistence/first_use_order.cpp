/*
 * Keeps an open-addressed hash table beside the vertex list: the table starts large enough for the
 * expected count and doubles whenever an append takes it past half full.
 */
#include "first_use_order.h"

namespace svgeom {

namespace {

constexpr std::size_t kFirstCapacity = 1024;

/// Whether `count` vertices fill more than half of `capacity` slots.
bool IsOverHalf(std::size_t count, std::size_t capacity)
{
    return 2 * count > capacity;
}

} // namespace

FirstUseOrder::FirstUseOrder(std::size_t expected)
{
    std::size_t capacity = kFirstCapacity;
    // 511 expected vertices stay at 1024 slots, 512 go to 2048.
    while (IsOverHalf(expected + 1, capacity)) {
        capacity *= 2;
    }
    m_vertices.reserve(expected);
    Rehash(capacity);
}

std::int32_t FirstUseOrder::Append(const Vertex* v, std::size_t slot)
{
    m_vertices.push_back(v);
    if (IsOverHalf(m_vertices.size(), m_slots.size())) {
        // The new vertex is already in the list, so rehashing places it too; `slot` was found
        // under the old mask.
        Rehash(2 * m_slots.size());
    } else {
        m_slots[slot] = static_cast<std::uint32_t>(m_vertices.size());
    }
    return static_cast<std::int32_t>(m_vertices.size() - 1);
}

void FirstUseOrder::Rehash(std::size_t capacity)
{
    m_slots.assign(capacity, kEmpty);
    m_mask = capacity - 1;
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        m_slots[SlotFor(m_vertices[i])] = static_cast<std::uint32_t>(i + 1);
    }
}

} // namespace svgeom
