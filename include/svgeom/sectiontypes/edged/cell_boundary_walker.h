#pragma once
/// `CellBoundaryWalker`: visits the cell sides along one end of a lofted section's cell grid, whose
/// columns are the profile's elements and whose rows are the axial intervals. On a closed profile
/// an end is one row of sides: end 0 the sides 0 of row 0 in profile order, end 1 the sides 2 of
/// the last row backwards. On an open profile the walk follows the grid's whole border, turning at
/// its corners, from the start of the end to the first element's side 3 on row 0.

#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

class CellMatrix;
class CellQuad;
class CSide;
class PrLineStrip;

class CellBoundaryWalker
{
public:
    /// The sides of a cell.
    static constexpr int kSideCount = 4;
    /// The sides of a cell by what they face; an open walk ends after the last.
    static constexpr int kSidePrevRow = 0;
    static constexpr int kSideNextElement = 1;
    static constexpr int kSideNextRow = 2;
    static constexpr int kSidePrevElement = 3;

    /// A walk over the grid of `matrix`, whose columns are the elements of `profile`.
    CellBoundaryWalker(CellMatrix& matrix, PrLineStrip& profile);

    /// Starts the walk along end `edge` (0 or 1).
    void Start(int edge);
    /// The position names a cell.
    bool IsValid() const;
    /// The side at the position, then one step on; null once the walk has ended.
    CSide* Next();

    POSITION GetElement() const { return m_element; }
    int GetRow() const { return m_nRow; }
    int GetSide() const { return m_nSide; }

private:
    CellQuad* CellAt(POSITION element, int row) const;
    /// The next side of the cell at the position lies on the border.
    bool NextSideIsBorder() const;
    void Step();
    void MoveToNextCell();
    void End();

    CellMatrix& m_matrix;
    PrLineStrip& m_profile;
    bool m_bClosed;
    int m_nEdge = 0;
    POSITION m_first;
    POSITION m_last;
    int m_nRows;
    POSITION m_element = nullptr;
    int m_nRow = -1;
    int m_nSide = 0;
};

} // namespace svgeom
