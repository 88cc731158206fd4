// The section, strip, topology and texture interface parts whose behaviour is still to come.
// Each answers that it is not implemented, so that no caller takes its answer for a success.

#include "svgeom/sectiontypes/c3d_section.h"

namespace svgeom {

HRESULT C3DSection::XGeomModif::QueryInterface(REFIID iid, void** out)
{
    // TODO(C3DSection): the part's own answers (XGeomModif); until then the section's lookup.
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT C3DSection::XGeomModif::Break(CObject* /*element*/, C2DPoint* /*point*/)
{
    // TODO(C3DSection): XGeomModif::Break as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XGeomModif::InsertKnot(SMat* /*point*/)
{
    // TODO(C3DSection): XGeomModif::InsertKnot as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XGeomModif::Delete(CObject* /*object*/)
{
    // TODO(C3DSection): XGeomModif::Delete as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XGeomModif::Replace(CObject* /*old*/, CObject* /*replacement*/)
{
    // TODO(C3DSection): XGeomModif::Replace as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XGeomModif::CloseLoop(bool /*close*/)
{
    // TODO(C3DSection): XGeomModif::CloseLoop as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XGeomModif::TranslateOrigin(SMat* /*v*/)
{
    // TODO(C3DSection): XGeomModif::TranslateOrigin as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XGeomModif::TranslateGeometry(SMat* /*v*/)
{
    // TODO(C3DSection): XGeomModif::TranslateGeometry as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XStripModif::QueryInterface(REFIID iid, void** out)
{
    // TODO(C3DSection): the part's own answers (XStripModif); until then the section's lookup.
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT C3DSection::XStripModif::BreakAtPoint(int /*index*/)
{
    // TODO(C3DSection): XStripModif::BreakAtPoint as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XStripModif::DeleteElement(int /*index*/)
{
    // TODO(C3DSection): XStripModif::DeleteElement as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XStripModif::CloseLoop()
{
    // TODO(C3DSection): XStripModif::CloseLoop as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectTopology::QueryInterface(REFIID iid, void** out)
{
    // TODO(C3DSection): the part's own answers (XSectTopology); until then the section's lookup.
    return m_pOwner->QueryInterface(iid, out);
}

int C3DSection::XSectTopology::InsertKnot(double /*position*/)
{
    // TODO(C3DSection): XSectTopology::InsertKnot as the section's interface parts are specified.
    return -1;
}

HRESULT C3DSection::XSectTopology::BreakSegm(int /*index*/)
{
    // TODO(C3DSection): XSectTopology::BreakSegm as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::QueryInterface(REFIID iid, void** out)
{
    // TODO(C3DSection): the part's own answers (XSection); until then the section's lookup.
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT C3DSection::XSection::GetSectionType(char* /*name*/)
{
    // TODO(C3DSection): XSection::GetSectionType as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::GetName(char* /*name*/)
{
    // TODO(C3DSection): XSection::GetName as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::SetName(const char* /*name*/)
{
    // TODO(C3DSection): XSection::SetName as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::GetGeomResolution(LONG* /*resolution*/)
{
    // TODO(C3DSection): XSection::GetGeomResolution as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::SetGeomResolution(LONG /*resolution*/)
{
    // TODO(C3DSection): XSection::SetGeomResolution as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::GetChildCount(LONG* /*count*/)
{
    // TODO(C3DSection): XSection::GetChildCount as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::GetChild(LONG /*index*/, IUnknown** /*child*/)
{
    // TODO(C3DSection): XSection::GetChild as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::GetVisibleFlag(VARIANT_BOOL* /*visible*/)
{
    // TODO(C3DSection): XSection::GetVisibleFlag as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::SetVisible(VARIANT_BOOL /*visible*/)
{
    // TODO(C3DSection): XSection::SetVisible as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::GetParent(IUnknown** /*parent*/)
{
    // TODO(C3DSection): XSection::GetParent as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::GetItemCount(LONG* /*count*/)
{
    // TODO(C3DSection): XSection::GetItemCount as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSection::GetItem(LONG /*index*/, IUnknown** /*item*/)
{
    // TODO(C3DSection): XSection::GetItem as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::QueryInterface(REFIID iid, void** out)
{
    // TODO(C3DSection): the part's own answers (XSectionNet); until then the section's lookup.
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT C3DSection::XSectionNet::GetSectionType(BSTR* /*name*/)
{
    // TODO(C3DSection): XSectionNet::GetSectionType as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::GetName(BSTR* /*name*/)
{
    // TODO(C3DSection): XSectionNet::GetName as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::SetName(const char* /*name*/)
{
    // TODO(C3DSection): XSectionNet::SetName as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::GetGeomResolution(LONG* /*resolution*/)
{
    // TODO(C3DSection): XSectionNet::GetGeomResolution as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::SetGeomResolution(LONG /*resolution*/)
{
    // TODO(C3DSection): XSectionNet::SetGeomResolution as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::GetChildCount(LONG* /*count*/)
{
    // TODO(C3DSection): XSectionNet::GetChildCount as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::GetChild(LONG /*index*/, IUnknown** /*child*/)
{
    // TODO(C3DSection): XSectionNet::GetChild as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::GetVisibleFlag(VARIANT_BOOL* /*visible*/)
{
    // TODO(C3DSection): XSectionNet::GetVisibleFlag as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::SetVisible(VARIANT_BOOL /*visible*/)
{
    // TODO(C3DSection): XSectionNet::SetVisible as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::GetParent(IUnknown** /*parent*/)
{
    // TODO(C3DSection): XSectionNet::GetParent as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::GetItemCount(LONG* /*count*/)
{
    // TODO(C3DSection): XSectionNet::GetItemCount as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XSectionNet::GetItem(LONG /*index*/, IUnknown** /*item*/)
{
    // TODO(C3DSection): XSectionNet::GetItem as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XTextureArray::QueryInterface(REFIID iid, void** out)
{
    // TODO(C3DSection): the part's own answers (XTextureArray); until then the section's lookup.
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT C3DSection::XTextureArray::GetCount(int* /*count*/)
{
    // TODO(C3DSection): XTextureArray::GetCount as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XTextureArray::GetAt(int /*index*/, IUnknown** /*item*/)
{
    // TODO(C3DSection): XTextureArray::GetAt as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XTextureArray::InsertAt(int /*index*/, IUnknown* /*item*/)
{
    // TODO(C3DSection): XTextureArray::InsertAt as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XTextureArray::RemoveAt(int /*index*/)
{
    // TODO(C3DSection): XTextureArray::RemoveAt as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XTextureArray::Add(IUnknown* /*item*/)
{
    // TODO(C3DSection): XTextureArray::Add as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XTextureArray::Find(IUnknown* /*item*/, int* /*index*/)
{
    // TODO(C3DSection): XTextureArray::Find as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XTextureArray::RemoveAll()
{
    // TODO(C3DSection): XTextureArray::RemoveAll as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XStripTopol::QueryInterface(REFIID iid, void** out)
{
    // TODO(C3DSection): the part's own answers (XStripTopol); until then the section's lookup.
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT C3DSection::XStripTopol::Break(int /*index*/)
{
    // TODO(C3DSection): XStripTopol::Break as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XStripTopol::Delete(int /*index*/, int /*element*/)
{
    // TODO(C3DSection): XStripTopol::Delete as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XStripTopol::SetType(int /*index*/, int /*type*/)
{
    // TODO(C3DSection): XStripTopol::SetType as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XStripTopol::CloseLoop()
{
    // TODO(C3DSection): XStripTopol::CloseLoop as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XStripTopol::Add(double /*x*/, double /*y*/, int /*atEnd*/)
{
    // TODO(C3DSection): XStripTopol::Add as the section's interface parts are specified.
    return status::kNotImplemented;
}

HRESULT C3DSection::XStripTopol::DeleteAll()
{
    // TODO(C3DSection): XStripTopol::DeleteAll as the section's interface parts are specified.
    return status::kNotImplemented;
}

} // namespace svgeom
