/*
 * Carries out operations that reach a section as records, either named frame operations or
 * numbered module requests. A module request is dispatched on its sub-code to a handler that
 * checks the arguments and writes its results into the same record or into a container that the
 * record points to. Deletion by type also hands the record down to children, changing fields on
 * the way and restoring them afterwards.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/opc_names.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

constexpr const char* kOrientationInterface = "Orientation";
constexpr const char* kBeginFrameModification = "BeginFrameModification";
constexpr const char* kEndFrameModification = "EndFrameModification";
/// The conditions of the texture-reference request.
constexpr std::int32_t kTextureRefsMode = 1;
/// The item kind that the item search of sub-code 15 asks for.
constexpr std::int32_t kFindItemKind = 41;
/// A mark of sub-code 14: collect the marked items (else the unmarked ones).
constexpr std::int32_t kCollectMarked = 1;

/// Six floats of a context record: a position, then a vector.
struct PositionVector
{
    float position[3];
    float vector[3];
};

} // namespace

bool Section::Execute(OpC& operation)
{
    if (operation.m_strInterface == kOrientationInterface && operation.m_pObject &&
        operation.m_strObjectName == opc_name::kFrameObject) {
        if (operation.m_strOperation == kBeginFrameModification) {
            // The end operation passes false and so takes back what this sets; the two operations
            // have to come in pairs.
            MakeFamilyFramesLocal(true);
            return true;
        }
        if (operation.m_strOperation == kEndFrameModification) {
            MakeFamilyFramesLocal(false);
            return true;
        }
    }
    return SceneItemOriented::Execute(operation);
}

bool Section::Execute(QC& record)
{
    if (!record.IsAddressedTo(DMID_GEOM) || record.m_eKind != eQcModuleOperation) {
        return false;
    }
    switch (record.m_nSubCode) {
    case eQcOpTextureRefs:
        return CollectTextureRefs(record);
    case eQcOpSetColor:
        SetColor(GLColor(static_cast<float>(record.m_dValue[0]), static_cast<float>(record.m_dValue[1]),
                         static_cast<float>(record.m_dValue[2])));
        return true;
    case eQcOpArchiveItems:
        return CollectMarkedItems(record);
    case eQcOpNothing:
        return true;
    case eQcOpFindItem:
        return FindHoldingItem(record);
    case eQcOpDeleteByType:
        return DeleteByType(record);
    case eQcOpContextToGlobal:
        ContextToGlobal(record);
        // False is returned even when entries were converted, so the result does not show whether
        // work was done.
        return false;
    default:
        return false;
    }
}

bool Section::CollectTextureRefs(QC& record)
{
    // A record with other conditions counts as handled and stays untouched; false is kept for one
    // that fits but brings no list.
    if (record.m_nArg[0] != kTextureRefsMode || record.m_nArg[1] != kTextureRefsMode ||
        record.m_eObjectType != QC::eQcObjSectionRequest) {
        return true;
    }
    auto* list = static_cast<TWPtrListBase2<TextureBase>*>(record.m_pObject);
    if (!list) {
        return false;
    }
    if (m_pMaterial) {
        m_pMaterial->UpdateRefs(*list);
    }
    return true;
}

bool Section::CollectMarkedItems(QC& record)
{
    if (record.m_eObjectType != QC::eQcObjSectionRequest || record.m_nArg[0] != 1 ||
        static_cast<DWORD>(record.m_nArg[2]) != qc_guard::kArchiveItems) {
        return true;
    }
    auto* array = static_cast<CObArray*>(record.m_pObject);
    if (!array) {
        return false;
    }
    const bool wantMarked = record.m_nArg[1] == kCollectMarked;
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        SceneItem* item = m_arrItems.GetAt(i);
        ObjectContext query(ObjectContext::eParamItemMarked, /*recurse=*/false);
        item->GetContext(query);
        // An item that does not answer counts as unmarked, so it is collected when m_nArg[1] is
        // anything but 1.
        const bool marked = query.m_bAnswered && query.m_nResult != 0;
        if (marked == wantMarked) {
            array->Add(item);
        }
    }
    return true;
}

