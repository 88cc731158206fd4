/*
 * Lets a section answer for its mesh and turns to Section for much of what the mesh does not
 * settle. Vertex collection takes two steps: the mesh appends its records to a shared list, then
 * the new records alone are converted to global coordinates. Extended interfaces come from another
 * module, asked through a record that carries the interface id, the section and, for one of them,
 * the mesh.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_sect_base.h"

namespace svgeom {

// The mesh-related answers of a mesh-owning section: module commands, context queries and the
// interfaces that the geometry-extension module serves for meshes.

namespace {

/// A mesh interface of extended operations, asked with the mesh.
constexpr GUID kIidGeomExMesh = MakeGuid("089378C3-9324-45DB-9589-AB59C5A350C2");
/// A section interface of extended operations, asked without the mesh.
constexpr GUID kIidGeomExSection = MakeGuid("0144931C-E781-4F88-8578-CFFBB13111B9");

constexpr bool kDeleteCreated = true;
constexpr bool kClearPositions = true;

} // namespace

bool MeshSectBase::Execute(QC& record)
{
    if (record.m_eKind == eQcClearMeshes) {
        // The command ends here and is not passed to the base; false means there was no mesh to
        // clear.
        return ClearMesh();
    }
    if (record.m_eKind == eQcQuery && record.m_nSubCode == eQcQuerySectionOfSimplex) {
        if (!m_pMesh) {
            return false;
        }
        // A simplex that is not in this mesh leaves the question open, so the base gets to look
        // further.
        if (FindSectionOfSimplex(record)) {
            return true;
        }
    }
    return Section::Execute(record);
}

bool MeshSectBase::ClearMesh()
{
    if (!m_pMesh) {
        return false;
    }
    m_pMesh->RemoveAll(kDeleteCreated, kClearPositions);
    return true;
}

// The caller must have checked m_pMesh, and m_pObject must really be a Simplex, as the cast does
// not test it. The result is stored as a Section pointer, the type a reader of m_pResult has to
// cast back to.
bool MeshSectBase::FindSectionOfSimplex(QC& record)
{
    if (!m_pMesh->Find(static_cast<const Simplex*>(record.m_pObject))) {
        return false;
    }
    record.m_pResult = static_cast<Section*>(this);
    return true;
}

void MeshSectBase::GetContext(ObjectContext& context)
{
    switch (context.m_eParam) {
    case ObjectContext::eParamSampler:
        if (m_pMesh) {
            context.m_dResult = m_pMesh->CalcSampler(/*bStatistic=*/false, /*bSegmentsOnly=*/false);
            context.m_bAnswered = true;
            return;
        }
        // Without a mesh the question goes on to the base.
        break;
    case ObjectContext::eParamIsLine:
        context.m_nResult2 = ObjectContext::eGeomKindSurface;
        context.m_bAnswered = true;
        return;
    case ObjectContext::eParamCollectVertices:
        // With m_bFlag set a hidden section leaves out its own vertices, yet the recursion below
        // still runs.
        if (IsVisible() || !context.m_bFlag) {
            if (!m_pMesh) {
                return;
            }
            CollectVertices(context);
        }
        if (context.m_bRecurse) {
            Section::GetContext(context);
        }
        return;
    default:
        break;
    }
    Section::GetContext(context);
}

void MeshSectBase::CollectVertices(ObjectContext& context)
{
    // For this request m_nResult2 carries the address of the caller's list instead of a number.
    auto* list = reinterpret_cast<CPtrList*>(context.m_nResult2);
    if (!list) {
        return;
    }
    // The old tail marks where the new records start. If the list has three records and the mesh
    // adds two, conversion begins at the fourth; with an empty list it begins at the head.
    const POSITION tail = list->GetTailPosition();
    m_pMesh->GetContext(context);
    const POSITION first = tail ? tail->pNext : list->GetHeadPosition();
    RecordsToGlobal(list, first);
}

void MeshSectBase::RecordsToGlobal(CPtrList* list, POSITION first)
{
    // A null position means the mesh added nothing.
    if (!first) {
        return;
    }
    QC record(&DMID_GEOM);
    record.m_eKind = eQcModuleOperation;
    record.m_nSubCode = eQcOpContextToGlobal;
    record.m_eObjectType = QC::eQcObjContextRequest;
    record.m_pObject = list;
    record.m_pArg[0] = first;
    // The record goes straight to Section, past this class's own Execute.
    Section::Execute(record);
}

HRESULT MeshSectBase::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // This id is settled before the base is asked, and the mesh is passed on even when it is null.
    if (iid == kIidGeomExMesh) {
        return AskGeomEx(iid, m_pMesh, out);
    }
    if (Section::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    // Here the base comes first, and the module is asked just when it declines.
    if (iid == kIidGeomExSection) {
        return AskGeomEx(iid, nullptr, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT MeshSectBase::AskGeomEx(REFIID iid, Mesh* mesh, void** out)
{
    QC record(&DMID_GEOMEX, &iid);
    record.m_pObject = static_cast<Section*>(this);
    record.m_pArg[0] = mesh;
    return dynaModuleGeom.HandOutInterface(record, out);
}

} // namespace svgeom
