#pragma once
/// A line strip of exactly two arcs over three points: the work object on which two neighbouring
/// arc pieces of an axial function are edited together.
///
/// Work knot 0 is the first point, work knot 1 the point between the arcs and work knot 2 the last
/// point. Around work knot 0 only arc 0 with points 0 and 1 are exposed, around work knot 2 only
/// arc 1 with points 1 and 2, and around work knot 1 everything.

#include "mline_strip.h"

#include <array>

namespace svgeom {

class MLinePair : public MLineStrip
{
public:
    static constexpr int kArcCount = 2;
    static constexpr int kPointCount = 3;
    using Arcs = std::array<CMArc*, kArcCount>;
    using Points = std::array<C2DPoint*, kPointCount>;

    MLinePair();

    /// Every point back to the origin, both arcs straight, no flags and no saved states.
    void Reset();
    /// The arcs and points that work knot `workKnot` (0 to 2) exposes, null where there is none;
    /// all null for another knot.
    void GetAdjoinedAttributes(int workKnot, Arcs& arcs, Points& points) const;
    /// The point of work knot `workKnot`, or null outside 0 to 2.
    C2DPoint* GetPoint(int workKnot) const;
    CMArc* GetArc(int index) const;
    /// Shifts the values (y) of the second and the last point by whole turns so that each lies
    /// within π of the one before it: an angular function then runs continuously over the pair.
    void FixupS1();

private:
    Arcs m_arcs{};
    Points m_points{};
};

} // namespace svgeom
