#pragma once
/// One topological segment of a mesh handed to a host: `IEdge_SV` for its end vertices and the
/// triangles on either side, `IObject_SV` for its identity.
///
/// A new wrapper has reference count 0 and is taken over by its first query. It holds a reference
/// to its mesh, so that the segment outlives the mesh's last release; it is valid only while the
/// mesh keeps its topological layer. The wrapper of a mesh that is no counted object of its own
/// borrows the mesh instead.

#include "edge_interface.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/meshelem/element_interfaces.h"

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
    /// is false: then the mesh must outlive the wrapper.
    VertexSegmentOI(VertexSegment* seg, Mesh* mesh, bool holdMesh = true);
    ~VertexSegmentOI() override;
    VertexSegmentOI(const VertexSegmentOI&) = delete;
    VertexSegmentOI& operator=(const VertexSegmentOI&) = delete;

    virtual void AssertValid() const {}
    virtual void Dump() const {}
    HRESULT QueryInterface(REFIID iid, void** ppv) override;

    VertexSegment* GetSegment() const { return m_pSegment; }
    Mesh* GetMesh() const { return m_pMesh; }
    /// The wrapper holds a reference to its mesh; the triangle wrappers it hands out do the same.
    bool HoldsMesh() const { return m_bHoldsMesh; }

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
    VertexSegment* m_pSegment = nullptr;
    Mesh* m_pMesh = nullptr;
    bool m_bHoldsMesh = false;
};

} // namespace svgeom
