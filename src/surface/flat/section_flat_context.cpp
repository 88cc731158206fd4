/*
 * Answers queries put to a flat section through a context: the parameter picks the case, and the
 * answer goes into the context's result fields or into a list that the caller supplies. Other
 * parameters leave the context untouched.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/surface/flat/section_flat.h"

namespace svgeom {

// The questions that a flat section answers.

namespace {

/// A vertex record: position, then normal.
constexpr int kRecordFloats = 6;

} // namespace

void SectionFlat::GetContext(ObjectContext& context)
{
    switch (context.m_eParam) {
    case ObjectContext::eParamCountSimplexes:
        // Added rather than assigned, so the count can accumulate over several objects that share
        // one context.
        context.m_nResult += m_mesh2D.GetCount();
        break;
    case ObjectContext::eParamAnyMeshedCell:
        if (!m_mesh2D.IsEmpty()) {
            context.m_nResult = 1;
        }
        break;
    case ObjectContext::eParamIsLine:
        context.m_nResult2 = ObjectContext::eGeomKindSurface;
        context.m_bAnswered = true;
        break;
    case ObjectContext::eParamCollectVertices:
        CollectVertices(context);
        break;
    default:
        break;
    }
}

void SectionFlat::CollectVertices(ObjectContext& context)
{
    // Here m_nResult2 is an input: it carries the address of the caller's list as an integer.
    auto* list = reinterpret_cast<CPtrList*>(context.m_nResult2);
    if (list == nullptr) {
        return;
    }
    const MFrame& frame = GetFrame();
    SMat normal(0.0, 0.0, 1.0);
    // The section is flat, so one normal, turned once, serves every record.
    frame.ToGlobalVector(normal);
    CTypedPtrList<CObList, C2DPoint*> points;
    m_mesh2D.ListVertices(points, nullptr);
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;) {
        const C2DPoint* point = points.GetNext(pos);
        SMat position(point->X(), point->Y(), 0.0);
        frame.ToGlobal(position);
        // Nothing here frees the records: whoever empties the list must release each with
        // delete[].
        auto* record = new float[kRecordFloats];
        for (int k = 0; k < 3; ++k) {
            record[k] = static_cast<float>(position[k]);
            record[3 + k] = static_cast<float>(normal[k]);
        }
        list->AddTail(record);
    }
}

} // namespace svgeom
