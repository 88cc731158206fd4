#pragma once
/// `SectionFlat`: the section of a plane region, the flat face that closes a lofted section at a
/// cross-section. Its boundary lies in the plane z = 0 of the section's own frame; the planar mesher
/// triangulates it into a 2D mesh, which is lifted into a 3D mesh on request. Every flat section
/// belongs to a free cell. Its archive and XML forms carry only its identifier and its material.

#include "svgeom/foundation/math/range2d.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/flat/mesh2d.h"
#include "svgeom/sections/section.h"
#include "svgeom/surface/meshers/mesh_edge_2d.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace svgeom {

class MFrame;
class Mesh;
class ObjectContext;
class PC;
class PCEx;

class SectionFlat : public Section
{
    SVGEOM_DECLARE_SERIAL(SectionFlat)

public:
    /// The identifier of a flat section that has none.
    static constexpr std::uint32_t kNoID = 0xFFFFFFFFu;
    /// Bytes of the identifier in the archive.
    static constexpr unsigned kIDStorageSize = 4;
    /// The XML element of the flat section and its identifier's name.
    static constexpr const char* kElement = "SF";
    static constexpr const char* kIDName = "Id";
    /// A sampling distance at or below this takes the global maximum simplex size.
    static constexpr double kMinSampling = 1e-10;

    SectionFlat();
    /// A flat section of `owner`, which is not owned.
    explicit SectionFlat(Section* owner);
    /// Empties the 2D mesh before the mesher deletes its points.
    ~SectionFlat() override;

    using Section::GetContext;
    using Section::PersistXML;
    using Section::Serialize;
    using Section::Update;

    /// Mesher target, empty range, no identifier, range needed, no owner.
    void Construct();
    /// Empties the 2D mesh.
    void ClearAll();
    void SwapMeshOrientation();
    std::uint32_t GetID() const { return m_nID; }
    void SetID(std::uint32_t id) { m_nID = id; }
    void SetNeedRange(bool b) { m_bNeedRange = b; }
    Section* GetOwner() const { return m_pOwner; }

    MeshEdge2D& GetMeshEdge() { return m_meshEdge; }
    const Mesh2D& GetMesh2D() const { return m_mesh2D; }
    const Range2D& GetRange() const { return m_range; }
    /// The plane's normal vector, kept beside the frame: (0, 0, 1) or (0, 0, -1).
    const SMat& GetNormal() const { return m_vNormal; }
    SMat& GetNormal() { return m_vNormal; }

    /// With a textured material or when the range is needed, the range becomes the box of the
    /// mesher's boundary points.
    void UpdateRange();
    /// Meshes the boundary with sampling s, or the global maximum simplex size for s at or below
    /// `kMinSampling`. False, with the 2D mesh empty, when the boundary has fewer than 3 distinct
    /// points; the mesher's exceptions pass on, the 2D mesh emptied.
    bool Update(double s);

    /// Lifts the 2D mesh at z = 0, swaps the two coordinates after `axis` (when axis >= 0), flips
    /// the normals when asked, takes it through frame and merges it into mesh.
    void MergeMeshTo(Mesh& mesh, MFrame& frame, int axis, bool flip);
    /// Lifts the 2D mesh at height z into mesh, normals along +z (identifier not 0) or -z; boundary
    /// points that carry a vertex reuse it. Textured (asked, or by a textured material with a range)
    /// gives the new vertices texture coordinates from the range.
    void MergeMeshTo(Mesh& mesh, double z, bool textured);

    /// The identifier and the framed material block (`Serialize`); nothing of the section base.
    unsigned GetStorageSize() const;

    // ---- Replaced slots ----------------------------------------------------------------------------
    bool IsValid() const override { return true; }
    /// The element "SF" with "Id" and the material's XML; the section base writes nothing here.
    void PersistXML(PCEx& pc) override;
    /// The identifier and the material's extension block (`MaterialBase::SerializeExtensionBlock`,
    /// framed from `kFileVersionGraphicsIndependent` on), in the owner's object record.
    void Serialize(PC& pc, CArchive& ar) override;
    /// Counts triangles (0), answers whether there are any (10), the surface kind (37) and the
    /// vertex positions with the plane's normal (40).
    void GetContext(ObjectContext& context) override;
    /// The section's own handling, then the owner's.
    void SetModifiedForPresentation(EModsLevel level, bool deep) override;

private:
    bool HasTexture() const;
    /// Forgets the vertices of earlier merges on the points, except with keepLinked on those that
    /// carry a vertex of their own.
    void ForgetMergedVertices(bool keepLinked);
    std::vector<std::pair<C2DPoint*, DWORD_PTR>> SaveLinkedVertices() const;
    /// Texture coordinates from the range for the mesh's vertices after lastBefore (all for null).
    void AddTextureCoords(Mesh& mesh, POSITION lastBefore) const;
    void CollectVertices(ObjectContext& context);

    MeshEdge2D m_meshEdge;
    Mesh2D m_mesh2D;
    Range2D m_range;
    bool m_bNeedRange = true;
    std::uint32_t m_nID = kNoID;
    /// Not owned.
    Section* m_pOwner = nullptr;
    SMat m_vNormal{0.0, 0.0, 1.0};
};

} // namespace svgeom
