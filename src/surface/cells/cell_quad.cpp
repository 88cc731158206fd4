/*
 * Keeps the topology of a four-cornered cell: its corner vertices, its side edges and its links to
 * the cells across the sides. Side i runs from corner i to corner i + 1, modulo four, and all
 * exchange with neighbours rests on that numbering. CreateTopologicalAttrib fills empty corners
 * and sides, after which JoinNeighbours passes them on, so that adjacent cells use the same
 * vertices and edges. SetPatch has to come before the incidence and singularity methods, which use
 * the patch without testing it.
 */
#include "svgeom/surface/cells/cell_quad.h"

#include "svgeom/foundation/geo2d/uni_quad.h"
#include "svgeom/meshelem/vertex/normal.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/meshers/mesh_edge.h"

namespace svgeom {

CellQuad::CellQuad() : Cell(kCorners)
{
    m_pMesh = &m_mesh;
}

CellQuad::~CellQuad()
{
    delete m_pMeshEdge;
    // The mesh lists vertices of the side edges' arrays: it lets go of them before the edges go.
    m_mesh.ClearLists();
    m_pSides.reset();
}

void CellQuad::GetCorner(int i, C2DPoint& p)
{
    UniQuad::GetCorner(i, p);
}

// For side 0 this gives a = 3 and b = 2: the neighbour's corner 3 meets this cell's corner 0, and
// its corner 2 meets corner 1, as in JoinNeighbours.
void CellQuad::GetNeighbourSideEnds(int side, int& a, int& b)
{
    // In the neighbour's numbering: its corners at this cell's corners side + 1 and side.
    static constexpr int kEnds[kCorners][2] = {{3, 2}, {0, 3}, {1, 0}, {2, 1}};
    a = kEnds[side % kCorners][0];
    b = kEnds[side % kCorners][1];
}

void CellQuad::SetPatch(CLnLine* patch)
{
    m_pPatch = patch;
    m_geod.SetCarrier(patch);
}

// Clears the pointers that neighbours hold to this cell; the cell's own pointers stay as they are.
void CellQuad::RemoveNeighbourPointers()
{
    for (int side = 0; side < kCorners; ++side) {
        if (CellQuad* other = m_pNeighbours[side]) {
            other->m_pNeighbours[GetNeighbourSharedSide(side)] = nullptr;
        }
    }
}

// For corner 0 the entries are the cell across side 3, the diagonal cell and the cell across side
// 0. The diagonal is reached through whichever side neighbour exists, and is null if neither does.
void CellQuad::GetCornerNeighbourCells(int c, CornerNeighbours& out) const
{
    const int before = Wrap(c - 1);
    out[0] = m_pNeighbours[before];
    out[2] = m_pNeighbours[Wrap(c)];
    if (out[0]) {
        out[1] = out[0]->m_pNeighbours[Wrap(c)];
    } else if (out[2]) {
        out[1] = out[2]->m_pNeighbours[before];
    } else {
        out[1] = nullptr;
    }
}

void CellQuad::CreateTopologicalAttrib(bool bLinkNext)
{
    for (int i = 0; i < kCorners; ++i) {
        if (!GetVertex(i)) {
            GetSide(i).m_pVertex = new Vertex;
        }
    }
    // Vertices come first because each new edge takes its two end vertices here.
    for (int i = 0; i < kCorners; ++i) {
        if (!GetSideCell(i)) {
            auto* e = new Cell1D;
            e->SetEndVertex(0, GetVertex(i));
            e->SetEndVertex(1, GetVertex(Wrap(i + 1)));
            GetSide(i).m_pCell = e;
            CreateMapping(i, bLinkNext);
        }
    }
    for (int i = 0; i < kCorners; ++i) {
        Cell1D* e = GetSideCell(i);
        // An edge with more than one reference is not added to the list.
        if (e->GetRefCount() == 1 && m_pGeom1D) {
            m_pGeom1D->AddTail(e);
        }
    }
    JoinNeighbours();
}

CSide& CellQuad::GetSideCreate(int side, bool bLinkNext)
{
    CSide& record = CellBase::GetSideCreate(side);
    JoinNeighbours();
    CreateMapping(side, bLinkNext);
    return record;
}

void CellQuad::JoinNeighbours()
{
    // Each corner vertex goes to the two side neighbours that meet at it, into their empty
    // corners: for corner c, the neighbour across side c - 1 at its corner c + 1 and the one
    // across side c at its corner c - 1.
    for (int c = 0; c < kCorners; ++c) {
        Vertex* v = GetVertex(c);
        if (!v) {
            continue;
        }
        if (CellQuad* before = m_pNeighbours[Wrap(c - 1)]) {
            before->SetVertex(Wrap(c + 1), v);
        }
        if (CellQuad* after = m_pNeighbours[c]) {
            after->SetVertex(Wrap(c - 1), v);
        }
    }
    for (int side = 0; side < kCorners; ++side) {
        Cell1D* e = GetSideCell(side);
        // An edge that is already joined is skipped, so repeated calls do not join it again.
        if (!e || e->IsJoined()) {
            continue;
        }
        e->JoinCell(this);
        if (CellQuad* other = m_pNeighbours[side]) {
            other->Join(GetNeighbourSharedSide(side), e);
        }
    }
}

void CellQuad::DetachNeighbourCorners()
{
    for (int c = 0; c < kCorners; ++c) {
        CornerNeighbours around;
        GetCornerNeighbourCells(c, around);
        for (int k = 0; k < 3; ++k) {
            if (around[k]) {
                // For c = 0 the three cells release their corners 1, 2 and 3, in the order of the
                // array.
                around[k]->DetachCorner(Wrap(c + k + 1));
            }
        }
    }
}

bool CellQuad::Insident(const Cell1D* e) const
{
    if (!e || !e->IsVertical()) {
        return false;
    }
    // Runs through GetSize() + 1 inclusive, so a size of 3 tests five vertices; one off the patch
    // is enough for false.
    for (int i = 0; i <= e->GetSize() + 1; ++i) {
        if (!m_pPatch->Insident(e->GetVertexAll(i))) {
            return false;
        }
    }
    return true;
}

bool CellQuad::IsSingular(ESide s) const
{
    const Cell1D* e = GetSideCell(s);
    return e && e->IsSingular();
}

// Only sets the mark; an edge already marked singular keeps it when the patch side is not.
void CellQuad::UpdateSingularity()
{
    for (int side = 0; side < kCorners; ++side) {
        if (m_pPatch->IsSingular(side) && GetSideCell(side)) {
            GetSideCell(side)->SetSingular(true);
        }
    }
}

void CellQuad::UpdateSideEnds(bool bFirst)
{
    // Picks corners 0 and 1, the ends of side 0, or corners 2 and 3, the ends of side 2.
    const int first = bFirst ? 0 : 2;
    UpdateEndsCorn(first);
    UpdateEndsCorn(first + 1);
}

} // namespace svgeom
