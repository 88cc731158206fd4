// Construction, references, attachments and the simple state of a mesh.

#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/builders/mesh_ex.h"

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/platform/clock.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/mesh_mods_record.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

// Sets up each mesh through one shared routine, counts references either here or on an outer
// object that has taken over the lifetime, and tears the mesh down in a set order. Constructors
// run Construct first and then override single fields, since Construct would reset an override
// made before it. The mesh's vertex format decides how new vertices are made, and shading is
// reported only when that format and a separate flag agree.
SVGEOM_IMPLEMENT_DYNAMIC(Mesh, CObList)

std::array<DWORD, 2> Mesh::m_dwTicksAutoModsLimit = {10000, 30000};

Mesh::Mesh()
{
    Construct();
}

Mesh::Mesh(bool bOwnVertexes)
{
    Construct();
    m_bOwnVertexes = bOwnVertexes;
}

Mesh::Mesh(short clearOnDestroy)
{
    Construct();
    m_bClearOnDestroy = clearOnDestroy != 0;
}

Mesh::Mesh(Section* owner)
{
    Construct();
    m_pOwner = owner;
}

Mesh::Mesh(Mesh& src)
{
    Construct();
    m_format.Copy(src.m_format);
    AddTail(src);
}

// The unnamed char only selects this overload: the format is taken over but no elements are, so
// the mesh starts empty.
Mesh::Mesh(Mesh& src, char)
{
    Construct();
    m_format.Copy(src.m_format);
}

Mesh::~Mesh()
{
    // The link is shared and may outlive the mesh, so its back pointer is cleared for whoever
    // still holds it.
    if (m_pLink) {
        m_pLink->m_pMesh = nullptr;
    }
    if (m_bClearOnDestroy) {
        // Runs while m_pMods still exists, because emptying the simplex list reports to that
        // record.
        ClearLists();
    }
    m_pBox.reset();
    ClearTexMesh();
    m_pMods.reset();
    m_listVtxCreated.RemoveAll();
    m_listSimplexCreated.RemoveAll();
    // A layer attached without ownership is only forgotten here, not deleted.
    if (m_bOwnEx) {
        delete m_pEx;
    }
    m_pEx = nullptr;
}

void Mesh::Construct()
{
    m_bOwnVertexes = false;
    // The creator holds the first reference, so one Release without any AddRef deletes the mesh.
    m_nMeshRef = 1;
    m_dSampler = kSamplerNone;
    m_pOuter = nullptr;
    m_dMinSegmLength = kMinSegmNone;
    ClearTexMesh();
    m_pBox.reset();
    m_eClosed = eTriUndef;
    m_bShading = false;
    m_pMods.reset();
    m_bClearOnDestroy = true;
    m_pOwner = nullptr;
    m_timeModified = NextModificationStamp();
}

std::shared_ptr<MeshLink> Mesh::GetLink()
{
    if (!m_pLink) {
        m_pLink = std::make_shared<MeshLink>();
        m_pLink->m_pMesh = this;
    }
    return m_pLink;
}

void Mesh::NoteVerticesReleased()
{
    if (m_pLink) {
        ++m_pLink->m_nVertexReleases;
    }
}

ULONG Mesh::AddRef()
{
    if (m_pOuter) {
        return m_pOuter->AddRef();
    }
    return ++m_nMeshRef;
}

ULONG Mesh::Release()
{
    if (m_pOuter) {
        return m_pOuter->Release();
    }
    // The count goes into a local because the member no longer exists after the delete.
    const ULONG count = --m_nMeshRef;
    if (count == 0) {
        delete this;
    }
    return count;
}

void Mesh::AttachOuterUnknown(IUnknown* p, bool attach)
{
    if (attach) {
        m_pOuter = p;
    } else if (m_pOuter == p) {
        m_pOuter = nullptr;
    }
}

void Mesh::AddRefAll()
{
    m_listVtx.AddRefAll();
}

void Mesh::AttachExLayer(MeshEx* layer, bool own)
{
    m_pEx = layer;
    m_bOwnEx = own;
}

void Mesh::SetShading(bool on)
{
    if (on) {
        UpgradeVertexFormat(VertexFormat::eDataColor);
    } else {
        DowngradeVertexFormat(VertexFormat::eDataColor);
    }
    SetShadingFlag(on);
}

bool Mesh::IsShading() const
{
    return m_bShading && m_format.IsColor();
}

bool Mesh::Is(EBoolQuery q) const
{
    switch (q) {
    case eQueryShading:
        return IsShading();
    case eQueryExtended:
        return m_format.IsExtended();
    }
    return false;
}

DWORD Mesh::GetValidAttibMask() const
{
    DWORD mask = 0;
    if (!m_listVtx.IsEmpty()) {
        mask |= kListVertices;
    }
    if (!m_listSegm.IsEmpty()) {
        mask |= kListSegments;
    }
    if (!IsEmpty()) {
        mask |= kListSimplexes;
    }
    return mask;
}

void Mesh::SetStatus(EInitStatus s)
{
    m_listVtx.m_eStatus = s;
    m_listSegm.SetStatus(s);
}

void Mesh::CopyAttributes(Mesh* src, QC* qc)
{
    if (src && !qc) {
        m_format.Copy(src->m_format);
    }
}

Vertex* Mesh::CreateTempVertex()
{
    return VertexAdaptor::Create(&m_format);
}

void Mesh::CreateVertexes(int n)
{
    // The old vertices are deleted, not just unlisted, so the list ends with exactly n new ones,
    // or none when n is zero or negative.
    DeleteListedVertices();
    for (int i = 0; i < n; ++i) {
        m_listVtx.AddTail(VertexAdaptor::Create(&m_format));
    }
}

void Mesh::AddToCleanupList(Vertex* array)
{
    // ClearLists frees each entry with delete[], so an array listed twice would be freed twice.
    if (array && !m_listCleanup.Find(array)) {
        m_listCleanup.AddTail(array);
    }
}

Mesh2Df* Mesh::CreateTexMesh()
{
    if (!m_pTexMesh) {
        m_pTexMesh = std::make_unique<Mesh2Df>();
    }
    return m_pTexMesh.get();
}

} // namespace svgeom
