#pragma once
/// The straight axial piece, and the base of every piece: over one link of the current axial base
/// the function runs from its start point's value at the link's first knot to its end point's
/// value at the second.
///
/// A piece stores its link, not positions: begin and end are read from the global state's current
/// axial base at every use (0 and 1 when none is current). Its end points are normally owned by
/// the profile that holds it, neighbouring pieces sharing the point at their common knot; only a
/// piece created with `eLineCreateOwnedEnds` owns and deletes them. The flag `saved` asks for the
/// values before the last modification, `push` asks a changed point to save its state first.

#include "axi_point_base.h"
#include "svgeom/foundation/geo2d/lines/cline_elem.h"

#include <memory>
#include <vector>

namespace svgeom {

class AxialPosition;
class C2DPoint;
class CMLine;
class RangeR1;

namespace OG {
class AxiLine;
class AxiPointBase;
} // namespace OG

class CAxiLine : public CLineElem
{
    SVGEOM_DECLARE_SERIAL(CAxiLine)

public:
    static constexpr int kElemType = eElemTypeAxiLine;
    /// Archive bytes of a piece, and the curvature that an arc adds.
    static constexpr int kStorageSize = 12;
    static constexpr int kCurvatureStorageSize = 8;

    CAxiLine() = default;
    explicit CAxiLine(int link) : m_nLink(link) {}
    /// Scalar points as `mode` asks, at knots link and link + 1; owned with `eLineCreateOwnedEnds`.
    CAxiLine(int link, ELineCreate mode);
    /// The same with points of value type `type`.
    CAxiLine(EScalarType type, int link, ELineCreate mode);
    /// Takes both points (not owned); the start point's knot becomes `link`.
    CAxiLine(CAxiPointBase* start, CAxiPointBase* end, int link);
    /// Takes the start point (not owned) and sets its knot to `link`; no end point.
    CAxiLine(CAxiPointBase* start, int link);
    CAxiLine& operator=(const CAxiLine&) = delete;
    /// An owning piece deletes its points.
    ~CAxiLine() override;

    /// A new arc when `kind` is `eLineElemArc`, else a new line.
    static std::unique_ptr<CAxiLine> CreateAxiLine(ELineElemType kind, EScalarType type, int link, ELineCreate mode);

    // The operations that every piece offers, in the order of the virtual table.
    /// Brings saved states in line with replaced end points; a line keeps none.
    virtual void UpdateStack() {}
    /// Scales the function about the piece's middle; a line answers 0.
    virtual EModsResult Mult(double f);
    virtual bool MakeValid() { return false; }
    virtual EModsResult MakeProjectable() { return eModsNone; }
    virtual ELineElemType GetLineType() const { return eLineElemLine; }
    /// Moves the start (`atStart`) or end value: 1 changed, 0 not, −1 without that point.
    virtual EModsResult ModifyEnd(bool atStart, double v, bool push);
    /// The end values have opposite signs or one is near zero.
    virtual bool HasRoots() const;
    /// Sets the function's value at x: at an end the point takes it, inside `SetValAt`.
    virtual EModsResult SetCrossectionAt(double x, double v, bool push, bool nearest);
    /// The number of positions with value v, written to out[0] (and out[1]); `kAxialSolveEverywhere`
    /// for a flat piece at that value.
    virtual int Solve(double v, double* out) const;
    virtual double GetCurvature() const { return 0.0; }
    virtual double GetDerivativeAt(double x) const;
    virtual bool IsValidGeometry() const { return true; }
    /// Positions along the piece; a line has none to give.
    virtual bool Sample(double step, std::vector<double>& out) const;
    /// Turns the bulge over; a line has none.
    virtual bool Invert() { return false; }
    /// Takes the shape of a 2D element; a line takes nothing.
    virtual bool Copy(CMLine* line);
    /// The points copy src's (the start for modes 1 and 3 on, the end for 2 and 3 on) and the link
    /// becomes src's; answers the modified flag.
    virtual bool Copy(const CAxiLine* src, ELineCreate mode, bool saved);
    /// Writes the piece into a 2D element: x the knot positions, y the values. An angle piece
    /// across the ±π cut is unwrapped. False without both points, else whether anything changed.
    virtual bool ToMLine(CMLine* line) const;
    /// New points of `type` as `mode` asks, the link set; points present before are let go
    /// without deleting them.
    virtual void CreateAttrib(EScalarType type, int link, ELineCreate mode);
    /// A new piece of this one's class.
    virtual std::unique_ptr<CAxiLine> CreateAxiLine(EScalarType type, int link, ELineCreate mode) const;
    /// Splits at x, before the knot at x enters the base: the new piece (link + 1) starts at a new
    /// point with this piece's value at x and takes over this piece's end point; the caller owns
    /// the new piece and its start point.
    virtual std::unique_ptr<CAxiLine> BreakAtPoint(double x);
    virtual double GetMinVal(double* at) const;
    /// The value at x (clamped into the link).
    virtual double GetFuncVal(double x, bool saved) const;
    /// Sets the value at x inside the piece; a line moves both ends alike.
    virtual EModsResult SetValAt(double x, double v, bool push, bool nearest);
    /// The value at ratio r of the link.
    virtual double GetValAtNatRatio(double r, bool saved) const;
    virtual double GetMaxVal(double* at) const;

