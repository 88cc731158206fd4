// The lofted section's dynamic property, its query client (which hands out the topology part for
// the profile strip) and its notifications.

#include "svgeom/core/mmc.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

#include <cstring>

namespace svgeom {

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
