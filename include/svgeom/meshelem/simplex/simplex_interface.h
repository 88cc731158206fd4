#pragma once
/// The interface through which hosts reach one triangle of a mesh.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

struct ISimplex : IUnknown
{
    static constexpr GUID kIid = MakeGuid("1DAE41AF-8AAC-4AD9-9B3C-E34BD795C71A");
    /// Always 3.
    virtual HRESULT GetVertexCount(int* n) = 0;
    /// The position of corner i's vertex in the mesh's vertex list; null when it is not listed.
    virtual HRESULT GetVertexPosition(int i, POSITION* pos) = 0;
    virtual HRESULT GetFaceNormal(double* x, double* y, double* z) = 0;
    /// The normal that corner i uses.
    virtual HRESULT GetNormal(int i, double* x, double* y, double* z) = 0;
    virtual HRESULT GetNormalIndex(int i, int* n) = 0;
    virtual HRESULT SetNormalIndex(int i, int n) = 0;

protected:
    ~ISimplex() = default;
};

} // namespace svgeom
