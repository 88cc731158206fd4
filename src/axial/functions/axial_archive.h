#pragma once
// What the axial classes share when they read their archive records.

namespace svgeom {

class CArchive;

/// Reads a stored value; one that is not finite throws the archive exception.
double ReadAxialValue(CArchive& ar);

} // namespace svgeom
