#pragma once
// A cross-section arc whose two ends live beside it, so that evaluating a patch allocates nothing.

#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/c2d_point.h"

namespace svgeom::surface {

struct CrossArc
{
    CrossArc()
    {
        arc.SetP(&p);
        arc.SetQ(&q);
    }
    CrossArc(const CrossArc&) = delete;
    CrossArc& operator=(const CrossArc&) = delete;

    // The ends are declared first so that the arc, which refers to them, goes first.
    C2DPoint p;
    C2DPoint q;
    CMArc arc;
};

} // namespace svgeom::surface
