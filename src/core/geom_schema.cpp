#include "svgeom/core/geom_schema.h"

#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

namespace {

bool IsKnownSchema(UINT schema)
{
    return schema == eSchema17 || schema == eSchema18 || schema == eSchema19;
}

} // namespace

void geomUpdateCurSchema(CArchive& ar)
{
    if (eGeomCurSchema != eSchemaNone || ar.IsStoring()) {
        return;
    }
    const UINT schema = ar.GetObjectSchema();
    if (schema < eSchema17 || schema == CArchive::kNoSchema) {
        return;
    }
    if (!IsKnownSchema(schema)) {
        throw GeometryException(GeometryException::eUnknownSchema, "Unknown Model Schema", "", "geomUpdateCurSchema");
    }
    eGeomCurSchema = static_cast<ESchema>(schema);
}

} // namespace svgeom
