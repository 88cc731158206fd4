/*
 * Keeps front positions ordered by key, with a running number to tell equal keys apart, and reuses
 * the map nodes of removed entries. Remove needs the full key that Add returned.
 */
#include "svgeom/surface/meshers/front_sort_index.h"

#include <limits>

namespace svgeom {

POSITION FrontSortIndex::FirstAbove(double key) const
{
    // The largest order number puts the search past every entry with an equal key: among keys 1,
    // 2, 2 and 3, a search for 2 finds 3.
    const auto after = m_index.upper_bound({key, std::numeric_limits<std::uint64_t>::max()});
    return after != m_index.end() ? after->second : nullptr;
}

MeshEdgeSortKey FrontSortIndex::Add(double key, POSITION sort)
{
    const MeshEdgeSortKey added{key, m_nOrder++};
    if (m_freeNodes.empty()) {
        m_index.emplace(added, sort);
        return added;
    }
    Index::node_type node = std::move(m_freeNodes.back());
    m_freeNodes.pop_back();
    // A node's key can be changed only while the node is outside the map.
    node.key() = added;
    node.mapped() = sort;
    m_index.insert(std::move(node));
    return added;
}

void FrontSortIndex::Remove(const MeshEdgeSortKey& key)
{
    if (Index::node_type node = m_index.extract(key)) {
        m_freeNodes.push_back(std::move(node));
    }
}

void FrontSortIndex::Clear()
{
    while (!m_index.empty()) {
        m_freeNodes.push_back(m_index.extract(m_index.begin()));
    }
}

} // namespace svgeom
