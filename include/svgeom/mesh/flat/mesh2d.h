#pragma once
/// `Mesh2D`: the triangle mesh of the planar meshers, 2D triangles over shared 2D points, lifted into
/// a 3D mesh by `MergeTo`. A point remembers the vertex made for it in its data word, so that a
/// second merge of the same points reuses the vertices. The list owns no point, and its triangles
/// only through `ClearAll`: the mesher that made them decides when they go.

#include "svgeom/foundation/geo2d/triangle2d.h"
#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

class MFrame;
class Mesh;

/// The 2D triangle is no framework object, so the triangles are held in a plain pointer list.
class Mesh2D : public CTypedPtrList<CPtrList, Triangle2D*>
{
public:
    Mesh2D() = default;
    /// Leaves triangles and points alive.
    ~Mesh2D() override = default;

    /// A new triangle on a, b, c, appended; the caller's mesher owns it.
    Triangle2D* AddTriangle(C2DPoint* a, C2DPoint* b, C2DPoint* c);
    /// Deletes every triangle and empties the list; the points stay.
    void ClearAll();
    /// Every triangle in order adds its corners to list, each point once.
    void ListVertices(CTypedPtrList<CObList, C2DPoint*>& list, CMapPtrToWord* map) const;
    /// Every triangle reverses its orientation.
    void SwapOrientation();

    /// Lifts the mesh through a frame: one vertex per new point, one simplex per triangle.
    void MergeTo(Mesh& mesh, MFrame& frame);
    void MergeTo(Mesh& mesh, double z) { MergeTo(mesh, z, false, nullptr, false); }
    /// Lifts the mesh at height z; with `bOrient` the new normals follow the first triangle's
    /// orientation, else *pNz when given; with `bAddToList` the vertices join the vertex list.
    void MergeTo(Mesh& mesh, double z, bool bOrient, double* pNz, bool bAddToList);
};

} // namespace svgeom
