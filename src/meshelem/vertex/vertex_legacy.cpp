/*
 * Converts vertices and their formats from the legacy mesh, and vertices back into it, copying
 * values so that neither side shares normal storage with the other.
 */
#include "svgeom/foundation/legacy/og_mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_format.h"

// Conversions of vertices and vertex formats from and into the legacy mesh.

namespace svgeom {

VertexFormat::VertexFormat(const OG::VertexFormat& f)
{
    m_btCount = 0;
    for (const int type : f.types) {
        // Legacy entries are left out and the rest move up without gaps; once kMaxTypes are
        // stored, further ones are dropped.
        if (type == eDataLegacy || m_btCount == kMaxTypes) {
            continue;
        }
        m_type[m_btCount++] = static_cast<EVertexDataType>(type);
    }
}

Vertex::Vertex(OG::Vertex& v)
{
    Copy(v);
}

void Vertex::Copy(const OG::Vertex& v)
{
    m_coord = SMat(v.position.v);
    m_btFlags = v.flags;
    m_param.Set(v.param[0], v.param[1]);
    SetRank(v.rank, /*fill=*/true);
    // The source may list fewer normals than its rank; the slots beyond them keep what SetRank
    // left there.
    for (int i = 0; i < v.rank && i < static_cast<int>(v.normals.size()); ++i) {
        const double* n = v.normals[static_cast<std::size_t>(i)].v;
        SetNormal(i, n[0], n[1], n[2]);
    }
    if (v.rank == 1) {
        SetNormalAveraged(0, v.firstNormalAveraged);
    }
}

OG::Vertex* Vertex::CloneOG() const
{
    auto* w = new OG::Vertex();
    m_coord.CopyTo(w->position);
    w->rank = m_wRank;
    w->normals.resize(m_wRank);
    for (int i = 0; i < m_wRank; ++i) {
        SMat n;
        GetNormal(i, n);
        n.CopyTo(w->normals[static_cast<std::size_t>(i)]);
    }
    return w;
}

} // namespace svgeom
