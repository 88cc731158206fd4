#pragma once
/// Which generation of the model archive is being read: the object schema of its records and the
/// file version after its persistence marker. The model-file layer sets and resets both; the
/// readers of older blocks consult them.

#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class CArchive;

/// The object schemas of the model archive's records.
enum ESchema : std::int32_t
{
    eSchemaNone = 0,
    eSchema17 = 17, ///< the oldest schema that the library reads
    eSchema18 = 18, ///< scene items keep their frame from here on
    eSchema19 = 19, ///< the schema that the library writes
};

/// The object schema of the archive being read; `eSchemaNone` while none is known.
extern ESchema eGeomCurSchema;
/// The file version of the model archive being read or written; 0 for a file without the marker.
extern UINT uGeomCurSchema2;

/// Takes the pending object schema of a loading archive as the current schema while none is known:
/// 17, 18 and 19 are kept; older schemas and a missing one leave it unknown; any newer schema
/// throws `GeometryException` "Unknown Model Schema".
void geomUpdateCurSchema(CArchive& ar);

} // namespace svgeom