bool Section::FindHoldingItem(QC& record)
{
    if (record.m_eObjectType != QC::eQcObjItemRequest || record.m_nArg[0] != kFindItemKind ||
        static_cast<DWORD>(record.m_nArg[2]) != qc_guard::kFindItem) {
        return true;
    }
    if (!record.m_pObject) {
        return false;
    }
    // Set before the search, so -1 tells the caller that no item holds the object. Otherwise the
    // slot receives the index of the first item that does.
    record.m_nArg[3] = -1;
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        ObjectContext query(ObjectContext::eParamItemHolds, /*recurse=*/false);
        query.m_nResult2 = reinterpret_cast<LONG_PTR>(record.m_pObject);
        m_arrItems.GetAt(i)->GetContext(query);
        if (query.m_bAnswered && query.m_nResult != 0) {
            record.m_nArg[3] = i;
            break;
        }
    }
    return true;
}

// The record carries the state of the descent: m_nArg[0] is the current depth, starting at 1,
// m_nArg[1] the kind to delete, m_nArg[4] the depth limit. m_nArg[3] is a running count that is
// not reset here, so the caller provides its start value.
bool Section::DeleteByType(QC& record)
{
    if (static_cast<DWORD>(record.m_nArg[2]) != qc_guard::kDeleteByType || record.m_pObject != this) {
        return false;
    }
    const std::int32_t depth = record.m_nArg[0];
    if (depth < 1 || record.m_nArg[4] < 1) {
        return false;
    }
    if (record.m_eObjectType == QC::eQcObjAny) {
        return DeleteSectionsByType(record);
    }
    if (record.m_eObjectType == QC::eQcObjItemRequest) {
        DeleteItemsByType(record);
    }
    return true;
}

bool Section::DeleteSectionsByType(QC& record)
{
    const ESectType kind = IntToSectType(record.m_nArg[1]);
    if (kind == eSectTypeNone) {
        return false;
    }
    const std::int32_t depth = record.m_nArg[0];
    void* const subject = record.m_pObject;
    // Runs backwards, so that removing a child does not shift the indices still to be visited.
    for (int i = m_arrChildren.GetSize() - 1; i >= 0; --i) {
        Section* child = m_arrChildren.GetAt(i);
        if (!child) {
            continue;
        }
        // A child refuses a record whose m_pObject is not itself, so the field is redirected for
        // each child and restored after the loop.
        record.m_pObject = child;
        record.m_nArg[0] = depth + 1;
        if (child->GetSectType() == kind) {
            child->Execute(record);
            // Counted after the child's own pass and before its removal. If that pass deleted 1 of
            // 3 descendants and GetChildCount(true) then gives 2, the total is 1 + 2 + 1 = 4, with
            // nothing counted twice.
            record.m_nArg[3] += child->GetChildCount(true) + 1;
            RemoveChildAt(i);
        } else if (depth < record.m_nArg[4]) {
            // A child of another kind is entered only above the depth limit: with a limit of 1,
            // the direct children are compared but not searched.
            child->Execute(record);
        }
    }
    record.m_nArg[0] = depth;
    record.m_pObject = subject;
    return true;
}

void Section::DeleteItemsByType(QC& record)
{
    for (int i = m_arrItems.GetSize() - 1; i >= 0; --i) {
        SceneItem* item = m_arrItems.GetAt(i);
        int type = eObjTypeNULL;
        if (ComPtr<ITypeBasic_SV> typeInfo = Query<ITypeBasic_SV>(item)) {
            typeInfo->GetTypeID(&type);
        }
        if (type == record.m_nArg[1]) {
            // The slot is removed before ReleaseItem, which may destroy the item.
            m_arrItems.RemoveAt(i);
            ReleaseItem(item);
            record.m_nArg[3] += 1;
        }
    }
}

void Section::ContextToGlobal(QC& record)
{
    if (record.m_eObjectType != QC::eQcObjContextRequest) {
        return;
    }
    auto* list = static_cast<CPtrList*>(record.m_pObject);
    if (!list) {
        return;
    }
    // A start position in m_pArg[0] leaves the entries before it unconverted, so a caller can
    // convert just the tail of a list.
    POSITION pos = record.m_pArg[0] ? static_cast<POSITION>(record.m_pArg[0]) : list->GetHeadPosition();
    while (pos) {
        // The cast is unchecked, so every entry must be laid out as PositionVector. Entries are
        // overwritten in place; converting one twice applies the frame twice.
        auto* entry = static_cast<PositionVector*>(list->GetNext(pos));
        SMat p(entry->position[0], entry->position[1], entry->position[2]);
        SMat v(entry->vector[0], entry->vector[1], entry->vector[2]);
        m_frame.ToGlobal(p);
        m_frame.ToGlobalVector(v);
        for (int k = 0; k < 3; ++k) {
            entry->position[k] = static_cast<float>(p[k]);
            entry->vector[k] = static_cast<float>(v[k]);
        }
    }
}

} // namespace svgeom
