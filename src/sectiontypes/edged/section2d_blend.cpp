/*
 * Pairs up the edges of neighbouring sections, blends one section onto another's edge and carries
 * the modified state across blended edges. The section form of BlendTo searches for the closest
 * pair and accepts it within oglEdgeToler; the other forms start from a given edge or index.
 * Detach undoes the blends to the parent section.
 */
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/sectiontypes/edged/section2d.h"

namespace svgeom {

// Finding the nearest edges of two sections, blending one onto the other, and passing changes on
// across blended edges.

int Section2D::FindNearestEdge(const CEdge& edge, double* distance) const
{
    EnsureEdges();
    int nearest = kNoEdge;
    double best = CEdge::kNoDistance;
    for (int i = 0; i < m_edges.GetSize(); ++i) {
        const double d = m_edges.GetAt(i)->DistanceToEdge(edge);
        // The strict comparison keeps the first of equally near edges, and leaves kNoEdge when no
        // distance is below kNoDistance.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (distance) {
        *distance = best;
    }
    return nearest;
}

int Section2D::FindNearestEdge(const Section2D& other, double* distance, int* otherIndex) const
{
    EnsureEdges();
    int nearest = kNoEdge;
    int nearestOther = kNoEdge;
    double best = CEdge::kNoDistance;
    for (int i = 0; i < m_edges.GetSize(); ++i) {
        double d = CEdge::kNoDistance;
        // The search runs over all pairs: `i` counts this section's edges and `j` is the best
        // match in the other.
        const int j = other.FindNearestEdge(*m_edges.GetAt(i), &d);
        if (j != kNoEdge && d < best) {
            best = d;
            nearest = i;
            nearestOther = j;
        }
    }
    if (distance) {
        *distance = best;
    }
    if (otherIndex) {
        *otherIndex = nearestOther;
    }
    return nearest;
}

void Section2D::BlendTo(Section2D* other)
{
    if (!other) {
        return;
    }
    double distance = CEdge::kNoDistance;
    int mine = kNoEdge;
    // The other section is asked, so the returned index is its edge and `mine` comes back through
    // the last argument. Swapping them would blend the wrong edges.
    const int theirs = other->FindNearestEdge(*this, &distance, &mine);
    if (theirs == kNoEdge || mine == kNoEdge || distance > oglEdgeToler) {
        return;
    }
    if (CEdge* target = other->GetEdge(theirs)) {
        BlendTo(target, mine);
    }
}

// The direction turns round here: `other` is blended onto edge `i` of this section.
void Section2D::BlendTo(Section2D* other, int i)
{
    if (!other) {
        return;
    }
    if (CEdge* edge = GetEdge(i)) {
        other->BlendTo(edge);
    }
}

void Section2D::BlendTo(CEdge* edge)
{
    if (!edge) {
        return;
    }
    // The nearest edge is taken at whatever distance it lies; the tolerance test belongs to the
    // section form.
    const int nearest = FindNearestEdge(*edge);
    if (nearest != kNoEdge) {
        BlendTo(edge, nearest);
    }
}

void Section2D::Detach()
{
    Section* parent = GetParent();
    if (!parent) {
        return;
    }
    // The blends go before the base class detaches, while the parent is still at hand.
    if (auto* boundaryParent = dynamic_cast<Section2D*>(parent)) {
        DropBlendsTo(*boundaryParent);
    }
    Section::Detach();
}

void Section2D::DropBlendsTo(Section2D& parent)
{
    // Every slot of the parent as it stands: building its edges now would make edges that nothing
    // was fitted onto.
    for (int j = 0; j < parent.m_edges.GetCapacity(); ++j) {
        CEdge* parentEdge = parent.m_edges.GetSlot(j);
        for (int i = 0; i < m_edges.GetCapacity(); ++i) {
            m_edges.GetSlot(i)->Unblend(parentEdge);
        }
    }
}

bool Section2D::PropagateModified(CEdge* from)
{
    // Marked first, so that a ring of blended sections is walked once.
    m_bPropagated = true;
    bool found = false;
    for (int e = 0; e < m_edges.GetSize(); ++e) {
        CEdge* edge = m_edges.GetAt(e);
        if (edge == from || !edge->IsAnyAdjointModified()) {
            continue;
        }
        auto* neighbour = dynamic_cast<Section2D*>(edge->GetOtherSection(this));
        // In a ring A, B, C the call passes from A to B to C; C finds A already marked and stops.
        // The result tells whether this section passed the change on directly, not how far it
        // went.
        if (neighbour && !neighbour->m_bPropagated) {
            neighbour->SetModifiedFlag(true);
            neighbour->PropagateModified(edge);
            found = true;
        }
    }
    return found;
}

} // namespace svgeom
