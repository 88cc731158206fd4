#pragma once
/// The topological layer of a triangle that splits itself along one of its sides: at one new
/// vertex, which is how a mesh edge is divided, or along a chain of new vertices given as a strip.

#include "simplex_ex.h"

namespace svgeom {

struct TriangleExInfo;

class TriangleEx : public SimplexEx
{
public:
    /// A new simplex with empty corners, linked both ways.
    TriangleEx() = default;
    TriangleEx(Vertex* a, Vertex* b, Vertex* c) : SimplexEx(a, b, c) {}
    /// A layer over s; no other simplex is made.
    explicit TriangleEx(Simplex* s) : SimplexEx(s, false) {}
    /// A new simplex that takes src's corners, indices and sides and src's place at the sides.
    explicit TriangleEx(TriangleEx* src);
    ~TriangleEx() override = default;

    /// Splits this triangle at v on its side seg, whose second half v → end 1 is seg2 (the caller
    /// shortens seg afterwards). This triangle keeps the part at seg's end 0; the answer is the new
    /// part at end 1, null (and nothing changed) when seg is not a side. pInfo, when given,
    /// supplies a known ratio and receives what was made.
    TriangleEx* Divide(VertexSegment* seg, Vertex* v, VertexSegment* seg2, TriangleExInfo* pInfo);
    /// Whether `Divide(seg, v, …)` would split this triangle: seg is one of its sides, its ends at
    /// two neighbouring corners.
    bool CanDivide(const VertexSegment* seg) const;
    /// Splits this triangle along the chain of strip edges between the strip's end positions that
    /// replaces its side seg, making a fan of new triangles towards the opposite corner. Only a
    /// side that runs with this triangle is divided.
    void Divide(VertexSegment* seg, VertexStrip& strip);
    /// The layer across the side leaving v's corner (arriving at it with bPrev); null when v is not
    /// a corner, the side is empty or no neighbour is attached.
    TriangleEx* GetNext(const Vertex* v, bool bPrev) const;
    /// The side opposite v's corner; null when v is not a corner.
    VertexSegment* GetOppositeSide(const Vertex* v) const;

private:
    struct DivisionCase;
    /// What a division along a strip keeps while it walks the strip.
    struct StripFan
    {
        int n = 0;                     ///< the corner at the divided side's end
        Vertex* apex = nullptr;        ///< the corner opposite the divided side
        VertexSegment* last = nullptr; ///< the side from the end corner to the apex
        int lastSlot = -1;             ///< this triangle's slot in it
        int rank = 1;                  ///< the normal count of the new vertices
        int slot = 0;                  ///< their normal slot
        double length = 0.0;           ///< the divided side's length
        SMat n0;                       ///< the corner normals at the divided side's ends
        SMat n1;
    };
    void DivideAlong(VertexStrip& strip, StripFan& fan);
    void StartFanTriangle(TriangleEx* t, TriangleEx* previous, VertexSegmentBase* e, VertexSegment* inner,
                          double travelled, const StripFan& fan, bool isLast);
    DivisionCase FindDivisionCase(const VertexSegment* seg) const;
    double DivisionRatio(const VertexSegment* seg, const Vertex* v, TriangleExInfo* pInfo) const;
    static VertexSegment* CreateSegment(Vertex* a, Vertex* b);
};

} // namespace svgeom
