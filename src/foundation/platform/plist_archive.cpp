/*
 * Stores a list as a count followed by its object references in order, and loads by appending to
 * what the list already holds.
 */
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

namespace {

/// The least a stored reference takes: its 16-bit tag.
constexpr std::size_t kMinReferenceSize = 2;

} // namespace

void CObList::SerializeAs(CArchive& ar, const CRuntimeClass* expected, ObjectFilter accepts)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::size_t>(GetCount()));
        for (POSITION p = GetHeadPosition(); p;) {
            ar.WriteObject(static_cast<const CObject*>(GetNext(p)));
        }
        return;
    }
    for (std::size_t left = ar.ReadCountBounded(kMinReferenceSize); left > 0; --left) {
        CObject* object = ar.ReadObject(expected);
        // A null reference is kept as an element without asking the filter. A refused object ends
        // the load, with the elements before it already added.
        if (object && accepts && !accepts(object)) {
            throw CArchiveException(CArchiveException::badClass, "list element of a wrong class");
        }
        AddTail(object);
    }
}

} // namespace svgeom
