#pragma once
/// One vertex handed to a host: `IVertex` for its position and normals, `IElementStd` and
/// `IElementNet` for its coordinates as the parameters "Coord0" to "Coord2", `IUserData` for its
/// data word and `IObject_SV` for identity, copy and replica.
///
/// A new wrapper has reference count 0 and is taken over by its first query. It keeps what its
/// maker gives it (a reference to the vertex, and to a counted mesh); a vertex destroyed all the
/// same, or a borrowed mesh that went, makes it answer `status::kUnexpected` instead of reading
/// freed memory.

#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/mesh/mesh_hold.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/element_net_part.h"
#include "svgeom/meshelem/element_watch.h"

namespace svgeom {

class Mesh;
class Vertex;

/// The id under which a mesh's extension layer exposes the data it keeps per vertex.
constexpr GUID kIidVertexExtensionData = MakeGuid("065FD9EC-3876-41DA-8F2E-FB63B09EBB7E");

class VertexOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(VertexOI)
public:
    /// The element type that `GetElemType` answers.
    static constexpr const char* kElemType = "Vertex";
    /// The prefix of the parameter names, followed by the coordinate's index.
    static constexpr const char* kParamPrefix = "Coord";
    static constexpr LONG kParamCount = 3;
    /// `GetDimension` for an object that is no mesh element.
    static constexpr unsigned char kNoDimension = 3;

    /// An empty wrapper: no vertex, no mesh, not owning.
    VertexOI();
    /// A wrapper of `v` in the mesh `m`, which it holds a reference to while it lives unless
    /// `holdMesh` is false (a mesh that is no counted object of its own: the wrapper keeps its link);
    /// `own` makes it release one reference to `v` when it goes.
    explicit VertexOI(Vertex* v, Mesh* m = nullptr, bool own = false, bool holdMesh = true);
    VertexOI(Vertex* v, bool own) : VertexOI(v, nullptr, own) {}
    /// Wraps and owns a private replica of v, which becomes v's twin.
    VertexOI(Vertex* v, int);
    /// Releases the vertex when owning it.
    ~VertexOI() override;
    void Construct();

    /// With addRef, the `IVertex` part with a reference added; without, the part alone.
    IVertex* GetInterface(bool addRef);
    /// 0 for a vertex, 1 for an edge, 2 for a triangle, `kNoDimension` otherwise or for null.
    static unsigned char GetDimension(IObject_SV* obj);

    /// The vertex; null once it was destroyed.
    Vertex* GetVertex() const { return m_pVertex; }
    /// The mesh; null when there is none or a borrowed mesh went.
    Mesh* GetMesh() const { return m_pMesh; }
    bool IsOwnVertex() const { return m_bOwnVertex; }

    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XVertex : public InterfacePart<VertexOI, IVertex>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetPoint(double* x, double* y, double* z) override;
        HRESULT SetPoint(double x, double y, double z) override;
        HRESULT GetNormalCount(LONG* n) override;
        HRESULT SetNormalCount(LONG n) override;
        HRESULT GetNormal(LONG i, double* x, double* y, double* z) override;
        HRESULT SetNormal(LONG i, double x, double y, double z) override;
    };
    using XElement = ElementOwnPart<VertexOI>;
    /// Forwards to the Std part, turning its texts into BSTRs.
    using XElementNet = ElementNetPart<VertexOI>;
    class XUserData : public InterfacePart<VertexOI, IUserData>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetData(DWORD_PTR* p) override;
        HRESULT SetData(DWORD_PTR data) override;
        HRESULT GetLayerName(BSTR* p) override;
        HRESULT SetLayerName(const char* name) override;
    };
    using XObject_SV = ObjectSvPart<VertexOI>;

    template <typename, typename>
    friend class InterfacePart;
    friend XElement;
    friend XElementNet;
    IElementStd& GetElementPart() { return m_xElement; }
    friend XObject_SV;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    /// Hands out `part` with a reference added.
    HRESULT HandOut(IUnknown* part, void** out);
    /// The mesh extension's interface for the vertex's layer; false when none answers.
    bool QueryExtensionData(void** out);
    /// Tells the mesh that the vertex moved, unless the mesh has a modification open.
    void NotifyMoved();

    XVertex m_xVertex{this};
    XElement m_xElement{this};
    XElementNet m_xElementNet{this};
    XUserData m_xUserData{this};
    XObject_SV m_xObject_SV{this};
    Watched<Vertex> m_pVertex;
    MeshHold m_pMesh;
    bool m_bOwnVertex = false;
};

} // namespace svgeom
