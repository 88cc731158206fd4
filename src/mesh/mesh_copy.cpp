// Copying, merging and moving meshes: shared elements, except for the replicas.

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

// Copies by sharing: the three lists take src's pointers, so a vertex moved through one mesh moves
// in the other as well.
void Mesh::Copy(Mesh& src)
{
    // Without this exit a self-copy would empty the lists before reading them.
    if (&src == this) {
        return;
    }
    m_format.Copy(src.m_format);
    EmptySimplexList();
    AddTail(src);
    EmptyVertexList();
    m_listVtx.AddTail(src.m_listVtx);
    m_listSegm.RemoveAll();
    m_listSegm.AddTail(src.m_listSegm);
    m_eClosed = src.m_eClosed;
    // The rows belong to the triangles, which are now src's.
    ClearTexMesh();
    // Expanding the rows changes src itself, so src cannot be const.
    if (src.m_pTexMesh) {
        src.ExpandTextureMeshFree(false);
        CreateTexMesh()->Copy(*src.m_pTexMesh);
    }
    m_bShading = src.m_bShading;
}

void Mesh::Copy2(Mesh& src, bool reverse, POSITION from, POSITION to)
{
    // The vertex and edge lists describe the old triangles, so they go before the new range comes
    // in.
    EmptyVertexList();
    m_listSegm.RemoveAll();
    SimplexList::Copy(src, reverse, from, to);
}

void Mesh::AppendShared(Mesh& src)
{
    // A built vertex list takes the new triangles' vertices rather than going stale: hosts hold
    // positions in it.
    if (!m_listVtx.IsEmpty()) {
        for (POSITION pos = src.GetHeadPosition(); pos;) {
            const Simplex* s = src.GetNext(pos);
            for (int i = 0; i < 3; ++i) {
                AddVertexBasic(s->GetVtx(i));
            }
        }
    }
    // The count is taken before the append, since afterwards it includes src's triangles: 10 own
    // and 4 appended give ownCount 10, not 14.
    const auto ownCount = static_cast<std::size_t>(GetCount());
    AddTail(src);
    src.ExpandTextureMeshFree(false);
    AppendTextureRows(src.m_pTexMesh.get(), ownCount, static_cast<std::size_t>(src.GetCount()));
}

void Mesh::Merge(Mesh* src)
{
    if (!src || src == this) {
        return;
    }
    AppendShared(*src);
    // An edge list is kept only if it covers both meshes. With no edges in src the own list is
    // dropped; with none here it stays empty even if src has some.
    if (src->m_listSegm.IsEmpty()) {
        m_listSegm.RemoveAll();
    } else if (!m_listSegm.IsEmpty()) {
        m_listSegm.AddTail(src->m_listSegm);
    }
}

void Mesh::MergeTo(Mesh& dst)
{
    // Unlike Merge, this leaves dst's edge list as it was.
    if (&dst != this) {
        dst.AppendShared(*this);
    }
}

void Mesh::MergeTo(Mesh& dst, DWORD mask)
{
    if (&dst == this) {
        return;
    }
    // Each chosen list is appended as it stands, without the vertex-by-vertex adding or the
    // texture rows of AppendShared.
    if (mask & kListVertices) {
        dst.m_listVtx.AddTail(m_listVtx);
    }
    if (mask & kListSegments) {
        dst.m_listSegm.AddTail(m_listSegm);
    }
    if (mask & kListSimplexes) {
        dst.AddTail(*this);
    }
}

void Mesh::MoveTo(Mesh& dst)
{
    if (&dst == this) {
        return;
    }
    MergeTo(dst);
    // The lists of created elements pass to dst and are emptied here before RemoveAll, which
    // therefore no longer finds in them what dst now holds.
    dst.m_listVtxCreated.AddTail(m_listVtxCreated);
    dst.m_listSimplexCreated.AddTail(m_listSimplexCreated);
    m_listVtxCreated.RemoveAll();
    m_listSimplexCreated.RemoveAll();
    RemoveAll(false, true);
}

void Mesh::MoveTo(Mesh& dst, DWORD mask)
{
    if (&dst == this) {
        return;
    }
    MergeTo(dst, mask);
    // These two lists move whole, whatever the mask leaves out.
    dst.m_listVtxCreated.AddTail(m_listVtxCreated);
    dst.m_listSimplexCreated.AddTail(m_listSimplexCreated);
    m_listVtxCreated.RemoveAll();
    m_listSimplexCreated.RemoveAll();
    RemoveAll(false, true);
}

} // namespace svgeom
