/*
 * Fills a point cloud from other geometry, either by replacing its points or by appending to them.
 * The Copy overloads, CopyData and BuildPresentationOf replace; Add and AddCell1D append and then
 * fit the colours to the new count. Copying from a section runs through CopyAttributes, which
 * picks its branch by the source's dynamic type, and Replicate builds on the same path.
 */
#include "svgeom/foundation/math/point_array.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/vertex_list_base.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/sectiontypes/meshsect/mesh_sect_base.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/surface/cells/cell1d.h"

namespace svgeom {

// Copies into a point-array section: from other sections, vertex strips and lists, meshes, cells
// and sampled lines; and the section's replica.

namespace {

/// The point size of a cloud made from a mesh section's vertices.
constexpr std::int32_t kMeshCloudPointSize = 2;

} // namespace

void PointArraySection::Copy(Section* src, bool /*deep*/)
{
    CopyAttributes(src, nullptr);
}

void PointArraySection::CopyAttributes(SceneItem* src, DictionarySV* options)
{
    if (!src) {
        return;
    }
    Section::CopyAttributes(src, options);
    if (auto* points = dynamic_cast<PointArraySection*>(src)) {
        m_nPointSize = points->m_nPointSize;
        m_bColorPerVertex = points->m_bColorPerVertex;
        m_colors = points->m_colors;
        // A source that is neither a point array nor a mesh section gives just its base
        // attributes, and this section is still marked modified.
        m_points = points->m_points;
    } else if (auto* meshSection = dynamic_cast<MeshSectBase*>(src)) {
        Mesh* mesh = meshSection->GetMesh();
        // Without mesh vertices to take, the section keeps its present points, size and colours;
        // the base attributes have been copied by then.
        if (!mesh || mesh->IsEmpty()) {
            return;
        }
        Copy(mesh);
        m_nPointSize = kMeshCloudPointSize;
        SetPointColor(0, GLColor(0.0F, 0.0F, 0.0F));
    }
    Section::SetModifiedEx();
}

Section* PointArraySection::Replicate(QC* /*record*/)
{
    auto* copy = new PointArraySection();
    copy->Copy(this, /*deep=*/true);
    // The flag is cleared after the copy because CopyAttributes ends by marking the section
    // modified. In the reverse order a fresh replica would count as changed.
    copy->SetModifiedFlag(false);
    copy->Section::InitEx(/*build=*/true);
    return copy;
}

void PointArraySection::Add(VertexStrip* strip)
{
    if (!strip) {
        return;
    }
    const int count = strip->GetConnectorCount();
    // The connector count is an upper bound, since null connectors are skipped: four connectors
    // with one null add three points.
    m_points.reserve(m_points.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (const Vertex* vertex = strip->GetConnector(i)) {
            m_points.push_back(vertex->GetPoint());
        }
    }
    FitColorsToPoints();
    Section::SetModifiedEx();
}

void PointArraySection::AddCell1D(Cell1D* cell)
{
    if (!cell) {
        return;
    }
    // The loop includes `last`, so a cell of size 3 is asked for indices 0 to 4, and null vertices
    // are skipped.
    const int last = cell->GetSize() + 1;
    for (int i = 0; i <= last; ++i) {
        if (const Vertex* vertex = cell->GetVertexAll(i)) {
            m_points.push_back(vertex->GetPoint());
        }
    }
    FitColorsToPoints();
    Section::SetModifiedEx();
}

void PointArraySection::Copy(VertexListBase& list)
{
    SetPointCount(list.GetCount());
    int i = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        m_points[static_cast<std::size_t>(i++)] = list.GetNext(pos)->GetPoint();
    }
}

void PointArraySection::Copy(Mesh* mesh)
{
    if (!mesh || mesh->IsEmpty()) {
        return;
    }
    // An empty vertex list is brought up to date before its count is taken, because the count
    // sizes the array that the loop fills by index.
    if (mesh->m_listVtx.IsEmpty()) {
        mesh->UpdateState(/*bRebuild=*/false, /*bDeleteUnused=*/false);
    }
    SetArraySize(mesh->m_listVtx.GetCount());
    int i = 0;
    for (POSITION pos = mesh->m_listVtx.GetHeadPosition(); pos;) {
        m_points[static_cast<std::size_t>(i++)] = mesh->m_listVtx.GetNext(pos)->GetPoint();
    }
}

void PointArraySection::BuildPresentationOf(SampledLine* line)
{
    if (!line) {
        return;
    }
    SetArraySize(line->GetPointCount());
    for (int i = 0; i < line->GetPointCount(); ++i) {
        m_points[static_cast<std::size_t>(i)] = line->GetTablePoint(i);
    }
}

void PointArraySection::CopyData(PointArray& points)
{
    points.CopyTo(m_points);
    FitColorsToPoints();
}

void PointArraySection::CopyDataTo(PointArray& points) const
{
    points.Copy(m_points);
}

} // namespace svgeom
