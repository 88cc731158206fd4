#pragma once
// The section's primary geometry as copies that a work mesh owns, shared by the export and the
// merge, so that neither transforms nor clips the triangles of the section's own mesh.

namespace svgeom {

class Mesh;
class RM;
class Section;

/// Appends the section's primary geometry (`MergeMeshPrimary`, which hands over copies) to `out`,
/// which owns them, with its vertex list built.
void CopyPrimaryMesh(Section& section, Mesh& out, RM& render);

} // namespace svgeom
