#pragma once
/// A flat arc-spline strip: a chain of circular arcs and straight pieces in the xy plane through a
/// list of knots. The piece that leaves knot i bends with the knot's curvature (0 for a straight
/// piece, positive counter-clockwise, as `CMArc` takes it) and ends at knot i + 1, or back at knot 0
/// after the last knot of a closed strip. Its parameter is the arc length from knot 0.

#include "line.h"

#include <memory>
#include <vector>

namespace svgeom {

class CMArc;

class LineFlatArcSplineStrip : public Line
{
    SVGEOM_DECLARE_DYNAMIC(LineFlatArcSplineStrip)

public:
    /// A knot of the strip and the curvature of the piece that leaves it.
    struct Knot
    {
        double x = 0.0;
        double y = 0.0;
        double curvature = 0.0;
    };

    /// A strip without knots, of length 0.
    LineFlatArcSplineStrip() = default;
    LineFlatArcSplineStrip(const LineFlatArcSplineStrip&) = default;

    int GetKnotCount() const { return static_cast<int>(m_knots.size()); }
    const Knot& GetKnot(int i) const { return m_knots[static_cast<std::size_t>(i)]; }
    /// Appends a knot; the piece that leaves it bends with `curvature`.
    void AddKnot(double x, double y, double curvature);
    void SetClosed(bool closed);

    int GetClass() const override { return eLineClassFlatArcSpline; }
    int GetGeomType() const override { return eGeomAnalytic; }
    bool Copy(const Line& src) override;
    double GetLength() const override;
    bool IsClosed() const override { return m_bClosed; }
    /// The point at arc length t, clamped into the strip; the origin without pieces.
    void GetPoint(double t, SMat& point) const override;
    /// The point at t and the unit direction of travel there; a zero direction without pieces.
    void GetTangent(double t, Lineal& tangent) const override;

protected:
    Line* Clone() const override { return new LineFlatArcSplineStrip(*this); }
    void PersistXMLBody(PCExBase& pc) override;

private:
    /// One piece fewer than the knots, or as many when closed.
    int GetPieceCount() const;
    /// Piece k as an arc that owns its ends (straight for curvature 0).
    std::unique_ptr<CMArc> MakePiece(int k) const;
    /// The piece that holds arc length t and the fraction of that piece at t; −1 without pieces.
    int FindPiece(double t, double& fraction) const;

    std::vector<Knot> m_knots;
    bool m_bClosed = false;
};

} // namespace svgeom
