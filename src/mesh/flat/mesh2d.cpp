#include "svgeom/mesh/flat/mesh2d.h"

namespace svgeom {

Triangle2D* Mesh2D::AddTriangle(C2DPoint* a, C2DPoint* b, C2DPoint* c)
{
    auto* triangle = new Triangle2D(a, b, c);
    AddTail(triangle);
    return triangle;
}

void Mesh2D::ClearAll()
{
    while (!IsEmpty()) {
        delete RemoveHead();
    }
}

void Mesh2D::ListVertices(CTypedPtrList<CObList, C2DPoint*>& list, CMapPtrToWord* map) const
{
    // Without a map the corner listing would search the list for every corner: a map of the points
    // listed so far gives the same list.
    CMapPtrToWord seen;
    if (!map) {
        for (POSITION p = list.GetHeadPosition(); p;) {
            seen.try_emplace(list.GetNext(p), WORD{0});
        }
    }
    CMapPtrToWord& listed = map ? *map : seen;
    for (POSITION p = GetHeadPosition(); p;) {
        GetNext(p)->ListVertices(list, &listed);
    }
}

void Mesh2D::SwapOrientation()
{
    for (POSITION p = GetHeadPosition(); p;) {
        GetNext(p)->SwapOrientation();
    }
}

} // namespace svgeom
