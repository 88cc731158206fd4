// The section's blocks in the staged body of a model archive: each stage writes and reads the
// blocks of the whole subtree before the section's own, and sections created late in a load are
// put back at their places among their siblings.

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/items/constraint.h"
#include "svgeom/sections/section.h"

#include "section_archive_holder.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace svgeom {

namespace {

/// The file versions from which each block is read.
constexpr UINT kVersionChildBlocks = 3;
constexpr UINT kVersionConstraint = 6;
constexpr UINT kVersionLateSections = 12;
constexpr UINT kVersionArchivedItems = 14;
constexpr UINT kVersionAllItems = 16;

/// A late child's position and its record take at least these bytes.
constexpr std::uint64_t kMinLateChildSize = sizeof(std::uint16_t) + kMinReferenceSize;
/// A section of this creation stage does not hand the early blocks on to its children.
constexpr ESchema2 kOwnEarlyBlocksStage = static_cast<ESchema2>(24);
/// The ancestors that `IsSerializableBranch` visits at most.
constexpr int kMaxBranchWalk = 1001;
/// The stages whose blocks a late section carries in stage 21, in order.
constexpr ESchema2 kEarlyStages[] = {eSchema2ClipPlanes, eSchema2Material, eSchema2Textures, eSchema2Visibility,
                                     eSchema2Shininess};

} // namespace

void Section::Serialize(PC& pc, CArchive& ar)
{
    SerializeBase(pc, ar);
}

void Section::SerializeBase(PC& pc, CArchive& ar)
{
    const ESchema2 stage = pc.GetStage();
    const bool storing = ar.IsStoring();
    if (stage == eSchema2LateSections) {
        SerializeChildren(pc, ar);
        return;
    }
    if (storing || uGeomCurSchema2 >= kVersionChildBlocks) {
        ForEachChild([&](Section* child) { child->Serialize(pc, ar); });
    }
    if (stage <= eSchema2ClipPlanes) {
        // A plane that shares a global one takes its own reference and lists the shared plane in
        // the load context as it reads itself.
        for (int i = 0; i < kClipPlaneCount; ++i) {
            m_clipPlanes[i].Serialize(pc, ar);
            m_clipPlanes[i].SetID(static_cast<UINT>(i));
        }
        m_symmetries.Serialize(pc, ar);
    } else if (stage == eSchema2Material) {
        MaterialBase& material = EnsureMaterial();
        if (!material.GetViewAdaptor() && pc.m_pViewAdaptor) {
            material.AttachView(pc.m_pViewAdaptor);
        }
        MaterialBase::SerializeExtensionBlock(&material, ar, uGeomCurSchema2);
        if (storing) {
            ar << static_cast<const CObject*>(m_pConstraint);
        } else if (uGeomCurSchema2 >= kVersionConstraint) {
            // The constraint is the section's own: a reference to one read before is refused.
            Constraint* constraint = ar.ReadOwnedObjectOf<Constraint>();
            if (Constraint* previous = std::exchange(m_pConstraint, constraint)) {
                previous->Release();
            }
        }
    } else if (stage == eSchema2Visibility) {
        SerializeHiddenWord(ar);
    } else if (stage == eSchema2Shininess) {
        EnsureMaterial().Serialize(pc, ar);
    } else if (stage == eSchema2UserData) {
        SerializeUserDataBlock(ar);
    } else if (stage == eSchema2ArchivedItems) {
        if (storing || uGeomCurSchema2 >= kVersionArchivedItems) {
            SerializeArchivedItems(pc, ar);
        }
    } else if (stage == eSchema2AllItems) {
        if (storing) {
            // The same items as in stage 14, so that reading finds a block for each item it has.
            CObArray items;
            CollectArchivedItems(items);
            for (int i = 0; i < items.GetSize(); ++i) {
                static_cast<SceneItem*>(items.GetAt(i))->Serialize(pc, ar);
            }
        } else if (uGeomCurSchema2 >= kVersionAllItems) {
            for (int i = 0; i < m_arrItems.GetSize(); ++i) {
                m_arrItems.GetAt(i)->Serialize(pc, ar);
            }
        }
    } else if (stage == eSchema2ClipPlanesAgain) {
        for (ClipPlane& plane : m_clipPlanes) {
            plane.Serialize(pc, ar);
        }
    }
}

