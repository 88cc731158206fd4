// The lofted section's persistence, conversions and copies whose behaviour is still to come, and
// the small replaced slots that the rest of the section already needs.

#include "svgeom/core/mmc.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/sectiontypes/c3d_section.h"
#include "svgeom/surface/cell_free.h"

#include <cstring>

namespace svgeom {

namespace {

/// What the storage estimate adds for the class name: twice its length and this.
constexpr std::size_t kClassNameOverhead = 16;

} // namespace

void C3DSection::Serialize(CArchive& /*ar*/)
{
    // TODO(C3DSection): the object record (boundary, bundle, defaults, profile) and the load's
    // validity test; until then a save or load of a lofted section fails instead of losing data.
    throw CNotSupportedException();
}

void C3DSection::Serialize(PC& /*pc*/, CArchive& /*ar*/)
{
    // TODO(C3DSection): the staged blocks of stages 6 and 7 after the section's own.
    throw CNotSupportedException();
}

void C3DSection::PersistXML(PCEx& /*pc*/)
{
    // TODO(C3DSection): the element "S3D" around the boundary's.
    throw CNotSupportedException();
}

OG::Entity* C3DSection::CloneOG()
{
    // TODO(C3DSection): the legacy entity "3DS" filled by CopyTo.
    return nullptr;
}

void C3DSection::CopyTo(OG::Entity* legacy)
{
    Section2D::CopyTo(legacy);
    // TODO(C3DSection): the bundle, the profile and the textures into the legacy 3D geometry.
}

Section* C3DSection::SetType(ESectType /*kind*/, bool /*copy*/, DictionarySV* /*params*/)
{
    // TODO(C3DSection): kind 3 (a mesh section of its own copy of the triangles), kind 5 (the
    // extension module's conversion).
    return nullptr;
}

Section* C3DSection::Split()
{
    // TODO(C3DSection): the split at the bundle's current position into a new "_split" section.
    return nullptr;
}

Section* C3DSection::Replicate(QC* /*record*/)
{
    // TODO(C3DSection): a new section with a copy of the bundle and a deep copy of the profile.
    return nullptr;
}

bool C3DSection::ExecuteCommand(MMC* record)
{
    if (record && record->m_eCommand == eMmcCommandCut) {
        // TODO(C3DSection): the cut of the profile at the record's point into a new "_cut" section.
        return false;
    }
    return true;
}

std::size_t C3DSection::GetStorageSizeUpperEstim()
{
    std::size_t size = Section2D::GetStorageSizeUpperEstim() + m_bundle.GetStorageSizeUpperEstim() +
                       2 * static_cast<std::size_t>(m_strDefElemClass.size()) + kClassNameOverhead +
                       m_strip.GetStorageSizeUpperEstim();
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        if (IsCovered(end)) {
            size += m_pFreeCell[end]->GetStorageSize();
        }
    }
    return size;
}

bool C3DSection::UpdateModifiedPersist()
{
    if (Section2D::UpdateModifiedPersist() || m_strip.IsModifiedPersist()) {
        return true;
    }
    for (const auto& cap : m_pFreeCell) {
        if (cap && cap->IsModifiedPersist()) {
            return true;
        }
    }
    return false;
}

void C3DSection::AttachView(SVObject* view)
{
    Section2D::AttachView(view);
    m_strip.AttachView(view);
}

int C3DSection::GetPropertyCount()
{
    return Section2D::GetPropertyCount() + 1;
}

HRESULT C3DSection::GetProperty(const char* name, IUnknown** out)
{
    if (!name) {
        return status::kBadArgument;
    }
    if (Section2D::GetProperty(name, out) == status::kOk) {
        return status::kOk;
    }
    if (out && std::strcmp(name, kTextureArrayProperty) == 0) {
        *out = &m_xTextureArray;
        m_xTextureArray.AddRef();
        return status::kOk;
    }
    return status::kBadArgument;
}

// ---- Query client and notifications ---------------------------------------------------------------

HRESULT C3DSection::XQueryClient::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IQueryClient::kIid) {
        *out = static_cast<IQueryClient*>(this);
        AddRef();
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT C3DSection::XQueryClient::OnAfterQuery(REFIID iid, void** out, HRESULT status)
{
    if (iid == IStripTopol::kIid && status == status::kNoInterface && out) {
        *out = static_cast<IStripTopol*>(&m_pOwner->m_xStripTopol);
        m_pOwner->m_xStripTopol.AddRef();
        return status::kOk;
    }
    return status;
}

HRESULT C3DSection::XQueryClient::OnDelete(SceneItem* /*object*/, IQueryClient* /*sender*/)
{
    return status::kOk;
}

HRESULT C3DSection::XNotify::QueryInterface(REFIID iid, void** out)
{
    if (out && iid == INotify::kIid) {
        *out = static_cast<INotify*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT C3DSection::XNotify::Notify(MMC* record)
{
    if (record && record->m_eCommand == eMmcCommandClassChanged && record->m_nScope == eMmcScopeNotice) {
        m_pOwner->SetModifiedPersist(true);
        m_pOwner->Init(/*force=*/true);
        m_pOwner->InitEx();
    }
    return status::kOk;
}

} // namespace svgeom
