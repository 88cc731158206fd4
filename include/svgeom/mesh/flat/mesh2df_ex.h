#pragma once
/// `Mesh2DfEx`: the editable, expanded form of a mesh's texture mesh. The base list holds one
/// `Triangle2D` per simplex of the mesh, in the mesh's simplex order, over shared texel points; a map
/// leads from each simplex to the position of its triangle. Edge divisions split the texture
/// triangles here; `UpdateCompactState` writes the free state back into the compact buffers and
/// `UpdateFreeState` rebuilds it from them.
///
/// The triangles and texel points belong to this object: `ClearAll` destroys them, `RemoveAll` and
/// the destructor only forget them.

#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/triangle2d.h"
#include "svgeom/foundation/platform/maps.h"

namespace svgeom {

class Mesh;
class Mesh2Df;
class RangeR12D;
class Simplex;
class SMat;
class VertexSegment;

class Mesh2DfEx : public TWPtrListBase2<Triangle2D>
{
public:
    /// A segment not longer than this is not divided.
    static constexpr double kMinDivideLength = 1e-9;
    /// The fewest texture points that make a texture mesh.
    static constexpr int kMinTexels = 3;

    Mesh2DfEx() = default;
    explicit Mesh2DfEx(Mesh2Df* compact) : m_pMesh2Df(compact) {}
    ~Mesh2DfEx() override = default;
    Mesh2DfEx(const Mesh2DfEx&) = delete;
    Mesh2DfEx& operator=(const Mesh2DfEx&) = delete;

    /// With at least one texture point in the compact mesh: rebuilds the free state and maps it.
    void UpdateFreeState(Mesh* mesh);
    /// Rebuilds the free state from the compact mesh; empty below `kMinTexels` points.
    void UpdateFreeState();
    /// Writes the free state into the compact mesh; with bClear then destroys it and detaches.
    void UpdateCompactState(bool bClear);
    /// Below `kMinTexels` listed points, lists every corner once in order of first use.
    void UpdateTexelList();
    /// Pairs the mesh's last n simplexes (all triangles' worth for n = 0) with the triangles, both
    /// walked back from their tails.
    void UpdateSimplexMap(Mesh* mesh, unsigned long n);
    /// The simplex map covers every simplex of the mesh.
    bool IsValid(Mesh* mesh) const;
    POSITION GetMappedPosition(const Simplex* s) const;
    Triangle2D* GetMappedTriangle(const Simplex* s) const;
    /// Takes the triangle mapped to s out of the list and destroys it; its points stay listed.
    void RemoveMapped(const Simplex* s);

    /// Splits the texture triangles of the two simplexes beside seg, which is divided at point.
    void Divide(VertexSegment* seg, const SMat& point);
    /// Splits s's texture triangle on its side seg at ratio t, through pt when given; answers the
    /// point on the divided side, none when s has no such side or no triangle.
    C2DPoint* DivideSimplex(VertexSegment* seg, Simplex* s, double t, bool bFirst, C2DPoint* pt);
    /// Gives sub's free texture the triangles of the simplexes it shares with this mesh.
    void GetSubmesh(Mesh* mesh, Mesh* sub);
    /// Appends other's triangles and texel points (shared, not copied); empties the simplex map.
    void Merge(Mesh2DfEx* other);
    /// Maps every texel point from range into the unit square.
    void MapToUniQuad(const RangeR12D& range);

    /// Forgets the map, the triangles and the points without destroying them.
    void RemoveAll();
    /// Empties the map and destroys every triangle and texel point.
    void ClearAll();

    void Dp() const;
    static void Dp(const Triangle2D* triangle);

    TWPtrListBase2<C2DPoint> m_listTexels;
    Mesh2Df* m_pMesh2Df = nullptr;
    /// Simplex of the mesh to the position of its triangle.
    CMapPtrToPtr m_mapSimplex;
};

} // namespace svgeom
