// The bounding boxes of a mesh and its cached box.

#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

// Computes boxes from the vertices or simplexes and keeps one optional cached box. An existing but
// empty cache means "not computed": resetting empties it, and the next update or query fills it
// again. Whoever moves vertices must therefore reset it, or the old extent is served.
void Mesh::CreateBoundBox(bool bCreate)
{
    if (!bCreate) {
        m_pBox.reset();
    } else if (!m_pBox) {
        m_pBox = std::make_unique<Box>();
    }
}

void Mesh::ResetBoundingBox()
{
    if (m_pBox) {
        m_pBox->SetEmpty();
    }
}

void Mesh::UpdateBoundBox()
{
    CreateBoundBox(true);
    if (m_pBox->IsEmpty()) {
        Include(*m_pBox);
    }
}

void Mesh::Include(Box& b)
{
    UpdateState(false, true);
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        b.Include(m_listVtx.GetNext(pos)->GetPoint());
    }
}

void Mesh::GetDimensions(Box& out)
{
    // An empty cached box is not an answer, so it falls through to a fresh computation.
    if (m_pBox && !m_pBox->IsEmpty()) {
        out = *m_pBox;
        return;
    }
    out.SetEmpty();
    Include(out);
    // The result is cached only if a box already exists; this query does not create one.
    if (m_pBox) {
        *m_pBox = out;
    }
}

void Mesh::GetLocalDimensions(Box& box, Box& out) const
{
    out.SetEmpty();
    for (POSITION pos = GetHeadPosition(); pos;) {
        Box local;
        GetNext(pos)->GetLocalDimensions(box, local);
        out.Include(local);
    }
}

void Mesh::GetOrientedBoundingBox(BoxEx& out)
{
    UpdateVertexList();
    out.SetEmpty();
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        out.Include(m_listVtx.GetNext(pos)->GetPoint());
    }
}

} // namespace svgeom
