// Flags and data words of a mesh's vertices, and the change between plain and coloured vertices.

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"
#include "svgeom/meshelem/vertex/vertex_ex.h"

#include <vector>

namespace svgeom {

namespace {

/// w, a vertex of another class, takes v's place: its values by copy, its extension layer by move,
/// so that deleting v frees neither.
void TakeOver(Vertex& w, Vertex& v)
{
    w.CopyByVal(v);
    if (VertexEx* layer = v.GetExLayer()) {
        // Detached from v before w takes it, so the layer never hangs on two vertices at once; its
        // owner pointer follows last.
        v.AttachExLayer(nullptr);
        w.AttachExLayer(layer);
        layer->SetOwner(&w);
    }
}

} // namespace

void Mesh::SetVertexFlag(Vertex::EFlag f, bool on)
{
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        m_listVtx.GetNext(pos)->SetFlag(f, on);
    }
}

// Uses the vertex list when it is built and otherwise goes through the triangles, without building
// the list. A shared vertex is then set several times, to the same flags.
void Mesh::SetVertexFlags(BYTE flags)
{
    if (!m_listVtx.IsEmpty()) {
        m_listVtx.SetVertexFlags(flags);
        return;
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SetVertexFlags(flags);
    }
}

void Mesh::SetVertexData(DWORD_PTR data, bool bBySimplexes)
{
    // This way needs no vertex list; the other one reaches the vertices through the list, after
    // UpdateState.
    if (bBySimplexes) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            GetNext(pos)->SetVertexData(data);
        }
        return;
    }
    UpdateState(false, true);
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        m_listVtx.GetNext(pos)->SetData(data);
    }
}

void Mesh::InterpolateVertexExtensionData(Vertex* v, Vertex* a, Vertex* b, float t)
{
    VertexAdaptor(v, &m_format).InterpolateExtensionData(a, b, t);
}

void Mesh::UpgradeVertexFormat(VertexFormat::EVertexDataType type)
{
    if (type == VertexFormat::eDataColor && !m_format.IsColor()) {
        ChangeVertexFormat(true);
    }
}

void Mesh::DowngradeVertexFormat(VertexFormat::EVertexDataType type)
{
    if (type == VertexFormat::eDataColor && m_format.IsColor()) {
        ChangeVertexFormat(false);
    }
}

// Replaces every listed vertex by a new one of the target format, since the format decides which
// vertex is created. The triangles are pointed at the replacements before the old vertices are
// deleted; the other order would leave them with freed corners.
void Mesh::ChangeVertexFormat(bool bColor)
{
    // Read before UpdateState, which may fill the list; afterwards one could not tell whether the
    // caller had it built.
    const bool bWasBuilt = !m_listVtx.IsEmpty();
    UpdateState(false, true);
    VertexFormat target;
    target.Copy(m_format);
    target.SetUseColor(bColor);
    // Without vertices there is nothing to convert, and only the format changes.
    if (m_listVtx.IsEmpty()) {
        m_format.Copy(target);
        return;
    }
    CMapPtrToPtr replacement;
    std::vector<Vertex*> replacements;
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        Vertex* v = m_listVtx.GetNext(pos);
        Vertex* w = VertexAdaptor::Create(&target);
        TakeOver(*w, *v);
        replacement[v] = w;
        replacements.push_back(w);
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SwapVertexes(replacement);
    }
    DeleteListedVertices();
    // A list that was built before is filled again, in the old order; otherwise the replacements
    // are reachable through the triangles alone.
    if (bWasBuilt) {
        for (Vertex* w : replacements) {
            m_listVtx.AddTail(w);
        }
    }
    m_format.Copy(target);
}

} // namespace svgeom
