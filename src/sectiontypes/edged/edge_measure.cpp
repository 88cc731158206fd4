/*
 * Measures how far an edge lies from a point or another edge, and hands out copies of its
 * vertices. Both distances start from kNoDistance and keep the minimum, so that value comes back
 * when there is nothing to measure. DistanceToEdge builds on DistanceToPoint, taking this edge's
 * vertices against the other's segments.
 */
#include "svgeom/axial/profile/bundle_morphism.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/sectiontypes/edged/edge_cursor.h"

#include <algorithm>
#include <vector>

namespace svgeom {

// Distances between edges and points, and the export of an edge's vertices.

double CEdge::DistanceToPoint(const SMat& point) const
{
    double best = kNoDistance;
    Segment segment;
    for (EdgeCursor walk(*this); walk.IsValid(); walk.Next()) {
        walk.GetForwardSegment(segment);
        best = std::min(best, segment.Dist(point));
    }
    return best;
}

// The result depends on which edge is asked. For an edge from (0,0) to (10,0) and another from
// (5,1) to (5,3), the first answers about 5.1, the second 1.
double CEdge::DistanceToEdge(const CEdge& other) const
{
    // An empty edge must leave here, since the tail is dereferenced below.
    if (IsEmpty()) {
        return kNoDistance;
    }
    double best = kNoDistance;
    SMat point;
    for (EdgeCursor walk(*this); walk.IsValid(); walk.Next()) {
        walk.GetPoint(walk.GetPosition(), point);
        best = std::min(best, other.DistanceToPoint(point));
    }
    if (!IsClosed()) {
        // The walk stops before an open edge's end vertex.
        GetTail()->GetEndPoint(point);
        best = std::min(best, other.DistanceToPoint(point));
    }
    return best;
}

void CEdge::GetVertices(CObList& out, bool copyAll) const
{
    // The list owns its vertices: old ones are deleted here, and the new copies pass to the
    // caller.
    while (!out.IsEmpty()) {
        delete static_cast<CObject*>(out.RemoveHead());
    }
    // The vertices in walking order, each once; a reversed edge gives the same list backwards.
    std::vector<const Vertex*> order;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const EdgeCell* cell = GetNext(pos);
        // GetNext has already advanced `pos`, so null marks the last cell, which also gives its
        // end vertex. Two cells with two inner vertices each give 3 + 4 = 7.
        const int last = pos ? cell->GetInnerCount() : cell->GetInnerCount() + 1;
        for (int i = 0; i <= last; ++i) {
            if (const Vertex* vertex = cell->GetVertex(i)) {
                order.push_back(vertex);
            }
        }
    }
    if (m_bReversed) {
        std::reverse(order.begin(), order.end());
    }
    const CBundleMorphism* morphism = theState.m_pMorphism;
    for (const Vertex* source : order) {
        auto* copy = new Vertex;
        if (m_bReversed) {
            copy->Copy(*source, copyAll);
        } else {
            copy->Copy(*source);
        }
        // The morphism works on the edge's local coordinates, so it must come before ToGlobal.
        if (morphism) {
            morphism->Transform(copy);
        }
        copy->ToGlobal(&m_frame);
        out.AddTail(static_cast<CObject*>(copy));
    }
}

} // namespace svgeom
