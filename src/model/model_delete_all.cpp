// Bulk deletions: by object type through the whole tree, by run-time class, of derived objects and
// of earlier dumps.

#include "svgeom/model/model.h"

#include "svgeom/core/registry/class_registry_kinds.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

// The integer arguments of the deletion request, as `Section::Execute` reads them.
constexpr int kArgDepth = 0;
// Read together with m_eObjectType: an item request carries the object type here, any other
// request the section type.
constexpr int kArgKind = 1;
constexpr int kArgGuard = 2;
constexpr int kArgCount = 3;
constexpr int kArgMaxDepth = 4;
/// The top-level sections stand at depth 1 of the request.
constexpr std::int32_t kTopDepth = 1;

/// The object type id that an item reports through `ITypeBasic_SV`; 0 when it has none.
int TypeIdOf(SceneItem* item)
{
    int id = 0;
    if (ComPtr<ITypeBasic_SV> type = Query<ITypeBasic_SV>(item)) {
        type->GetTypeID(&id);
    }
    return id;
}

} // namespace

// Deletes by object type and answers how many objects went. `level` limits the depth: below 0
// nothing happens, 0 covers the model's own lists, and higher values also go down into the section
// trees. A type that is neither a section nor an item type answers 0.
int Model::DeleteAll(EObjectType type, int level)
{
    if (level < 0) {
        return 0;
    }
    const ESectType kind = Section::ObjectTypeToSectType(type);
    const bool isItemType = kind == eSectTypeNone && SceneItem::IsItem(type);
    if (kind == eSectTypeNone && !isItemType) {
        return 0;
    }
    QC record(&DMID_GEOM);
    record.m_eKind = eQcModuleOperation;
    record.m_nSubCode = eQcOpDeleteByType;
    record.m_eObjectType = isItemType ? QC::eQcObjItemRequest : QC::eQcObjAny;
    record.m_nArg[kArgDepth] = kTopDepth;
    record.m_nArg[kArgKind] = isItemType ? static_cast<std::int32_t>(type) : static_cast<std::int32_t>(kind);
    record.m_nArg[kArgGuard] = static_cast<std::int32_t>(qc_guard::kDeleteByType);
    record.m_nArg[kArgCount] = 0;
    record.m_nArg[kArgMaxDepth] = level;
    // Runs for item types too, since items also hang below sections. The kind is then
    // eSectTypeNone, so no top-level section matches and each one just passes the request down.
    DeleteAllSections(record, kind, level);
    int count = record.m_nArg[kArgCount];
    if (isItemType) {
        count += DeleteAllItems(type);
    }
    // One notice for the whole deletion, and none when nothing was found.
    if (count >= 1) {
        Notify(eMmcNotifyStructure);
    }
    return count;
}

// Walks from the last slot down, so a deletion does not move the sections still to be visited. The
// running count lives in the record, where the sections add to it as well.
int Model::DeleteAllSections(QC& record, ESectType kind, int level)
{
    for (int i = m_arrSections.GetValidCount() - 1; i >= 0; --i) {
        Section* section = m_arrSections.GetAt(i);
        if (!section) {
            continue;
        }
        // The section is the subject of the request that it executes for its own tree.
        record.m_pObject = section;
        if (kind != eSectTypeNone && section->GetSectType() == kind) {
            // The tree is searched before the section itself goes, so that matches below it are
            // handled by the request first.
            if (level > 0) {
                section->Execute(record);
            }
            // Taken before the deletion, while the children can still be counted. If the request
            // removed and counted 1 of 3 children, 2 remain, and 1 + 2 + 1 gives 4.
            record.m_nArg[kArgCount] += section->GetChildCount(true) + 1;
            DeleteSection(i, false, true, false);
        } else if (level != 0) {
            section->Execute(record);
        }
    }
    // The last subject may have been deleted above, so the record must not keep pointing to it.
    record.m_pObject = this;
    return record.m_nArg[kArgCount];
}

int Model::DeleteAllItems(EObjectType type)
{
    int count = 0;
    for (int i = m_arrItems.GetSize() - 1; i >= 0; --i) {
        SceneItem* item = m_arrItems.GetAt(i);
        if (item && TypeIdOf(item) == type) {
            DeleteItemCore(item, false);
            ++count;
        }
    }
    return count;
}

// Covers the item list and the top level, not the objects below sections. IsKindOf accepts derived
// classes as well.
void Model::DeleteAll(const CRuntimeClass* cls)
{
    if (!cls) {
        return;
    }
    for (int i = m_arrItems.GetSize() - 1; i >= 0; --i) {
        SceneItem* item = m_arrItems.GetAt(i);
        if (item && item->IsKindOf(cls)) {
            DeleteItemCore(item, true);
        }
    }
    // A class above Section, such as a base shared with items, stops here: matching items are
    // gone, but no section is touched.
    if (!cls->IsDerivedFrom(Section::GetThisClass())) {
        return;
    }
    for (int i = m_arrSections.GetValidCount() - 1; i >= 0; --i) {
        Section* section = m_arrSections.GetAt(i);
        if (section && section->IsKindOf(cls)) {
            DeleteSection(i, true, true, false);
        }
    }
}

// A hash other than 0 is what marks an object as derived. Items and top-level sections with hash 0
// stay, along with whatever hangs below those sections.
void Model::DeleteDerivedItems()
{
    for (int i = m_arrItems.GetSize() - 1; i >= 0; --i) {
        SceneItem* item = m_arrItems.GetAt(i);
        if (item && item->GetHash() != 0) {
            DeleteItemCore(item, true);
        }
    }
    for (int i = m_arrSections.GetValidCount() - 1; i >= 0; --i) {
        Section* section = m_arrSections.GetAt(i);
        if (section && section->GetHash() != 0) {
            DeleteSection(i, true, true, false);
        }
    }
}

// Clears the top-level sections flagged as transient, so that those of an earlier dump do not mix
// with the next.
void Model::BeginDump()
{
    for (int i = m_arrSections.GetValidCount() - 1; i >= 0; --i) {
        Section* section = m_arrSections.GetAt(i);
        if (section && section->GetFlag(Section::kFlagDumpTransient)) {
            DeleteSection(i, true, true, false);
        }
    }
}

} // namespace svgeom
