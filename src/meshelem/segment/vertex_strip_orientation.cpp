/*
 * Makes the edges of a strip run head to tail and cuts corners across single triangles. Align
 * turns edges by their shared vertex and drops the connectors once a turn has made them out of
 * date. Strighten walks edges and connectors in step, needs edges with a layer, and replaces two
 * neighbouring edges of one triangle by its third side.
 */
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

namespace svgeom {

namespace {

/// The fewest elements a strip keeps while it is straightened.
constexpr int kMinStraightenedElements = 4;

} // namespace

void VertexStrip::Align()
{
    if (GetCount() < 2) {
        return;
    }
    // The tail serves as predecessor of a closed strip's head. In an open strip the first edge
    // keeps its direction and sets that of the rest.
    VertexSegmentBase* previous = IsClosed() ? GetTail() : nullptr;
    bool turned = false;
    for (POSITION p = GetHeadPosition(); p;) {
        VertexSegmentBase* e = GetNext(p);
        if (previous) {
            const Vertex* shared = e->GetLinkingConnector(previous);
            if (!shared) {
                return;
            }
            if (shared == e->GetQ()) {
                e->Reverse(true);
                turned = true;
            }
        }
        previous = e;
    }
    if (turned) {
        m_listConn.RemoveAll();
    }
}

void VertexStrip::Strighten()
{
    if (GetConnectorCount() < 3 || IsEmpty()) {
        return;
    }
    const bool closed = IsClosed();
    POSITION held = closed ? GetTailPosition() : GetHeadPosition();
    POSITION walk = GetHeadPosition();
    POSITION cursor = m_listConn.GetHeadPosition();
    if (!closed) {
        GetNext(walk);
        m_listConn.GetNext(cursor);
    }
    VertexSegmentBase* previous = GetAt(held);
    if (!previous->GetEx()) {
        return;
    }
    while (walk && cursor) {
        const POSITION current = walk;
        // Here connector is the vertex between the held edge and the current one. Both cursors
        // move on before anything is removed, so they stay valid.
        const POSITION connector = cursor;
        VertexSegmentBase* e = GetNext(walk);
        m_listConn.GetNext(cursor);
        VertexSegment* layer = e->GetEx();
        if (!layer) {
            return;
        }
        BYTE slot = 0;
        const NPair found = previous->GetEx()->FindSimplex(layer, &slot);
        if (found.i < 0) {
            previous = e;
            held = current;
            continue;
        }
        const SimplexEx* triangle = SimplexEx::GetEx(previous->GetEx()->Simpl(slot));
        m_listConn.RemoveAt(connector);
        RemoveAt(current);
        const int third = triangle ? triangle->GetThirdSide(previous->GetEx(), layer) : -1;
        VertexSegment* replacement = third >= 0 ? triangle->GetSideSegment(third) : nullptr;
        if (!replacement) {
            return;
        }
        // The new side takes the direction of the edge it replaces: A-B and B-C become A-C.
        if (replacement->GetBase()->GetP() != previous->GetP()) {
            replacement->ReverseAll();
        }
        SetAt(held, replacement->GetBase());
        // Tested after the cut: from five elements, the first cut leaves four and the walk goes
        // on, the second leaves three and it ends.
        if (GetCount() < kMinStraightenedElements) {
            return;
        }
        previous = replacement->GetBase();
    }
}

} // namespace svgeom
