/*
 * Answers and applies context queries over a tree of sections. GetContext asks the base class
 * first, then the section itself through AnswerContext, then the children and last the items,
 * passing along one context object that gathers the result. Set walks the same tree to change
 * sections. What the number fields of the context mean depends on the code: they carry counts,
 * bounds, flags or addresses of objects to fill.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// Codes after which the walk over the children ends once a child has put a result.
bool EndsChildWalk(ObjectContext::EParam code)
{
    return code == ObjectContext::eParamAnyNonMesh || code == ObjectContext::eParamFindSectionById ||
           code == ObjectContext::eParamIsInFamily;
}

} // namespace

void Section::GetContext(ObjectContext& context)
{
    SceneItem::GetContext(context);
    if (context.m_bAnswered) {
        return;
    }
    // Stop ends the walk below this section only. The parent still calls the remaining siblings
    // unless EndsChildWalk lists the code; once m_bAnswered is set, the test after the base call
    // lets this method return early in them.
    if (!context.m_bSkipSelf && AnswerContext(context) == ContextWalk::Stop) {
        return;
    }
    if (!context.m_bRecurse) {
        return;
    }
    for (int i = 0; i < m_arrChildren.GetSize(); ++i) {
        if (Section* child = m_arrChildren.GetAt(i)) {
            child->GetContext(context);
            if (EndsChildWalk(context.m_eParam) && context.m_nResult != 0) {
                break;
            }
        }
    }
    if (context.m_bAnswered || context.m_eParam == ObjectContext::eParamCollectVertices) {
        return;
    }
    for (int i = 0; i < m_arrItems.GetSize() && !context.m_bAnswered; ++i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            item->GetContext(context);
        }
    }
}

Section::ContextWalk Section::AnswerContext(ObjectContext& context)
{
    constexpr ContextWalk kGoOn = ContextWalk::GoOn;
    constexpr ContextWalk kStop = ContextWalk::Stop;
    switch (context.m_eParam) {
    case ObjectContext::eParamCountSimplexes:
        // The flag marks the inner pass that CountSimplexes starts on this same section; without
        // the test, that pass would start another one without end.
        if (!context.m_bFlag) {
            CountSimplexes(context);
        }
        return kStop;
    case ObjectContext::eParamAnyClipPlane:
        if (GetEnabledClipPlaneCount() > 0) {
            context.m_nResult = 1;
            return kStop;
        }
        return kGoOn;
    case ObjectContext::eParamIsNotMesh:
        context.m_nResult = 1;
        return kGoOn;
    case ObjectContext::eParamAnyNonMesh:
        context.m_nResult = 1;
        return kStop;
    case ObjectContext::eParamResolutionRange:
        AnswerResolutionRange(context);
        return kGoOn;
    case ObjectContext::eParamFindSectionById:
        if (static_cast<DWORD>(context.m_nParam) == m_dwHash) {
            context.m_nResult = reinterpret_cast<LONG_PTR>(this);
            return kStop;
        }
        return kGoOn;
    case ObjectContext::eParamFindSectionByName: {
        const char* text = reinterpret_cast<const char*>(context.m_nParam);
        if (text && m_strName.find(text) != CString::npos) {
            context.m_nResult = reinterpret_cast<LONG_PTR>(this);
            return kStop;
        }
        return kGoOn;
    }
    case ObjectContext::eParamIsInFamily:
        if (context.m_nParam == reinterpret_cast<LONG_PTR>(this)) {
            context.m_nResult = 1;
            return kStop;
        }
        return context.m_nResult ? kStop : kGoOn;
    case ObjectContext::eParamCollectSharedClipPlanes:
        CollectClipPlanes(context);
        return kGoOn;
    case ObjectContext::eParamSampler:
        // GetSize goes through GetBoundingBox and can therefore trigger a geometry update. A size
        // of 10 at resolution 50 gives 0.2; a negative size leaves the question unanswered.
        context.m_dResult = GetSize();
        if (context.m_dResult >= 0.0) {
            context.m_dResult /= m_nResolution;
            context.m_bAnswered = true;
        }
        return kStop;
    case ObjectContext::eParamIncludeDims:
        if (auto* box = reinterpret_cast<Box*>(context.m_nResult)) {
            Box dims;
            GetDims(dims);
            if (dims.IsValid(false)) {
                box->Include(dims);
            }
        }
        return kGoOn;
    case ObjectContext::eParamOrientedBox:
        AnswerOrientedBox(context);
        return kStop;
    case ObjectContext::eParamFirstNonEmpty:
        if (!IsEmpty()) {
            // With m_nParam at 0 the first non-empty section answers. Otherwise the walk goes on
            // to a second one, which sets m_bAnswered but leaves the first in m_nResult, so the
            // caller can tell one non-empty section from several.
            if (context.m_nResult) {
                context.m_bAnswered = true;
                return kStop;
            }
            context.m_nResult = reinterpret_cast<LONG_PTR>(this);
            if (context.m_nParam == 0) {
                context.m_bAnswered = true;
                return kStop;
            }
        }
        return kGoOn;
    case ObjectContext::eParamCountSections:
        context.m_nResult += 1;
        return kGoOn;
    case ObjectContext::eParamCountClipPlanes:
        CountClipPlanes(context);
        return kGoOn;
    case ObjectContext::eParamSymmetryCount:
        context.m_nResult = m_symmetries.GetCount(eTriTrue, eTriTrue);
        context.m_bAnswered = true;
        return kStop;
    case ObjectContext::eParamValidWithoutDims:
        context.m_nResult2 = 0;
        context.m_bAnswered = true;
        return kStop;
    default:
        return kGoOn;
    }
}

void Section::CountSimplexes(ObjectContext& context)
{
    // The family is counted on a copy, so that earlier shares of the running count are not
    // multiplied again.
    ObjectContext family(context);
    family.m_nResult = 0;
    if (family.m_bRecurse) {
        ForEachChild([&family](Section* child) { child->GetContext(family); });
    }
    // Set only after the children were counted, since they need the flag clear to count
    // themselves. It also makes AnswerContext stop the walk, so the children are not added twice.
    family.m_bFlag = true;
    GetContext(family);
    // A family count of 100 with 3 total copies gives 300; an enabled clip plane doubles that to
    // 600, which is added to the running count.
    LONG_PTR count = family.m_nResult * static_cast<LONG_PTR>(m_symmetries.GetTotalCopies());
    if (GetEnabledClipPlaneCount() > 0) {
        count *= 2;
    }
    context.m_nResult += count;
}

void Section::AnswerResolutionRange(ObjectContext& context)
{
    ObjectContext nonMesh(ObjectContext::eParamAnyNonMesh, /*recurse=*/true);
    GetContext(nonMesh);
    if (nonMesh.m_nResult != 1) {
        return;
    }
    const auto n = static_cast<std::uint32_t>(GetSimplPDim());
    // m_nResult is the running minimum and m_nParam the running maximum. Compared as unsigned, a
    // minimum started at -1 is the largest value: from -1 and 0, sections with 20 and 50 lead to
    // the range 20 to 50.
    if (n < static_cast<std::uint32_t>(context.m_nResult)) {
        context.m_nResult = n;
    }
    if (n > static_cast<std::uint32_t>(context.m_nParam)) {
        context.m_nParam = n;
    }
}

