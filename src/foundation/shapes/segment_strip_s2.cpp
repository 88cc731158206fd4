/*
 * Owns a strip's segments through m_elements and its connector points through m_listConn. Creating
 * segments anew discards the old ones but keeps the connectors.
 */
#include "svgeom/foundation/shapes/segment_strip_s2.h"

#include "svgeom/foundation/containers/strip_copy.h"

namespace svgeom {

SegmentStripS2::~SegmentStripS2()
{
    RemoveAll();
}

// Takes ownership: RemoveAll deletes the point, so it must not be added twice. A null is ignored.
void SegmentStripS2::AddConnector(S2* point)
{
    if (point) {
        m_listConn.AddTail(point);
    }
}

void SegmentStripS2::DestroyElements()
{
    ElementList::RemoveAll();
    m_elements.reset();
}

void SegmentStripS2::RemoveAll()
{
    DestroyElements();
    for (POSITION pos = m_listConn.GetHeadPosition(); pos != nullptr;) {
        delete m_listConn.GetNext(pos);
    }
    m_listConn.RemoveAll();
}

SegmentS2* SegmentStripS2::CreateElements()
{
    DestroyElements();
    m_elements.reset(Strip::CreateElements());
    return m_elements.get();
}

// Runs Init on each segment and collects the positions where it returned false, or all positions
// with bAll. The result is null, not an empty vector, when there are none.
std::unique_ptr<std::vector<POSITION>> SegmentStripS2::Init(bool bAll)
{
    auto unresolved = std::make_unique<std::vector<POSITION>>();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION at = pos;
        const bool planeKnown = GetNext(pos)->Init();
        if (bAll || !planeKnown) {
            unresolved->push_back(at);
        }
    }
    return unresolved->empty() ? nullptr : std::move(unresolved);
}

} // namespace svgeom
