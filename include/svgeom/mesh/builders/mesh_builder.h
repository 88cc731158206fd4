#pragma once
/// `MeshBuilder`: the object behind `IMeshBuilder_SV`, which a mesh makes when it is asked for the
/// interface. Vertices are created in the mesh's format with the current normal and get running
/// numbers; every number handed out since creation or the last `Reset` may name a corner.
/// Triangles go straight into the mesh's triangle list. A vertex passes to the mesh with the first
/// triangle that uses it; the builder releases the vertices that no triangle took.

#include "mesh_builder_interface.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/containers/ptr_array2.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/vertex_list_base.h"

#include <vector>

namespace svgeom {

class Mesh;

class MeshBuilder : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(MeshBuilder)
public:
    /// The message of a zero current normal.
    static constexpr const char* kZeroNormal =
        "The vector supplied to IMeshBuilder_SV.SetCurrentNormal() must not have zero length";
    /// The length at or below which a current normal counts as zero.
    static constexpr double kZeroNormalTolerance = 1e-10;

    /// Fills m; the count starts at 0, as the first query takes the builder over.
    explicit MeshBuilder(Mesh* m);
    /// Releases the vertices that no triangle took.
    ~MeshBuilder() override;

    void Serialize(CArchive&) override {}
    virtual void AssertValid() const {}
    virtual void Dump() const {}
    /// `IMeshBuilder_SV` and `IUnknown` with the interface part.
    HRESULT QueryInterface(REFIID iid, void** out) override;

    HRESULT SetCurrentNormal(double x, double y, double z);
    HRESULT AddVertex(double x, double y, double z, LONG* pIndex);
    /// A number not handed out since the last `Reset` throws `CInvalidArgException`.
    HRESULT AddTriangle(LONG a, LONG b, LONG c);
    HRESULT AddQuad(LONG a, LONG b, LONG c, LONG d);
    /// Releases the vertices that no triangle took, and starts the numbering again.
    HRESULT Reset();

    Mesh* GetMesh() const { return m_pMesh; }
    int GetVertexCount() const { return m_nVertexes; }
    const SMat& GetCurrentNormal() const { return m_normalCurrent; }

private:
    class XMeshBuilder_SV : public InterfacePart<MeshBuilder, IMeshBuilder_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT SetCurrentNormal(double x, double y, double z) override;
        HRESULT SetCurrentColor(DWORD r, DWORD g, DWORD b, DWORD a) override;
        HRESULT AddVertex(double x, double y, double z, LONG* pIndex) override;
        HRESULT AddTriangle(LONG a, LONG b, LONG c) override;
        HRESULT AddQuad(LONG a, LONG b, LONG c, LONG d) override;
        HRESULT Reset() override;
    };
    friend class InterfacePart<MeshBuilder, IMeshBuilder_SV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    /// The vertex with number n; throws for a number not handed out.
    Vertex* Numbered(LONG n) const;
    /// Appends the triangle on three checked vertices; the mesh's built vertex list takes them.
    void AppendTriangle(Vertex* a, Vertex* b, Vertex* c);
    void ReleaseUnused();

    XMeshBuilder_SV m_xMeshBuilder{this};
    Mesh* m_pMesh;
    VertexListBase m_listVtx;
    int m_nVertexes = 0;
    SMat m_normalCurrent;
    TWPtrArray2<Vertex> m_arrVtx;
    /// Whether a triangle took the vertex of each number.
    std::vector<bool> m_used;
};

} // namespace svgeom
