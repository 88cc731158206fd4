// The section's object record: what a section writes when it travels as an object of the archive,
// with the children that are created with it, and the estimate of its size.

#include "svgeom/core/geom_schema.h"
#include "svgeom/core/model_writer.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/geo2d/color/gl_writer.h"
#include "svgeom/foundation/math/mat_writer.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/items/constraint.h"
#include "svgeom/sections/section.h"

#include "archive_bool_word.h"
#include "section_archive_holder.h"

#include <algorithm>

namespace svgeom {

namespace {

/// The finest sampling a stored section is meshed with, in simplexes per dimension. The meshing
/// work grows with its square, so a few bytes of a file could otherwise ask for hours of it; a
/// finer stored value is read as this one.
constexpr std::int32_t kMaxStoredResolution = 100;

/// The stored parent. A parent is the section that holds the child, so any other section fails.
void CheckParentReference(CArchive& ar, const Section* holder)
{
    Section* stored = nullptr;
    ar >> stored;
    if (stored != holder) {
        throw CArchiveException(CArchiveException::badClass, "a section's parent is not the section that holds it");
    }
}

// The sizes of the estimate's fixed parts.
constexpr std::size_t kCountSize = 4;
constexpr std::size_t kLatePositionSize = 2;
constexpr std::size_t kFrameFlagSize = 2;
constexpr std::size_t kColorSetSize = 36;
constexpr std::size_t kNameCharSize = 2;
constexpr std::size_t kConstraintOverhead = 10;
constexpr std::size_t kTrailerSize = 2;

thread_local Section* tHolder = nullptr;

} // namespace

Section* CurrentArchiveHolder()
{
    return tHolder;
}

ArchiveHolderScope::ArchiveHolderScope(Section* holder) : m_outer(std::exchange(tHolder, holder)) {}

ArchiveHolderScope::~ArchiveHolderScope()
{
    tHolder = m_outer;
}

void Section::Serialize(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    Section* holder = CurrentArchiveHolder();
    if (!storing) {
        geomUpdateCurSchema(ar);
    }
    const bool frameFirst = storing || eGeomCurSchema >= eSchema18;
    if (frameFirst) {
        ModelWriter(ar).SerializeFrame(m_frame);
    }
    if (storing) {
        ar << m_nResolution;
        PC records;
        SerializeChildren(records, ar);
        ar << static_cast<const CObject*>(m_pParent);
    } else {
        ar >> m_nResolution;
        if (m_nResolution < kMinResolution) {
            m_nResolution = kDefaultResolution;
        }
        m_nResolution = std::min(m_nResolution, kMaxStoredResolution);
        ReadChildRecords(ar);
        CheckParentReference(ar, holder);
    }
    for (int i = 0; i < kClipPlaneCount; ++i) {
        m_clipPlanes[i].Serialize(ar);
        m_clipPlanes[i].SetID(static_cast<UINT>(i));
    }
    SerializeBoolWord(ar, m_bFrameFlag);
    if (storing) {
        m_colors.SetColor(m_pMaterial ? m_pMaterial->GetDefaultColor() : GLColor(), GLColorSet::eColorMaterial);
    }
    GLWriter::Serialize(ar, m_colors);
    m_symmetries.Serialize(ar);
    if (storing) {
        ar.WriteString(m_strName);
    } else {
        m_strName = ar.ReadString();
    }
    Elemt::Serialize(ar);
    if (!frameFirst) {
        ModelWriter(ar).SerializeFrame(m_frame);
    }
    EnsureMaterial().Serialize(ar, eGeomCurSchema);
    if (!storing) {
        SetTransparent(m_pMaterial->IsTransparent());
        KeepTransparentChildren();
    }
}

MaterialBase& Section::EnsureMaterial()
{
    if (!m_pMaterial) {
        m_pMaterial = new MaterialBase();
    }
    return *m_pMaterial;
}

void Section::ReadChildRecords(CArchive& ar)
{
    for (int i = m_arrChildren.GetSize() - 1; i >= 0; --i) {
        if (Section* child = m_arrChildren.GetAt(i)) {
            ReleaseChild(child);
        }
    }
    RemoveAllChildSlots();
    const std::size_t count = ar.ReadCountBounded(kMinReferenceSize);
    ArchiveHolderScope scope(this);
    for (std::size_t i = 0; i < count; ++i) {
        // Each child is a new record: a section already read belongs to another holder, or is
        // an ancestor of this one.
        Section* child = ar.ReadOwnedObjectOf<Section>();
        if (!child) {
            continue;
        }
        AppendChildSlot(child);
        child->SceneItem::SetParent(this);
        if (m_pModel) {
            child->AttachModel(m_pModel);
        }
    }
}

void Section::KeepTransparentChildren()
{
    if (m_bTransparent) {
        return;
    }
    ForEachChild([](Section* child) {
        if (child->m_pMaterial && child->m_pMaterial->IsTransparent()) {
            child->SetTransparent(true);
        } else {
            child->KeepTransparentChildren();
        }
    });
}

std::size_t Section::GetStorageSizeUpperEstim()
{
    std::size_t estimate = MatWriter::GetStorageSize(MatWriter::eFrame) + kCountSize;
    estimate += static_cast<std::size_t>(m_arrChildren.GetStorageSizeUpperEstim());
    estimate += kLatePositionSize * static_cast<std::size_t>(GetSerializableChildCount(eSchema2LateSections));
    estimate += kCountSize;
    estimate += Elemt::GetStorageClassSize(m_pParent);
    estimate += kClipPlaneCount * ClipPlane::GetStorageSize();
    estimate += kFrameFlagSize + kColorSetSize;
    estimate += m_symmetries.GetStorageSizeUpperEstim();
    estimate += kNameCharSize * m_strName.size() + kCountSize;
    estimate += MaterialBase::GetExtensionBlockStorageSize(m_pMaterial);
    estimate += kCountSize;
    if (m_pConstraint) {
        estimate += kConstraintOverhead + MatWriter::GetStorageSize(MatWriter::eVector) +
                    MatWriter::GetStorageSize(MatWriter::eLine);
    }
    estimate += kTrailerSize;
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (const SceneItem* item = m_arrItems.GetAt(i)) {
            estimate += item->GetStorageSizeUpperEstim();
        }
    }
    return estimate;
}

CArchive& operator>>(CArchive& ar, Section*& section)
{
    section = ar.ReadObjectOf<Section>();
    return ar;
}

} // namespace svgeom
