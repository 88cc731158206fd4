#include "sections/persistence/archive_bool_word.h"
#include "svgeom/core/geom_schema.h"
#include "svgeom/core/model_writer.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/sectiontypes/edged/edge.h"

#include <cstdint>

namespace svgeom {

// The archive form of an edge: its pieces, the reversed and shared flags, its own token and its
// frame.

void CEdge::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        geomUpdateCurSchema(ar);
        Clear();
    }
    ElementList::Serialize(ar);
    // An edge is walked cell by cell without looking for holes.
    if (ar.IsLoading() && Find(nullptr)) {
        throw CArchiveException(CArchiveException::badClass, "an edge with an empty cell");
    }
    SerializeBoolWord(ar, m_bReversed);
    SerializeBoolWord(ar, m_bShared);
    PP<CEdge> self(this);
    self.Serialize(ar);
    ModelWriter(ar).SerializeFrame(m_frame);
    if (ar.IsLoading()) {
        if (m_bShared) {
            theClassRegistry.MapPointers(reinterpret_cast<void*>(static_cast<std::uintptr_t>(self.GetToken())), this);
        }
        RelinkCellFrames();
    }
}

} // namespace svgeom
