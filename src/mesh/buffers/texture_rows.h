#pragma once
// Rebuilding the triangle rows of a texture mesh, shared by the mesh's texture operations.

#include "svgeom/foundation/platform/types.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace svgeom {

class Mesh2Df;

namespace texture_rows {

using Triple = std::array<DWORD, 3>;
/// Fills the triple of row j, or answers false for a row on the blank texel.
using TripleAt = std::function<bool(std::size_t j, Triple& out)>;

/// The triple of an existing row whose indices name points of the mesh; false otherwise.
bool ReadTriple(const Mesh2Df& mesh, std::size_t row, Triple& out);
/// A texture mesh on the points of `points` with `count` rows from `tripleAt`, in order. Rows
/// that it does not fill, or fills with indices past the points, lie on a blank texel (0, 0),
/// appended when needed; points that no row uses are dropped.
std::unique_ptr<Mesh2Df> Rebuild(const Mesh2Df& points, std::size_t count, const TripleAt& tripleAt);
/// A texture mesh on src's points whose row j is src's row rows[j].
std::unique_ptr<Mesh2Df> SelectRows(const Mesh2Df& src, const std::vector<DWORD>& rows);

} // namespace texture_rows
} // namespace svgeom
