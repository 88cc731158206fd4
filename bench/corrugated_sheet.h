#pragma once
// A corrugated sheet: a grid whose rows of vertices stand alternately at heights 0 and 1, so that
// every triangle crosses the plane z = 1/2. A box that ends there cuts a share of all the
// triangles, however fine the grid.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/builders/mesh_builder_interface.h"
#include "svgeom/mesh/mesh.h"

#include <cmath>

namespace svgeom::bench {

/// The grid of a sheet of about `triangles` triangles, `side` quads along each axis.
struct SheetGrid
{
    int side;

    long Triangles() const { return 2L * side * side; }
    int Index(int i, int j) const { return i * (side + 1) + j; }
};

inline SheetGrid SheetFor(long triangles)
{
    return {static_cast<int>(std::lround(std::sqrt(triangles / 2.0)))};
}

/// The sheet through the host's builder: rows of even j at height 0, the others at height 1.
inline void BuildSheet(Mesh& mesh, const SheetGrid& g)
{
    ComPtr<IMeshBuilder_SV> builder = Query<IMeshBuilder_SV>(&mesh);
    builder->SetCurrentNormal(0.0, 0.0, 1.0);
    for (int i = 0; i <= g.side; ++i) {
        for (int j = 0; j <= g.side; ++j) {
            builder->AddVertex(i, j, j % 2, nullptr);
        }
    }
    for (int i = 0; i < g.side; ++i) {
        for (int j = 0; j < g.side; ++j) {
            builder->AddQuad(g.Index(i, j), g.Index(i + 1, j), g.Index(i + 1, j + 1), g.Index(i, j + 1));
        }
    }
}

/// box becomes the one over the whole sheet up to the height 1/2: the rows at height 0 lie in it.
inline void SetLowerHalf(BoxEx& box, const SheetGrid& g)
{
    box.SetRange(0, -1.0, g.side + 1.0);
    box.SetRange(1, -1.0, g.side + 1.0);
    box.SetRange(2, -1.0, 0.5);
}

} // namespace svgeom::bench
