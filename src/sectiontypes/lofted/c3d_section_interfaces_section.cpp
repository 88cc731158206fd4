// The lofted section's section interface in both flavours. Everything but the resolution is the
// plain section's answer; a new resolution also remeshes the section when it has triangles.

#include "svgeom/core/object_context.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

namespace svgeom {

// ---- ISectionStd ----------------------------------------------------------------------------------

HRESULT C3DSection::XSection::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT C3DSection::XSection::GetSectionType(char* name)
{
    return m_pOwner->Section::m_xSection.GetSectionType(name);
}

HRESULT C3DSection::XSection::GetName(char* name)
{
    return m_pOwner->Section::m_xSection.GetName(name);
}

HRESULT C3DSection::XSection::SetName(const char* name)
{
    return m_pOwner->Section::m_xSection.SetName(name);
}

HRESULT C3DSection::XSection::GetGeomResolution(LONG* resolution)
{
    return m_pOwner->Section::m_xSection.GetGeomResolution(resolution);
}

HRESULT C3DSection::XSection::SetGeomResolution(LONG resolution)
{
    if (resolution < kMinResolution) {
        return status::kBadArgument;
    }
    if (!m_pOwner->SetResolution(resolution)) {
        return status::kOk;
    }
    m_pOwner->UpdateGeomResolution();
    m_pOwner->SetModifiedFlag(true);
    ObjectContext meshed(ObjectContext::eParamAnyMeshedCell);
    m_pOwner->GetContext(meshed);
    if (meshed.m_nResult != 0) {
        m_pOwner->UpdateMesh(eAspectMesh);
    }
    return status::kOk;
}

HRESULT C3DSection::XSection::GetChildCount(LONG* count)
{
    return m_pOwner->Section::m_xSection.GetChildCount(count);
}

HRESULT C3DSection::XSection::GetChild(LONG index, IUnknown** child)
{
    return m_pOwner->Section::m_xSection.GetChild(index, child);
}

HRESULT C3DSection::XSection::GetVisibleFlag(VARIANT_BOOL* visible)
{
    return m_pOwner->Section::m_xSection.GetVisibleFlag(visible);
}

HRESULT C3DSection::XSection::SetVisible(VARIANT_BOOL visible)
{
    return m_pOwner->Section::m_xSection.SetVisible(visible);
}

HRESULT C3DSection::XSection::GetParent(IUnknown** parent)
{
    return m_pOwner->Section::m_xSection.GetParent(parent);
}

HRESULT C3DSection::XSection::GetItemCount(LONG* count)
{
    return m_pOwner->Section::m_xSection.GetItemCount(count);
}

HRESULT C3DSection::XSection::GetItem(LONG index, IUnknown** item)
{
    return m_pOwner->Section::m_xSection.GetItem(index, item);
}

// ---- ISectionNet ----------------------------------------------------------------------------------

HRESULT C3DSection::XSectionNet::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT C3DSection::XSectionNet::GetSectionType(BSTR* name)
{
    return m_pOwner->Section::m_xSectionNet.GetSectionType(name);
}

HRESULT C3DSection::XSectionNet::GetName(BSTR* name)
{
    // The name converts whole; only the narrow form cuts it to a buffer.
    return m_pOwner->Section::m_xSectionNet.GetName(name);
}

HRESULT C3DSection::XSectionNet::SetName(const char* name)
{
    return Std().SetName(name);
}

HRESULT C3DSection::XSectionNet::GetGeomResolution(LONG* resolution)
{
    return Std().GetGeomResolution(resolution);
}

HRESULT C3DSection::XSectionNet::SetGeomResolution(LONG resolution)
{
    return Std().SetGeomResolution(resolution);
}

HRESULT C3DSection::XSectionNet::GetChildCount(LONG* count)
{
    return Std().GetChildCount(count);
}

HRESULT C3DSection::XSectionNet::GetChild(LONG index, IUnknown** child)
{
    return Std().GetChild(index, child);
}

HRESULT C3DSection::XSectionNet::GetVisibleFlag(VARIANT_BOOL* visible)
{
    return Std().GetVisibleFlag(visible);
}

HRESULT C3DSection::XSectionNet::SetVisible(VARIANT_BOOL visible)
{
    return Std().SetVisible(visible);
}

HRESULT C3DSection::XSectionNet::GetParent(IUnknown** parent)
{
    return Std().GetParent(parent);
}

HRESULT C3DSection::XSectionNet::GetItemCount(LONG* count)
{
    return Std().GetItemCount(count);
}

HRESULT C3DSection::XSectionNet::GetItem(LONG index, IUnknown** item)
{
    return Std().GetItem(index, item);
}

} // namespace svgeom
