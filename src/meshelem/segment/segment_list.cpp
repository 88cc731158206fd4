/*
 * Adds, removes and flags edges held by pointer; a null edge is neither added nor looked for.
 */
#include "svgeom/meshelem/segment/segment_list.h"

namespace svgeom {

POSITION SegmentList::Add(VertexSegmentBase* e)
{
    return e ? AddTail(e) : nullptr;
}

bool SegmentList::RemoveSegment(const VertexSegmentBase* e)
{
    return RemoveSegment2(e) != nullptr;
}

POSITION SegmentList::RemoveSegment2(const VertexSegmentBase* e)
{
    POSITION pos = e ? Find(e) : nullptr;
    if (pos) {
        RemoveAt(pos);
    }
    // Only a sign of success: the node is already gone.
    return pos;
}

void SegmentList::SetVertexFlags(Vertex::EFlag f, bool on)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SetVertexFlags(f, on);
    }
}

} // namespace svgeom
