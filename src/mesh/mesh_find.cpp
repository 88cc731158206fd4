// Finding vertices, triangles and edges of a mesh.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/mesh.h"

#include <cstdint>

namespace svgeom {

namespace {

/// What `FindVertexEx` answers for a vertex found among the triangles' corners: no position.
const POSITION kFoundBySimplexes = reinterpret_cast<POSITION>(std::uintptr_t{1});

/// The first side of s, with an end at v, that runs along dir; 3 when none.
BYTE FindSideAt(const Simplex* s, const Vertex* v, const SMat& dir)
{
    constexpr BYTE kNoSide = 3;
    for (int i = 0; i < 3; ++i) {
        // Corners are compared by pointer, so another vertex at the same place does not count.
        if (s->GetVtx(i) == v) {
            return s->FindSideGeom(dir);
        }
    }
    return kNoSide;
}

} // namespace

// Returns the first vertex in list order closer than tol, not the nearest: with tol 0.1, one at
// distance 0.08 wins over a later one at 0.01. Only the vertex list is searched, so while it is
// empty the answer is null.
POSITION Mesh::FindVertex(double x, double y, double z, double tol) const
{
    const double p[3] = {x, y, z};
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the position of the vertex under test is kept apart.
        const POSITION at = pos;
        if (m_listVtx.GetNext(pos)->Dist(p) < tol) {
            return at;
        }
    }
    return nullptr;
}

POSITION Mesh::FindVertexEx(Vertex* v, bool bBySimplexes, bool bFallback) const
{
    if (!bBySimplexes) {
        if (const POSITION pos = m_listVtx.Find(v)) {
            return pos;
        }
        // A filled vertex list is final: a vertex missing from it is not looked for among the
        // triangles. The fallback serves only an empty list.
        if (!bFallback || !m_listVtx.IsEmpty()) {
            return nullptr;
        }
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        const Simplex* s = GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            if (s->GetVtx(i) == v) {
                // This value only says that the vertex is there. Callers may test it against null
                // but must not step or read a list with it.
                return kFoundBySimplexes;
            }
        }
    }
    return nullptr;
}

unsigned int Mesh::GetVertexIndex(Vertex* v) const
{
    const int index = m_listVtx.GetIndex(v);
    return index < 0 ? kNoIndex : static_cast<unsigned int>(index);
}

POSITION Mesh::FindSimplex(const SMat pts[3], double tol) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION at = pos;
        const Simplex* s = GetNext(pos);
        if (!s) {
            return nullptr;
        }
        bool bAll = true;
        for (int i = 0; i < 3 && bAll; ++i) {
            // The order of the points is free: b, c, a finds the triangle a, b, c.
            bAll = s->FindVertexByVal(pts[i].GetBuffer(), tol) >= 0;
        }
        if (bAll) {
            return at;
        }
    }
    return nullptr;
}

// Takes the first triangle in list order that fits. When none does, side keeps the value it came
// with.
SimplexEx* Mesh::FindSide(Vertex* v, SMat& dir, BYTE& side) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const Simplex* s = GetNext(pos);
        const BYTE found = FindSideAt(s, v, dir);
        if (found < 3) {
            side = found;
            return s->GetEx();
        }
    }
    return nullptr;
}

POSITION Mesh::FindSegment(VertexSegmentBase* s) const
{
    return m_listSegm.Find(s);
}

void Mesh::ListVertices(CTypedPtrList<CObList, Vertex*>& list, bool bAll) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->ListVertices(list, bAll);
    }
}

void Mesh::ListVertices(TWPtrList<Vertex>& list, CMapPtrToPtr& map, bool bBySimplexes) const
{
    // The method is const and does not build the vertex list; while that is empty the corners of
    // the triangles supply the vertices.
    if (!bBySimplexes && !m_listVtx.IsEmpty()) {
        for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
            list.ListUnique(m_listVtx.GetNext(pos), map);
        }
        return;
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->ListVertices(list, map);
    }
}

bool Mesh::IsSameComponent(Mesh* other)
{
    if (!other || GetCount() != other->GetCount()) {
        return false;
    }
    // Only the first triangle is looked up, by pointer, after the counts agree. This suffices
    // where meshes share either all their triangles or none, as whole components do. Two empty
    // meshes count as the same.
    return IsEmpty() || other->Find(GetHead()) != nullptr;
}

} // namespace svgeom
