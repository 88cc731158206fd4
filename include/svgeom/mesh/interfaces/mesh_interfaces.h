#pragma once
/// The host interfaces of a mesh: read access to its vertices and triangles (`IMesh`), wrappers of
/// single elements, the extension layer and the requests that other modules carry out on a mesh
/// (`IMeshEx`), requests to the mesh-library module (`IMeshAlgor`) and per-vertex colour
/// (`IMeshShading_SV`). Vertices are named by their positions in the mesh's vertex list, triangles
/// by their positions in the mesh's triangle list. Booleans are `VARIANT_BOOL`.

#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/containers/list_interfaces.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/simplex/simplex_interface.h"

namespace svgeom {

struct IMesh : IUnknown
{
    static constexpr GUID kIid = MakeGuid("14DCB303-935A-4162-ADB7-BA5F0A5E6517");

    /// The iterator over the vertex list, with a reference added.
    virtual HRESULT GetVertexIterator(IIterator** pp) = 0;
    /// The iterator over the triangle list, with a reference added.
    virtual HRESULT GetSimplexIterator(IIterator** pp) = 0;
    /// The position of the vertex at pos; none there answers `kBadArgument`.
    virtual HRESULT GetVertexCoords(POSITION pos, double* x, double* y, double* z) = 0;
    /// The vertex's first normal; a vertex without normals answers `kNotComputable`.
    virtual HRESULT GetNormal(POSITION pos, double* x, double* y, double* z) = 0;
    /// The vertex-list positions of the triangle's three corners (none for a corner not listed).
    virtual HRESULT GetSimplexVertexes(POSITION simplex, POSITION* p0, POSITION* p1, POSITION* p2) = 0;
    /// Whether the mesh passes every check; the checks' messages go to the error list.
    virtual HRESULT IsValid(VARIANT_BOOL* pValid) = 0;

protected:
    ~IMesh() = default;
};

struct IMeshEx : IUnknown
{
    static constexpr GUID kIid = MakeGuid("B34E3A88-6CBF-4591-876E-39D70C7F6C94");

    /// A new wrapper of the vertex at pos.
    virtual HRESULT GetVertex(POSITION pos, IVertex** pp) = 0;
    /// A new wrapper of the triangle at pos.
    virtual HRESULT GetSimplex(POSITION pos, ISimplex** pp) = 0;
    /// The vertex-list position of the vertex behind a wrapper; none when it is not listed.
    virtual HRESULT GetVertexPosition(IUnknown* vertex, POSITION* pPos) = 0;
    /// The triangle-list position of the triangle behind a wrapper; none when it is not listed.
    virtual HRESULT GetSimplexPosition(IUnknown* simplex, POSITION* pPos) = 0;
    /// Attaches the extension layer through the geometry-extension module; `kUnexpected` when the
    /// mesh has none afterwards.
    virtual HRESULT Upgrade() = 0;
    virtual HRESULT IsUpgraded(VARIANT_BOOL* p) = 0;
    /// Takes the extension layer off.
    virtual HRESULT Downgrade() = 0;
    /// Whether the mesh is one connected piece, as the extension layer answers.
    virtual HRESULT IsConnected(VARIANT_BOOL* p) = 0;
    /// `Extract` of this mesh.
    virtual HRESULT ExtractEx(IUnknown* region, DWORD n, VARIANT_BOOL b1, VARIANT_BOOL b2, IUnknown* target,
                              DWORD reserved) = 0;
    /// Asks the extension layer for the part of a mesh inside a region, into target.
    virtual HRESULT Extract(IUnknown* source, IUnknown* region, DWORD n, VARIANT_BOOL b1, VARIANT_BOOL b2,
                            IUnknown* target, DWORD reserved) = 0;
    /// Appends the other mesh's triangles: moved (`bMove`), deep copies (`bReplica`), or shared.
    virtual HRESULT Merge(IUnknown* other, DWORD flags, VARIANT_BOOL bMove, VARIANT_BOOL bReplica, DWORD reserved) = 0;
    /// The parts that the geometry-extension module finds, as new meshes, and the map from their
    /// triangle positions to this mesh's.
    virtual HRESULT Split(IArray2** ppParts, IUnknown** ppPositionMap, VARIANT_BOOL* pMultiple) = 0;
    /// Asks the mesh-library module to refine the mesh.
    virtual HRESULT Refine(DWORD n) = 0;

protected:
    ~IMeshEx() = default;
};

struct IMeshAlgor : IUnknown
{
    static constexpr GUID kIid = MakeGuid("D811EE92-4F3F-4344-9ACD-B203E0906077");

    /// Appends a new vertex of the mesh's format at (x, y, z).
    virtual HRESULT AddVertex(double x, double y, double z, POSITION* pPos) = 0;
    /// Asks the mesh-library module to build the mesh, with the angle in degrees.
    virtual HRESULT Build(float a, float b, float angle) = 0;
    /// Asks the mesh-library module for the crease angle, in degrees.
    virtual HRESULT GetCreaseAngle(void* p1, void* p2, float* pAngle) = 0;

protected:
    ~IMeshAlgor() = default;
};

struct IMeshShading_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("07AC6C13-AFA9-4E41-80F4-FE9E35CC50CE");

    /// The shading flag: on for mode 1, off otherwise.
    virtual HRESULT SetShadingMode(LONG mode) = 0;
    virtual HRESULT GetShadingMode(LONG* p) = 0;
    /// A vertex's colour; `kLockNotTaken` when the vertex format has none.
    virtual HRESULT SetVertexColor(POSITION pos, BYTE r, BYTE g, BYTE b, BYTE a) = 0;
    virtual HRESULT GetVertexColor(POSITION pos, BYTE* r, BYTE* g, BYTE* b, BYTE* a) = 0;
    /// Whether the vertex format carries a colour.
    virtual HRESULT IsShaded(VARIANT_BOOL* p) = 0;
    /// Plain vertices in place of coloured ones.
    virtual HRESULT DisableShading() = 0;

protected:
    ~IMeshShading_SV() = default;
};

} // namespace svgeom
