#pragma once
// The mesher's fold check on one triangle.

namespace svgeom {
class CLnLine;
class Simplex;
} // namespace svgeom

namespace svgeom::surface {

/// Whether a triangle of the patch's mesh faces against the patch. A triangle within 60 degrees of
/// the normal that each of its corners carries faces with it; any other is judged by the patch's
/// normal at the foot of its centre, and a centre whose foot or normal the patch cannot give is no
/// evidence of a fold.
bool FacesAgainstPatch(CLnLine& patch, const Simplex& triangle);

} // namespace svgeom::surface
