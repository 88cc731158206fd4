#pragma once
/// One topological segment of a mesh handed to a host: `IEdge_SV` for its end vertices and the
/// triangles on either side, `IObject_SV` for its identity.
///
/// A new wrapper has reference count 0 and is taken over by its first query. It holds a reference
/// to its mesh, so that the segment outlives the mesh's last release; the wrapper of a mesh that is
/// no counted object of its own keeps the mesh's link instead. The segment lives only while the
/// mesh keeps its topological layer: once it is destroyed, every method that needs it answers
/// `status::kUnexpected`.

#include "edge_interface.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/mesh/mesh_hold.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/element_watch.h"

namespace svgeom {

class Mesh;
class VertexSegment;

class VertexSegmentOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(VertexSegmentOI)
public:
    /// A wrapper of nothing: every method that needs the segment answers `status::kUnexpected`.
    VertexSegmentOI() = default;
    /// A wrapper of `seg` of `mesh`, which it holds a reference to while it lives unless `holdMesh`
    /// is false: then it keeps the mesh's link.
    VertexSegmentOI(VertexSegment* seg, Mesh* mesh, bool holdMesh = true);
    ~VertexSegmentOI() override = default;
    VertexSegmentOI(const VertexSegmentOI&) = delete;
    VertexSegmentOI& operator=(const VertexSegmentOI&) = delete;

    virtual void AssertValid() const {}
    virtual void Dump() const {}
    HRESULT QueryInterface(REFIID iid, void** ppv) override;

    /// The segment; null once it was destroyed.
    VertexSegment* GetSegment() const { return m_pSegment; }
    /// The mesh; null when there is none or a borrowed mesh went.
    Mesh* GetMesh() const { return m_pMesh; }
    /// The wrapper holds a reference to its mesh; the wrappers it hands out do the same.
    bool HoldsMesh() const { return m_pMesh.IsCounted(); }

private:
    class XEdge_SV : public InterfacePart<VertexSegmentOI, IEdge_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** ppv) override;
        HRESULT GetEndVertex(int end, IUnknown** ppVertex) override;
        HRESULT GetAdjacent(int side, IUnknown** ppSimplex) override;
        HRESULT IsInternal(VARIANT_BOOL* p) override;
    };
    using XObject_SV = ObjectSvPart<VertexSegmentOI>;

    template <typename, typename>
    friend class InterfacePart;
    friend XObject_SV;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** ppv) { return QueryInterface(iid, ppv); }
    /// Hands out part with a reference added.
    HRESULT HandOut(IUnknown* part, void** ppv);

    XEdge_SV m_xEdge{this};
    XObject_SV m_xObject{this};
    Watched<VertexSegment> m_pSegment;
    MeshHold m_pMesh;
};

} // namespace svgeom
