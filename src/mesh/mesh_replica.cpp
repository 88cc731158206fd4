// Deep copies of a mesh's triangles: every vertex copied once, with its normals, colour and
// surface parameters.

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <utility>
#include <vector>

namespace svgeom {

namespace {

/// The data words of a mesh's vertices, put back when it goes.
class VertexDataSnapshot
{
public:
    explicit VertexDataSnapshot(Mesh& mesh)
    {
        for (POSITION pos = mesh.GetHeadPosition(); pos;) {
            const Simplex* s = mesh.GetNext(pos);
            for (int i = 0; i < 3; ++i) {
                if (Vertex* v = s->GetVtx(i)) {
                    m_saved.emplace_back(v, v->GetData());
                }
            }
        }
        for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
            Vertex* v = mesh.m_listVtx.GetNext(pos);
            m_saved.emplace_back(v, v->GetData());
        }
    }
    VertexDataSnapshot(const VertexDataSnapshot&) = delete;
    VertexDataSnapshot& operator=(const VertexDataSnapshot&) = delete;
    ~VertexDataSnapshot()
    {
        // Backwards, so that a vertex seen twice ends with the word it had first.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            it->first->SetData(it->second);
        }
    }

private:
    std::vector<std::pair<Vertex*, DWORD_PTR>> m_saved;
};

/// r's corners, fresh copies of s's, take what cloning leaves behind: the surface parameters and,
/// in a coloured format, the colour.
void CompleteCopies(Simplex& r, const Simplex& s, VertexFormat& format)
{
    for (int i = 0; i < 3; ++i) {
        Vertex* copy = r.GetVtx(i);
        Vertex* original = s.GetVtx(i);
        if (copy && original && copy != original) {
            copy->GetParam().Copy(original->GetParam(), false);
            VertexAdaptor(copy, &format).CopyData(original);
        }
    }
}

} // namespace

void Mesh::ListCopies(POSITION firstNew)
{
    for (POSITION pos = firstNew; pos;) {
        const Simplex* r = GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            AddVertexBasic(r->GetVtx(i));
        }
    }
}

POSITION Mesh::MergeReplica(Mesh* src, bool bSaveState, bool bBySimplexes, bool bAddVertices, CMapPtrToPtr* map1,
                            Simplex* find, CMapPtrToPtr* map2, bool bByPositions)
{
    if (!src || src == this) {
        return nullptr;
    }
    std::unique_ptr<VertexDataSnapshot> saved;
    if (bSaveState) {
        saved = std::make_unique<VertexDataSnapshot>(*src);
    }
    src->SetVertexData(0, bBySimplexes);
    const bool bListBuilt = !m_listVtx.IsEmpty();
    const auto ownCount = static_cast<std::size_t>(GetCount());
    POSITION found = nullptr;
    POSITION firstNew = nullptr;
    for (POSITION pos = src->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        Simplex* s = src->GetNext(pos);
        auto* r = new Simplex(s);
        r->SwapVertexes(true, false, &m_format);
        CompleteCopies(*r, *s, m_format);
        const POSITION p = AddTail(r);
        if (map1) {
            (*map1)[bByPositions ? static_cast<const void*>(p) : r] = bByPositions ? static_cast<void*>(at) : s;
        }
        if (map2) {
            (*map2)[bByPositions ? static_cast<const void*>(at) : s] = bByPositions ? static_cast<void*>(p) : r;
        }
        if (s == find) {
            found = p;
        }
        if (!firstNew) {
            firstNew = p;
        }
    }
    // A built vertex list takes the copies, so that it never goes incomplete; so `bAddVertices`
    // asks for nothing more.
    static_cast<void>(bAddVertices);
    if (bListBuilt) {
        ListCopies(firstNew);
    }
    src->ExpandTextureMeshFree(false);
    AppendTextureRows(src->m_pTexMesh.get(), ownCount, static_cast<std::size_t>(src->GetCount()));
    return found;
}

Mesh* Mesh::Clone(bool bSaveState, bool bBySimplexes, bool bAddVertices, CMapPtrToPtr* map)
{
    auto* clone = new Mesh();
    clone->m_format.Copy(m_format);
    clone->m_bShading = m_bShading;
    clone->MergeReplica(this, bSaveState, bBySimplexes, bAddVertices, map, nullptr, nullptr, false);
    return clone;
}

} // namespace svgeom
