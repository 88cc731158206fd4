/*
 * Stores or loads one vertex strip as a single element, with the state of the archive choosing the
 * direction. The closed flag travels as an attribute, and the vertices go through the vertex list
 * as a sublist.
 */
#include "svgeom/core/pcex.h"
#include "svgeom/mesh/vertex_list_base.h"
#include "svgeom/meshelem/segment/vertex_strip.h"

namespace svgeom {

namespace {

constexpr const char* kElementName = "VS";
constexpr const char* kClosedAttribute = "Cl";

} // namespace

void VertexStrip::Persist(PCEx& pc, VertexListBase& vl, VertexStrip*& pStrip)
{
    if (!pc.PersistElement(kElementName, true)) {
        return;
    }
    if (pc.IsStoring()) {
        if (!pStrip) {
            pc.PopElement(false);
            return;
        }
        pc.SetAttribute(kClosedAttribute, pStrip->IsClosed() ? 1 : 0);
    } else if (pStrip) {
        pStrip->RemoveAll();
    } else {
        pStrip = new VertexStrip();
    }
    vl.PersistSublist(pc, pStrip->m_listConn);
    if (pc.IsLoading()) {
        pStrip->DropEmptyConnectors();
        CString closed;
        // A missing attribute, or a text other than "1", loads as an open strip.
        const bool isClosed = pc.GetAttribute(kClosedAttribute, closed) && closed == "1";
        pStrip->SetClosed(isClosed ? eTriTrue : eTriFalse);
    }
    pc.PopElement(false);
}

void VertexStrip::DropEmptyConnectors()
{
    // An index that names no vertex of the list loads as an empty entry, which a strip never holds.
    for (POSITION p = m_listConn.GetHeadPosition(); p;) {
        // GetNext moves p on before the entry is removed, so the walk never continues from a
        // removed position.
        const POSITION current = p;
        if (!m_listConn.GetNext(p)) {
            m_listConn.RemoveAt(current);
        }
    }
}

} // namespace svgeom
