/*
 * Represents one piece of an edge: a view of a Cell1D through a side, which gives the direction in
 * which vertices are counted. Points go in and out in global coordinates and are converted through
 * the owning edge's frame, if one is set. A piece may be fitted onto a partner edge, remembered
 * with a cell and vertex index; the partner lists the piece in return, so both ends must change
 * together.
 */
#include "svgeom/sectiontypes/edged/edge_cell.h"

#include "svgeom/core/geom_schema.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sections/scene_schema.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_side.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(EdgeCell, CObject, kSceneSchema)

EdgeCell::EdgeCell()
{
    Construct();
}

EdgeCell::EdgeCell(CSide* side) : m_pSide(side)
{
    Construct();
}

// Makes a side of its own for the line and takes a reference on the line; the side is deleted with
// the piece.
EdgeCell::EdgeCell(Cell1D* line) : m_pSide(new CSide), m_bOwnsSide(true)
{
    Construct();
    if (line) {
        line->AddRef();
        m_pSide->m_pCell = line;
    }
}

EdgeCell::~EdgeCell()
{
    // The partner must forget this piece first, or its list would keep a dangling pointer.
    LeavePartner();
    ReleaseHeldLine();
    if (m_bOwnsSide) {
        delete m_pSide;
    }
}

void EdgeCell::Construct()
{
    LeavePartner();
    m_partner.Set(nullptr);
    m_nPartnerCell = kNoPartnerIndex;
    m_nPartnerVertex = kNoPartnerIndex;
    m_pFrame = nullptr;
    m_bModified = false;
}

Cell1D* EdgeCell::GetCell1D() const
{
    return m_pSide ? m_pSide->m_pCell : nullptr;
}

int EdgeCell::GetInnerCount() const
{
    const Cell1D* line = GetCell1D();
    return line ? line->GetSize() : 0;
}

// Index 0 is the start, 1 to the inner count are inner vertices, and the next one is the end, all
// in the side's direction.
Vertex* EdgeCell::GetVertex(int i) const
{
    const Cell1D* line = GetCell1D();
    return line ? line->GetVertexAll(i, m_pSide->m_bReverse) : nullptr;
}

void EdgeCell::GetPoint(int i, SMat& point) const
{
    // Without a vertex the caller's point is left unchanged.
    if (const Vertex* vertex = GetVertex(i)) {
        vertex->GetPoint(point);
        if (m_pFrame) {
            m_pFrame->ToGlobal(point);
        }
    }
}

void EdgeCell::GetEndPoint(SMat& point) const
{
    GetPoint(GetInnerCount() + 1, point);
}

namespace {

void PlaceAt(Vertex* vertex, const MFrame* frame, const SMat& global)
{
    if (!vertex) {
        return;
    }
    SMat local = global;
    if (frame) {
        frame->ToLocal(local);
    }
    vertex->SetPoint(local);
}

} // namespace

void EdgeCell::SetStartPoint(int i, const SMat& point)
{
    PlaceAt(GetVertex(i), m_pFrame, point);
}

void EdgeCell::SetEndPoint(const SMat& point)
{
    PlaceAt(GetVertex(GetInnerCount() + 1), m_pFrame, point);
}

void EdgeCell::SetInnerPoint(int i, const SMat& point)
{
    // Inner vertices are counted in the side's direction, as every other vertex of the piece.
    if (i >= 0 && i < GetInnerCount()) {
        // With 3 inner vertices, i runs from 0 to 2 and addresses vertices 1 to 3; other values
        // are ignored.
        PlaceAt(GetVertex(i + 1), m_pFrame, point);
    }
}

void EdgeCell::SetModifiedFlag(bool modified)
{
    if (m_pSide) {
        m_pSide->SetModifiedFlag(modified);
    }
    m_bModified = modified;
}

bool EdgeCell::ResetBlend()
{
    ClearPartner();
    m_nPartnerCell = kNoPartnerIndex;
    m_nPartnerVertex = kNoPartnerIndex;
    return false;
}

void EdgeCell::Unblend(CEdge* edge)
{
    if (edge && m_partner.Is(edge)) {
        ClearPartner();
    }
}

// Leaving comes first, because it needs the pointer that is then reset. The partner indices stay;
// ResetBlend clears those too.
void EdgeCell::ClearPartner()
{
    LeavePartner();
    m_partner.Set(nullptr);
}

CEdge* EdgeCell::GetPartnerEdge()
{
    return m_partner.Get();
}

void EdgeCell::SetPartner(CEdge* edge, int cell, int vertex)
{
    // With an unchanged partner only the indices are updated, so the piece keeps its single entry
    // in that edge's list.
    if (!m_partner.Is(edge)) {
        LeavePartner();
        m_partner.Set(edge);
        if (edge) {
            edge->AddFittedCell(this);
        }
    }
    m_nPartnerCell = cell;
    m_nPartnerVertex = vertex;
}

void EdgeCell::LeavePartner()
{
    // Only a live partner knows this piece; a loaded one has not been resolved to anything.
    if (m_partner.IsMapped()) {
        if (CEdge* partner = m_partner.Get()) {
            partner->RemoveFittedCell(this);
        }
    }
}

void EdgeCell::Refit()
{
    CEdge* partner = GetPartnerEdge();
    if (!partner) {
        return;
    }
    // A negative index stands for no particular cell and is passed on as a null position.
    const POSITION pos = m_nPartnerCell >= 0 ? partner->FindIndex(m_nPartnerCell) : nullptr;
    partner->FitCell(this, EdgePosn(pos, m_nPartnerVertex));
    m_bModified = true;
}

void EdgeCell::HoldLine()
{
    Cell1D* line = GetCell1D();
    // All held references belong to one line, so a piece already holding another line takes no new
    // one.
    if (!line || (m_pHeldLine && m_pHeldLine != line)) {
        return;
    }
    line->AddRef();
    m_pHeldLine = line;
    ++m_nHeldRefs;
}

void EdgeCell::ReleaseHeldLine()
{
    // Releases the remembered line, not the side's current one, as many times as it was held:
    // three holds give three releases.
    for (; m_nHeldRefs > 0; --m_nHeldRefs) {
        m_pHeldLine->Release();
    }
    m_pHeldLine = nullptr;
}

void EdgeCell::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nPartnerCell << m_nPartnerVertex;
        m_partner.Serialize(ar);
        return;
    }
    geomUpdateCurSchema(ar);
    // The old partner has to drop this piece before loading overwrites the pointer to it.
    LeavePartner();
    ar >> m_nPartnerCell >> m_nPartnerVertex;
    m_partner.Serialize(ar);
    m_bModified = false;
}

} // namespace svgeom
