#pragma once
/// One triangle of a mesh handed to a host: `ISimplex` for its corners and normals,
/// `ISimplexEx_SV` for its edges and neighbours while the mesh keeps its topological layer, and
/// `IObject_SV` for its identity.
///
/// A new wrapper has reference count 0 and is taken over by its first query. It holds a reference
/// to its mesh, which owns the simplex, so that a host may use it after the mesh's last release;
/// the wrapper of a mesh that is no counted object of its own keeps the mesh's link instead. A
/// simplex destroyed while the wrapper lives (removed from its mesh, or gone with a borrowed mesh)
/// makes every method that needs it answer `status::kUnexpected`.

#include "simplex_ex_interface.h"
#include "simplex_interface.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/mesh/mesh_hold.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/element_watch.h"

#include <memory>
#include <vector>

namespace svgeom {

class Mesh;
class Simplex;
class Vertex;

class SimplexOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(SimplexOI)
public:
    /// A wrapper of nothing: every method that needs the simplex answers `status::kUnexpected`.
    SimplexOI() = default;
    /// A wrapper of `s` of the mesh `m`, which it holds a reference to while it lives unless
    /// `holdMesh` is false: then it keeps the mesh's link.
    SimplexOI(Simplex* s, Mesh* m, bool holdMesh = true);
    /// A wrapper of `replica`, a copy of a triangle of `m` that no mesh lists: the wrapper owns the
    /// replica and `made`, the corners that were made for it, and destroys them when it goes.
    SimplexOI(std::unique_ptr<Simplex> replica, std::vector<std::unique_ptr<Vertex>> made, Mesh* m, bool holdMesh);
    ~SimplexOI() override;
    SimplexOI(const SimplexOI&) = delete;
    SimplexOI& operator=(const SimplexOI&) = delete;

    virtual void AssertValid() const {}
    virtual void Dump() const {}
    /// `ISimplex` and `IUnknown`, `ISimplexEx_SV` while the mesh keeps its topological layer,
    /// `IObject_SV`, and the object-pointer id, which answers the simplex itself.
    HRESULT QueryInterface(REFIID iid, void** ppv) override;

    /// The simplex; null once it was destroyed.
    Simplex* GetSimplex() const { return m_pSimplex; }
    /// The mesh; null when there is none or a borrowed mesh went.
    Mesh* GetMesh() const { return m_pMesh; }
    /// The wrapper holds a reference to its mesh; the wrappers it hands out do the same.
    bool HoldsMesh() const { return m_pMesh.IsCounted(); }

private:
    class XSimplex : public InterfacePart<SimplexOI, ISimplex>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetVertexCount(int* n) override;
        HRESULT GetVertexPosition(int i, POSITION* pos) override;
        HRESULT GetFaceNormal(double* x, double* y, double* z) override;
        HRESULT GetNormal(int i, double* x, double* y, double* z) override;
        HRESULT GetNormalIndex(int i, int* n) override;
        HRESULT SetNormalIndex(int i, int n) override;
    };
    class XSimplexEx_SV : public InterfacePart<SimplexOI, ISimplexEx_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetEdge(int side, IUnknown** ppEdge) override;
        HRESULT GetAdjacent(int side, IUnknown** ppNeighbour) override;
        HRESULT IsInternal(VARIANT_BOOL* p) override;
    };
    using XObject_SV = ObjectSvPart<SimplexOI>;

    template <typename, typename>
    friend class InterfacePart;
    friend XObject_SV;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** ppv) { return QueryInterface(iid, ppv); }
    /// Hands out part with a reference added.
    HRESULT HandOut(IUnknown* part, void** ppv);
    /// The side's checks shared by `GetEdge` and `GetAdjacent`; kOk when the side has a layer to ask.
    HRESULT CheckSide(int side) const;
    /// The mesh keeps its topological layer.
    bool HasTopology() const;

    XSimplex m_xSimplex{this};
    XSimplexEx_SV m_xSimplexEx{this};
    XObject_SV m_xObject{this};
    /// What a replica's wrapper owns: the corners made for the replica, then the replica, which
    /// goes first.
    std::vector<std::unique_ptr<Vertex>> m_madeCorners;
    std::unique_ptr<Simplex> m_pReplica;
    Watched<Simplex> m_pSimplex;
    MeshHold m_pMesh;
};

} // namespace svgeom
