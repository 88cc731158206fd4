#pragma once
/// `MeshSectBase`, the base of every section whose geometry is a triangle mesh. It keeps a pointer
/// to a `Mesh` that the section owns (the mesh's owner is the section) or shares with other
/// sections, creates that mesh on demand, rebuilds it from the derived class's geometry
/// (`MergeMesh`), and answers the mesh-related queries and commands for all derived classes.
///
/// A mesh that the section created or copied holds one reference of the section's, which the
/// section gives back once, when the mesh is replaced or the section goes; a mesh given by
/// `AttachMesh` stays the caller's. A derived class stores the mesh itself (the base stores
/// nothing of it).

#include "svgeom/sections/section.h"

namespace svgeom {

class SegmentStripSection;

class MeshSectBase : public Section
{
    SVGEOM_DECLARE_SERIAL(MeshSectBase)

public:
    /// A section without a mesh.
    MeshSectBase();
    /// The legacy upgrade: the mesh of a legacy mesh geometry is converted, else there is none.
    explicit MeshSectBase(OG::Entity& legacy);
    /// Gives back the section's reference on its mesh, when it holds one.
    ~MeshSectBase() override;

    using Section::Copy;
    using Section::Execute;
    using Section::MergeMesh;

    // ---- Replaced slots of `Section` ---------------------------------------------------------------
    bool Execute(OpC& operation) override;
    /// The geometry-extension module's mesh interface, then the section's, then its section
    /// interface.
    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// The mesh takes the record first.
    void OnModified(MMC* record) override;
    /// The sampler, the geometric kind and the vertex records come from the mesh.
    void GetContext(ObjectContext& context) override;
    /// The section attributes only; derived classes copy the mesh with `CopyMesh`.
    void Copy(Section* src, bool clone) override;
    /// Also fills the entity's legacy mesh, when it has one, from this mesh.
    void CopyTo(OG::Entity* legacy) override;
    /// Clearing the mesh (kind 17) and finding the section of a triangle (kind 24, sub-code 1).
    bool Execute(QC& record) override;
    /// The range along the frame's z axis of the mesh part over the rectangle.
    RangeR1 GetPrizmIntersectionRangeSlow(Rectangle3D& rect) override;
    /// True for `eIsTextureFree`.
    bool Is(EIsQuestion question) override;
    /// A mesh section made directly from this mesh's triangles for kind 3 without `flag`.
    Section* SetType(ESectType kind, bool flag, DictionarySV* params) override;
    /// Creates an owned mesh when there is none and merges it while it is empty; never null.
    Mesh* GetMesh() override;
    /// Creates an owned mesh only with `create`; never merges; may be null.
    Mesh* GetMesh2(bool create) override;
    /// Raises the level-2 stamp to the mesh's time, then `Section::Update`.
    bool Update() override;

    // ---- New slots ---------------------------------------------------------------------------------
    /// Parametric wire lines of the section; null here.
    virtual SegmentStripSection* CreateParaMetricWires() { return nullptr; }
    /// Builds the mesh for sections that build it themselves; nothing here.
    virtual void GenerateMesh() {}
    /// Empties the mesh and refills it from `MergeMeshPrimary`; an explicit mesh section's mesh is
    /// its own geometry and is never rebuilt.
    virtual void MergeMesh();

    // ---- The mesh ----------------------------------------------------------------------------------
    /// Points the section at `mesh`, becoming its owner when it has none; no reference is added, and
    /// the mesh stays the caller's. The mesh that the section has already changes nothing.
    void AttachMesh(Mesh* mesh);
    /// Lets go of the mesh, clearing its owner when that is this section; no reference is released:
    /// one that the section held passes to the caller.
    void DetachMesh();
    /// The section has a mesh and is its owner.
    bool IsOwnMesh() const;
    /// The mesh of `src` (a `MeshSectBase`), cloned or shared with one more reference; an empty
    /// ownerless mesh when `src` yields none. A mesh that the section held is given back first.
    void CopyMesh(Section* src, bool clone);
    Mesh* GetMeshPtr() const { return m_pMesh; }

protected:
    /// A new mesh owned by this section, unless there is one.
    void CreateOwnMesh();
    /// Takes `mesh`, on which the caller has added the section's reference.
    void HoldMesh(Mesh* mesh);
    /// Lets go of the mesh, giving back the section's reference when it holds one. A derived class
    /// that aggregates the mesh detaches it first.
    void ReleaseMesh();
    /// An interface request for `iid` to the geometry-extension module, with the section as subject
    /// and `mesh` as first argument.
    HRESULT AskGeomEx(REFIID iid, Mesh* mesh, void** out);
    /// The vertex records of `list` from `first` on turned into global coordinates by this
    /// library's module operation; nothing without a first record.
    void RecordsToGlobal(CPtrList* list, POSITION first);

    Mesh* m_pMesh = nullptr;

private:
    /// The section holds a reference on `m_pMesh`.
    bool m_bHoldsMesh = false;

    bool ClearMesh();
    bool FindSectionOfSimplex(QC& record);
    void CollectVertices(ObjectContext& context);
    /// The direct conversion into a mesh section that takes over every triangle.
    Section* MoveIntoMeshSection();
};

/// Reads an object reference that must be a `MeshSectBase` or derived; a null record gives null.
CArchive& operator>>(CArchive& ar, MeshSectBase*& section);

} // namespace svgeom
