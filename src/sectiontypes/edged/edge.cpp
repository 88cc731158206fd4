/*
 * Holds an edge as an ordered list of pieces, each lying on a Cell1D line, together with the frame
 * they share and the sections on its two sides. The edge owns its pieces and connectors, but only
 * refers to its sections. It also lists pieces of other edges that are fitted onto it, and that
 * link is kept from both ends: a piece enters and leaves the list as its partner is set or
 * cleared. Clear undoes all of this and serves copying and destruction alike.
 */
#include "svgeom/sectiontypes/edged/edge.h"

#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sections/scene_schema.h"
#include "svgeom/sectiontypes/edged/section2d.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_base.h"
#include "svgeom/surface/cells/cell_side.h"

#include <algorithm>
#include <atomic>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CEdge, CObList, kSceneSchema)

namespace {

/// Tokens are serial numbers, so that files never hold addresses.
std::uint32_t NextEdgeToken()
{
    // Starts one past the value that means no token, and is atomic so that edges made on different
    // threads still get different numbers.
    static std::atomic<std::uint32_t> next{PersistPointer::kNoToken + 1};
    return next++;
}

} // namespace

// Both lists keep the default block size of ten nodes.
CEdge::CEdge() : m_nToken(NextEdgeToken()) {}

// Delegates to the default constructor, so the copy gets a token of its own instead of the
// source's.
CEdge::CEdge(const CEdge& src) : CEdge()
{
    CopyFrom(src);
}

CEdge& CEdge::operator=(const CEdge& src)
{
    if (this != &src) {
        CopyFrom(src);
    }
    return *this;
}

CEdge::~CEdge()
{
    Clear();
}

void CEdge::Clear()
{
    // Pieces fitted here belong to other edges and point back at this one, so they must let go
    // before it is emptied or destroyed.
    ReleaseFittedCells();
    DeleteCells();
    DeleteConnectors();
    m_bShared = false;
    m_pSection[0] = nullptr;
    m_pSection[1] = nullptr;
    m_frame.Reset();
}

void CEdge::DeleteCells()
{
    while (!IsEmpty()) {
        delete RemoveHead();
    }
}

void CEdge::DeleteConnectors()
{
    while (!m_listConn.IsEmpty()) {
        CEdgeVertexInfo* connector = m_listConn.RemoveHead();
        // A connector holds one reference on its vertex, which has to be given back before the
        // connector goes.
        if (connector->m_pVertex) {
            connector->m_pVertex->Release();
        }
        delete connector;
    }
}

// Builds new pieces on the same lines as the source's, so geometry is shared and not duplicated.
// Sections, connectors, fitted pieces and the shared flag are not taken over. An empty source
// leaves this edge cleared, with its frame reset.
void CEdge::CopyFrom(const CEdge& src)
{
    Clear();
    if (src.IsEmpty()) {
        return;
    }
    for (POSITION pos = src.GetHeadPosition(); pos;) {
        AddCellOnCell1D(src.GetNext(pos)->GetCell1D());
    }
    m_frame = src.m_frame;
}

EdgeCell* CEdge::Append(EdgeCell* cell)
{
    // The piece keeps the address of this edge's frame, so a later change of the frame reaches
    // every piece without a further call.
    cell->SetFrame(&m_frame);
    AddTail(cell);
    return cell;
}

EdgeCell* CEdge::AddSideCell(CSide* side)
{
    EdgeCell* cell = Append(new EdgeCell(side));
    // A new piece is news to its surroundings, but its side stays the cell's own: only fitting
    // the piece onto another edge takes the side over.
    cell->m_bModified = true;
    return cell;
}

EdgeCell* CEdge::AddCellOnCell1D(Cell1D* line)
{
    return Append(new EdgeCell(line));
}

void CEdge::ShareCells()
{
    // Each call adds one more reference per piece, given back when the piece is destroyed.
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->HoldLine();
    }
    m_bShared = true;
}

void CEdge::SetSingular(bool singular)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (Cell1D* line = GetNext(pos)->GetCell1D()) {
            line->SetSingular(singular);
        }
    }
}

void CEdge::RelinkCellFrames()
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SetFrame(&m_frame);
    }
}

bool CEdge::IsClosed() const
{
    if (IsEmpty()) {
        return false;
    }
    // Vertex 0 is a piece's start and inner count + 1 its end: with 3 inner vertices the end is
    // vertex 4. Closure means the same vertex object, not merely equal coordinates.
    const EdgeCell* last = GetTail();
    const Vertex* start = GetHead()->GetVertex(0);
    return start && start == last->GetVertex(last->GetInnerCount() + 1);
}

Cell1D* CEdge::GetFirstCell1D() const
{
    return IsEmpty() ? nullptr : GetHead()->GetCell1D();
}

POSITION CEdge::FindCellOfSide(const CSide* side, EdgeCell** cell) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION here = pos;
        EdgeCell* candidate = GetNext(pos);
        if (candidate->GetSide() == side) {
            if (cell) {
                *cell = candidate;
            }
            return here;
        }
    }
    return nullptr;
}

Section* CEdge::GetOtherSection(const Section* section) const
{
    const int side = GetSectionSide(section);
    return side == kNoSide ? nullptr : m_pSection[1 - side];
}

int CEdge::GetSectionSide(const Section* section) const
{
    // The null test keeps a null section from matching an unset side.
    if (section && m_pSection[0] == section) {
        return 0;
    }
    if (section && m_pSection[1] == section) {
        return 1;
    }
    return kNoSide;
}

void CEdge::SetSection(int side, Section* section)
{
    if (side == 0 || side == 1) {
        m_pSection[side] = section;
    }
}

// Judged by the first piece alone. Side 1 is also the answer when there is no line, no adjoint
// cell or no section, so it does not prove that the section lies there.
int CEdge::GetInnerSide(Section2D* section) const
{
    const Cell1D* line = GetFirstCell1D();
    CellBase* adjoint = line ? line->GetAdjointCell(0) : nullptr;
    return adjoint && section && section->Includes(adjoint) ? 0 : 1;
}

bool CEdge::IsCellModified(Section2D* section, int level) const
{
    const int inner = GetInnerSide(section);
    for (POSITION pos = GetHeadPosition(); pos;) {
        const Cell1D* line = GetNext(pos)->GetCell1D();
        CellBase* adjoint = line ? line->GetAdjointCell(inner) : nullptr;
        if (adjoint && adjoint->IsModified(level)) {
            return true;
        }
    }
    return false;
}

bool CEdge::IsAnyAdjointModified() const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        Cell1D* line = GetNext(pos)->GetCell1D();
        if (!line) {
            continue;
        }
        for (int side = 0; side < Cell1D::kEnds; ++side) {
            CellBase* adjoint = line->GetAdjointCell(side);
            if (adjoint && adjoint->IsModified(line)) {
                return true;
            }
        }
    }
    return false;
}

void CEdge::Unblend(CEdge* other)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->Unblend(other);
    }
}

void CEdge::AddFittedCell(EdgeCell* cell)
{
    // A piece is listed once, however often it is added.
    if (std::find(m_fittedCells.begin(), m_fittedCells.end(), cell) == m_fittedCells.end()) {
        m_fittedCells.push_back(cell);
    }
}

void CEdge::RemoveFittedCell(EdgeCell* cell)
{
    std::erase(m_fittedCells, cell);
}

void CEdge::ReleaseFittedCells()
{
    // Each piece leaves the list as it clears its partner.
    while (!m_fittedCells.empty()) {
        m_fittedCells.back()->ClearPartner();
    }
}

} // namespace svgeom