void Section::CollectArchivedItems(CObArray& items)
{
    QC request(&DMID_GEOM);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpArchiveItems;
    request.m_eObjectType = QC::eQcObjSectionRequest;
    request.m_nArg[0] = 1;
    request.m_nArg[2] = static_cast<std::int32_t>(qc_guard::kArchiveItems);
    request.m_pObject = &items;
    Execute(request);
}

void Section::SerializeArchivedItems(PC& pc, CArchive& ar)
{
    if (ar.IsStoring()) {
        CObArray items;
        CollectArchivedItems(items);
        ar.WriteCount(static_cast<std::size_t>(items.GetSize()));
        for (int i = 0; i < items.GetSize(); ++i) {
            ar.WriteObject(static_cast<const CObject*>(items.GetAt(i)));
        }
        for (int i = 0; i < items.GetSize(); ++i) {
            static_cast<SceneItem*>(items.GetAt(i))->Serialize(pc, ar);
        }
        return;
    }
    for (int i = m_arrItems.GetSize() - 1; i >= 0; --i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            ReleaseItem(item);
        }
    }
    m_arrItems.RemoveAll();
    const std::size_t count = ar.ReadCountBounded(kMinReferenceSize);
    for (std::size_t i = 0; i < count; ++i) {
        // Each item is a new record of its own; a section is never an item.
        SceneItem* item = ar.ReadOwnedObjectOf<SceneItem>();
        if (!item) {
            continue;
        }
        m_arrItems.Add(item);
        if (item->IsKindOf(Section::GetThisClass())) {
            throw CArchiveException(CArchiveException::badClass, "a section among a section's items");
        }
        item->SetParent(this);
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        m_arrItems.GetAt(i)->Serialize(pc, ar);
    }
}

void Section::SerializeChildren(PC& pc, CArchive& ar)
{
    if (pc.GetStage() == eSchema2ObjectRecord) {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<std::size_t>(GetSerializableChildCount(eSchema2ObjectRecord)));
            ForEachChild([&ar](Section* child) {
                if (child->GetPersistRound() == eSchema2ObjectRecord) {
                    ar.WriteObject(child);
                }
            });
        } else {
            ReadChildRecords(ar);
        }
        return;
    }
    if (pc.GetStage() != eSchema2LateSections) {
        return;
    }
    if (GetPersistRound() == eSchema2LateSections) {
        SerializeRepeatedChildren(pc, ar);
    }
    if (ar.IsStoring()) {
        WriteLateChildren(ar);
    } else if (uGeomCurSchema2 >= kVersionLateSections) {
        ReadLateChildren(ar);
    } else {
        return;
    }
    ForEachChild([&](Section* child) { child->Serialize(pc, ar); });
}

void Section::SerializeRepeatedChildren(PC& pc, CArchive& ar)
{
    if (ar.IsStoring()) {
        PC records(pc.GetFileVersion(), eSchema2ObjectRecord);
        SerializeChildren(records, ar);
        return;
    }
    // The children of the object record once more, as references to the same sections in the
    // same order; anything else would hand a section a second holder.
    std::vector<Section*> present;
    ForEachChild([&present](Section* child) {
        if (child->GetPersistRound() == eSchema2ObjectRecord) {
            present.push_back(child);
        }
    });
    if (ar.ReadCountBounded(kMinReferenceSize) != present.size()) {
        throw CArchiveException(CArchiveException::badCount, "repeated children differ from the section's own");
    }
    for (Section* expected : present) {
        bool isNew = false;
        Section* child = ar.ReadObjectOf<Section>(isNew);
        if (child != expected) {
            if (isNew) {
                ar.DestroyObject(child);
            }
            throw CArchiveException(CArchiveException::badIndex, "repeated child is not the section's own");
        }
        if (m_pModel) {
            expected->AttachModel(m_pModel);
        }
    }
}

