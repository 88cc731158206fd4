#pragma once
// The section's primary geometry as copies that a work mesh owns, shared by the export and the
// merge, so that neither transforms nor clips the triangles of the section's own mesh.

namespace svgeom {

class Mesh;
class RM;
class Section;

/// Appends copies of the section's primary geometry (`MergeMeshPrimary`) to `out`, which owns them,
/// with its vertex list built; what a section lends to the merge it keeps.
void CopyPrimaryMesh(Section& section, Mesh& out, RM& render);

} // namespace svgeom
