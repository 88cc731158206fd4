/*
 * Works on triangles held by pointer in a linked list: appending, flagging, searching, averaging
 * and looking up positions. CompileMap turns the list into a map from triangle to position, which
 * RemoveSubList uses to test membership without scanning. Loops that need an element's position
 * save it before GetNext, because GetNext moves it on.
 */
#include "svgeom/meshelem/simplex/simplex_list.h"

#include "svgeom/mesh/mesh.h"

#include "svgeom/foundation/math/math_constants.h"

#include <cstdint>

namespace svgeom {

void SimplexList::Append(SimplexList& src, POSITION from, POSITION to)
{
    Copy(src, false, from, to);
}

void SimplexList::Append(TWPtrListBase2<Simplex>& src)
{
    for (POSITION pos = src.GetHeadPosition(); pos;) {
        AddTail(src.GetNext(pos));
    }
}

void SimplexList::CompileMap(CMapPtrToPtr& map) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION at = pos;
        // A triangle listed twice is left with its last position.
        map[GetNext(pos)] = at;
    }
}

POSITION SimplexList::FindCoplanar(const SMat& dir, const Simplex* pSkip, double tol) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION at = pos;
        const Simplex* s = GetNext(pos);
        // Undefined here means that dir has almost no part along the normal, so it lies in the
        // triangle's plane.
        if (s != pSkip && s->IsEntering(dir, tol) == eTriUndef) {
            return at;
        }
    }
    return nullptr;
}

void SimplexList::GetAverageNormal(SMat& out) const
{
    out.Initze();
    const int count = GetCount();
    // Also keeps the division below from meeting a zero count.
    if (count == 0) {
        return;
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        SMat n;
        GetNext(pos)->GetFaceNormalEx(n);
        // Triangles weigh the same whatever their size, and opposite normals cancel.
        out += n * (1.0 / count);
    }
    out.Normalize(kGeomTol);
}

void SimplexList::ListVerticies(VertexListBase& out, Mesh* pMesh)
{
    if (!pMesh) {
        return;
    }
    // A mesh of pMesh's format over these triangles lists their vertices, and then lets them go.
    Mesh temporary(*pMesh, char{});
    temporary.AddTail(*this);
    temporary.UpdateVertexList();
    // Has to precede RemoveAll, which empties the temporary mesh before its destructor runs.
    out.AddTail(temporary.m_listVtx);
    temporary.RemoveAll(false, false);
}

void SimplexList::MapSublistPositions(const SimplexList* a, const SimplexList* b, const CMapPtrToPtr& m1,
                                      const CMapPtrToPtr& m2, CMapPtrToPtr& out)
{
    if (!a || !b) {
        return;
    }
    for (POSITION pos = b->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        const Simplex* s = b->GetNext(pos);
        const auto source = m1.find(s);
        if (source == m1.end()) {
            continue;
        }
        // Chains the two maps: triangle s leads through m1 to its counterpart and through m2 to
        // that one's position, stored under the position of s in b.
        const auto position = m2.find(source->second);
        if (position != m2.end()) {
            out[at] = position->second;
        }
    }
}

bool SimplexList::RemoveSubList(const SimplexList& sub)
{
    CMapPtrToPtr members;
    sub.CompileMap(members);
    bool bRemoved = false;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION at = pos;
        if (members.contains(GetNext(pos))) {
            RemoveAt(at);
            bRemoved = true;
        }
    }
    return bRemoved;
}

void SimplexList::SetFlag(Simplex::EFlag f, bool value)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SetFlag(f, value);
    }
}

} // namespace svgeom
