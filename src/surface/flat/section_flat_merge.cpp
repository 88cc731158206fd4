#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/flat/section_flat.h"

#include <utility>
#include <vector>

namespace svgeom {

// Lifting a flat section's 2D mesh into a 3D mesh.

namespace {

constexpr int kAxes = 3;

/// A buffer of count texture points that keeps the points already set.
void GrowVertexBuffer(Mesh2Df& tex, std::size_t count)
{
    std::vector<C2DPoint> kept(tex.GetVertexCount());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        tex.GetVertex(i, kept[i]);
    }
    tex.CreateVertexBuffer(count);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        tex.SetVertex(i, kept[i]);
    }
}

} // namespace

void SectionFlat::ForgetMergedVertices(bool keepLinked)
{
    // A merge leaves its vertex in each point's data word; only the boundary points' vertices,
    // which the neighbouring cells share, outlive the mesh they were merged into.
    CTypedPtrList<CObList, C2DPoint*> points;
    m_mesh2D.ListVertices(points, nullptr);
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;) {
        auto* point = static_cast<MeshEdgePoint2D*>(points.GetNext(pos));
        if (!keepLinked || !point->IsVertexLink()) {
            point->SetData(0);
        }
    }
}

void SectionFlat::MergeMeshTo(Mesh& mesh, MFrame& frame, int axis, bool flip)
{
    // The copy is moved through the frame, so it shares no vertex with the cells: the boundary
    // points keep their own vertices for the merge at a height.
    const std::vector<std::pair<C2DPoint*, DWORD_PTR>> linked = SaveLinkedVertices();
    ForgetMergedVertices(false);
    Mesh temp;
    m_mesh2D.MergeTo(temp, 0.0, true, nullptr, false);
    ForgetMergedVertices(false);
    for (const auto& [point, data] : linked) {
        point->SetData(data);
    }
    if (axis >= 0) {
        temp.SwapCoords((axis + 1) % kAxes, (axis + 2) % kAxes);
    }
    if (flip) {
        temp.FlipNormals();
    }
    temp.ToGlobal(frame);
    temp.MergeTo(mesh);
    temp.RemoveAll(false, true);
}

std::vector<std::pair<C2DPoint*, DWORD_PTR>> SectionFlat::SaveLinkedVertices() const
{
    std::vector<std::pair<C2DPoint*, DWORD_PTR>> linked;
    CTypedPtrList<CObList, C2DPoint*> points;
    m_mesh2D.ListVertices(points, nullptr);
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;) {
        auto* point = static_cast<MeshEdgePoint2D*>(points.GetNext(pos));
        if (point->IsVertexLink()) {
            linked.emplace_back(point, point->GetData());
        }
    }
    return linked;
}

void SectionFlat::MergeMeshTo(Mesh& mesh, double z, bool textured)
{
    ForgetMergedVertices(true);
    double normalZ = m_nID != 0 ? 1.0 : -1.0;
    if (!textured) {
        textured = HasTexture() && !m_range.IsEmpty();
    }
    const POSITION lastBefore = textured ? mesh.m_listVtx.GetTailPosition() : nullptr;
    m_mesh2D.MergeTo(mesh, z, false, &normalZ, true);
    if (textured) {
        AddTextureCoords(mesh, lastBefore);
    }
}

void SectionFlat::AddTextureCoords(Mesh& mesh, POSITION lastBefore) const
{
    Mesh2Df* tex = mesh.GetTexMesh(true);
    const auto count = static_cast<std::size_t>(mesh.m_listVtx.GetCount());
    if (tex->GetVertexCount() < count) {
        GrowVertexBuffer(*tex, count);
    }
    POSITION pos = lastBefore;
    std::size_t index = 0;
    if (pos == nullptr) {
        pos = mesh.m_listVtx.GetHeadPosition();
    } else {
        for (POSITION walk = mesh.m_listVtx.GetHeadPosition(); walk != lastBefore; mesh.m_listVtx.GetNext(walk)) {
            ++index;
        }
        mesh.m_listVtx.GetNext(pos);
        ++index;
    }
    for (; pos != nullptr; ++index) {
        const Vertex* v = mesh.m_listVtx.GetNext(pos);
        double u = v->GetPoint()[0];
        double w = v->GetPoint()[1];
        m_range.ToUniQuad(u, w, true);
        tex->SetVertex(index, u, w);
    }
}

} // namespace svgeom
