// The context queries that a surface of revolution answers itself, and its local box.

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

namespace svgeom {

// Cases that return have settled the query here. Those that break, such as a search that the type
// test did not settle, go on to the strip.
void CSectSOR::GetContext(ObjectContext& context)
{
    switch (context.m_eParam) {
    case ObjectContext::eParamCountSimplexes:
        CountSimplexes(context);
        return;
    case ObjectContext::eParamFindObject:
        if (context.SettlesFindByType(kObjectType, this)) {
            return;
        }
        break;
    case ObjectContext::eParamIsSwept:
        context.m_nResult2 = 1;
        context.m_bAnswered = true;
        return;
    case ObjectContext::eParamIsLine:
        // A revolution gives no geometric kind of its own.
        context.m_nResult2 = ObjectContext::eGeomKindUnknown;
        context.m_bAnswered = true;
        return;
    default:
        break;
    }
    AnswerFromStrip(context);
}

// Without the flag the base class counts. With it the number comes from the strip, plus one
// simplex per slice for a covered end: 24 slices and two covers add 48. A closed profile has no
// edges and adds nothing.
void CSectSOR::CountSimplexes(ObjectContext& context)
{
    if (!context.m_bFlag) {
        Section2D::GetContext(context);
        return;
    }
    m_strip.GetContext(context);
    for (int end = 0; end < GetEdgeCount() && end < kCapCount; ++end) {
        if (m_bCoverEdge[end]) {
            context.m_nResult += m_strip.GetSliceCount();
        }
    }
}

void CSectSOR::AnswerFromStrip(ObjectContext& context)
{
    const bool collect = context.m_eParam == ObjectContext::eParamCollectVertices;
    // Collecting vertices skips the base class; for other queries the strip is asked only if the
    // base gave no answer.
    if (!collect) {
        Section2D::GetContext(context);
        if (context.m_bAnswered) {
            return;
        }
    }
    if (collect && context.m_bFlag && !IsVisible()) {
        return;
    }
    // For this query the result field carries the address of the caller's list.
    auto* list = collect ? reinterpret_cast<CPtrList*>(context.m_nResult2) : nullptr;
    // The tail is noted before the strip appends its records, so that only the new ones are turned
    // and moved to global coordinates. With five records already in the list, work starts at the
    // sixth; with an empty list, at the head.
    const POSITION tail = list ? list->GetTailPosition() : nullptr;
    m_strip.GetContext(context);
    if (list) {
        const POSITION first = tail ? tail->pNext : list->GetHeadPosition();
        if (FindInwardParts().normals) {
            TurnCollectedNormals(*list, first);
        }
        RecordsToGlobal(list, first);
    }
}

bool CSectSOR::GetLocDims(Box& box)
{
    // The stored box serves only while nothing has changed and both initialisations have run.
    if (!IsModifiedPersist() && m_bInitDone && m_bInitExDone && m_boxStored.IsValid(false)) {
        GetStoredDims(box);
        return true;
    }
    double zMin = 0.0;
    double zMax = 0.0;
    double rMin = 0.0;
    double rMax = 0.0;
    if (GetMLineStrip().GetDimensions(zMin, zMax, rMin, rMax)) {
        // The whole circle, whatever the angular range.
        box = Box(SMat(-rMax, -rMax, zMin), SMat(rMax, rMax, zMax));
    } else {
        box = Box();
    }
    return GetLocDimsEnd(box);
}

} // namespace svgeom
