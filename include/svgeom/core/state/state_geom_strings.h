#pragma once
/// The library's string table: the texts of the messages that the global state shows to the user.

#include "svgeom/foundation/platform/types.h"

namespace svgeom {

/// Ids of the string table.
enum EStringId : UINT
{
    kIdsUnknownException = 13000,
    kIdsWrongObjectType = 13001,
    kIdsCannotSplitAtEnd = 13002,
    kIdsRejectedModifications = 13003,
    kIdsMoreThanOneSelected = 13004,
    kIdsModelFileClass = 13007,
    kIdsDocumentClass = 13008,
    kIdsMeshEdgeClass = 13017,
    kIdsMeshEdgeFunction = 13018,
    kIdsTryNonRadialPatch = 13019,
    kIdsSphere = 13020,
    kIdsBox = 13021,
    kIdsCylinder = 13022,
    kIdsKnotCoincides = 13023,
};

/// The text of string `id`, or null when the table has none.
const char* LoadLibraryString(UINT id);

} // namespace svgeom
