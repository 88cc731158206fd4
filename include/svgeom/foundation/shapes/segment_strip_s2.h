#pragma once
/// A strip of great-circle arcs over points of the unit sphere. The strip owns its points and
/// its arcs: points are adopted as they are added, and the arcs are made in one block.

#include "s2.h"
#include "segment_s2.h"
#include "svgeom/foundation/containers/strip.h"

#include <memory>
#include <vector>

namespace svgeom {

class SegmentStripS2 : public Strip<SegmentS2, S2>
{
public:
    SegmentStripS2() = default;
    ~SegmentStripS2() override;

    /// Appends a point at the tail of the connector list and adopts it.
    void AddConnector(S2* point);
    /// Destroys the points and the arcs and empties the strip.
    void RemoveAll();
    /// Arcs between consecutive points (and back to the first when the strip is closed), in
    /// place of any there were; the first, or null for fewer than two points.
    SegmentS2* CreateElements();
    /// Initialises every arc from its ends. Answers the positions of the arcs whose plane the
    /// ends do not fix (all arcs with bAll), for the caller to give them a normal; null when
    /// there are none.
    std::unique_ptr<std::vector<POSITION>> Init(bool bAll);

private:
    void DestroyElements();

    std::unique_ptr<SegmentS2[]> m_elements;
};

} // namespace svgeom
