#pragma once
/// `SegmentPointEx`: the edge side of a hit: the topological segment that was cut, the vertex at
/// the hit when it lies at one of the edge's ends, and the math record's segment point it
/// describes. It snaps hits to the edge's ends.

#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class SMat;
class Vertex;
class VertexSegment;

class SegmentPointEx
{
public:
    /// `StickGeometry`: moved to an end, and moved to end 0 after end 1 was tried too.
    static constexpr BYTE kStuckEnd = 2;
    static constexpr BYTE kStuckBothEnds = 18;
    /// The parameter and length of a segment point snapped to an end.
    static constexpr double kSnapped = -1.0;
    static constexpr double kTolerance = 1e-10;

    SegmentPointEx() = default;
    explicit SegmentPointEx(SegmentPoint* sp) : m_pSegPoint(sp) {}
    explicit SegmentPointEx(VertexSegment* s) : m_pSegment(s) {}
    virtual ~SegmentPointEx() = default;

    void Construct();
    /// The segment and the vertex; the link stays.
    void Copy(const SegmentPointEx& other);
    /// No segment, no vertex; the link stays.
    void Reset();

    /// The end of the segment's mesh edge at loc; none without one.
    Vertex* GetEnd(Segment::ELocn loc) const;
    Vertex* GetVertex() const { return m_pVertex; }
    void StoreVertex(Segment::ELocn loc) { m_pVertex = GetEnd(loc); }
    /// Moves the end vertex at loc, which must exist, to p.
    void ModifyEnd(Segment::ELocn loc, const SMat& p);
    /// Snaps the linked point to an end within the segment's sticking tolerance there.
    BYTE StickGeometry(double tol);
    /// Places the linked point at p's projection on the edge when it lies within tol of an end.
    bool Update(const SMat& p, double tol);

    VertexSegment* m_pSegment = nullptr;
    SegmentPoint* m_pSegPoint = nullptr;
    Vertex* m_pVertex = nullptr;
};

} // namespace svgeom
