#pragma once
/// `MeshPointProxyOI`: a reference-counted point on a mesh that the host reads through
/// `IMeshPointSV`. It starts uncounted; the first `QueryInterface` takes it over, and the last
/// `Release` destroys it.

#include "mesh_point_interface.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/mesh/mesh_hold.h"
#include "svgeom/mesh/mesh_point.h"
#include "svgeom/meshelem/element_watch.h"

namespace svgeom {

class Mesh;
class Simplex;

class MeshPointProxyOI : public MeshPointProxy, public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(MeshPointProxyOI)
public:
    /// The host's place codes of `IMeshPointSV::GetLocation`.
    static constexpr LONG kHostInside = 1;
    static constexpr LONG kHostSide = 2;
    static constexpr LONG kHostCorner = 3;
    static constexpr LONG kHostPlace5 = 4;
    static constexpr LONG kHostPlace6 = 5;
    static constexpr LONG kHostNone = 0;

    MeshPointProxyOI() = default;
    ~MeshPointProxyOI() override = default;

    virtual void AssertValid() const {}
    virtual void Dump() const {}
    HRESULT QueryInterface(REFIID iid, void** ppv) override;
    HRESULT ExternalQueryInterface(REFIID iid, void** ppv) { return QueryInterface(iid, ppv); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

    /// Keeps `mesh`, whose triangle list names the point's triangle, by its link, and watches that
    /// triangle (`m_pSimplex`, set before): once either went, `GetSimplex` answers
    /// `status::kUnexpected` instead of reading freed memory.
    void AttachMesh(Mesh* mesh);

private:
    MeshHold m_mesh;
    Watched<Simplex> m_simplex;

    class XMeshPointSV : public InterfacePart<MeshPointProxyOI, IMeshPointSV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT GetPoint(double* out) override;
        HRESULT GetLocation(LONG* out) override;
        HRESULT GetIndex(LONG* out) override;
        HRESULT GetSimplex(POSITION* out) override;
    };

public:
    XMeshPointSV m_xMeshPointSV{this};
};

} // namespace svgeom
