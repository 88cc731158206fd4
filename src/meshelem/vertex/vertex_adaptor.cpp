/*
 * Picks the concrete vertex class from a format or a type name and routes work on colour data. A
 * colour format gives a VertexDword, a null or plain one gives a Vertex, and the caller owns the
 * result. The two data methods write to m_pVertex and do nothing unless m_pFormat is a colour
 * format.
 */
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include "svgeom/meshelem/vertex/vertex_dword.h"
#include "svgeom/meshelem/vertex/vertex_format.h"

namespace svgeom {

void VertexAdaptor::Construct()
{
    m_pFormat = nullptr;
    m_pVertex = nullptr;
}

Vertex* VertexAdaptor::Create(VertexFormat* f)
{
    if (f && f->IsColor()) {
        return new VertexDword;
    }
    return new Vertex;
}

Vertex* VertexAdaptor::Create(VertexFormat* f, int rank)
{
    Vertex* v = Create(f);
    v->SetRank(rank, false);
    return v;
}

Vertex* VertexAdaptor::Create(VertexFormat* f, double x, double y, double z)
{
    Vertex* v = Create(f);
    v->Set(x, y, z);
    return v;
}

Vertex* VertexAdaptor::Create(VertexFormat* f, const double* p)
{
    Vertex* v = Create(f);
    v->Copy(p);
    return v;
}

Vertex* VertexAdaptor::Create(const CString& name)
{
    if (name == kColorTypeName) {
        return new VertexDword;
    }
    return new Vertex;
}

CString VertexAdaptor::GetTypeName(const VertexFormat& f)
{
    return f.IsColor() ? kColorTypeName : kPlainTypeName;
}

void VertexAdaptor::ClassNameToFormat(const CString& name, VertexFormat& f)
{
    f.SetUseColor(name == kColorTypeName);
}

// Deletes the vertex outright, whatever its reference count says.
void VertexAdaptor::DeleteVertex(Vertex* v, const VertexFormat&)
{
    delete v;
}

void VertexAdaptor::ClearVertexList(CTypedPtrList<CObList, Vertex*>& list, const VertexFormat& f)
{
    // GetNext moves pos on before the vertex is deleted; the list holds dangling pointers until
    // RemoveAll.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        DeleteVertex(list.GetNext(pos), f);
    }
    list.RemoveAll();
}

void VertexAdaptor::CopyData(Vertex* src)
{
    if (m_pFormat && m_pFormat->IsColor()) {
        VertexDword::CopyData(m_pVertex, src);
    }
}

void VertexAdaptor::InterpolateExtensionData(Vertex* a, Vertex* b, float t)
{
    if (!m_pFormat || !m_pFormat->IsColor()) {
        return;
    }
    VertexDword* target = VertexDword::FromVertex(m_pVertex);
    const VertexDword* from = VertexDword::FromVertex(a);
    const VertexDword* to = VertexDword::FromVertex(b);
    // Each cast yields null for a plain vertex or a null pointer, so a mix of types leaves the
    // target as it was.
    if (target && from && to) {
        target->SetDataInterpolated(from, to, t);
    }
}

} // namespace svgeom
