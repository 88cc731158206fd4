#pragma once
/// `IMeshMods`: edits of a whole mesh and the bracket `Begin` ... `End` that batches topology
/// edits, computing the normals and telling the mesh's users once at `End`. Positions are positions
/// in the mesh's vertex list.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

struct IMeshMods : IUnknown
{
    static constexpr GUID kIid = MakeGuid("BB268B93-C6DF-4EF9-8461-68A0EB7494D9");

    /// The normal methods of `End`.
    enum EMode : LONG
    {
        eModeFast = 1,   ///< only vertices without normals get one
        eModeCrease = 2, ///< corner normals split at the bracket's crease angle
        eModeModule = 4, ///< the whole mesh, by the geometry-extension module
        eModeAuto = 8,   ///< one of the three, chosen by the mesh's size and the machine's speed
    };

    /// Moves the vertex at pos; a null pos or one holding no vertex answers `kBadArgument`.
    virtual HRESULT SetVertexCoords(POSITION pos, double x, double y, double z) = 0;
    /// Normal 0 of the vertex at pos becomes (x, y, z), normalised.
    virtual HRESULT SetNormal(POSITION pos, double x, double y, double z) = 0;
    /// Asks the data-exchange module to recompute the normals with parameters a and b.
    virtual HRESULT FixupNormals(double a, double b) = 0;
    /// Moves every vertex by d along its average normal.
    virtual HRESULT Offset(double d) = 0;
    /// Destroys every triangle, vertex and edge of the mesh.
    virtual HRESULT Clear() = 0;
    /// Destroys the elements of one list: 0 the vertices, 1 the edges, 2 the triangles.
    virtual HRESULT ClearLayer(LONG n) = 0;
    /// Opens a bracket, or restarts the one that is open.
    virtual HRESULT Begin() = 0;
    /// Closes the bracket, computing the normals of what it added by `mode` (`EMode`).
    virtual HRESULT End(LONG mode) = 0;
    /// Reverses every triangle and negates every vertex normal.
    virtual HRESULT SwapOrientation() = 0;
    /// Takes the mesh into the coordinates of a frame object; null answers `kBadArgument`.
    virtual HRESULT ToLocal(IUnknown* frame) = 0;
    /// Takes the mesh from the coordinates of a frame object to global ones.
    virtual HRESULT ToGlobal(IUnknown* frame) = 0;

protected:
    ~IMeshMods() = default;
};

} // namespace svgeom
