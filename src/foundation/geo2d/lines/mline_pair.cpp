/*
 * Keeps a fixed chain of arcs over kPointCount points. The constructor builds it once and caches
 * the pointers, and Reset clears the values while keeping the objects, so those pointers stay
 * good.
 */
#include "svgeom/foundation/geo2d/lines/mline_pair.h"

#include "svgeom/foundation/base/angle_constants.h"

#include <cmath>

namespace svgeom {

MLinePair::MLinePair()
{
    m_points[0] = AddPoint(0.0, 0.0, eKindArc, false);
    // The first point creates no arc; each later one appends an arc, so arc i runs from point i to
    // point i + 1.
    for (int i = 0; i < kArcCount; ++i) {
        m_points[i + 1] = AddPoint(0.0, 0.0, eKindArc, false);
        m_arcs[i] = static_cast<CMArc*>(GetElement(i));
    }
}

void MLinePair::Reset()
{
    for (C2DPoint* point : m_points) {
        point->Set(0.0, 0.0);
        point->ResetStack();
        point->SetModifiedFlag(false);
    }
    for (CMArc* arc : m_arcs) {
        arc->Reset();
        arc->SetModifiedFlag(false);
    }
}

void MLinePair::GetAdjoinedAttributes(int workKnot, Arcs& arcs, Points& points) const
{
    arcs = {};
    points = {};
    if (workKnot < 0 || workKnot >= kPointCount) {
        return;
    }
    // Knot 0 touches only arc 0, knot 2 only arc 1, and knot 1 both. Entries keep their own index,
    // and untouched slots stay null.
    const int firstArc = workKnot == 2 ? 1 : 0;
    const int lastArc = workKnot == 0 ? 0 : 1;
    for (int i = firstArc; i <= lastArc; ++i) {
        arcs[i] = m_arcs[i];
        points[i] = m_points[i];
        points[i + 1] = m_points[i + 1];
    }
}

C2DPoint* MLinePair::GetPoint(int workKnot) const
{
    return workKnot >= 0 && workKnot < kPointCount ? m_points[workKnot] : nullptr;
}

CMArc* MLinePair::GetArc(int index) const
{
    return index >= 0 && index < kArcCount ? m_arcs[index] : nullptr;
}

void MLinePair::FixupS1()
{
    for (int i = 1; i < kPointCount; ++i) {
        const double previous = m_points[i - 1]->Y();
        double value = m_points[i]->Y();
        // An infinite gap would never shrink, and the loops below would not end.
        if (!std::isfinite(value - previous)) {
            continue;
        }
        // Shifts Y by whole turns to within π of the already adjusted predecessor: after 3, a
        // value of -3 becomes about 3.28.
        while (value - previous > kPi) {
            value -= kTwoPi;
        }
        while (previous - value > kPi) {
            value += kTwoPi;
        }
        m_points[i]->SetY(value);
    }
}

} // namespace svgeom
