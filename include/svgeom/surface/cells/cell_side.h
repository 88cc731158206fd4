#pragma once
/// `CSide`: the record of one side of a cell, kept per corner in loop order. Side i runs from
/// corner i to corner i + 1; the record holds one reference on the side's edge and one on the
/// vertex of corner i.

#include "svgeom/foundation/platform/object.h"

#include <cstdint>

namespace svgeom {

class Cell1D;
class SMat;
class Vertex;

class CSide : public CObject
{
    SVGEOM_DECLARE_SERIAL(CSide)
public:
    /// The tag of a fresh record.
    static constexpr std::uint16_t kNoTag = 0xFFFF;
    /// A corner normal not yet assigned.
    static constexpr std::int32_t kNoNormal = -1;

    CSide() = default;
    CSide(const CSide&) = delete;
    CSide& operator=(const CSide&) = delete;
    /// Releases the edge and the vertex.
    ~CSide() override;

    /// Releases the links and starts the record afresh.
    void Clear(int unused = 0);
    /// Takes src's vertex (and, unless bNoCell, its edge) with a reference each; the links held
    /// before are not released.
    void Copy(const CSide& src, bool bNoCell);
    /// Forgets edge and vertex without releasing them.
    void Detach();
    /// The edge's unit tangent at the end named in loop order; false when the points there are
    /// closer than the tolerance or the record has no edge.
    bool GetTangent(bool bAtStart, SMat& t) const;
    /// The oriented turn from the edge's start tangent to its reversed end tangent; 0 without an edge.
    double GetAngleChange(const SMat& normal) const;
    /// Point i of the edge, ends included, in loop order; null without an edge.
    Vertex* GetVertexAll(int i) const;
    /// The edge's second end; null without an edge.
    Vertex* GetEndVertex() const;
    void SetModifiedFlag(bool b) { m_bModified = b; }
    /// Stores convexity, direction, edge identity and normal indices; a loaded record keeps only
    /// its convexity and comes back without links.
    void Serialize(CArchive& ar) override;

    std::uint16_t m_wTag = kNoTag;
    /// The edge of this side; one reference held.
    Cell1D* m_pCell = nullptr;
    /// The vertex of the corner where the side starts; one reference held.
    Vertex* m_pVertex = nullptr;
    /// The corner's normal in the vertex's normal table.
    std::int32_t m_nNormInd = kNoNormal;
    /// Which normal (0 or 1) the edge's interior points carry for this cell.
    std::uint8_t m_btSideNormInd = 0;
    bool m_bConvex = true;
    /// The edge runs against this cell's loop order.
    bool m_bReverse = false;
    /// A section edge has taken the side over; a reset leaves it alone.
    bool m_bModified = false;

private:
    void ReleaseLinks();
};

} // namespace svgeom
