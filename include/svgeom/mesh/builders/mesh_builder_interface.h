#pragma once
/// `IMeshBuilder_SV`: filling a mesh from a host's own vertex and triangle arrays. Vertices get
/// running numbers from 0 in the order they are added; triangles and quads name them by number.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IMeshBuilder_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("9EBA7404-6CA6-466C-8801-F61DC8EF01AA");

    /// The normal that the following vertices take, as given; a zero vector answers `kBadArgument`.
    virtual HRESULT SetCurrentNormal(double x, double y, double z) = 0;
    /// Not implemented.
    virtual HRESULT SetCurrentColor(DWORD r, DWORD g, DWORD b, DWORD a) = 0;
    /// A new vertex with the current normal; its number goes to pIndex when given.
    virtual HRESULT AddVertex(double x, double y, double z, LONG* pIndex) = 0;
    /// The triangle on the vertices numbered a, b, c; a number not handed out since the last
    /// `Reset` answers 0x8002000B, and nothing is added.
    virtual HRESULT AddTriangle(LONG a, LONG b, LONG c) = 0;
    /// The triangles (a, b, d) and (b, c, d); all four numbers are checked first, as for
    /// `AddTriangle`.
    virtual HRESULT AddQuad(LONG a, LONG b, LONG c, LONG d) = 0;
    /// Forgets the numbering and the current normal; the mesh keeps what it got.
    virtual HRESULT Reset() = 0;

protected:
    ~IMeshBuilder_SV() = default;
};

} // namespace svgeom
