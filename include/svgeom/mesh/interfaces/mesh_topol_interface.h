#pragma once
/// `IMeshTopol`: building a mesh vertex by vertex and triangle by triangle. Vertices and triangles
/// are named by their positions in the mesh's vertex list and triangle list.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

struct IMeshTopol : IUnknown
{
    static constexpr GUID kIid = MakeGuid("FA48616F-8F21-4242-9550-3795F4B3D618");

    /// Appends a new vertex of the mesh's format; its position goes to pPos when given.
    virtual HRESULT AddVertex(POSITION* pPos) = 0;
    /// Unlists the vertex at pos; triangles that use it keep it.
    virtual HRESULT RemoveVertex(POSITION pos) = 0;
    /// Adds the triangle on the vertices at a, b and c, with crease angle `angle` in degrees for
    /// its corner normals; duplicate positions or a degenerate triangle answer `kBadArgument`.
    virtual HRESULT AddSimplex(POSITION a, POSITION b, POSITION c, double angle) = 0;
    /// Removes and destroys the triangle at pos; a null pos answers `kBadArgument`.
    virtual HRESULT RemoveSimplex(POSITION pos) = 0;

protected:
    ~IMeshTopol() = default;
};

} // namespace svgeom
