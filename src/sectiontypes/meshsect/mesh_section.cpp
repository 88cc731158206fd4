/*
 * Implements a section whose geometry is the mesh itself. Construct takes a mesh or makes one, and
 * then aggregates it, so that the section acts as the mesh's outer object. The destructor and Copy
 * undo this in reverse order, ending the aggregation before the mesh is released. Init refreshes
 * the mesh's state, and GetLocDims measures the mesh once and reuses the stored box until
 * something changes.
 */
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/render_mode.h"
#include "svgeom/sections/scene_schema.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(MeshSection, MeshSectBase, kSceneSchema)

MeshSection::MeshSection()
{
    Construct(nullptr, /*create=*/true);
}

MeshSection::MeshSection(Mesh* mesh)
{
    Construct(mesh, /*create=*/true);
}

MeshSection::MeshSection(bool create)
{
    Construct(nullptr, create);
}

MeshSection::~MeshSection()
{
    // Aggregation must end while m_pMesh is still set, since AggregateMesh calls into the mesh. It
    // also relies on this class's QueryInterface, which virtual calls no longer reach once the
    // base destructor runs.
    if (m_pMesh) {
        AggregateMesh(false);
        ReleaseMesh();
    }
}

void MeshSection::Construct(Mesh* mesh, bool create)
{
    if (mesh) {
        // HoldMesh takes over a reference, so one is added for it and the caller keeps its own. A
        // given mesh also gets this section as owner, whatever owner it had.
        mesh->AddRef();
        HoldMesh(mesh);
        mesh->AttachOwner(this);
    } else if (create) {
        CreateOwnMesh();
    }
    // A mesh that another section aggregates keeps counting on that section: taking it over would
    // leave that section's references on a mesh that this one frees.
    if (m_pMesh && !m_pMesh->m_pOuter) {
        AggregateMesh(true);
    }
}

void MeshSection::AggregateMesh(bool attach)
{
    // Asking for the identity adds a reference that the section gives back at once; in the
    // destructor the count is put back by hand, since a release there would delete again.
    const ULONG count = m_nRefCount;
    void* unknown = nullptr;
    if (QueryInterface(IUnknown::kIid, &unknown) != status::kOk || !unknown) {
        return;
    }
    m_pMesh->AttachOuterUnknown(static_cast<IUnknown*>(unknown), attach);
    // Restoring after the attach drops whatever the query and the attach added. A lasting count
    // would form a cycle with the section's reference on the mesh, and neither would be freed.
    m_nRefCount = count;
}

void MeshSection::Copy(Section* src, bool clone)
{
    // Copying onto itself would release the mesh that is about to be read.
    if (!src || src == this) {
        return;
    }
    MeshSectBase::Copy(src, clone);
    if (m_pMesh) {
        AggregateMesh(false);
        ReleaseMesh();
    }
    CopyMesh(src, clone);
    // A clone belongs to this section alone and is tied to it; a shared mesh keeps the owner and
    // outer object it has.
    if (m_pMesh && clone) {
        m_pMesh->AttachOwner(this);
        AggregateMesh(true);
    }
}

Section* MeshSection::Replicate(QC* request)
{
    auto* copy = new MeshSection();
    copy->SetModifiedFlag(false);
    // Flag 1 unset, or no request, gives a full clone. Flag 1 alone shares the mesh, and flags 1
    // and 2 together copy just the attributes.
    if (!request || !request->m_bFlag[1]) {
        copy->Copy(this, /*clone=*/true);
    } else if (request->m_bFlag[2]) {
        copy->Section::CopyAttributes(this, nullptr);
    } else {
        copy->Copy(this, /*clone=*/false);
    }
    copy->Section::InitEx(/*build=*/true);
    return copy;
}

Section* MeshSection::SetType(ESectType kind, bool flag, DictionarySV* params)
{
    // The result can be this very section, so a caller must not assume that it received a new
    // object.
    if (kind == eSectTypeMesh) {
        return this;
    }
    return Section::SetType(kind, flag, params);
}

bool MeshSection::IsEmpty()
{
    return !m_pMesh || m_pMesh->IsEmpty();
}

std::size_t MeshSection::GetStorageSizeUpperEstim()
{
    return Section::GetStorageSizeUpperEstim() + (m_pMesh ? m_pMesh->GetStorageSizeUpperEstim() : 0);
}

void MeshSection::MergeMeshPrimary(Mesh& target, RM& /*render*/)
{
    // When the target is the section's own mesh there is nothing to merge.
    if (m_pMesh && m_pMesh != &target) {
        target.MergeReplica(m_pMesh, /*bSaveState=*/true, /*bBySimplexes=*/false, /*bAddVertices=*/false, nullptr,
                            nullptr, nullptr, /*bByPositions=*/false);
    }
}

void MeshSection::CopyMeshSect(Section* src)
{
    Section::Copy(src, false);
    // The source is initialised before its mesh is merged. CreateOwnMesh keeps an existing mesh,
    // so the triangles join whatever it already holds. The source must not be null.
    src->InitEx();
    CreateOwnMesh();
    src->MergeMesh(*m_pMesh, /*children=*/0);
    m_pMesh->SetOwnVertexes(true);
    SetModifiedForPresentation(eModsContent, false);
}

bool MeshSection::GetLocDims(Box& box)
{
    if (IsEmpty()) {
        box.SetEmpty();
        return false;
    }
    // The stored box counts only if it is valid and unmodified and both initialisation stages are
    // done; otherwise the mesh is measured again and the result stored.
    if (!m_boxStored.IsModified() && IsInitDone() && IsInitExOK() && m_boxStored.IsValid()) {
        GetStoredDims(box);
        return true;
    }
    m_pMesh->GetDimensions(box);
    Section::GetLocDims(box);
    StoreDims(box);
    return true;
}

bool MeshSection::Init(bool force)
{
    if (!force && IsInitDone()) {
        return true;
    }
    if (m_pMesh) {
        m_pMesh->UpdateState(force, /*bDeleteUnused=*/true);
    }
    if (!Section::Init(force)) {
        return false;
    }
    CreateDefaultTextureMapping();
    // An empty mesh leaves the flag false, so the next Init runs in full again although this one
    // returns true.
    m_bInitDone = !IsEmpty();
    return true;
}

void MeshSection::InitEx()
{
    Section::InitEx();
    m_bInitExDone = true;
}

CArchive& operator>>(CArchive& ar, MeshSection*& section)
{
    section = ar.ReadObjectOf<MeshSection>();
    return ar;
}

} // namespace svgeom
