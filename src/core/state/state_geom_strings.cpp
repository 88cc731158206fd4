#include "svgeom/core/state/state_geom_strings.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace svgeom {

namespace {

struct StringEntry
{
    UINT id;
    const char* text;
};

/// Sorted by id.
constexpr std::array kStringTable{
    StringEntry{kIdsUnknownException, "Unknown exception"},
    StringEntry{kIdsWrongObjectType, "Wrong object type"},
    StringEntry{kIdsCannotSplitAtEnd, "Can not split at end cross position"},
    StringEntry{kIdsRejectedModifications, "Rejected invalid modifications"},
    StringEntry{kIdsMoreThanOneSelected, "More than one object selected. Use depth zoom to exclude or rotate"},
    StringEntry{kIdsModelFileClass, "\\Classes\\.glm\\TW Model"},
    StringEntry{kIdsDocumentClass, "\\SOFTWARE\\Classes\\Solvane.Document"},
    StringEntry{kIdsMeshEdgeClass, "CLnLine"},
    StringEntry{kIdsMeshEdgeFunction, "UpdateMeshEdgeMethod"},
    StringEntry{kIdsTryNonRadialPatch, "Invalid. Try non-radial patch"},
    StringEntry{kIdsSphere, "Sphere"},
    StringEntry{kIdsBox, "Box"},
    StringEntry{kIdsCylinder, "Cylinder"},
    StringEntry{kIdsKnotCoincides, "New posn must not coinside with any knot"},
};

static_assert(std::is_sorted(kStringTable.begin(), kStringTable.end(),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }));

} // namespace

const char* LoadLibraryString(UINT id)
{
    const auto found = std::lower_bound(kStringTable.begin(), kStringTable.end(), id,
                                        [](const StringEntry& entry, UINT key) { return entry.id < key; });
    return found != kStringTable.end() && found->id == id ? found->text : nullptr;
}

} // namespace svgeom
