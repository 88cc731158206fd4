#pragma once
/// The ordered list of triangles on which a mesh is built, also used for sub-meshes, stars and
/// groups. It holds pointers only: its destructor removes the nodes, and `DeleteElement` destroys a
/// triangle where an operation of the list template calls for it.

#include "simplex.h"
#include "svgeom/foundation/containers/ptr_list.h"
#include "svgeom/foundation/containers/ptr_list_base2.h"

namespace svgeom {

class Mesh;
class VertexListBase;

class SimplexList : public TWPtrList<Simplex>
{
public:
    SimplexList() = default;
    ~SimplexList() override = default;

    void DeleteElement(Simplex* s) override { delete s; }

    /// Appends src's simplexes from position from through position to.
    void Append(SimplexList& src, POSITION from, POSITION to);
    /// Appends every simplex of src in src's order.
    void Append(TWPtrListBase2<Simplex>& src);
    /// map[simplex] = its position, for every node.
    void CompileMap(CMapPtrToPtr& map) const;
    /// The first simplex other than pSkip whose plane contains dir within tol; null when none.
    POSITION FindCoplanar(const SMat& dir, const Simplex* pSkip, double tol) const;
    /// The normalised mean of the face normals; zero for an empty list or when they cancel.
    void GetAverageNormal(SMat& out) const;
    /// The vertices of these simplexes, each once, appended to out; nothing without a mesh.
    void ListVerticies(VertexListBase& out, Mesh* pMesh);
    /// For each position p of b whose simplex m1 maps to x and m2 maps x to y: out[p] = y.
    static void MapSublistPositions(const SimplexList* a, const SimplexList* b, const CMapPtrToPtr& m1,
                                    const CMapPtrToPtr& m2, CMapPtrToPtr& out);
    /// Removes the nodes whose simplex is in sub, without destroying it; true when any went.
    bool RemoveSubList(const SimplexList& sub);
    void SetFlag(Simplex::EFlag f, bool value);
};

} // namespace svgeom
