// The XML form of a mesh: the vertex colours with the shading flag, or the texture mesh, and with
// the full-element flag the geometry as row buffers.

#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/buffers/mesh_buffered_xml.h"
#include "svgeom/mesh/flat/mesh2df_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace svgeom {

namespace {

constexpr const char* kMeshElement = "Ms";
constexpr const char* kTextureElement = "Ms2";
constexpr const char* kColorElement = "VD";
constexpr const char* kShadingValue = "En";
constexpr std::size_t kColorSize = 4;

/// The vertices in order of first use by the triangles.
std::vector<Vertex*> FirstUse(const Mesh& mesh)
{
    TWPtrList<Vertex> list;
    CMapPtrToPtr seen;
    mesh.ListVertices(list, seen, true);
    std::vector<Vertex*> vertices;
    vertices.reserve(static_cast<std::size_t>(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        vertices.push_back(list.GetNext(pos));
    }
    return vertices;
}

void StoreColors(Mesh& mesh, PCEx& pc)
{
    const std::vector<Vertex*> vertices = FirstUse(mesh);
    if (vertices.empty() || !pc.PushElement(kColorElement)) {
        return;
    }
    pc.PersistBool(kShadingValue, mesh.m_bShading);
    TWBlob blob;
    blob.SetSize(kColorSize * vertices.size());
    BYTE* at = blob.GetData();
    for (Vertex* vertex : vertices) {
        if (const VertexDword* v = VertexDword::FromVertex(vertex)) {
            std::memcpy(at, v->m_color, kColorSize);
        }
        at += kColorSize;
    }
    blob.PersistXML(pc);
    pc.PopElement(false);
}

/// Reads the colours, written in order of first use; true when some were loaded.
bool LoadColors(Mesh& mesh, PCEx& pc, XmlElement colors)
{
    pc.Push(colors);
    pc.PersistBool(kShadingValue, mesh.m_bShading);
    bool bLoaded = false;
    if (const XmlElement element = colors.GetChild(TWBlob::kElementName)) {
        pc.Push(element);
        TWBlob blob;
        if (blob.PersistXML(pc) && !blob.IsEmpty()) {
            mesh.UpgradeVertexFormat(VertexFormat::eDataColor);
            // A blob shorter than the vertices colours the first ones; extra bytes are ignored.
            const std::vector<Vertex*> vertices = FirstUse(mesh);
            const std::size_t count = std::min(vertices.size(), blob.GetSize() / kColorSize);
            for (std::size_t k = 0; k < count; ++k) {
                if (VertexDword* v = VertexDword::FromVertex(vertices[k])) {
                    std::memcpy(v->m_color, blob.GetData() + k * kColorSize, kColorSize);
                }
            }
            bLoaded = true;
        }
        pc.PopElement();
    }
    pc.PopElement();
    return bLoaded;
}

/// Reads the texture mesh; false, the mesh's own untouched, for one that does not hold texture
/// points of their kind.
bool LoadTexture(Mesh& mesh, PCEx& pc, XmlElement texture)
{
    pc.Push(texture);
    Mesh2Df loaded;
    const bool bRead = loaded.PersistXML(pc) && loaded.GetVertexBuffer().GetRowSize() == Mesh2Df::kVertexRowSize;
    pc.PopElement();
    if (bRead) {
        mesh.ClearTexMesh();
        mesh.GetTexMesh(true)->Copy(loaded);
    }
    return bRead;
}

/// Writes "Ms": the geometry with the full-element flag, then the texture mesh or the colours.
void StoreForm(Mesh& mesh, PCEx& pc)
{
    const bool bFull = pc.IsFullElements();
    if (!mesh.m_pTexMesh && !mesh.GetFormat().IsColor() && !bFull) {
        return;
    }
    if (!pc.PushElement(kMeshElement)) {
        return;
    }
    if (bFull) {
        MeshBufferedXML buffers;
        buffers.FromMesh(&mesh);
        buffers.PersistXML(pc);
    }
    if (mesh.m_pTexMesh) {
        if (Mesh2DfEx* free = mesh.m_pTexMesh->GetFreeForm()) {
            free->UpdateCompactState(false);
        }
        if (pc.PushElement(kTextureElement)) {
            mesh.m_pTexMesh->PersistXML(pc);
            pc.PopElement();
        }
    } else if (mesh.GetFormat().IsColor()) {
        StoreColors(mesh, pc);
    }
    pc.PopElement();
}

/// Replaces the geometry by the row buffers under element; a form that cannot be read changes
/// nothing.
void LoadGeometry(Mesh& mesh, PCEx& pc, XmlElement element)
{
    pc.Push(element);
    MeshBufferedXML buffers;
    if (buffers.PersistXML(pc)) {
        buffers.ToMesh(&mesh);
    }
    pc.PopElement();
}

} // namespace

void Mesh::PersistXML(PCEx& pc)
{
    if (pc.IsStoring()) {
        StoreForm(*this, pc);
        return;
    }
    const XmlElement current = pc.GetCurElem();
    if (!current) {
        return;
    }
    bool bColorsLoaded = false;
    if (const XmlElement mesh = current.GetChild(kMeshElement)) {
        if (pc.IsFullElements()) {
            LoadGeometry(*this, pc, mesh);
        }
        if (const XmlElement texture = mesh.GetChild(kTextureElement)) {
            if (LoadTexture(*this, pc, texture)) {
                // A row for every triangle and none beyond, whatever the element held.
                FitTextureRows(static_cast<std::size_t>(GetCount()));
            }
        } else if (const XmlElement colors = mesh.GetChild(kColorElement)) {
            bColorsLoaded = LoadColors(*this, pc, colors);
        }
    }
    if (m_format.IsColor() && !bColorsLoaded) {
        DowngradeVertexFormat(VertexFormat::eDataColor);
    }
}

} // namespace svgeom