    /// `GetFuncVal(at.X(), saved)`; a straight piece takes its ratio from `at`, which keeps it for
    /// the next piece on the same link.
    double GetFuncValAt(AxialPosition& at, bool saved) const;
    /// The position of knot link (0 without a current base) and of knot link + 1 (1 without).
    double GetBegin() const;
    double GetEnd() const;
    /// The start and end values; `kAxialNoValue` for a missing point.
    double GetPY() const;
    double GetQY() const;
    EScalarType GetValueType() const;
    bool InRange(double x) const;
    /// A position 1e-6 from x into the piece.
    double GetNearParam(double x) const;
    /// [minimum, maximum] of the function over the piece.
    void GetRange(RangeR1& range) const;
    int GetStorageSizeUpperEstim() const;
    int GetLink() const { return m_nLink; }
    /// Stores the link and renumbers the points.
    void SetBaseLink(int link);

    CAxiPointBase* GetStartPoint() const { return m_pStart; }
    CAxiPointBase* GetEndPoint() const { return m_pEnd; }
    /// Attach another end point; the piece does not own it.
    void SetStartPoint(CAxiPointBase* point) { m_pStart = point; }
    void SetEndPoint(CAxiPointBase* point) { m_pEnd = point; }
    bool IsOwner() const { return m_bOwner; }

    /// The own flag, or either point modified.
    bool IsModified() const override;
    /// Either point modified (`points`), or the own flag only.
    bool IsModified(bool points) const;
    /// Sets the own flag when a point is modified; answers the own flag.
    bool UpdateModifiedFlags();
    /// Both points of one value type, and the element base valid.
    bool IsValid() const override;
    /// Moves both ends by the difference at x, without pushing; 1 when it moved them.
    EModsResult Modify(double x, double v);
    EModsResult Modify(const C2DPoint& p);
    /// A constant piece of value v.
    void SetVal(double v);

    /// Takes src's element part and, from a piece, its point pointers (shared) and link.
    bool Copy(const Elemt* src) override;
    /// Gives dst this piece's points and link, or writes it into a 2D line.
    void CopyTo(Elemt* dst) const override;
    /// Gives the legacy line this piece's element part, the two given legacy points (which stay
    /// the caller's) and the link.
    void CopyToOg(OG::AxiLine* dst, OG::AxiPointBase* start, OG::AxiPointBase* end) const;

    const char* GetName() const override { return "Axial line"; }
    int GetElemType() const override { return kElemType; }
    /// The element base's record, the link, then both points as object references.
    void Serialize(CArchive& ar) override;

protected:
    /// Shares src's link and points; the copy owns nothing (saved states of an arc).
    CAxiLine(const CAxiLine& src);
    /// The function's value at ratio r between the two points.
    double InterpolateAt(double r, bool saved) const;
    /// Takes src's link and points for `Copy(const Elemt*)`; true when the link changed.
    bool TakeLinkAndPoints(const CAxiLine& src);
    /// The own modified flag of the element base.
    bool IsOwnModified() const { return Elemt::IsModified(); }

private:
    void CreatePoints(EScalarType type, int link, ELineCreate mode);
    void DeleteOwnedPoints();

    int m_nLink = -1;
    CAxiPointBase* m_pStart = nullptr;
    CAxiPointBase* m_pEnd = nullptr;
    bool m_bOwner = false;
};

} // namespace svgeom