void Section::WriteLateChildren(CArchive& ar)
{
    std::vector<std::uint16_t> positions;
    std::vector<Section*> late;
    for (int i = 0; i < m_arrChildren.GetSize(); ++i) {
        Section* child = m_arrChildren.GetAt(i);
        if (!child || child->GetPersistRound() != eSchema2LateSections) {
            continue;
        }
        if (i > std::numeric_limits<std::uint16_t>::max()) {
            throw CArchiveException(CArchiveException::badIndex, "a late child's position does not fit the archive");
        }
        positions.push_back(static_cast<std::uint16_t>(i));
        late.push_back(child);
    }
    ar << static_cast<std::int32_t>(late.size());
    if (late.empty()) {
        return;
    }
    ar.Write(positions.data(), positions.size() * sizeof(std::uint16_t));
    for (Section* child : late) {
        ar.WriteObject(child);
    }
}

void Section::ReadLateChildren(CArchive& ar)
{
    std::int32_t count = 0;
    ar >> count;
    if (count < 0 || !ar.HasBytesLeft(static_cast<std::uint64_t>(count) * kMinLateChildSize)) {
        throw CArchiveException(CArchiveException::badCount, "impossible number of late children");
    }
    if (count == 0) {
        return;
    }
    std::vector<std::uint16_t> positions(static_cast<std::size_t>(count));
    ar.ReadExact(positions.data(), positions.size() * sizeof(std::uint16_t));
    for (const std::uint16_t position : positions) {
        // Each late child is a new record of its own, held by this section alone.
        Section* child = nullptr;
        {
            ArchiveHolderScope scope(this);
            child = ar.ReadOwnedObjectOf<Section>();
        }
        if (!child) {
            continue;
        }
        InsertChildLoading(child, position);
        child->SceneItem::SetParent(this);
        if (m_pModel) {
            child->AttachModel(m_pModel);
        }
    }
}

void Section::SerializeSchema2_30_05_2005(CArchive& ar, PC* outer)
{
    if (GetPersistRound() == eSchema2LateSections) {
        PC early(uGeomCurSchema2, eSchema2ClipPlanes);
        if (outer) {
            early.m_pViewAdaptor = outer->m_pViewAdaptor;
            early.m_pSharedClipPlanes = outer->m_pSharedClipPlanes;
        }
        for (const ESchema2 stage : kEarlyStages) {
            early.SetStage(stage);
            SerializeBase(early, ar);
        }
    }
    if (GetPersistRound() == kOwnEarlyBlocksStage) {
        return;
    }
    ForEachChild([&](Section* child) { child->SerializeSchema2_30_05_2005(ar, outer); });
}

int Section::GetSerializableChildCount(ESchema2 stage) const
{
    int count = 0;
    ForEachChild([&count, stage](Section* child) { count += child->GetPersistRound() == stage ? 1 : 0; });
    return count;
}

bool Section::IsSerializableBranch(ESchema2 stage)
{
    if (GetPersistRound() > stage) {
        return false;
    }
    Section* ancestor = m_pParent;
    for (int walked = 0; ancestor && walked < kMaxBranchWalk; ++walked) {
        if (ancestor->GetPersistRound() > stage) {
            return false;
        }
        ancestor = ancestor->GetParent();
    }
    return true;
}

void Section::UpdatePostLoad()
{
    if (uGeomCurSchema2 == 0) {
        GLColor color;
        m_colors.GetColor(color, GLColorSet::eColorMaterial);
        const float rgba[4] = {color.R(), color.G(), color.B(), color.A()};
        EnsureMaterial().SetColor(MaterialBase::kAmbientAndDiffuse, rgba);
    }
    ForEachChild([](Section* child) { child->UpdatePostLoad(); });
}

} // namespace svgeom
