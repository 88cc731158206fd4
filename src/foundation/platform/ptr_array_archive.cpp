/*
 * Stores an array as a count followed by its object references in index order, and loads by
 * replacing the contents.
 */
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/ptr_array.h"

namespace svgeom {

namespace {

/// The least a stored reference takes: its 16-bit tag.
constexpr std::size_t kMinReferenceSize = 2;

} // namespace

void CObArray::SerializeAs(CArchive& ar, const CRuntimeClass* expected, ObjectFilter accepts, bool owned)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::size_t>(GetSize()));
        for (int i = 0; i < GetSize(); ++i) {
            ar.WriteObject(static_cast<const CObject*>(GetAt(i)));
        }
        return;
    }
    // Read before the array is cleared, so an exception from reading the count leaves the old
    // elements in place.
    const std::size_t count = ar.ReadCountBounded(kMinReferenceSize);
    RemoveAll();
    for (std::size_t i = 0; i < count; ++i) {
        CObject* object = owned ? ar.ReadOwnedObject(expected) : ar.ReadObject(expected);
        // Null elements skip the filter; a refused object ends the load with the earlier elements
        // already in the array.
        if (object && accepts && !accepts(object)) {
            throw CArchiveException(CArchiveException::badClass, "array element of a wrong class");
        }
        Add(object);
    }
}

} // namespace svgeom
