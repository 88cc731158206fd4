// What symmetries and their list tell the section that owns them.

#include "svgeom/foundation/math/mat_writer.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/symmetry/symmetries.h"
#include "svgeom/sections/symmetry/symmetry.h"

namespace svgeom {

namespace {

/// The bytes of an entry's record besides its line: flags, count and element tag.
constexpr std::size_t kEntryOverhead = 8;
/// The list's own bytes besides its owner's class record.
constexpr std::size_t kListOverhead = 18;

/// An edit of a symmetry or of the list changes the section's extent.
void ForgetStoredDims(Section* owner)
{
    owner->StoreDims(Box());
}

} // namespace

void Symmetry::NotifyOwner(unsigned char level) const
{
    if (m_pOwner) {
        m_pOwner->SetModifiedForPresentation(static_cast<SceneItem::EModsLevel>(level), false);
    }
}

void Symmetry::NotifyEdit(unsigned char level) const
{
    NotifyOwner(level);
    if (m_pOwner) {
        ForgetStoredDims(m_pOwner);
    }
}

void Symmetries::NotifyStructure() const
{
    if (!m_pOwner) {
        return;
    }
    m_pOwner->SceneItem::SetModified(SceneItem::eModsModel);
    ForgetStoredDims(m_pOwner);
}

std::size_t Symmetries::GetStorageSizeUpperEstim() const
{
    const std::size_t base = kListOverhead + Elemt::GetStorageClassSize(m_pOwner);
    if (GetSize() == 0) {
        return base;
    }
    const std::size_t line = MatWriter::GetStorageSize(MatWriter::eLine);
    return static_cast<std::size_t>(GetSize()) * (base + line + kEntryOverhead) + base;
}

} // namespace svgeom
