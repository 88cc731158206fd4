#include "svgeom/mesh/mesh2d.h"

namespace svgeom {

void Mesh2D::MergeTo(Mesh& mesh, MFrame& frame)
{
    // TODO(Mesh): collect the points once each; a point carrying a vertex gets the frame's third axis
    // as a new normal, any other point a vertex of the mesh's format at its global position, listed
    // when the mesh's vertex list is built; then one simplex per triangle on the corners' newest
    // normals, recorded in the mesh's created simplexes.
    (void)mesh;
    (void)frame;
}

void Mesh2D::MergeTo(Mesh& mesh, double z, bool bOrient, double* pNz, bool bAddToList)
{
    // TODO(Mesh): as the frame form at height z, the new vertices recorded in the mesh's created
    // vertices, their normal (0, 0, ±1) by the first triangle's orientation with bOrient or
    // (0, 0, *pNz), listed uniquely with bAddToList.
    (void)mesh;
    (void)z;
    (void)bOrient;
    (void)pNz;
    (void)bAddToList;
}

} // namespace svgeom