void Section::CollectClipPlanes(ObjectContext& context)
{
    auto* list = reinterpret_cast<CPtrList*>(context.m_nResult);
    if (!list) {
        return;
    }
    for (ClipPlane& plane : m_clipPlanes) {
        if (context.m_nParam != 0 && !plane.IsShared()) {
            continue;
        }
        ClipPlane* effective = &plane.Val();
        // Several sections can yield the same plane, which is listed once. The list holds
        // addresses, so its entries last only as long as the planes do.
        if (!list->Find(effective)) {
            list->AddTail(effective);
        }
    }
}

// Adds three separate counts. One plane enabled and shown, one only enabled and one only shown add
// 2 to m_nResult2 (enabled), 1 to m_nParam (both) and 2 to m_nResult (shown).
void Section::CountClipPlanes(ObjectContext& context)
{
    for (const ClipPlane& plane : m_clipPlanes) {
        const ClipPlane& effective = plane.Val();
        const bool enabled = effective.IsEnabled();
        const bool shown = effective.IsShown();
        context.m_nResult2 += enabled ? 1 : 0;
        context.m_nParam += enabled && shown ? 1 : 0;
        context.m_nResult += shown ? 1 : 0;
    }
}

void Section::AnswerOrientedBox(ObjectContext& context)
{
    auto* box = reinterpret_cast<BoxEx*>(context.m_nResult);
    if (!box) {
        return;
    }
    box->GetFrame().Copy(m_frame);
    ObjectContext dims(ObjectContext::eParamIncludeDims, /*recurse=*/!m_bInitDone);
    // eParamIncludeDims reads this number back as a Box pointer, so the conversion to the base
    // class has to come before the cast to a number.
    dims.m_nResult = reinterpret_cast<LONG_PTR>(static_cast<Box*>(box));
    GetContext(dims);
}

void Section::Set(ObjectContext& context)
{
    if (!context.m_bSkipSelf) {
        SetByContext(context);
    }
    if (!context.m_bRecurse) {
        return;
    }
    ForEachChild([&context](Section* child) { child->Set(context); });
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            // The qualified call bypasses overrides, so an item reacts only with what SceneItem
            // itself does.
            item->SceneItem::Set(context);
        }
    }
}

void Section::SetByContext(ObjectContext& context)
{
    switch (context.m_eParam) {
    case ObjectContext::eParamResolutionRange: {
        const auto n = static_cast<std::uint32_t>(GetSimplPDim());
        // Here the two fields are bounds: with 20 and 50, a section at 10 goes to 20, one at 80
        // goes to 50 and one at 30 stays.
        if (n < static_cast<std::uint32_t>(context.m_nResult)) {
            SetResolution(static_cast<int>(context.m_nResult));
        } else if (n > static_cast<std::uint32_t>(context.m_nParam)) {
            SetResolution(static_cast<int>(context.m_nParam));
        }
        return;
    }
    case ObjectContext::eParamLayer:
        if (m_strLayer == context.m_strText) {
            SetVisible(context.m_bFlag, false);
            if (!context.m_bFlag) {
                // Only this section's own flag is switched, since a recursing Set visits the
                // children and compares the layer of each.
                SetFrameFlag(false, /*self=*/true, /*children=*/false);
            }
        }
        return;
    case ObjectContext::eParamUserData:
        if (m_nUserData == context.m_nParam) {
            SetVisible(context.m_bFlag, false);
        }
        return;
    case ObjectContext::eParamSelect:
        SetSelected(context.m_nResult != 0);
        return;
    default:
        return;
    }
}

} // namespace svgeom
