#pragma once
/// `MeshGeomBase`: algorithms over one mesh that are not part of the mesh class: grids and fans,
/// the flat arrays for drawing, ranges and boxes, maps of vertices and triangles, vertex
/// substitutions, back faces, the normal repair request and the upkeep of the texture mesh.
/// It is made on the stack over the mesh it works on, which it does not own.

#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class BoxEx;
class Mesh;
class Mesh2Df;
class Plane;
class RangeR1;
class Rectangle3D;
class SMat;

class MeshGeomBase
{
public:
    /// What `GetVertexMap` maps each vertex to.
    enum EVertexMapValueType : std::int32_t
    {
        eVertexMapZero = 0,     ///< 0
        eVertexMapPosition = 1, ///< the vertex's list position
    };
    /// The index widths of `GetPatchData`, in bytes.
    static constexpr unsigned char kIndexSize16 = 2;
    static constexpr unsigned char kIndexSize32 = 4;
    /// The floats of a vertex row of `GetPatchData`: position and normal, then two texture
    /// coordinates or one colour word.
    static constexpr unsigned kPatchBaseFloats = 6;
    static constexpr unsigned kPatchTextureFloats = 2;
    static constexpr unsigned kPatchColorFloats = 1;
    /// The values of the normal repair that the mesh's own normal count asks for.
    static constexpr double kFixupAngle = 40.0;
    static constexpr double kFixupRatio = 3.0;
    /// How near zero a back face's dot product counts as zero.
    static constexpr double kNegativeTolerance = 1e-8;

    MeshGeomBase() = default;
    explicit MeshGeomBase(Mesh* m) : m_pMesh(m) {}

    // Construction.
    /// nu × nv vertices at pos (three doubles each, row a, column b at a·nv + b) with the normals
    /// nrm, and a quad in every cell.
    void ConstructRectangularMesh(const double* pos, const double* nrm, unsigned nu, unsigned nv);
    /// A fan of n triangles in the XY plane: around the origin (a sector, `bSector`) or around the
    /// middle of the chord (a chord piece), over the arc of radius r from angle 0 to `angle`.
    void ConstructSectorOrChord(bool bSector, double r, double angle, int n);

    // Drawing.
    /// Flat vertex rows (position, one normal, texture or colour as 32-bit floats) and three
    /// indices of `indexSize` bytes per triangle, mirrored by pMirror when given; the caller frees
    /// both arrays with `delete[]`. The answer is the number of triangles, 0 with nothing filled
    /// when the arguments or the mesh do not allow it, also when 16-bit indices cannot name every
    /// vertex. Corners that refer to a missing normal give their vertex the face normal there.
    unsigned GetPatchData(float** ppVerts, unsigned& nVerts, unsigned char indexSize, unsigned char** ppIndices,
                          bool bTexture, Mesh2Df* pTex, Plane* pMirror);

    // Ranges and boxes.
    /// The heights, in the rectangle's frame, of the listed vertices that lie strictly over it;
    /// the vertex list is used as it is.
    RangeR1 GetPrizmIntersectionRange(Rectangle3D& rect);
    /// The box fitted to the vertices by the point-cloud section; out is left alone when no box
    /// comes back.
    void GetMinimalOrientedBoundingBox(bool bFlag, BoxEx& out);

    /// Asks the data-exchange module to repair the normals; the mesh is marked modified.
    void FixupNormals(double a, double b);

    // Maps and substitutions.
    /// Every triangle to its list position.
    void GetSimplexMap(CMapPtrToPtr& map);
    /// Every listed vertex to its list position (`eVertexMapPosition`) or to 0.
    void GetVertexMap(CMapPtrToPtr& map, EVertexMapValueType t);
    /// Every corner moves to the vertex that map gives its vertex.
    void SwapVertexes(CMapPtrToPtr& map);
    /// This mesh stops sharing vertices with other: each shared vertex is replaced by one clone in
    /// this mesh's format, and the vertex list is emptied.
    void CloneSharedVertices(Mesh& other);
    /// Unlists, without destroying, every triangle that faces away from dir; texture rows follow.
    void RemoveNegativeSimplexes(SMat& dir, bool b1, bool b2);
    /// Rebuilds the vertex list from the triangles, destroying vertices no triangle uses.
    void RemoveUnusedVertices();

    // Texture mesh.
    /// Each corner vertex to its texel index in the texture row of its triangle.
    void CompileFlattenedTextureMap(CMapPtrToPtr& map);
    /// The same into the texture mesh's own vertex-to-texel map.
    void CompileFlattenedTextureMap();
    /// The texture mesh drops the points that no row uses; the map follows the renumbering.
    void RemoveUnusedTextureMeshVertices();
    /// The texture mesh from the vertices' surface parameters, with a row per triangle when
    /// `bSimplexes`.
    void UpdateTextureMeshFromVertexParams(bool bSimplexes);

    Mesh* m_pMesh = nullptr;

private:
    /// Whether the mesh has a texture mesh with a row for every triangle.
    bool HasTextureRows() const;
};

} // namespace svgeom
