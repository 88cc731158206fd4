#pragma once
/// `Apex`: the walker that visits the cells around one mesh vertex corner by corner. A cursor is
/// a cell and a corner of it; a step crosses one of the two sides that meet at the cursor's
/// corner, direction 0 the side that starts there, direction 1 the side that ends there. The
/// cells between two singular sides (or borders) form one smooth fan.

#include "cell_corner.h"

#include <cstdint>

namespace svgeom {

class CellBase;
class Vertex;

class Apex
{
public:
    /// The step that crosses the side starting at the corner, and the one ending there.
    static constexpr int kForward = 0;
    static constexpr int kBackward = 1;

    Apex() = default;
    Apex(const Apex&) = default;
    Apex& operator=(const Apex&) = default;
    virtual ~Apex() = default;

    CCorner StartCursor() const { return CCorner(m_pCell, m_nCorner); }
    /// Moves the cursor across the side in direction; false, unmoved, at a border or (with
    /// bStopAtSingular) at a singular side.
    bool Step(CCorner& cursor, bool bStopAtSingular, int direction) const;
    /// Steps to the last cell of the fan; false when the fan closes around the vertex.
    bool WalkToFanEnd(CCorner& cursor, int direction) const;
    /// Crosses into the next fan: forward it also walks to that fan's end.
    bool StepToNextFan(CCorner& cursor, int direction) const;
    /// The corner of cell that holds the vertex, -1 for none.
    int FindCorner(const CellBase* cell) const;
    /// The number of smooth fans around the vertex.
    int CalcRank() const;
    /// The normal index used by the first corner of the fan that has one; 0 for a closed fan,
    /// -1 for none.
    int FindNormalIndexFrom(const CCorner* from) const;
    /// The first of the vertex's normals that no corner around it uses, or -1.
    int FindNormalIndexByRank() const;
    int FindNormalIndex() const;

    std::int32_t m_nCorner = CCorner::kNoCorner;
    CellBase* m_pCell = nullptr;
    Vertex* m_pVertex = nullptr;
};

} // namespace svgeom
