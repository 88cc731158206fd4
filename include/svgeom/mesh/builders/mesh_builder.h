#pragma once
/// `MeshBuilder`: the object behind `IMeshBuilder_SV`, which a mesh makes when it is asked for the
/// interface. Vertices are created in the mesh's format with the current normal and get running
/// numbers; every number handed out since creation or the last `Reset` may name a corner.
/// Triangles go straight into the mesh's triangle list. A vertex passes to the mesh with the first
/// triangle that uses it; the builder releases the vertices that no triangle took.
/// The builder does not hold its mesh: once the mesh is destroyed, every call that would reach it
/// answers 0x8000FFFF, and once the mesh has let go of its triangles' vertices (cleared or handed
/// over its lists), the numbers of those vertices name none.

#include "mesh_builder_interface.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/containers/ptr_array2.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/mesh_link.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace svgeom {

class Mesh;
class Vertex;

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
    /// 0x8000FFFF, nothing numbered, when the mesh is gone.
    HRESULT AddVertex(double x, double y, double z, LONG* pIndex);
    /// A number not handed out since the last `Reset`, or one whose vertex the mesh let go, throws
    /// `CInvalidArgException`; 0x8000FFFF when the mesh is gone.
    HRESULT AddTriangle(LONG a, LONG b, LONG c);
    /// The triangles (a, b, d) and (b, c, d), refused as `AddTriangle` is before either goes in.
    HRESULT AddQuad(LONG a, LONG b, LONG c, LONG d);
    /// Releases the vertices that no triangle took, and starts the numbering again.
    HRESULT Reset();

    /// The mesh being filled; null once it is destroyed.
    Mesh* GetMesh() const { return m_pLink ? m_pLink->m_pMesh : nullptr; }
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

    /// The vertex with number n; throws for a number not handed out or whose vertex went.
    Vertex* Numbered(LONG n) const;
    /// After the mesh let go of its triangles' vertices, the numbers of the vertices that triangles
    /// took name none.
    void ForgetReleasedVertices();
    /// Appends the triangle on three checked vertices; the mesh's built vertex list takes them.
    void AppendTriangle(Vertex* a, Vertex* b, Vertex* c);
    void ReleaseUnused();

    XMeshBuilder_SV m_xMeshBuilder{this};
    std::shared_ptr<MeshLink> m_pLink;
    /// The link's count of vertex releases when the numbers were last checked against it.
    std::uint32_t m_nReleasesSeen = 0;
    int m_nVertexes = 0;
    SMat m_normalCurrent;
    TWPtrArray2<Vertex> m_arrVtx;
    /// Whether a triangle took the vertex of each number.
    std::vector<bool> m_used;
};

} // namespace svgeom
