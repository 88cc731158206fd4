#pragma once
/// `EdgeArray`: the edges of a surface section, held by value. Every slot up to the capacity holds
/// a constructed edge. Growing past the capacity moves to a new block of exactly the new count,
/// assigning each old edge to its slot; `Reserve` starts an empty block of exactly the requested
/// capacity.

#include "edge.h"

#include <memory>

namespace svgeom {

class EdgeArray
{
public:
    EdgeArray() = default;
    EdgeArray(const EdgeArray&) = delete;
    EdgeArray& operator=(const EdgeArray&) = delete;

    int GetSize() const { return m_nSize; }
    int GetCapacity() const { return m_nCapacity; }
    /// The count; above the capacity the block grows to exactly `count`, keeping the edges.
    void SetSize(int count);
    /// A new block of exactly `capacity` empty edges, count 0; the old edges go.
    void Reserve(int capacity);
    /// Slot i, 0 <= i < the capacity; null outside.
    CEdge* GetSlot(int i) const { return i >= 0 && i < m_nCapacity ? &m_pData[i] : nullptr; }
    /// Edge i, 0 <= i < the count; null outside.
    CEdge* GetAt(int i) const { return i >= 0 && i < m_nSize ? &m_pData[i] : nullptr; }
    /// Some edge below the count holds a piece.
    bool HasCells() const;

private:
    std::unique_ptr<CEdge[]> m_pData;
    int m_nCapacity = 0;
    int m_nSize = 0;
};

} // namespace svgeom
