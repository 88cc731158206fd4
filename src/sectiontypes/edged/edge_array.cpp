/*
 * Keeps edges in one owned block whose capacity may exceed the count in use.
 */
#include "svgeom/sectiontypes/edged/edge_array.h"

namespace svgeom {

void EdgeArray::SetSize(int count)
{
    if (count < 0) {
        count = 0;
    }
    // Growth assigns each edge into a new block, so addresses of old edges become invalid.
    // Shrinking only lowers the count and keeps the block.
    if (count > m_nCapacity) {
        auto grown = std::make_unique<CEdge[]>(static_cast<std::size_t>(count));
        for (int i = 0; i < m_nSize; ++i) {
            grown[i] = m_pData[i];
        }
        m_pData = std::move(grown);
        m_nCapacity = count;
    }
    m_nSize = count;
}

// Discards all edges first; the count stays 0 until SetSize.
void EdgeArray::Reserve(int capacity)
{
    m_pData.reset();
    m_nCapacity = 0;
    m_nSize = 0;
    if (capacity > 0) {
        m_pData = std::make_unique<CEdge[]>(static_cast<std::size_t>(capacity));
        m_nCapacity = capacity;
    }
}

bool EdgeArray::HasCells() const
{
    for (int i = 0; i < m_nSize; ++i) {
        if (!m_pData[i].IsEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace svgeom
