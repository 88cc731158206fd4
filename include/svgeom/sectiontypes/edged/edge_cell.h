#pragma once
/// `EdgeCell`: one piece of a section edge, lying on one side of a surface cell. Its side's
/// `Cell1D` holds the vertices (start 0, inner 1 .. n, end n + 1; a reversed side reads them from
/// the other end), in the coordinates of the owning edge's frame. A piece fitted onto another
/// section's edge remembers that edge (its partner) and where on it the fit starts.

#include "svgeom/core/persist_pointer.h"
#include "svgeom/foundation/platform/object.h"

#include <cstdint>

namespace svgeom {

class CEdge;
class CSide;
class Cell1D;
class MFrame;
class SMat;
class Vertex;

class EdgeCell : public CObject
{
    SVGEOM_DECLARE_SERIAL(EdgeCell)

public:
    /// The partner index of a piece that is not fitted.
    static constexpr std::int32_t kNoPartnerIndex = -1;

    /// No side.
    EdgeCell();
    /// On a side that stays its cell's.
    explicit EdgeCell(CSide* side);
    /// On a side of its own over `line`, which holds one reference on it.
    explicit EdgeCell(Cell1D* line);
    EdgeCell(const EdgeCell&) = delete;
    EdgeCell& operator=(const EdgeCell&) = delete;
    /// Leaves the partner, drops the references that fitting and sharing added, and deletes the
    /// side only when it is the piece's own.
    ~EdgeCell() override;

    /// Null partner, partner indices -1, no frame, not modified.
    void Construct();

    // ---- Vertices ----------------------------------------------------------------------------------
    CSide* GetSide() const { return m_pSide; }
    /// Puts the piece on `side`, its cell's current side after the cells were rebuilt.
    void SetSide(CSide* side) { m_pSide = side; }
    /// The side's `Cell1D`; null without a side.
    Cell1D* GetCell1D() const;
    /// The number of inner vertices n; 0 without a line.
    int GetInnerCount() const;
    /// Vertex i over all vertices (0 start, n + 1 end), in the side's orientation.
    Vertex* GetVertex(int i) const;
    /// The global position of vertex i.
    void GetPoint(int i, SMat& point) const;
    /// The global position of vertex n + 1.
    void GetEndPoint(SMat& point) const;
    /// Places vertex i (over all vertices) at the global `point`.
    void SetStartPoint(int i, const SMat& point);
    /// Places vertex n + 1 at the global `point`.
    void SetEndPoint(const SMat& point);
    /// Places inner vertex i (0-based over the inner vertices, in the side's direction) at the global
    /// `point`.
    void SetInnerPoint(int i, const SMat& point);

    // ---- State -------------------------------------------------------------------------------------
    /// Sets the side's modified flag and the piece's.
    void SetModifiedFlag(bool modified);
    bool IsModified() const { return m_bModified; }
    void SetFrame(MFrame* frame) { m_pFrame = frame; }
    MFrame* GetFrame() const { return m_pFrame; }

    // ---- Blending ----------------------------------------------------------------------------------
    /// Partner null, both partner indices -1; false.
    bool ResetBlend();
    /// Partner null when it is `edge`.
    void Unblend(CEdge* edge);
    /// Partner null.
    void ClearPartner();
    /// The partner: a live one as it was recorded, a loaded one remapped (null at present).
    CEdge* GetPartnerEdge();
    /// Records `edge` as the partner, the fit starting at vertex `vertex` of its cell `cell`.
    void SetPartner(CEdge* edge, int cell, int vertex);
    int GetPartnerCell() const { return m_nPartnerCell; }
    int GetPartnerVertex() const { return m_nPartnerVertex; }
    /// Fits the piece again onto its partner from the stored indices; nothing without a partner.
    void Refit();
    /// The piece holds one more reference on its line, given back when it goes (fitting, sharing).
    void HoldLine();

    /// The partner indices, then the partner; loading clears the modified flag. The side is not
    /// stored.
    void Serialize(CArchive& ar) override;

private:
    friend class CEdge;

    /// Leaves the partner edge's list of fitted pieces.
    void LeavePartner();
    void ReleaseHeldLine();

    CSide* m_pSide = nullptr;
    PP<CEdge> m_partner;
    std::int32_t m_nPartnerCell = kNoPartnerIndex;
    std::int32_t m_nPartnerVertex = kNoPartnerIndex;
    /// The owning edge's frame.
    MFrame* m_pFrame = nullptr;
    bool m_bModified = false;
    /// The side was made by the piece, which deletes it.
    bool m_bOwnsSide = false;
    /// The line on which `m_nHeldRefs` references are held, kept apart from the side, which its
    /// cell may drop first.
    Cell1D* m_pHeldLine = nullptr;
    int m_nHeldRefs = 0;
};

} // namespace svgeom
