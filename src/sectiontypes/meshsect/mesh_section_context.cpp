/*
 * Sorts context requests by kind: some are answered from the mesh, some by the base with an
 * adjustment, and the rest by the base alone. The context object is both question and answer, so
 * counts are added to what it already holds, and a flag changed for the base call is put back
 * afterwards.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

namespace svgeom {

// The context answers of a mesh section, which come from its mesh.

void MeshSection::GetContext(ObjectContext& context)
{
    switch (context.m_eParam) {
    case ObjectContext::eParamCountSimplexes:
        ContextCountSimplexes(context);
        return;
    case ObjectContext::eParamCountStrips:
        MeshSectBase::GetContext(context);
        if (!IsEmpty()) {
            // The whole mesh counts as one strip: a total of 2 after the base call becomes 3, and
            // an empty mesh adds nothing.
            context.m_nResult += 1;
        }
        return;
    case ObjectContext::eParamIsNotMesh:
        context.m_nResult = 0;
        return;
    case ObjectContext::eParamAnyNonMesh: {
        const bool skipSelf = context.m_bSkipSelf;
        // The section is itself a mesh, so it is left out of the search for other kinds; the
        // caller's flag is restored afterwards.
        context.m_bSkipSelf = true;
        MeshSectBase::GetContext(context);
        context.m_bSkipSelf = skipSelf;
        return;
    }
    case ObjectContext::eParamFindVertex:
        if (m_pMesh) {
            m_pMesh->GetContext(context);
            // Any hit is replaced by this section's pointer, so the caller learns which section
            // has the vertex. Zero still means not found.
            if (context.m_nResult2 != 0) {
                context.m_nResult2 = reinterpret_cast<LONG_PTR>(static_cast<Section*>(this));
            }
        }
        return;
    case ObjectContext::eParamMeshClosed:
        if (m_pMesh) {
            m_pMesh->GetContext(context);
        }
        return;
    case ObjectContext::eParamFindObject:
        ContextFindObject(context);
        return;
    case ObjectContext::eParamIsFaceted:
        ContextFaceted(context);
        return;
    default:
        MeshSectBase::GetContext(context);
        return;
    }
}

void MeshSection::ContextCountSimplexes(ObjectContext& context)
{
    // With the flag set the mesh's own count is added and the base is not asked.
    if (!context.m_bFlag) {
        MeshSectBase::GetContext(context);
        return;
    }
    if (m_pMesh) {
        context.m_nResult += m_pMesh->GetCount();
    }
}

void MeshSection::ContextFindObject(ObjectContext& context)
{
    if (context.SettlesFindByType(eObjTypeMeshSection, static_cast<Section*>(this))) {
        return;
    }
    MeshSectBase::GetContext(context);
}

void MeshSection::ContextFaceted(ObjectContext& context)
{
    if (m_pMesh) {
        m_pMesh->GetContext(context);
        // A nonzero answer from the mesh settles the question, as does a request without
        // recursion. Otherwise m_nParam grows by one before the base continues, also when there is
        // no mesh.
        if (context.m_nResult2 != 0 || !context.m_bRecurse) {
            return;
        }
    }
    context.m_nParam += 1;
    MeshSectBase::GetContext(context);
}

} // namespace svgeom
