#pragma once
/// `MeshSection`, the section whose geometry is nothing but an explicit triangle mesh: imported or
/// built meshes, and conversions of other sections to the mesh kind. It is never rebuilt from
/// other geometry. Its section kind is `eSectTypeMesh`, its object type `eObjTypeMeshSection`.
///
/// A mesh attached by `Construct` is aggregated: the mesh's interface parts count their references
/// on the section, and the section hands out the mesh's interfaces. The section holds one
/// reference on its mesh and releases it when it goes.

#include "mesh_sect_base.h"
#include "svgeom/sectiontypes/lofted/geom_modif_interface.h"

namespace svgeom {

class MFrame;
class SMat;

class MeshSection : public MeshSectBase
{
    SVGEOM_DECLARE_SERIAL(MeshSection)

public:
    /// The element of the section with its mesh in the XML form.
    static constexpr const char* kXmlElement = "SM";

    /// A section with a new mesh of its own.
    MeshSection();
    /// Shares `mesh`: one reference more, and this section becomes its owner whatever it was.
    explicit MeshSection(Mesh* mesh);
    /// With `create` false the section has no mesh.
    explicit MeshSection(bool create);
    /// The legacy upgrade of the base; the mesh is not aggregated.
    explicit MeshSection(OG::Entity& legacy);
    /// Detaches the aggregated mesh from the section, then releases it.
    ~MeshSection() override;

    /// Attaches `mesh` (shared, owned by this section) or, when it is null and `create` is set, a
    /// new owned mesh; a resulting mesh is aggregated unless another section aggregates it.
    void Construct(Mesh* mesh, bool create);

    using MeshSectBase::Copy;
    using MeshSectBase::CopyTo;
    using MeshSectBase::Execute;
    using MeshSectBase::GetContext;
    using MeshSectBase::Init;
    using MeshSectBase::InitEx;
    using MeshSectBase::PersistXML;
    using MeshSectBase::Replicate;
    using MeshSectBase::Serialize;

    // ---- Replaced slots --------------------------------------------------------------------------
    /// The plain object form: the object schema, then the section.
    void Serialize(CArchive& ar) override;
    /// "Texture" / "UpdateTextureFromPerVertexColor"; the rest as the base answers.
    bool Execute(OpC& operation) override;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    OG::Entity* CloneOG() override;
    /// The element "SM" holding the section and the mesh, in the late-sections round.
    void PersistXML(PCEx& pc) override;
    /// Late-sections stage only: the mesh block, then the section's.
    void Serialize(PC& pc, CArchive& ar) override;
    void GetContext(ObjectContext& context) override;
    /// No mesh or no triangle.
    bool IsEmpty() override;
    /// The base copy, then the mesh: cloned with `clone`, else shared.
    void Copy(Section* src, bool clone) override;
    /// The section part of the legacy item only.
    void Copy(OG::ModelItem* legacy) override;
    void CopyTo(OG::Entity* legacy) override;
    void SwapSides() override;
    /// Where the point lies on the mesh, as the geometry-extension module says; 0 without it.
    int GetPointLocation(const SMat& point) override;
    /// The mesh as a child "SM" when it carries a texture mesh or colours.
    void PersistXMLDerived(PCEx& pc) override;
    /// The section itself for the mesh kind.
    Section* SetType(ESectType kind, bool flag, DictionarySV* params) override;
    /// `Section::InitEx`, then the step counts as done.
    void InitEx() override;
    /// The mesh's box, extended by the symmetries, kept in the stored box.
    bool GetLocDims(Box& box) override;
    /// Updates the mesh's state and maps the default texture; initialised when there are triangles.
    bool Init(bool force) override;
    /// A new mesh section: a full copy with a cloned mesh, a copy sharing the mesh, or the
    /// attributes only, as the request's flags ask.
    Section* Replicate(QC* request) override;
    void RotateGeometry(const Lineal& axis, double angle, bool children) override;
    ESchema2 GetPersistRound() override { return eSchema2LateSections; }
    /// Copies of the mesh's triangles into `target`.
    void MergeMeshPrimary(Mesh& target, RM& render) override;
    std::size_t GetStorageSizeUpperEstim() override;

    // ---- The mesh on the section level -------------------------------------------------------------
    /// Takes over `src`'s merged geometry, as copies, into this section's mesh.
    void CopyMeshSect(Section* src);
    void TransformGeometry(MFrame& frame);
    void ScaleMesh(SVScale& scale);
    /// Moves the local origin to the centre of the mesh's box; the surface keeps its place.
    void CenterFrame();
    /// A flat fan in the local xy plane: a sector about the origin or a chord segment.
    void DefineSectorOrChord(bool sector, SMat& centre, double radius, SMat& start, SMat& end, double angle,
                             int segments);
    /// Texture points from the box about the section, when the material has a texture and the mesh
    /// no texture mesh.
    void CreateDefaultTextureMapping();
    /// Bakes the vertex colours into the material's texture through the geometry-extension module.
    bool UpdateTextureFromPerVertexColor(int first, int second, DictionarySV* dict);

protected:
    class XGeomModif : public InterfacePart<MeshSection, IGeomModif>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Break(CObject* element, C2DPoint* point) override;
        HRESULT InsertKnot(SMat* point) override;
        HRESULT Delete(CObject* object) override;
        HRESULT Replace(CObject* old, CObject* replacement) override;
        HRESULT CloseLoop(bool close) override;
        HRESULT TranslateOrigin(SMat* v) override;
        HRESULT TranslateGeometry(SMat* v) override;
    };
    class XMetrics2 : public InterfacePart<MeshSection, IMetrics2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetLocalDimensions(SVBox* clip, SVBox* result) override;
        HRESULT Distance(IUnknown* other, double* nearestHere, double* nearestThere, double* distance) override;
        HRESULT DistanceToPoint(double* point, double* nearest, double* distance) override;
    };

public:
    XGeomModif m_xGeomModif{this};
    XMetrics2 m_xMeshMetrics2{this};

private:
    /// Aggregates the mesh into the section's identity (`attach`) or detaches it again.
    void AggregateMesh(bool attach);
    void ContextCountSimplexes(ObjectContext& context);
    void ContextFindObject(ObjectContext& context);
    void ContextFaceted(ObjectContext& context);
};

/// Reads an object reference that must be a `MeshSection` or derived; a null record gives null.
CArchive& operator>>(CArchive& ar, MeshSection*& section);

} // namespace svgeom
