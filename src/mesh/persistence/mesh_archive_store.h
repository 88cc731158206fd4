#pragma once
/// Writing a mesh's archive block.

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

/// Writes the block of `mesh` to `ar`: the vertex count and the vertex records in the order in
/// which the triangles first use them, then the triangle count and the triangle records in list
/// order, each corner as its vertex's position in that order (−1 for a corner without one).
void StoreMeshBlock(const Mesh& mesh, CArchive& ar);

} // namespace svgeom
