#pragma once
/// `CEdge`: an open boundary of a surface section, as an ordered strip of pieces (`EdgeCell`)
/// that lie on its cells' sides, with connector records and the section frame that takes the
/// pieces' local vertices to global coordinates. Two sections are joined by fitting the pieces of
/// one section's edge onto another section's edge (blending); the fitted pieces remember the edge
/// they were fitted onto, and that edge forgets them again when it is cleared or goes.
///
/// An edge owns its pieces and connectors. While it is shared, each piece holds one more
/// reference on its line, and a piece that was fitted holds one as well; both are given back with
/// the piece.

#include "edge_cell.h"
#include "edge_posn.h"
#include "edge_vertex_info.h"
#include "svgeom/foundation/containers/strip.h"
#include "svgeom/foundation/math/mframe.h"

#include <cstdint>
#include <vector>

namespace svgeom {

class CObList;
class CSide;
class Cell1D;
class Section;
class Section2D;
class Segment;
class SMat;

class CEdge : public Strip<EdgeCell, CEdgeVertexInfo>
{
    SVGEOM_DECLARE_SERIAL(CEdge)

public:
    /// The distance reported when there is nothing to measure.
    static constexpr double kNoDistance = 1e307;
    /// The tolerance of a point's location on a segment.
    static constexpr double kLocationTol = 1e-10;
    /// The side of an edge's cell on which a section does not lie.
    static constexpr int kNoSide = -1;

    /// Empty lists, identity frame, flags and both section slots clear.
    CEdge();
    /// As the assignment.
    CEdge(const CEdge& src);
    /// `CopyFrom`.
    CEdge& operator=(const CEdge& src);
    /// Clears the edge and gives back the connectors' vertex references.
    ~CEdge() override;

    // ---- Contents ----------------------------------------------------------------------------------
    /// Deletes every piece and connector; clears the shared flag, both section slots and the frame.
    /// Pieces fitted onto this edge lose it as their partner.
    void Clear();
    /// Clears, then adds a piece over the line of each of src's pieces and takes its frame.
    /// Connectors, flags and partners stay behind.
    void CopyFrom(const CEdge& src);
    /// Appends a piece on a cell's side, marked modified; the side stays the cell's.
    EdgeCell* AddSideCell(CSide* side);
    /// Appends a piece on a side of its own over `line`.
    EdgeCell* AddCellOnCell1D(Cell1D* line);
    void SetBuilt(bool built) { m_bBuilt = built; }
    void SetShared(bool shared) { m_bShared = shared; }
    void SetReversed(bool reversed) { m_bReversed = reversed; }
    bool IsBuilt() const { return m_bBuilt; }
    bool IsShared() const { return m_bShared; }
    bool IsReversed() const { return m_bReversed; }
    /// Every piece takes one more reference on its line; the edge becomes shared.
    void ShareCells();
    /// Sets the singular flag of every piece's line.
    void SetSingular(bool singular);
    /// Points every piece at this edge's frame.
    void RelinkCellFrames();
    MFrame& GetFrame() { return m_frame; }
    const MFrame& GetFrame() const { return m_frame; }
    /// The first piece's vertex 0 is the last piece's end vertex (false without pieces).
    bool IsClosed() const;
    /// The line of the first piece; null without one.
    Cell1D* GetFirstCell1D() const;
    /// The first piece on `side`, through `cell` too when given; null when there is none.
    POSITION FindCellOfSide(const CSide* side, EdgeCell** cell = nullptr) const;
    /// A serial token that stands for the edge in files.
    std::uint32_t GetPersistToken() const { return m_nToken; }

    // ---- Adjoining sections ------------------------------------------------------------------------
    /// The section in the other slot when `section` is in one; null otherwise.
    Section* GetOtherSection(const Section* section) const;
    /// 0 or 1 for the slot that holds `section`, `kNoSide` when neither does.
    int GetSectionSide(const Section* section) const;
    /// Puts `section` in slot `side` (0 or 1).
    void SetSection(int side, Section* section);
    /// 0 when the cell on side 0 of the first piece's line belongs to `section`, else 1.
    int GetInnerSide(Section2D* section) const;
    /// Some piece's line has a cell on `section`'s inner side that changed at `level`.
    bool IsCellModified(Section2D* section, int level) const;
    /// Some piece's line has a cell on either side that reports a change of that line.
    bool IsAnyAdjointModified() const;

    // ---- Blending ----------------------------------------------------------------------------------
    /// Every piece fitted onto `other` loses it as its partner.
    void Unblend(CEdge* other);
    /// Fits `cell` of another section's edge, which runs against this edge, onto this edge from
    /// `from`: its ends are projected onto this edge and its inner vertices become this edge's
    /// vertices in between. False (the piece unblended) when the piece is too short or an end finds
    /// no segment within `oglEdgeToler`.
    bool FitCell(EdgeCell* cell, EdgePosn from);
    /// Walking forward from `pos`, the first segment within `oglEdgeToler` of `point` (the next one
    /// when the point is that segment's end): `pos` moves to its first vertex, `after` to the
    /// position after its second. False, `pos` untouched, when none is near.
    bool FindSegment(const SMat& point, EdgePosn& pos, Segment* segment = nullptr, EdgePosn* after = nullptr) const;
    /// Records `cell` as fitted onto this edge, or forgets it.
    void AddFittedCell(EdgeCell* cell);
    void RemoveFittedCell(EdgeCell* cell);

    // ---- Measures and export -----------------------------------------------------------------------
    /// The smallest distance from `point` to the edge's segments; `kNoDistance` without pieces.
    double DistanceToPoint(const SMat& point) const;
    /// The smallest distance from a vertex of this edge to `other`; `kNoDistance` without pieces.
    double DistanceToEdge(const CEdge& other) const;
    /// Fills `out` (emptied and its objects deleted first) with global copies of the edge's
    /// vertices in walking order, each once, transformed by the current bundle morphism; a reversed
    /// edge gives them from the last. `copyAll` is the copy's flag for a reversed edge.
    void GetVertices(CObList& out, bool copyAll) const;

    // ---- Strip hooks -------------------------------------------------------------------------------
    /// An edge never reports a change through the strip.
    bool IsModified() const override { return false; }
    /// The pieces, the reversed and shared flags, the edge's token and the frame.
    void Serialize(CArchive& ar) override;

private:
    /// Adds the piece at the tail, on this edge's frame.
    EdgeCell* Append(EdgeCell* cell);
    void DeleteCells();
    void DeleteConnectors();
    /// Pieces fitted onto this edge forget it.
    void ReleaseFittedCells();
    /// Gives `cell` this edge's vertices between its fitted end (at `endPos`) and start (at
    /// `startPos`, `afterStart` following its segment) as inner vertices.
    void CopyInnerVertices(EdgeCell& cell, EdgePosn endPos, EdgePosn startPos, EdgePosn afterStart,
                           bool startOnVertex) const;
    /// A fitted line keeps its points when its cell is meshed again.
    static void KeepFittedPoints(Cell1D& line);

    MFrame m_frame;
    bool m_bBuilt = false;
    bool m_bShared = false;
    Section* m_pSection[2] = {nullptr, nullptr};
    bool m_bReversed = false;
    /// Pieces of other edges fitted onto this one (weak).
    std::vector<EdgeCell*> m_fittedCells;
    std::uint32_t m_nToken;
};

} // namespace svgeom
