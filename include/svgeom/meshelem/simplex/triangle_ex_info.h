#pragma once
/// What the division of a triangle along one side created, and the division parameter that the
/// first of the two triangles sharing the divided edge hands on to the second.

namespace svgeom {

class TriangleEx;
class Vertex;
class VertexSegment;

struct TriangleExInfo
{
    /// Below this a length or ratio is still unknown.
    static constexpr double kUnknownLimit = -1e-10;
    static constexpr double kUnknown = -1.0;

    /// The divided edge runs with the divided triangle.
    bool m_bForward = true;
    /// The divided triangle; it keeps the part at the edge's end 0.
    TriangleEx* m_pDivided = nullptr;
    /// The new triangle: the part at the edge's end 1.
    TriangleEx* m_pNew = nullptr;
    /// The new inner edge from the new vertex to the opposite corner.
    VertexSegment* m_pNewSegment = nullptr;
    /// The sides of the divided and of the new triangle that the inner edge became.
    int m_nSideDivided = 0;
    int m_nSideNew = 0;
    /// The corner of the divided triangle at the end of the divided side.
    int m_nCorner = 0;
    /// The divided edge's length; negative while unknown.
    double m_dLength = kUnknown;
    /// The new vertex's ratio along the divided edge from its end 0; negative while unknown.
    double m_dParam = kUnknown;

    /// Fills the length and the ratio from src where this record does not know them yet.
    void CopyCalculations(const TriangleExInfo& src);
    /// The divided triangle's vertex at `m_nCorner`; null without a divided triangle.
    Vertex* GetDivisionVertex() const;
};

} // namespace svgeom
