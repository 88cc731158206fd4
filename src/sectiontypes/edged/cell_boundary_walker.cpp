#include "svgeom/sectiontypes/edged/cell_boundary_walker.h"

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/surface/cells/cell_matrix.h"
#include "svgeom/surface/cells/cell_quad.h"

namespace svgeom {

CellBoundaryWalker::CellBoundaryWalker(CellMatrix& matrix, PrLineStrip& profile)
    : m_matrix(matrix), m_profile(profile), m_bClosed(matrix.IsClosed()), m_first(profile.GetHeadPosition()),
      m_last(profile.GetTailPosition()), m_nRows(matrix.GetSize().second)
{}

void CellBoundaryWalker::Start(int edge)
{
    m_nEdge = edge;
    const bool atEnd = edge == 1;
    m_element = atEnd ? m_last : m_first;
    m_nRow = atEnd ? m_nRows - 1 : 0;
    m_nSide = atEnd && m_bClosed ? kSideNextRow : kSidePrevRow;
}

bool CellBoundaryWalker::IsValid() const
{
    return m_element != nullptr && m_nRow >= 0 && m_nRow < m_nRows;
}

CellQuad* CellBoundaryWalker::CellAt(POSITION element, int row) const
{
    return element ? m_matrix.GetCell(m_profile.GetAt(element), row) : nullptr;
}

CSide* CellBoundaryWalker::Next()
{
    if (!IsValid()) {
        return nullptr;
    }
    CellQuad* cell = CellAt(m_element, m_nRow);
    if (!cell) {
        End();
        return nullptr;
    }
    CSide* side = &cell->GetSide(m_nSide);
    Step();
    return side;
}

bool CellBoundaryWalker::NextSideIsBorder() const
{
    const CellQuad* cell = CellAt(m_element, m_nRow);
    return cell && !cell->GetNeighbourCell((m_nSide + 1) % kSideCount);
}

void CellBoundaryWalker::Step()
{
    if (m_bClosed || !NextSideIsBorder()) {
        MoveToNextCell();
        return;
    }
    if (m_nSide == kSidePrevElement) {
        End();
        return;
    }
    ++m_nSide;
}

void CellBoundaryWalker::MoveToNextCell()
{
    // The border runs counter to the sides' order: along row 0 in profile order, up the last
    // element, back along the last row and down the first element. The side being walked tells
    // which way the next border cell lies, also on a grid of one row or one element.
    switch (m_nSide) {
    case kSidePrevRow:
        m_profile.GetNext(m_element);
        break;
    case kSideNextElement:
        ++m_nRow;
        break;
    case kSideNextRow:
        m_profile.GetPrev(m_element);
        break;
    case kSidePrevElement:
        --m_nRow;
        break;
    default:
        End();
        break;
    }
}

void CellBoundaryWalker::End()
{
    m_element = nullptr;
    m_nRow = -1;
}

} // namespace svgeom
