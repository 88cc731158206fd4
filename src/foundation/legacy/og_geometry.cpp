/*
 * Maps a type name to a new geometry object of the matching class and passes its ownership to the
 * caller, such as the Entity constructor. The names are tested one after another, and the first
 * match returns.
 */
#include "svgeom/foundation/legacy/og_geometry.h"

#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_label.h"
#include "svgeom/foundation/legacy/og_mesh.h"
#include "svgeom/foundation/legacy/og_pipe.h"
#include "svgeom/foundation/legacy/og_point_array.h"
#include "svgeom/foundation/legacy/og_revolution.h"
#include "svgeom/foundation/legacy/og_view_point.h"

namespace svgeom::OG {

// A further geometry class needs its own test here; without one its name falls through to the
// plain Geometry, and a cast to the derived class would fail.
std::unique_ptr<Geometry> CreateGeometry(const std::string& typeName)
{
    if (typeName == kMeshType) {
        return std::make_unique<MeshGeometry>();
    }
    if (typeName == kPointArrayType) {
        return std::make_unique<PointArrayGeometry>();
    }
    if (typeName == kSegmentStripType) {
        return std::make_unique<SegmentStripGeometry>();
    }
    if (typeName == kPipeType) {
        return std::make_unique<PipeGeometry>();
    }
    if (typeName == kViewPointType) {
        return std::make_unique<ViewPointOg>();
    }
    if (typeName == kLabelType) {
        return std::make_unique<Label3DOg>();
    }
    if (typeName == kLocalItemType) {
        return std::make_unique<LocalItemGeometry>();
    }
    if (typeName == kLoftedType) {
        return std::make_unique<S3DGeometry>();
    }
    if (typeName == kRevolutionType) {
        return std::make_unique<SORGeometry>();
    }
    // An unknown name is no error: the plain Geometry is given the name, so the caller does not
    // get null.
    return std::make_unique<Geometry>(typeName);
}

} // namespace svgeom::OG
