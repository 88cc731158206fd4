#pragma once
/// The list of plain edges that a mesh keeps beside its triangles. It does not own its edges: the
/// mesh creates and destroys them, and the list's destructor removes only its nodes.

#include "svgeom/foundation/containers/ptr_list.h"
#include "svgeom/meshelem/vertex/init_status.h"
#include "vertex_segment_base.h"

namespace svgeom {

class SegmentList : public TWPtrList<VertexSegmentBase>
{
public:
    SegmentList() = default;
    ~SegmentList() override = default;

    /// Appends e at the tail; none for none.
    POSITION Add(VertexSegmentBase* e);
    /// Removes the first node holding e (from the head); false for none or when e is not listed.
    /// e is not destroyed.
    bool RemoveSegment(const VertexSegmentBase* e);
    /// The same removal; answers the position e's node had, which names no node any more and
    /// serves only as an identity; none when e was not listed.
    POSITION RemoveSegment2(const VertexSegmentBase* e);
    /// The vertex flag on both ends of every listed edge.
    void SetVertexFlags(Vertex::EFlag f, bool on);
    /// The status that the mesh passes down; the list's own operations do not read it.
    void SetStatus(EInitStatus s) { m_eStatus = s; }
    EInitStatus GetStatus() const { return m_eStatus; }

private:
    EInitStatus m_eStatus = eInitStatusDefault;
};

} // namespace svgeom
