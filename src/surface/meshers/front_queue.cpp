#include "svgeom/surface/meshers/front_queue.h"

#include "svgeom/surface/meshers/mesh_edge_point.h"

#include <bit>
#include <cmath>

namespace svgeom {

namespace {

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
/// Above the rank of every number, +∞ included.
constexpr std::uint64_t kNanRank = ~std::uint64_t{0};

} // namespace

std::uint64_t FrontQueue::RankOf(double priority)
{
    if (std::isnan(priority)) {
        return kNanRank;
    }
    // Adding +0 turns −0 into +0. A double's bits, with the sign flipped for positives and every
    // bit flipped for negatives, ascend as the doubles do.
    const auto bits = std::bit_cast<std::uint64_t>(priority + 0.0);
    return (bits & kSignBit) != 0 ? ~bits : bits | kSignBit;
}

inline void FrontQueue::Place(Slot slot, const Entry& entry)
{
    m_heap[slot] = entry;
    entry.point->SetSortPosition(slot);
}

void FrontQueue::Add(double key, POSITION pos, MeshEdgePoint* point)
{
    const Entry entry{RankOf(key), m_nOrder++, point, pos};
    const Slot held = point->GetSortPosition();
    if (held != kNoSlot) {
        Place(held, entry);
        Settle(held);
        return;
    }
    m_heap.push_back(entry);
    const auto last = static_cast<Slot>(m_heap.size() - 1);
    Place(last, entry);
    SiftUp(last);
}

void FrontQueue::Remove(MeshEdgePoint* point)
{
    const Slot slot = point->GetSortPosition();
    if (slot == kNoSlot) {
        return;
    }
    point->SetSortPosition(kNoSlot);
    const Entry last = m_heap.back();
    m_heap.pop_back();
    if (slot < m_heap.size()) {
        // The last entry mostly belongs near the bottom: the hole sinks to a leaf along the lesser
        // children, one comparison a level, and the last entry rises from there.
        const Slot leaf = SinkHole(slot);
        Place(leaf, last);
        SiftUp(leaf);
    }
}

FrontQueue::Slot FrontQueue::SinkHole(Slot slot)
{
    const std::size_t count = m_heap.size();
    for (;;) {
        std::size_t child = 2 * std::size_t{slot} + 1;
        if (child >= count) {
            return slot;
        }
        if (child + 1 < count && Less(m_heap[child + 1], m_heap[child])) {
            ++child;
        }
        Place(slot, m_heap[child]);
        slot = static_cast<Slot>(child);
    }
}

void FrontQueue::Settle(Slot slot)
{
    if (slot > 0 && Less(m_heap[slot], m_heap[(slot - 1) / 2])) {
        SiftUp(slot);
    } else {
        SiftDown(slot);
    }
}

void FrontQueue::SiftUp(Slot slot)
{
    const Entry moving = m_heap[slot];
    while (slot > 0) {
        const Slot parent = (slot - 1) / 2;
        if (!Less(moving, m_heap[parent])) {
            break;
        }
        Place(slot, m_heap[parent]);
        slot = parent;
    }
    Place(slot, moving);
}

void FrontQueue::SiftDown(Slot slot)
{
    const Entry moving = m_heap[slot];
    const std::size_t count = m_heap.size();
    for (;;) {
        std::size_t child = 2 * std::size_t{slot} + 1;
        if (child >= count) {
            break;
        }
        if (child + 1 < count && Less(m_heap[child + 1], m_heap[child])) {
            ++child;
        }
        if (!Less(m_heap[child], moving)) {
            break;
        }
        Place(slot, m_heap[child]);
        slot = static_cast<Slot>(child);
    }
    Place(slot, moving);
}

} // namespace svgeom
