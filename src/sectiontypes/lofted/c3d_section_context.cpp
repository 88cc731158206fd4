// The context queries that a lofted section answers itself: triangle counts with the caps, meshed
// cells, the section as found object, its kind, textured strips and its vertex records.

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell_free.h"

namespace svgeom {

// Picks who answers by the query's kind: the section itself, its cells and caps, or AnswerRest for
// whatever is left. A recursing query that skips this object goes straight to the base class.
void C3DSection::GetContext(ObjectContext& context)
{
    if (context.m_bRecurse && context.m_bSkipSelf) {
        Section2D::GetContext(context);
        return;
    }
    switch (context.m_eParam) {
    case ObjectContext::eParamCountSimplexes:
        CountSimplexes(context);
        return;
    case ObjectContext::eParamAnyMeshedCell:
        m_cells.GetContext(context);
        // The first nonzero result settles the question, so the caps are asked only while nothing
        // has been found.
        for (int end = kStartEnd; end <= kEndEnd && context.m_nResult == 0; ++end) {
            if (IsCovered(end)) {
                m_pFreeCell[end]->GetContext(context);
            }
        }
        return;
    case ObjectContext::eParamFindObject:
        if (context.m_nResult == ObjectContext::eFindByObjectType) {
            if (context.m_nParam == eObjType3DSection) {
                context.m_nResult2 = reinterpret_cast<LONG_PTR>(this);
                context.m_bAnswered = true;
                return;
            }
            // Without recursion, a search for another object type ends here unanswered; with it,
            // the search goes on through AnswerRest.
            if (!context.m_bRecurse) {
                return;
            }
        }
        break;
    case ObjectContext::eParamIsSwept:
        context.m_nResult2 = 1;
        context.m_bAnswered = true;
        return;
    case ObjectContext::eParamIsLine:
        if (m_bIsLine) {
            context.m_nResult2 = ObjectContext::eGeomKindLine;
            context.m_bAnswered = true;
            return;
        }
        break;
    default:
        break;
    }
    AnswerRest(context);
}

void C3DSection::CountSimplexes(ObjectContext& context)
{
    // The flag selects the full count, in which the covered caps add to what the cells report;
    // otherwise the base class counts.
    if (!context.m_bFlag) {
        Section2D::GetContext(context);
        return;
    }
    m_cells.GetContext(context);
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        if (IsCovered(end)) {
            m_pFreeCell[end]->GetContext(context);
        }
    }
}

void C3DSection::AnswerRest(ObjectContext& context)
{
    // Vertex collection bypasses the base class and goes directly to the cells and caps; other
    // queries reach them only if the base class leaves them unanswered.
    const bool collect = context.m_eParam == ObjectContext::eParamCollectVertices;
    if (!collect) {
        Section2D::GetContext(context);
        if (context.m_bAnswered) {
            return;
        }
    }
    if (collect && context.m_bFlag && !IsVisible()) {
        return;
    }
    auto* list = collect ? reinterpret_cast<CPtrList*>(context.m_nResult2) : nullptr;
    // The old tail marks where this section's own records will begin. If 5 records are already in
    // the list and 3 are appended, only those 3 are converted below, so records of other sections
    // are not transformed again. A null tail means that the list was empty and conversion starts
    // at its head.
    const POSITION tail = list ? list->GetTailPosition() : nullptr;
    m_cells.GetContext(context);
    if (context.m_bAnswered || context.m_eParam == ObjectContext::eParamCountStrips ||
        context.m_eParam == ObjectContext::eParamCountPatches) {
        return;
    }
    if (context.m_eParam == ObjectContext::eParamAnyTexturedStrip) {
        if (MaterialBase* material = GetMaterial(); material && material->GetTexture(false)) {
            context.m_nResult = 1;
        }
        return;
    }
    AnswerFromCaps(context);
    if (list) {
        RecordsToGlobal(list, tail ? tail->pNext : list->GetHeadPosition());
    }
}

void C3DSection::AnswerFromCaps(ObjectContext& context)
{
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        if (IsCovered(end)) {
            m_pFreeCell[end]->GetContext(context);
        }
    }
}

} // namespace svgeom
